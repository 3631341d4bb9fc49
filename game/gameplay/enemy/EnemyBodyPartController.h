// Decides what a hit on an enemy does: player strikes measured by impulse (with the damage upgrade and rage),
// plain damage from everything else, a short immunity after each strike, parts breaking off as health falls,
// and death.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyBodyPart;
class EnemyFacade;
class EnemyHealthController;

/// The owner of an enemy's body parts.
class EnemyBodyPartController : public Engine::Behaviour {
public:
    /// Keeps the facade and health; the first break-off step is the maximum over the number of parts; every
    /// part is initialised and tinted with the facade's colour.
    void Init(class EnemyFacade* enemyFacade, EnemyHealthController* enemyHealthController);
    /// Plain damage to a part: no limit, multipliers, immunity, event or blood.
    void ApplyDamage(EnemyBodyPart* enemyBodyPart, float value);
    /// A player strike on a part, judged by the collision's impulse.
    void ApplyDamageFromPlayer(EnemyBodyPart* enemyBodyPart, const Engine::Collision& collision, float value);
    /// Breaks off every killing part.
    void DestroyKillingBodyPart();
    /// Breaks off every part that can break.
    void DestroyAllBodyParts();
    /// Ends life and starts the facade's death sequence.
    void Death();
    /// The pooled blood burst at the first contact point, tinted like the enemy.
    void PlayDamageEffects(const Engine::Collision& collision);
    /// Immune for the authored delay, then vulnerable again.
    Engine::Routine EnableApplyDamage();
    /// On LevelStart (a revive too): vulnerable.
    void LevelStartSettings();

    /// Seconds between death and the removal of the enemy.
    float DestroyDelay() const { return _destroyDelay; }
    /// The facade given by Init, or null.
    class EnemyFacade* EnemyFacade() const {
        return _enemyFacade;
    }
    /// The parts, as authored.
    const std::vector<EnemyBodyPart*>& EnemyBodyParts() const { return _enemyBodyParts; }
    /// False once dead.
    bool IsAlive() const { return _isAlive; }
    /// Whether hits count now.
    bool IsEnableApplyDamage() const { return _isEnableApplyDamage; }
    /// The health drop from the maximum below which the next part breaks off.
    float DestructionBoundary() const { return _destructionBoundary; }

    /// Listens to LevelStart.
    void Awake() override;
    /// Stops its routines.
    void OnDestroy() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void BreakOffAndDeath(EnemyBodyPart* part, bool isDamageFromPlayer);
    void ReportBreak(EnemyBodyPart* part, bool isDamageFromPlayer);

    std::vector<EnemyBodyPart*> _enemyBodyParts;
    float _damageLimit = 5;
    float _damageApplyDelay = 0.25f;
    float _destroyDelay = 3;
    Enemy::EnemyFacade* _enemyFacade = nullptr;
    EnemyHealthController* _enemyHealthController = nullptr;
    bool _isAlive = true;
    bool _isEnableApplyDamage = false;
    float _destructionBoundary = 30;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
