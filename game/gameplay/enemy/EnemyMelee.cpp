// Either side may be unarmed: every slot is optional.
#include "game/gameplay/enemy/EnemyMelee.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/enemy/EnemyDamagingCollider.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

// The slots keep their pointers after this, so an enemy that loses an arm and then dies reaches
// the same weapon twice. The second EnemyWeapon::Destroy finds no joint and returns, and the
// active flag is merely cleared again. The two checks are independent: a side with only a fist
// still has that fist disabled.
void EnemyMelee::Disarm(EnemyMeleeWeapon* weapon, EnemyDamagingCollider* fist) {
    if (weapon) weapon->Destroy();
    if (fist) fist->DisableCollider();
}

void EnemyMelee::OnDeath() {
    Disarm(_weaponLeft, _enemyDamagingColliderLeft);
    Disarm(_weaponRight, _enemyDamagingColliderRight);
}

void EnemyMelee::DestroyWeapon(BodyPartType bodyPartType) {
    if (bodyPartType == BodyPartType::ArmRight) Disarm(_weaponRight, _enemyDamagingColliderRight);
    if (bodyPartType == BodyPartType::ArmLeft) Disarm(_weaponLeft, _enemyDamagingColliderLeft);
}

void EnemyMelee::RegisterType(Engine::TypeRegistry& registry) {
    // Nothing in this class assigns the four slots; they are filled through these fields, so a
    // slot left out here would stay null and its side would count as unarmed.
    registry.Component<EnemyMelee>("EnemyMelee")
        .Base<EnemyType>()
        .Field("_weaponLeft", &EnemyMelee::_weaponLeft)
        .Field("_weaponRight", &EnemyMelee::_weaponRight)
        .Field("_enemyDamagingColliderRight", &EnemyMelee::_enemyDamagingColliderRight)
        .Field("_enemyDamagingColliderLeft", &EnemyMelee::_enemyDamagingColliderLeft);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
