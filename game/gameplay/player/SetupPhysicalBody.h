// The authoring step that links a physical body to its animated skeleton: every pose-copying limb gets its
// own joint, the joint's connected body from the nearest body above, and its animated twin by name.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters {

/// Links the CopyLimb components under its object to the skeleton under the animated body.
class SetupPhysicalBody : public Engine::Behaviour {
public:
    /// Links every CopyLimb below this object (inactive ones too) and logs each twin found.
    void Setup();
    /// The first rigid body walking up from t (t itself first), or null.
    static Engine::Rigidbody* FindRigidbodyInParent(Engine::Transform* t);
    /// The first descendant of t named exactly name, depth-first in child order, or null.
    static Engine::Transform* FindInChild(Engine::Transform* t, const std::string& name);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Transform* _animatedBody = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters
