// Who hears a contact once things change under it: the world keeps each collider's body and each object's
// listeners from step to step, so every change to them must show in the very next messages.
#include <functional>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

/// Runs a callback once, from inside the first trigger (or collision) stay message its object hears.
class OnStay : public Behaviour {
public:
    std::function<void()> once;
    bool collisions = false;
    void OnTriggerStay(Collider*) override { Run(!collisions); }
    void OnCollisionStay(const Collision&) override { Run(collisions); }

private:
    void Run(bool mine) {
        if (!mine || !once) return;
        const std::function<void()> run = std::move(once);
        once = nullptr;
        run();
    }
};

/// Counts stays; a type below it declares nothing and must hear them all the same.
class StayCounter : public Behaviour {
public:
    int stays = 0, triggerStays = 0;
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerStay(Collider*) override { ++triggerStays; }
};
class InheritedStay : public StayCounter {};
/// Handles entries only.
class EnterCounter : public Behaviour {
public:
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

/// Counts the stays it hears, in a count that outlives it.
class CountedStay : public Behaviour {
public:
    static inline int calls = 0;
    void OnCollisionStay(const Collision&) override { ++calls; }
};
/// Takes another listener of its object away from inside its first stay.
class RemovesListener : public Behaviour {
public:
    Component* victim = nullptr;
    void OnCollisionStay(const Collision&) override {
        if (!victim) return;
        gameObject()->RemoveComponentImmediate(victim);
        victim = nullptr;
    }
};

class MessageRoutingTest : public PhysicsFixture {
protected:
    /// A body that stays where it is put.
    Rigidbody* Holder(const std::string& name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        return rb;
    }
    /// A wide slab under parent, its top at y = 0.
    BoxCollider* Slab(Transform* parent, const std::string& name = "Slab") {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({0, -0.25f, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({4, 0.5f, 4});
        return box;
    }
    /// A trigger sphere under parent over the origin, where the balls rest; it stays clear of the floor.
    SphereCollider* Zone(Transform* parent, const std::string& name = "Zone") {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({0, 0.6f, 0});
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        s->SetIsTrigger(true);
        return s;
    }
    static Recorder* Log(GameObject* go) { return go->AddComponent<Recorder>(); }
    static Recorder* Log(Component* c) { return Log(c->gameObject()); }
    /// The last record of a kind, or null.
    static const Received* Last(const Recorder* r, const std::string& kind) {
        for (auto it = r->log.rbegin(); it != r->log.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
    /// Clears the logs, then steps once.
    void StepAndClear(std::initializer_list<Recorder*> logs) {
        for (Recorder* r : logs)
            r->log.clear();
        Step();
    }
    /// Two holders side by side, each with its log: a collider is made under a, then moved to b.
    void Holders() {
        a = Holder("A", {0, 0, 0});
        b = Holder("B", {3, 0, 0});
        aLog = Log(a);
        bLog = Log(b);
    }

    Rigidbody* a = nullptr;
    Rigidbody* b = nullptr;
    Recorder* aLog = nullptr;
    Recorder* bLog = nullptr;
};

TEST_F(MessageRoutingTest, OnlyTheMessagesATypeDeclaresAreSentAndAHandlerAddedLaterIsHeard) {
    static_assert(Component::MessageMaskOf<InheritedStay>() == (kMessageCollisionStay | kMessageTriggerStay));
    static_assert(Component::MessageMaskOf<EnterCounter>() == kMessageCollisionEnter);
    static_assert((Component::MessageMaskOf<Recorder>() & kMessageTriggerExit) != 0);
    Floor();
    Zone(nullptr);
    Rigidbody* ball = Ball({0, 0.25f, 0});
    auto* enters = ball->gameObject()->AddComponent<EnterCounter>();
    Step(5);
    EXPECT_EQ(enters->enters, 1);

    // Until now no listener of the ball took stays; the next step's must reach the new one.
    auto* stays = ball->gameObject()->AddComponent<InheritedStay>();
    Step();
    EXPECT_EQ(stays->stays, 1) << "the floor, heard through a handler its type inherits";
    EXPECT_EQ(stays->triggerStays, 1);
    Step(3);
    EXPECT_EQ(stays->stays, 4);
    EXPECT_EQ(enters->enters, 1);

    // With its last handler gone, nobody anywhere hears a trigger stay, and none is sent.
    EXPECT_TRUE(Component::AnyHandles(kMessageTriggerStay));
    ball->gameObject()->RemoveComponentImmediate(stays);
    EXPECT_FALSE(Component::AnyHandles(kMessageTriggerStay));
    EXPECT_TRUE(Component::AnyHandles(kMessageCollisionEnter));
}

TEST_F(MessageRoutingTest, AListenerRemovedByAnEarlierOneOfTheSameStepIsNotCalled) {
    Floor();
    Rigidbody* ball = Ball({0, 0.25f, 0});
    auto* remover = ball->gameObject()->AddComponent<RemovesListener>();
    remover->victim = ball->gameObject()->AddComponent<CountedStay>();
    CountedStay::calls = 0;
    Step(5);
    EXPECT_EQ(remover->victim, nullptr) << "the ball rests on the floor";
    EXPECT_EQ(CountedStay::calls, 0) << "the removed listener heard the stay it was removed in";
}

TEST_F(MessageRoutingTest, ColliderMovedToAnotherBodyIsHeardThroughItsNewBody) {
    Holders();
    BoxCollider* slab = Slab(a->transform());
    Rigidbody* ball = Ball({0, 0.25f, 0});
    Recorder* ballLog = Log(ball);
    Step(5);
    ASSERT_NE(Last(ballLog, "Stay"), nullptr);
    EXPECT_EQ(Last(ballLog, "Stay")->collision.rigidbody, a);
    ASSERT_NE(Last(aLog, "Stay"), nullptr);

    // Re-parented where it stands: the ball rests on the same slab, which now belongs to B.
    slab->transform()->SetParent(b->transform(), true);
    StepAndClear({ballLog, aLog, bLog});
    ASSERT_NE(Last(ballLog, "Stay"), nullptr) << "the slab still holds the ball";
    EXPECT_EQ(Last(ballLog, "Stay")->collision.collider, slab);
    EXPECT_EQ(Last(ballLog, "Stay")->collision.rigidbody, b);
    EXPECT_EQ(Last(ballLog, "Stay")->collision.gameObject, b->gameObject());
    EXPECT_EQ(aLog->log.size(), 0u) << "the old body no longer hears its former collider";
    ASSERT_NE(Last(bLog, "Stay"), nullptr);
    ASSERT_GE(Last(bLog, "Stay")->collision.contactCount(), 1);
    EXPECT_EQ(Last(bLog, "Stay")->collision.GetContact(0).thisCollider, slab);

    // A moving away leaves the slab, and the ball on it, where they are.
    a->transform()->SetPosition({-5, 0, 0});
    Step(10);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);
    EXPECT_EQ(Last(ballLog, "Stay")->collision.rigidbody, b);
}

TEST_F(MessageRoutingTest, TriggerMovedToAnotherBodyIsHeardByItsNewBody) {
    Floor();
    Holders();
    SphereCollider* zone = Zone(a->transform());
    Recorder* zoneLog = Log(zone);
    Recorder* ballLog = Log(Ball({0, 0.25f, 0}));
    Step(5);
    ASSERT_GT(aLog->Count("TriggerStay"), 0);

    zone->transform()->SetParent(b->transform(), true);
    StepAndClear({aLog, bLog, zoneLog, ballLog});
    EXPECT_EQ(aLog->Count("TriggerStay"), 0);
    EXPECT_EQ(bLog->Count("TriggerStay"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 1);
    EXPECT_EQ(ballLog->Count("TriggerStay"), 1);
}

/// Whether the parent of the touched collider has a rigid body, for a solid slab and a trigger zone.
struct BodyChange {
    const char* name;
    bool trigger;
};
void PrintTo(const BodyChange& c, std::ostream* os) {
    *os << c.name;
}

class BodyAddedOrRemovedTest : public MessageRoutingTest, public ::testing::WithParamInterface<BodyChange> {};

TEST_P(BodyAddedOrRemovedTest, MessagesFollowTheBodyFromTheNextStep) {
    const bool trigger = GetParam().trigger;
    if (trigger) Floor();
    GameObject* parent = GameObject::Create("Parent");
    Collider* touched = trigger ? static_cast<Collider*>(Zone(parent->transform()))
                                : static_cast<Collider*>(Slab(parent->transform()));
    Rigidbody* ball = Ball({0, 0.25f, 0});
    Recorder* ballLog = Log(ball);
    Recorder* parentLog = Log(parent);
    Recorder* ownLog = Log(touched);
    const std::string kind = trigger ? "TriggerStay" : "Stay";
    Step(5);
    ASSERT_GT(ownLog->Count(kind), 0);
    EXPECT_EQ(parentLog->Count(kind), 0);

    Rigidbody* rb = parent->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    StepAndClear({ballLog, parentLog, ownLog});
    EXPECT_EQ(parentLog->Count(kind), 1) << "the new body hears its collider";
    EXPECT_EQ(ownLog->Count(kind), trigger ? 1 : 0) << "a trigger's own object hears it too";
    if (!trigger) {
        ASSERT_NE(Last(ballLog, kind), nullptr);
        EXPECT_EQ(Last(ballLog, kind)->collision.rigidbody, rb);
        EXPECT_EQ(Last(ballLog, kind)->collision.gameObject, parent);
    }

    parent->RemoveComponentImmediate(rb);
    StepAndClear({ballLog, parentLog, ownLog});
    EXPECT_EQ(parentLog->Count(kind), 0) << "without its body the parent is no longer told";
    EXPECT_EQ(ownLog->Count(kind), 1);
    if (!trigger) {
        ASSERT_NE(Last(ballLog, kind), nullptr);
        EXPECT_EQ(Last(ballLog, kind)->collision.rigidbody, nullptr);
        EXPECT_EQ(Last(ballLog, kind)->collision.gameObject, touched->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, BodyAddedOrRemovedTest,
                         ::testing::Values(BodyChange{"Solid", false}, BodyChange{"Trigger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A change to the components of a resting ball's object, and whether a recorder then on it hears.
struct ListenerChange {
    const char* name;
    std::function<Recorder*(GameObject*, Recorder*)> change;  // returns the recorder to watch
    bool hears;
};
void PrintTo(const ListenerChange& c, std::ostream* os) {
    *os << c.name;
}

class ListenerChangeTest : public MessageRoutingTest, public ::testing::WithParamInterface<ListenerChange> {};

TEST_P(ListenerChangeTest, TheNextStepsMessagesReachTheListenersThenOnTheObject) {
    Floor();
    GameObject* zoneHolder = GameObject::Create("ZoneHolder");
    Zone(zoneHolder->transform());
    Rigidbody* ball = Ball({0, 0.25f, 0});
    GameObject* go = ball->gameObject();
    go->AddComponent<FixedJoint>();  // a physics component the ball can lose without leaving the floor
    Recorder* first = Log(go);
    Step(5);
    ASSERT_GT(first->Count("Stay"), 0);
    ASSERT_GT(first->Count("TriggerStay"), 0);

    Recorder* watched = GetParam().change(go, first);
    if (watched) watched->log.clear();
    Step();
    if (!GetParam().hears) {
        EXPECT_EQ(watched, nullptr);
        return;
    }
    ASSERT_NE(watched, nullptr);
    EXPECT_EQ(watched->Count("Stay"), 1);
    EXPECT_EQ(watched->Count("TriggerStay"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListenerChangeTest,
    ::testing::Values(
        ListenerChange{"Added", [](GameObject* go, Recorder*) { return go->AddComponent<Recorder>(); }, true},
        ListenerChange{"AddedAfterThreeMore",
                       [](GameObject* go, Recorder*) {
                           for (int i = 0; i < 3; ++i)
                               go->AddComponent<Recorder>();
                           return go->AddComponent<Recorder>();
                       },
                       true},
        // Messages reach switched-off components too, so that a handler can switch them back on.
        ListenerChange{"Disabled",
                       [](GameObject*, Recorder* r) {
                           r->SetEnabled(false);
                           return r;
                       },
                       true},
        ListenerChange{"ReplacedByAnother",
                       [](GameObject* go, Recorder* r) {
                           go->RemoveComponentImmediate(r);
                           return go->AddComponent<Recorder>();
                       },
                       true},
        // As many components as before: only the lost collider tells the lists apart.
        ListenerChange{"AddedInPlaceOfAJoint",
                       [](GameObject* go, Recorder*) {
                           go->RemoveComponentImmediate(go->GetComponent<FixedJoint>());
                           return go->AddComponent<Recorder>();
                       },
                       true},
        ListenerChange{"Removed",
                       [](GameObject* go, Recorder* r) {
                           go->RemoveComponentImmediate(r);
                           return static_cast<Recorder*>(nullptr);
                       },
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A change a handler makes to the zone's body while the zone's messages are being sent.
struct MidDispatchChange {
    const char* name;
    std::function<Rigidbody*(Transform* zone, GameObject* parent, Rigidbody* other)> change;  // the new body
};
void PrintTo(const MidDispatchChange& c, std::ostream* os) {
    *os << c.name;
}

class MidDispatchTest : public MessageRoutingTest, public ::testing::WithParamInterface<MidDispatchChange> {};

TEST_P(MidDispatchTest, LaterMessagesOfTheSameStepGoToTheZonesNewBody) {
    Floor();
    GameObject* parent = GameObject::Create("Parent");
    SphereCollider* zone = Zone(parent->transform());
    Rigidbody* other = Holder("Other", {3, 0, 0});
    Recorder* parentLog = Log(parent);
    Recorder* otherLog = Log(other);
    Rigidbody* first = Ball({-0.3f, 0.25f, 0}, 1, 0.25f, "First");
    Ball({0.3f, 0.25f, 0}, 1, 0.25f, "Second");
    Step(5);

    Rigidbody* now = nullptr;
    auto* hook = first->gameObject()->AddComponent<OnStay>();
    hook->once = [&] { now = GetParam().change(zone->transform(), parent, other); };
    StepAndClear({parentLog, otherLog});
    ASSERT_NE(now, nullptr);
    Recorder* nowLog = now == other ? otherLog : parentLog;
    ASSERT_EQ(nowLog->Count("TriggerStay"), 1) << "the second ball's pair, sent after the change";
    EXPECT_EQ(nowLog->log[0].other->gameObject()->name(), "Second");
}

INSTANTIATE_TEST_SUITE_P(Changes, MidDispatchTest,
                         ::testing::Values(MidDispatchChange{"MovedToAnotherBody",
                                                             [](Transform* zone, GameObject*,
                                                                Rigidbody* other) {
                                                                 zone->SetParent(other->transform(), true);
                                                                 return other;
                                                             }},
                                           MidDispatchChange{"BodyAddedAbove",
                                                             [](Transform*, GameObject* parent, Rigidbody*) {
                                                                 Rigidbody* rb =
                                                                     parent->AddComponent<Rigidbody>();
                                                                 rb->SetIsKinematic(true);
                                                                 return rb;
                                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageRoutingTest, TriggerHandlerRemovingItsBodyStillLetsTheBodyHearThatStepOnly) {
    Floor();
    Rigidbody* holder = Holder("Holder", {0, 0, 0});
    SphereCollider* zone = Zone(holder->transform());
    Ball({0, 0.25f, 0});
    Recorder* holderLog = Log(holder);
    Recorder* zoneLog = Log(zone);
    Step(5);
    ASSERT_GT(holderLog->Count("TriggerStay"), 0);

    auto* hook = zone->gameObject()->AddComponent<OnStay>();
    hook->once = [&] { holder->gameObject()->RemoveComponentImmediate(holder); };
    StepAndClear({holderLog, zoneLog});
    EXPECT_EQ(holderLog->Count("TriggerStay"), 1) << "the body's object hears the step it lost its body in";
    StepAndClear({holderLog, zoneLog});
    EXPECT_EQ(holderLog->Count("TriggerStay"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 1) << "the zone, now on its own, still hears the ball";
}

TEST_F(MessageRoutingTest, CollisionHandlerRemovingAnotherBodyEndsThatBodysMessagesOfTheStep) {
    GameObject* floor = Floor();
    Recorder* floorLog = Log(floor);
    Rigidbody* first = Ball({-1, 0.25f, 0}, 1, 0.25f, "First");
    Rigidbody* second = Ball({1, 0.25f, 0}, 1, 0.25f, "Second");
    Recorder* secondLog = Log(second);
    Step(5);
    StepAndClear({floorLog, secondLog});
    ASSERT_EQ(floorLog->Count("Stay"), 2);

    auto* hook = first->gameObject()->AddComponent<OnStay>();
    hook->collisions = true;
    hook->once = [&] { second->gameObject()->RemoveComponentImmediate(second); };
    StepAndClear({floorLog, secondLog});
    ASSERT_EQ(floorLog->Count("Stay"), 1) << "the second ball's pair comes after the first's and is dropped";
    EXPECT_EQ(floorLog->log[0].collision.rigidbody, first);
    EXPECT_EQ(secondLog->log.size(), 0u);
    // Without its body the second ball is scenery, which never touches the floor: the pair ends.
    StepAndClear({floorLog, secondLog});
    EXPECT_EQ(floorLog->Count("Stay"), 1);
    EXPECT_EQ(floorLog->Count("Exit"), 1);
    EXPECT_EQ(secondLog->Count("Exit"), 1);
}

TEST_F(MessageRoutingTest, TriggerHandlerDestroyingAnotherVisitorEndsItsMessages) {
    Floor();
    GameObject* zoneHolder = GameObject::Create("ZoneHolder");
    SphereCollider* zone = Zone(zoneHolder->transform());
    Recorder* zoneLog = Log(zone);
    Rigidbody* first = Ball({-0.3f, 0.25f, 0}, 1, 0.25f, "First");
    Rigidbody* second = Ball({0.3f, 0.25f, 0}, 1, 0.25f, "Second");
    Log(second);
    Step(5);
    StepAndClear({zoneLog});
    ASSERT_EQ(zoneLog->Count("TriggerStay"), 2);

    auto* hook = first->gameObject()->AddComponent<OnStay>();
    hook->once = [&] { DestroyImmediate(second->gameObject()); };
    StepAndClear({zoneLog});
    ASSERT_EQ(zoneLog->Count("TriggerStay"), 1)
        << "the first ball's pair comes first and is the only one left";
    EXPECT_EQ(zoneLog->log[0].other, first->GetComponent<SphereCollider>());
    StepAndClear({zoneLog});
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0) << "a collider that is gone has no one to leave";
}

}  // namespace
}  // namespace PhysicsTest
