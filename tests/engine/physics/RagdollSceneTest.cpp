// Whole scenes of jointed bodies: the same scene built twice from scratch ends bit-identical, and handlers
// that rebuild the scene from inside collision messages leave the world consistent.
#include <cstring>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class RagdollSceneTest : public PhysicsFixture {
protected:
    /// A chain of capsules hanging from a root capsule, joined by driven configurable joints.
    std::vector<Rigidbody*> Chain(const Vector3& at, int links) {
        std::vector<Rigidbody*> bodies;
        Transform* parent = nullptr;
        for (int i = 0; i < links; ++i) {
            // Each link is a child of the one before, so the offset and rotation below are in the
            // parent's frame. The first link has no parent and is placed in world space.
            GameObject* go = GameObject::Create("Link" + std::to_string(i), parent);
            if (parent)
                go->transform()->SetLocalPosition({0, -0.45f, 0});
            else
                go->transform()->SetPosition(at);
            // Local angles add up down the chain: six links get 0, 10, 20, 30, 40 and 50 degrees,
            // which makes 0, 10, 30, 60, 100 and 150 in the world, so the chain starts curled.
            go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 10.0f * i));
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.1f);
            capsule->SetHeight(0.4f);
            Rigidbody* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(1 + 0.1f * i);
            // The root has nothing to hang from, so n links give n - 1 joints.
            if (!bodies.empty()) {
                auto* j = go->AddComponent<ConfigurableJoint>();
                j->SetConnectedBody(bodies.back());
                // Half the 0.45 link spacing, just beyond the capsule's own end at 0.2, so the
                // pivot lies in the gap between two links.
                j->SetAnchor({0, 0.225f, 0});
                for (int a = 0; a < 3; ++a)
                    j->SetMotion(a, ConfigurableJointMotion::Locked);
                j->SetAngularXDrive({300, 10, 3.4e38f});
                j->SetAngularYZDrive({300, 10, 3.4e38f});
                joints.push_back(j);
            }
            // Switches off contacts between every pair in this chain, 15 pairs for six links. It
            // runs before the push_back below so a link is never paired with itself. Links can
            // still hit the floor, the balls and other chains.
            for (Rigidbody* other : bodies)
                Physics::IgnoreCollision(capsule, other->GetComponent<Collider>());
            bodies.push_back(rb);
            parent = go->transform();
        }
        return bodies;
    }

    // Builds the scene, runs 300 steps and returns the final state as raw bits: 18 links and 5
    // balls with 10 floats each, plus a message count, make 231 entries.
    std::vector<uint32_t> RunScene() {
        // Pointers left from an earlier run refer to destroyed joints and must go before Chain
        // adds new ones.
        joints.clear();
        Floor();
        std::vector<Rigidbody*> all;
        for (int c = 0; c < 3; ++c)
            for (Rigidbody* rb : Chain({c * 1.5f, 2.5f + 0.3f * c, 0}, 6))
                all.push_back(rb);
        for (int b = 0; b < 5; ++b)
            all.push_back(Ball({b * 0.7f - 1, 4.0f + b, 0.1f * b}, 1.0f + b));
        Recorder* log = all.front()->gameObject()->AddComponent<Recorder>();
        for (int step = 0; step < 300; ++step) {
            // The targets depend on the step and joint index alone, so both runs get identical
            // input. Adding k shifts the phase and makes neighbouring joints swing out of time.
            for (size_t k = 0; k < joints.size(); ++k)
                joints[k]->SetTargetRotation(Quaternion::Euler(0, 0, 30 * std::sin(step * 0.05f + k)));
            // Changes a running body: the fourth link of the first chain goes from 1.3 to 3.
            if (step == 100) all[3]->SetMass(3);
            if (step == 150) all[0]->AddExplosionForce(200, {1, 0, 0}, 6, 1, ForceMode::Impulse);
            Step();
        }
        std::vector<uint32_t> bits;
        // Copies the bit pattern because comparing floats would be looser: 0.0 equals -0.0, while
        // a NaN never equals itself.
        auto put = [&bits](float f) {
            uint32_t u;
            std::memcpy(&u, &f, 4);
            bits.push_back(u);
        };
        for (Rigidbody* rb : all) {
            const Vector3 p = rb->transform()->position();
            const Quaternion q = rb->transform()->rotation();
            const Vector3 v = rb->velocity();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z})
                put(f);
        }
        // Has to stay last, since the test reads it through back().
        bits.push_back(static_cast<uint32_t>(log->log.size()));
        return bits;
    }

    std::vector<ConfigurableJoint*> joints;
};

