// The event bus: order, duplicates, destroyed owners, unknown names, unsubscribe and re-entrant raises.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"

using namespace Engine;
using Korvel::EventManager;
using Korvel::EventName;

namespace {

// Exercises the event bus with components and plain lambdas that record their calls, so the tests
// can compare order and count. Make builds a Listener on an object of its own and points it at the
// fixture's log, which has to happen before a raise because OnLevelStart writes through that
// pointer. The bus is reached through static calls and its subscriptions outlive a test, so the
// fixture resets it before and after.
class Listener : public Behaviour {
public:
    std::vector<int>* log = nullptr;
    int id = 0;
    void OnLevelStart() { log->push_back(id); }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::ResetForTests(); }
    void TearDown() override { EventManager::ResetForTests(); }
    Listener* Make(int id) {
        auto* l = GameObject::Create("L")->AddComponent<Listener>();
        l->log = &log;
        l->id = id;
        return l;
    }
    World world;
    FrameLoop loop{world};
    std::vector<int> log;
};

TEST_F(EventManagerTest, RaisesInOrderTwiceSubscribedRunsTwiceAndDeadOwnersAreSkipped) {
    Listener* a = Make(1);
    Listener* b = Make(2);
    EventManager::Subscribe(EventName::LevelStart, a, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, b, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, a, &Listener::OnLevelStart);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));

    log.clear();
    // Destroy takes effect at the end of a frame, so one has to run before the owner counts as
    // gone.
    Destroy(a->gameObject());
    loop.RunFrames(1);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(log, (std::vector<int>{2}));
    // Both entries of a have been dropped, which leaves the one of b.
    EXPECT_EQ(EventManager::CallbackCount(EventName::LevelStart), 1u);
}

TEST_F(EventManagerTest, UnknownNamesAndUnsubscribeOfMissingListsAreIgnored) {
    EventManager::Raise(EventName::HitsCount);  // nobody ever subscribed: nothing happens
    Listener* a = Make(1);
    EventManager::Unsubscribe(EventName::Headshots, a, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, a, &Listener::OnLevelStart);
    EventManager::Subscribe(EventName::LevelStart, a, &Listener::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelStart, a, &Listener::OnLevelStart);
    EventManager::Raise(EventName::LevelStart);
    EXPECT_EQ(log, (std::vector<int>{1})) << "unsubscribe removes one of the two subscriptions";
}

TEST_F(EventManagerTest, CallbacksMayRaiseAgainAndRaiseIsSynchronous) {
    std::vector<std::string> order;
    EventManager::Subscribe(EventName::LevelComplete, [&] {
        order.push_back("complete");
        // The inner raise finishes before this call returns, so "counted" lands between the two
        // outer entries.
        EventManager::Raise(EventName::CompletedLevels);
        order.push_back("complete-after");
    });
    EventManager::Subscribe(EventName::CompletedLevels, [&] { order.push_back("counted"); });
    EventManager::Raise(EventName::LevelComplete);
    EXPECT_EQ(order, (std::vector<std::string>{"complete", "counted", "complete-after"}));
}

TEST_F(EventManagerTest, CallbackDestroyingItsOwnerMidRaiseIsSafe) {
    Listener* a = Make(1);
    Listener* b = Make(2);
    // The first callback removes the owner of the second while the raise is under way.
    // DestroyImmediate is needed, as Destroy would leave b alive until the frame ends.
    EventManager::Subscribe(EventName::Reset, a, [&] { DestroyImmediate(b->gameObject()); });
    EventManager::Subscribe(EventName::Reset, b, [&] { log.push_back(2); });
    EventManager::Raise(EventName::Reset);
    EXPECT_TRUE(log.empty()) << "an owner destroyed earlier in the same raise is skipped";
}

}  // namespace
