// Each shot's routine ends by starting the next one, so _attack always names the routine that will fire
// next and StopAttack needs only that handle.
#include "game/gameplay/enemy/EnemyShooter.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

void EnemyShooter::Awake() {
    // Shoot finds its target through this back pointer; without it the gun returns before firing.
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->EnemyShooter = this;
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyShooter::StartAttack);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyShooter::StopAttack);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyShooter::StopAttack);
}

void EnemyShooter::StartAttack() {
    StopAttack();
    _attack = StartRoutine(AttackCoroutine());
}

void EnemyShooter::StopAttack() {
    // Clearing the handle afterwards makes a repeated stop harmless and lets IsAttacking answer
    // false without asking the world.
    if (_attack) StopRoutine(_attack);
    _attack = {};
}

EnemyRangeWeapon* EnemyShooter::Weapon() const {
    return _weapon.Get();
}

// A set handle alone does not prove that the routine is still alive, so the world's routine list
// has the last word; without a world the answer is false.
bool EnemyShooter::IsAttacking() const {
    Engine::World* world = Engine::World::Current();
    return _attack && world && world->routines().IsRunning(_attack);
}

// The wait comes first, so a level never opens with a shot. With the default range of 2 to 4
// seconds, draws of 2.5 and 3.5 fire at about 2.5 and 6 seconds after the start.
Engine::Routine EnemyShooter::AttackCoroutine() {
    co_await Engine::WaitSeconds(Engine::Random::Range(_minCooldown, _maxCooldown));
    Attack();
    // Overwriting the handle of the routine now running loses nothing, since it ends right after
    // this line.
    _attack = StartRoutine(AttackCoroutine());
}

void EnemyShooter::Attack() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->Shoot();
}

// Dropping the gun does not silence it, because Shoot never looks at the joint; stopping the
// routine is what ends the fire.
void EnemyShooter::OnDeath() {
    DestroyWeapon();
    StopAttack();
}

// The handle is kept, so Attack still finds the dropped gun for as long as it exists.
void EnemyShooter::DestroyWeapon() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->Destroy();
}

void EnemyShooter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyShooter>("EnemyShooter")
        .Base<EnemyType>()
        .Field("_weapon", &EnemyShooter::_weapon)
        .Field("_minCooldown", &EnemyShooter::_minCooldown)
        .Field("_maxCooldown", &EnemyShooter::_maxCooldown)
        .Method("StartAttack", &EnemyShooter::StartAttack)
        .Method("StopAttack", &EnemyShooter::StopAttack);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
