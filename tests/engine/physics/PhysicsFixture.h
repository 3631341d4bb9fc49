// A real Bullet world on the headless frame loop, with helpers that build the bodies the tests drop,
// swing and stack, and a component that records every physics message it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace PhysicsTest {

using namespace Engine;

/// One received message.
struct Received {
    std::string kind;  // "Enter", "Stay", "Exit", "TriggerEnter", ...
    Collider* other = nullptr;
    // Default-constructed for trigger messages, which carry no contact data.
    Collision collision;
    // The physics world's step count when the message arrived, or 0 if no world was current, so
    // messages logged in the same step share a value.
    uint64_t step = 0;
};

/// Records the physics messages its object receives.
class Recorder : public Behaviour {
public:
    std::vector<Received> log;
    uint64_t* stepCounter = nullptr;
    void OnCollisionEnter(const Collision& c) override { Add("Enter", c.collider, c); }
    void OnCollisionStay(const Collision& c) override { Add("Stay", c.collider, c); }
    void OnCollisionExit(const Collision& c) override { Add("Exit", c.collider, c); }
    void OnTriggerEnter(Collider* o) override { Add("TriggerEnter", o, {}); }
    void OnTriggerStay(Collider* o) override { Add("TriggerStay", o, {}); }
    void OnTriggerExit(Collider* o) override { Add("TriggerExit", o, {}); }
    // Adds each comparison as 0 or 1, so a log of Enter, Stay, Enter gives 2 for "Enter".
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& r : log)
            n += r.kind == kind;
        return n;
    }
    // Returns null when nothing of that kind was logged. The pointer aims into the vector, so the
    // next message may reallocate the log and leave it dangling.
    const Received* First(const std::string& kind) const {
        for (const auto& r : log)
            if (r.kind == kind) return &r;
        return nullptr;
    }

private:
    void Add(const char* kind, Collider* other, const Collision& c) {
        log.push_back({kind, other, c, PhysicsWorld::Current() ? PhysicsWorld::Current()->stepCount() : 0});
    }
};

/// World, frame loop and physics, with settings restored around each test.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and settings are reset before the physics world is built, so it starts from
        // defaults whatever the previous test changed.
        Time::ResetClock();
        Physics::ResetSettings();
        physics = std::make_unique<PhysicsWorld>();
        loop.AddSystem(physics.get());
    }
    void TearDown() override {
        // The loop was given a raw pointer, so the system is unhooked before physics is destroyed.
        // The objects are cleared in between, while the PhysicsWorld their components belong to
        // still exists.
        loop.RemoveSystem(physics.get());
        world.Clear();
        physics.reset();
        Physics::ResetSettings();
        Time::ResetClock();
    }

    /// Steps the physics directly n times at the current fixed step.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            physics->StepPhysics(Time::fixedDeltaTime());
    }

    // y is the height of the top surface, not the centre: with y = 0 and a 1 high box the centre
    // goes to -0.5. There is no Rigidbody, so the floor stays put.
    GameObject* Floor(float y = 0, const Vector3& size = {20, 1, 20}) {
        GameObject* go = GameObject::Create("Floor");
        go->transform()->SetPosition({0, y - size.y * 0.5f, 0});
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    // at is the centre, so a default ball resting on a floor at 0 sits at y = 0.25. The GameObject
    // owns the returned body.
    Rigidbody* Ball(const Vector3& at, float mass = 1, float radius = 0.25f,
                    const std::string& name = "Ball") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }

    // size holds full edge lengths: a 0.4 high box placed at y = 0.2 starts flush with a floor at
    // 0.
    Rigidbody* Box(const Vector3& at, const Vector3& size, float mass = 1, const std::string& name = "Box") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }

    World world;
    // Built from a reference to world, so world has to be declared above it.
    FrameLoop loop{world};
    std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace PhysicsTest
