// Neighbouring limbs overlap at their joints by design; colliding they would push the body apart.
#include "game/gameplay/player/IgnoreCollisionInChild.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace DEV::Scripts::Gameplay::Characters {

void IgnoreCollisionInChild::Start() {
    for (Engine::Collider* a : _colliders)
        for (Engine::Collider* b : _colliders)
            if (a && b && a != b) Engine::Physics::IgnoreCollision(a, b);
}

void IgnoreCollisionInChild::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<IgnoreCollisionInChild>("IgnoreCollisionInChild")
        .Field("_colliders", &IgnoreCollisionInChild::_colliders);
}

}  // namespace DEV::Scripts::Gameplay::Characters
