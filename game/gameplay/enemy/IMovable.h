// Locomotion strategies for enemies. Enemies of ordinary levels stand where they were placed, so both
// strategies keep still; the interface is the seam where walking or jumping enemies would plug in.
#pragma once

namespace Engine {
class Transform;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// One way of moving an enemy.
class IMovable {
public:
    virtual ~IMovable() = default;
    /// Moves the enemy one step.
    virtual void Move() = 0;
};

/// Standing still.
class Idle final : public IMovable {
public:
    /// Does nothing.
    void Move() override {}
};

/// A jump toward a target, pushed at the body's centre of mass.
class JumpToTarget final : public IMovable {
public:
    /// The transform jumped at and the body whose centre of mass is pushed.
    JumpToTarget(Engine::Transform* target, Engine::Transform* centerOfMass)
        : _target(target), _centerOfMass(centerOfMass) {}
    /// Does nothing: no level uses jumping enemies.
    void Move() override {}
    /// The transform jumped at.
    Engine::Transform* Target() const { return _target; }
    /// The body pushed.
    Engine::Transform* CenterOfMass() const { return _centerOfMass; }

private:
    Engine::Transform* _target;
    Engine::Transform* _centerOfMass;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
