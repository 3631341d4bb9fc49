// GetComponent remembers its answers per object: every change of the component list must show in the next
// answer, for exact types, base types, interfaces reached through a second base, and the transform.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

/// An interface that is not a component, held as a second base so its pointer differs from the component's.
class IScored {
public:
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

class Plain : public Behaviour {};

class Scored : public Behaviour, public IScored {
public:
    explicit Scored(int score = 0) : _score(score) {}
    int Score() const override { return _score; }

private:
    int _score;
};

class Hooked : public Transform {};

class ComponentLookupTest : public ::testing::Test {
protected:
    World world;
    FrameLoop loop{world};
};

TEST_F(ComponentLookupTest, AnswersFollowEveryChangeOfTheComponentList) {
    GameObject* go = GameObject::Create("A");
    EXPECT_EQ(go->GetComponent<Scored>(), nullptr);
    EXPECT_EQ(go->GetComponent<IScored>(), nullptr);

    // A miss, then the type arrives.
    auto* plain = go->AddComponent<Plain>();
    auto* first = go->AddComponent<Scored>(1);
    EXPECT_EQ(go->GetComponent<Scored>(), first);
    EXPECT_EQ(go->GetComponent<Behaviour>(), plain) << "the first in order that is one";
    ASSERT_EQ(go->GetComponent<IScored>(), static_cast<IScored*>(first));
    EXPECT_EQ(go->GetComponent<IScored>()->Score(), 1);

    // A second of the kind does not displace the first; removing the first brings the second forward.
    auto* second = go->AddComponent<Scored>(2);
    EXPECT_EQ(go->GetComponent<Scored>(), first);
    go->RemoveComponentImmediate(first);
    EXPECT_EQ(go->GetComponent<Scored>(), second);
    EXPECT_EQ(go->GetComponent<IScored>()->Score(), 2);

    // Destroyed at the frame's end: the answer changes then, not before.
    Destroy(plain);
    EXPECT_EQ(go->GetComponent<Behaviour>(), plain);
    loop.RunFrames(1);
    EXPECT_EQ(go->GetComponent<Behaviour>(), second);
    Destroy(second);
    loop.RunFrames(1);
    EXPECT_EQ(go->GetComponent<Scored>(), nullptr);
    EXPECT_EQ(go->GetComponent<IScored>(), nullptr);

    // The transform replaced by a derived one.
    Transform* before = go->GetComponent<Transform>();
    EXPECT_EQ(before, go->transform());
    auto* hooked = go->AddComponent<Hooked>();
    EXPECT_EQ(go->GetComponent<Transform>(), hooked);
    EXPECT_EQ(go->GetComponent<Hooked>(), hooked);

    // Answers belong to their object: another object of the same types answers for itself.
    GameObject* other = GameObject::Create("B");
    auto* theirs = other->AddComponent<Scored>(3);
    EXPECT_EQ(other->GetComponent<Scored>(), theirs);
    EXPECT_EQ(go->GetComponent<Scored>(), nullptr);
    EXPECT_EQ(theirs->GetComponentInParent<IScored>()->Score(), 3);
}

}  // namespace
