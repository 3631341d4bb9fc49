// The armed enemy: up to one melee weapon and one damaging fist per side. Losing an arm disarms that side;
// death disarms both.
#pragma once

#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyDamagingCollider;
class EnemyMeleeWeapon;

/// An enemy with melee weapons and damaging fists.
class EnemyMelee : public EnemyType {
public:
    /// Melee enemies only hurt by contact: nothing to do.
    void Attack() override {}
    /// Drops both weapons present and disarms both fists present.
    void OnDeath() override;
    /// ArmRight drops the right weapon and disarms the right fist, ArmLeft the left ones; others nothing.
    void DestroyWeapon(BodyPartType bodyPartType);

    /// The weapon in the left hand, or null.
    EnemyMeleeWeapon* WeaponLeft() const { return _weaponLeft; }
    /// The weapon in the right hand, or null.
    EnemyMeleeWeapon* WeaponRight() const { return _weaponRight; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Disarm(EnemyMeleeWeapon* weapon, EnemyDamagingCollider* fist);

    EnemyMeleeWeapon* _weaponLeft = nullptr;
    EnemyMeleeWeapon* _weaponRight = nullptr;
    EnemyDamagingCollider* _enemyDamagingColliderRight = nullptr;
    EnemyDamagingCollider* _enemyDamagingColliderLeft = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
