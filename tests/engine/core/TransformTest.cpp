// Transform hierarchy math: world poses through parents, re-parenting with and without keeping the pose.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Compares vectors component by component within a tolerance, since poses that pass through
// rotations pick up rounding. The tests build small hierarchies in a new world, change a pose or a
// parent, and check world and local values against results worked out by hand or through the
// inverse mapping.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    p->SetPosition({1, 2, 3});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns local +Z into world +X; scale 2 doubles the offset.
    ExpectNear(c->position(), {3, 2, 3});
    ExpectNear(c->forward(), {1, 0, 0});
    c->SetPosition({0, 0, 0});
    ExpectNear(c->position(), {0, 0, 0});
    // The world setter has to solve for the local position: {-1, -2, -3} from the parent, yaw
    // undone and halved, gives {1.5, -1, -0.5}.
    ExpectNear(p->InverseTransformPoint(c->position()), c->localPosition());
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Transform* x = GameObject::Create("X")->transform();
    a->SetPosition({10, 0, 0});
    b->SetPosition({0, 5, 0});
    b->SetRotation(Quaternion::Euler(0, 0, 90));
    x->SetPosition({1, 1, 1});
    x->SetParent(a, true);
    ExpectNear(x->position(), {1, 1, 1});
    ExpectNear(x->localPosition(), {-9, 1, 1});
    x->SetParent(b, false);
    ExpectNear(x->localPosition(), {-9, 1, 1});
    // The kept local offset now turns with b: {-9, 1, 1} becomes {-1, -9, 1}, and adding b's
    // position gives {-1, -4, 1}.
    ExpectNear(x->position(), b->TransformPoint({-9, 1, 1}));
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(b->GetChild(0), x);
    EXPECT_EQ(b->Find("X"), x);
    x->SetParent(x);  // refused: no cycles
    // x is already a child of b, so this would close a loop; b stays a root.
    b->SetParent(x);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTripAndLookAtUsesUpHint) {
    for (const Vector3 e : {Vector3{10, 20, 30}, Vector3{80, 200, 350}, Vector3{0, 0, 45}}) {
        const Quaternion q = Quaternion::Euler(e);
        // Compared as rotations, not as angles, because different Euler triples can describe the
        // same rotation.
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    Transform* t = GameObject::Create("T")->transform();
    t->LookAt(Vector3{0, 0, -5}, Vector3::up());
    ExpectNear(t->forward(), {0, 0, -1});
    ExpectNear(t->up(), {0, 1, 0});
    t->SetRotation(Quaternion::identity());
    t->Rotate({0, 90, 0}, Space::Self);
    ExpectNear(t->forward(), {1, 0, 0});
    // Forward already lies on the world X axis and stays put while up tips from +Y to +Z; in
    // Space::Self the same turn would swing forward down to -Y.
    t->Rotate({90, 0, 0}, Space::World);
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->up(), {0, 0, 1});
}

TEST_F(TransformTest, VersionChangesWhenAnAncestorMoves) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    const uint64_t v = c->version();
    p->SetPosition({0, 1, 0});
    EXPECT_NE(c->version(), v);
}

}  // namespace
