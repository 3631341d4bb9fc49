// The break-off rule halves the remaining steps: the first part goes after losing M / parts, the next after
// twice that more, so a six-part enemy of 100 sheds parts at 83.3, 66.7 and 33.3 and then only at death.
#include "game/gameplay/enemy/EnemyBodyPartController.h"

#include "engine/assets/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/ParticleSystems.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

// Runs every hit through one sequence: check that damage is enabled and the enemy alive, reduce
// health, notify the facade, then decide on breaking and death. Body parts call in with themselves
// as the argument, and this class calls back their Destroy. Two flags gate the whole flow: one
// opens at LevelStart and closes briefly after each player strike, the other closes for good in
// Death. Init must run after the maximum health is known, since the first break step is derived
// from it.
void EnemyBodyPartController::Awake() {
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyBodyPartController::LevelStartSettings);
}

void EnemyBodyPartController::OnDestroy() {
    StopAllRoutines();
}

void EnemyBodyPartController::Init(Enemy::EnemyFacade* enemyFacade,
                                   EnemyHealthController* enemyHealthController) {
    _enemyFacade = enemyFacade;
    _enemyHealthController = enemyHealthController;
    // An empty list would divide by zero, so the boundary then keeps its default. With 100 health
    // and 4 parts the first step is 25.
    if (_enemyHealthController && !_enemyBodyParts.empty())
        _destructionBoundary =
            _enemyHealthController->MaxHealth() / static_cast<float>(_enemyBodyParts.size());
    const Engine::Color tint = _enemyFacade ? _enemyFacade->ParticleSystemsColor() : Engine::Color::white();
    for (EnemyBodyPart* part : _enemyBodyParts) {
        if (!part) continue;
        part->Init(this);
        part->SetParticleColor(tint);
    }
}

void EnemyBodyPartController::LevelStartSettings() {
    _isEnableApplyDamage = true;
}

// Started by each accepted player strike. The wait suspends only this routine, so the game goes on
// while hits are ignored.
Engine::Routine EnemyBodyPartController::EnableApplyDamage() {
    co_await Engine::WaitSeconds(_damageApplyDelay);
    _isEnableApplyDamage = true;
}

void EnemyBodyPartController::ApplyDamageFromPlayer(EnemyBodyPart* enemyBodyPart,
                                                    const Engine::Collision& collision, float value) {
    if (!_isEnableApplyDamage || !_isAlive || !enemyBodyPart) return;
    const float strength = collision.impulse.magnitude();
    // Weak touches end here, before the hit is counted or immunity begins. At the default limit of
    // 5 an impulse of 4.9 is ignored and one of exactly 5 counts.
    if (strength < _damageLimit) return;
    EventManager::Raise(EventName::HitsCount);
    // Closed before any damage is dealt, so further contacts from the same blow are rejected until
    // the delay has passed.
    _isEnableApplyDamage = false;
    StartRoutine(EnableApplyDamage());
    // An impulse of 20 with value 15 gives 20 / 10 * 15 = 30 before the two boosts multiply it.
    const float damage = Upgrades::UpgradeStatsSystem::DamageBoost() * (strength / 10.0f * value) *
                         Player::RageModeController::DamageBoost;
    if (_enemyHealthController) _enemyHealthController->ApplyDamage(damage);
    PlayDamageEffects(collision);
    if (_enemyFacade) _enemyFacade->ApplyDamage();
    BreakOffAndDeath(enemyBodyPart, true);
}

void EnemyBodyPartController::ApplyDamage(EnemyBodyPart* enemyBodyPart, float value) {
    // Plain damage opens no immunity window, but it is still dropped during one that a player
    // strike opened, and before the first LevelStart.
    if (!_isEnableApplyDamage || !_isAlive || !enemyBodyPart) return;
    if (_enemyFacade) _enemyFacade->ApplyDamage();
    if (_enemyHealthController) _enemyHealthController->ApplyDamage(value);
    BreakOffAndDeath(enemyBodyPart, false);
}

