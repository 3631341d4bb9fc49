// One body part of an enemy (a head, an arm, a leg, the torso): the segments it is made of, how it breaks
// off, and the loose piece and particles that replace it when it does.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/DestructionType.h"

namespace Engine {
class ParticleSystem;
class Prefab;
class SkinnedMeshRenderer;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyBodyPartController;
class EnemyRagdollCollider;
class SeparatedPart;

/// A group of segments that breaks off as one.
class EnemyBodyPart : public Engine::Behaviour {
public:
    /// Keeps the controller and becomes the body part of each of its segments.
    void Init(EnemyBodyPartController* enemyBodyPartController);
    /// Plain damage, forwarded to the controller with this part.
    void ApplyDamage(float value);
    /// A player strike, forwarded to the controller with this part.
    void ApplyDamageFromPlayer(const Engine::Collision& collision, float value);
    /// Breaks the part off (never an indestructible one, never twice): listeners, segments off, mesh hidden,
    /// burst played and a loose piece thrown in its place.
    void Destroy();
    /// Throws the loose piece: a child of the controller's object at the burst's position, pushed up 5 m/s,
    /// tinted like the enemy and dressed in the part's material.
    void InstantiateSeparatedPart();
    /// Start colour of the part's burst and every particle system below it.
    void SetParticleColor(const Engine::Color& color);

    /// How the part reacts when its turn to break comes.
    Enemy::DestructionType DestructionType() const { return _destructionType; }
    /// Which limb it is.
    Enemy::BodyPartType BodyPartType() const { return _bodyPartType; }
    /// Whether it has broken off.
    bool IsDestroy() const { return _isDestroy; }
    /// Its segments.
    const std::vector<EnemyRagdollCollider*>& EnemyRagdollColliders() const { return _enemyRagdollColliders; }
    /// The loose piece thrown when it broke off, or null.
    SeparatedPart* LastSeparatedPart() const;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Enemy::DestructionType _destructionType = Enemy::DestructionType::Destructible;
    Enemy::BodyPartType _bodyPartType = Enemy::BodyPartType::Other;
    Engine::SkinnedMeshRenderer* _skinnedMeshRenderer = nullptr;
    Engine::ParticleSystem* _particleSystem = nullptr;
    Engine::AssetRef<Engine::Prefab> _separatedPart;
    std::vector<EnemyRagdollCollider*> _enemyRagdollColliders;
    Engine::EventList _onDestroy;
    EnemyBodyPartController* _enemyBodyPartController = nullptr;
    bool _isDestroy = false;
    Engine::Handle<SeparatedPart> _lastSeparatedPart;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