TEST_F(RagdollSceneTest, SameSceneBuiltTwiceFromScratchEndsBitIdentical) {
    const std::vector<uint32_t> first = RunScene();
    // Repeats the teardown order of the fixture, then builds a new PhysicsWorld so no state inside
    // the old one can reach the second run.
    loop.RemoveSystem(physics.get());
    world.Clear();
    physics.reset();
    Physics::ResetSettings();
    physics = std::make_unique<PhysicsWorld>();
    loop.AddSystem(physics.get());
    const std::vector<uint32_t> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the two runs diverged";
    // Guards against an empty pass in which the recorded link never touched anything.
    EXPECT_GT(first.back(), 0u) << "the scene produced contacts";
}

/// Tears its own body apart when hit: frees the joint, drops the collider, changes mass, asks the world.
class Breaker : public Behaviour {
public:
    int queried = -1;
    void OnCollisionEnter(const Collision& c) override {
        // Null for a chain's root and for the balls, which have no joint. The others lose theirs
        // while the message is still being delivered.
        if (auto* j = GetComponent<ConfigurableJoint>()) gameObject()->RemoveComponentImmediate(j);
        if (auto* rb = GetComponent<Rigidbody>()) {
            rb->SetMass(0.2f);
            rb->SetUseGravity(false);
            rb->AddForce({0, 3, 0}, ForceMode::VelocityChange);
        }
        queried = static_cast<int>(Physics::OverlapSphere(c.GetContact(0).point, 1.0f).size());
        // This is the other party's collider, which may be the floor's.
        if (c.collider) c.collider->SetEnabled(false);
        Destroy(gameObject());
    }
};

TEST_F(RagdollSceneTest, StructuralChangesInsideMessagesAreSafe) {
    Floor();
    // The curl puts the fourth link at about y = -0.08, already inside the floor, so hits begin at
    // once.
    std::vector<Rigidbody*> chain = Chain({0, 1.2f, 0}, 6);
    // Breakers destroy themselves, so they are held by handles that test false once the object is
    // gone; raw pointers would dangle.
    std::vector<Handle<Breaker>> breakers;
    for (Rigidbody* rb : chain)
        breakers.emplace_back(rb->gameObject()->AddComponent<Breaker>());
    // The balls are 0.5 wide but 0.3 apart, so neighbours overlap from the start and hit each
    // other.
    for (int i = 0; i < 5; ++i)
        Ball({0.3f * i, 3, 0})->gameObject()->AddComponent<Breaker>();
    loop.RunFrames(120);
    loop.RunFrames(60);
    // Everything hit was torn down; what is left is exactly what the world simulates.
    size_t survivors = 0;
    for (const Handle<Breaker>& b : breakers)
        survivors += b ? 1 : 0;
    EXPECT_LT(survivors, breakers.size());
    const auto bodies = world.FindObjectsOfType<Rigidbody>();
    // A body left in the simulation after its component was destroyed would make these counts
    // differ.
    EXPECT_EQ(physics->lastStepStats().bodies, static_cast<int>(bodies.size()));
    EXPECT_LE(physics->lastStepStats().joints,
              static_cast<int>(world.FindObjectsOfType<ConfigurableJoint>().size()));
    for (Rigidbody* rb : bodies)
        EXPECT_TRUE(std::isfinite(rb->position().y));
}

TEST_F(RagdollSceneTest, DebugLinesDrawCollidersAndJointsWhenSwitchedOn) {
    Chain({0, 2, 0}, 3);
    Step();
    EXPECT_TRUE(physics->DebugLines().empty()) << "off by default";
    // No step follows, so the lines have to come from the state already simulated.
    physics->SetDebugDrawEnabled(true);
    const std::vector<DebugLine> lines = physics->DebugLines();
    EXPECT_GT(lines.size(), 50u);
    for (const DebugLine& l : lines) {
        // The chain hangs near (0, 2, 0), so a wild endpoint fails the bound, as does a NaN, for
        // which the comparison is false.
        EXPECT_LT(l.from.magnitude(), 10.0f);
        EXPECT_LT(l.to.magnitude(), 10.0f);
    }
}

}  // namespace
}  // namespace PhysicsTest