void EnemyBodyPartController::ReportBreak(EnemyBodyPart* part, bool isDamageFromPlayer) {
    if (_enemyFacade) _enemyFacade->OnDestroyBodyPart(part, isDamageFromPlayer);
}

void EnemyBodyPartController::BreakOffAndDeath(EnemyBodyPart* part, bool isDamageFromPlayer) {
    if (!_enemyHealthController) return;
    // Read after the damage has been applied, so callers must reduce health before coming here.
    const float health = _enemyHealthController->CurrentHealth();
    const float maximum = _enemyHealthController->MaxHealth();
    const bool indestructible = part->DestructionType() == DestructionType::Indestructible;
    if (health <= 0) {
        // A fatal hit on a torso cannot break the torso, so the killing parts go instead. The
        // report still names the part that was hit.
        if (indestructible)
            DestroyKillingBodyPart();
        else
            part->Destroy();
        ReportBreak(part, isDamageFromPlayer);
        Death();
        return;
    }
    // The comparison is strict and takes one step per hit. With 100 health and a boundary of 25, a
    // hit down to 20 breaks one part and moves the boundary to 50; since 20 is also below 50, the
    // next hit breaks another, however small it is.
    if (health < maximum - _destructionBoundary && !indestructible) {
        _destructionBoundary *= 2;
        ReportBreak(part, isDamageFromPlayer);
        part->Destroy();
        if (part->DestructionType() == DestructionType::Killing) {
            // Takes away exactly the health that was left, so losing a killing part also brings
            // the health to its end before Death runs.
            _enemyHealthController->ApplyDamage(health);
            Death();
        }
    }
}

void EnemyBodyPartController::DestroyKillingBodyPart() {
    for (EnemyBodyPart* part : _enemyBodyParts)
        if (part && part->DestructionType() == DestructionType::Killing) part->Destroy();
}

// Works on the parts alone: health, the alive flag and the facade are not touched here, though
// each part that breaks still fires its own listeners.
void EnemyBodyPartController::DestroyAllBodyParts() {
    for (EnemyBodyPart* part : _enemyBodyParts)
        if (part) part->Destroy();
}

void EnemyBodyPartController::Death() {
    // Cleared before the facade is told, so damage arriving during its death sequence is already
    // refused.
    _isAlive = false;
    if (_enemyFacade) _enemyFacade->OnDeath();
}

void EnemyBodyPartController::PlayDamageEffects(const Engine::Collision& collision) {
    // The pool is looked up before taking from it, so a scene without this pool just shows no
    // burst.
    if (collision.contacts.empty() || !Engine::ObjectPool::Find(ParticleSystems::kPoolName)) return;
    Engine::GameObject* burst = Engine::ObjectPool::Take(ParticleSystems::kPoolName);
    if (!burst) return;
    burst->transform()->SetPosition(collision.contacts.front().point);
    // Pooled objects keep the scale of their last use, so it is set on every take to match this
    // enemy's size.
    burst->transform()->SetLocalScale(transform()->localScale());
    auto* systems = burst->GetComponent<ParticleSystems>();
    if (!systems) return;
    systems->SetParticleColor(_enemyFacade ? _enemyFacade->ParticleSystemsColor() : Engine::Color::white());
    systems->Play();
}

void EnemyBodyPartController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyBodyPartController>("EnemyBodyPartController")
        .Field("_enemyBodyParts", &EnemyBodyPartController::_enemyBodyParts)
        .Field("_damageLimit", &EnemyBodyPartController::_damageLimit)
        .Field("_damageApplyDelay", &EnemyBodyPartController::_damageApplyDelay)
        .Field("_destroyDelay", &EnemyBodyPartController::_destroyDelay)
        .Method("DestroyAllBodyParts", &EnemyBodyPartController::DestroyAllBodyParts)
        .Method("DestroyKillingBodyPart", &EnemyBodyPartController::DestroyKillingBodyPart);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
