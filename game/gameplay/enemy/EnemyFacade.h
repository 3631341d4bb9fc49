// The root component of an enemy: its reactions to hits and broken-off parts (sounds, kill-cam, points,
// camera shake, disarming) and the death sequence that collapses the body, pays the bounty and reports
// the kill.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Text;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {
class GameplayScreen;
}

namespace DEV::Scripts::Gameplay::Level {
class CollectedBlocksController;
class DamageEffectCharacter;
}  // namespace DEV::Scripts::Gameplay::Level

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyBodyPart;
class EnemyBodyPartController;
class EnemyHealthController;
class EnemyRagdollCollider;
class EnemyType;

/// An enemy's root.
class EnemyFacade : public Engine::Behaviour {
public:
    /// Points shown over a broken enemy, whatever its bounty.
    static constexpr int kDestroyPoints = 100;

    /// Injection: the screens, the save, the sounds and the camera.
    void Construct(UI::UIFacade* uIFacade, Save::GameSaveManager* gameSaveManager,
                   Presentation::AudioSourceManager* audioSourceManager,
                   CameraService::CameraController* cameraController);

    /// Wires the enemy to its level: the blocks it drops and the player's hip it fights.
    void Init(Level::CollectedBlocksController* collectedBlocksController, Engine::Transform* player);
    /// Reaction to an accepted hit: the blow sound and the hit flash.
    void ApplyDamage();
    /// Reaction to a part breaking off (the killing one included): kill-cam on a player's headshot, else the
    /// death sound; the points label; a camera shake; a lost arm disarms its side.
    void OnDestroyBodyPart(EnemyBodyPart* enemyBodyPart, bool isDamageFromPlayer);
    /// Starts the death sequence, once: a later call (a level's listener on a dying enemy) is ignored, so a
    /// kill is paid and counted once.
    void OnDeath();
    /// Collapse, bounty, block drop and the kill's events; the enemy is removed after the destroy delay.
    Engine::Routine DeathSequence();
    /// Shows "100" on the coin label.
    void ShowDestroyPoints();

    /// Colour of the enemy's blood and severed-part particles.
    const Engine::Color& ParticleSystemsColor() const { return _particleSystemsColor; }
    /// Set once the death sequence passes its point of no return.
    bool IsDeath = false;

    /// The enemy's behaviour variant.
    EnemyType* Type() const { return _enemyType; }
    /// The enemy's body parts' owner.
    EnemyBodyPartController* BodyPartController() const { return _bodyPartController; }
    /// The enemy's health.
    EnemyHealthController* HealthController() const { return _healthController; }
    /// The bounty before the coin boost.
    float BountyForKilling() const { return _bountyForKilling; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Collapse();
    UI::GameplayScreen* Screen() const;

    UI::UIFacade* _uiFacade = nullptr;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    EnemyType* _enemyType = nullptr;
    EnemyBodyPartController* _bodyPartController = nullptr;
    EnemyHealthController* _healthController = nullptr;
    Level::DamageEffectCharacter* _damageEffectCharacter = nullptr;
    float _bountyForKilling = 300;
    EnemyRagdollCollider* _rootBoneCollider = nullptr;
    Engine::Text* _coinsText = nullptr;
    Engine::Color _particleSystemsColor = Engine::Color::white();
    Engine::EventList _applyDamageEvent;
    Engine::EventList _beforeDeathEvent;
    Engine::EventList _deathEvent;
    Engine::Transform* _playerTransform = nullptr;
    Level::CollectedBlocksController* _collectedBlocksController = nullptr;
    bool _isDying = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
