// Lookups are lazy as well as done at start: owners set their bodies up when they wake, before the
// segments below them have started.
#include "game/gameplay/player/RagdollCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Characters {

Engine::Rigidbody* RagdollCollider::Rigidbody() const {
    if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    return _rigidbody;
}

Engine::Collider* RagdollCollider::Collider() const {
    if (!_collider) _collider = gameObject()->GetComponent<Engine::Collider>();
    return _collider;
}

Engine::Joint* RagdollCollider::Joint() const {
    if (!_joint) _joint = gameObject()->GetComponent<Engine::Joint>();
    return _joint;
}

void RagdollCollider::Start() {
    Rigidbody();
    Collider();
    Joint();
}

void RagdollCollider::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RagdollCollider>("RagdollCollider")
        .Field("_rigidbody", &RagdollCollider::_rigidbody)
        .Field("_collider", &RagdollCollider::_collider)
        .Field("_joint", &RagdollCollider::_joint)
        .Field("_isApplyDamageFromLava", &RagdollCollider::_isApplyDamageFromLava);
}

}  // namespace DEV::Scripts::Gameplay::Characters
