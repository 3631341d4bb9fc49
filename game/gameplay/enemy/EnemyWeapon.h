// The base of every weapon an enemy holds: the joint that holds it in the hand, which breaking lets it drop.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Joint;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A weapon held in an enemy's hand by a joint.
class EnemyWeapon : public Engine::Behaviour {
public:
    ~EnemyWeapon() override = default;
    /// Lets go of the weapon: its hand-drive unit and then its joint are removed, so it falls free.
    virtual void Destroy();
    /// The joint that holds the weapon, or null once it has been let go.
    Engine::Joint* Joint() const { return _joint; }

    /// Registers the base for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Joint* _joint = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
