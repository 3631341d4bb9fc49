// The base of every physical body segment, the fighter's and the enemies': its body, collider and joint,
// and the one entry through which damage reaches the body it belongs to.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Collider;
class Joint;
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters {

/// One physical segment of a ragdoll.
class RagdollCollider : public Engine::Behaviour {
public:
    ~RagdollCollider() override = default;
    /// Hands damage to the body's owner; positive amounts.
    virtual void ApplyDamage(float value) = 0;

    /// The segment's body (found on the same object when first asked for and unassigned).
    Engine::Rigidbody* Rigidbody() const;
    /// The segment's collider.
    Engine::Collider* Collider() const;
    /// The segment's joint, or null (an enemy's segment loses it when it breaks off).
    Engine::Joint* Joint() const;
    /// Whether standing in lava harms the body through this segment.
    bool IsApplyDamageFromLava() const { return _isApplyDamageFromLava; }

    /// Finds the unassigned parts.
    void Start() override;
    /// Registers the base for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    mutable Engine::Rigidbody* _rigidbody = nullptr;
    mutable Engine::Collider* _collider = nullptr;
    mutable Engine::Joint* _joint = nullptr;
    bool _isApplyDamageFromLava = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters
