// Removal is the engine's end-of-frame destroy, so a weapon let go inside a collision callback keeps a
// consistent world for the rest of the step.
#include "game/gameplay/enemy/EnemyWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/player/MovementSettingsUnitBase.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void EnemyWeapon::Destroy() {
    if (!_joint) return;
    if (auto* unit = _joint->gameObject()->GetComponent<Player::MovementSettingsUnitWeapon>())
        Engine::Destroy(unit);
    Engine::Destroy(_joint);
    _joint = nullptr;
}

void EnemyWeapon::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyWeapon>("EnemyWeapon")
        .Field("_joint", &EnemyWeapon::_joint)
        .Method("Destroy", &EnemyWeapon::Destroy);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
