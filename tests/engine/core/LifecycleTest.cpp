// The object lifecycle through the real frame loop: message order, activation, destruction and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

std::vector<std::string>* gJournal = nullptr;

/// Writes every message it receives to the journal, prefixed with its object's name.
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (gJournal) gJournal->push_back(name() + "." + what);
    }
};

class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

std::vector<bool> gProbeSeen;

/// Notes what isActiveAndEnabled says inside its OnEnable and OnDisable.
class Probe : public Behaviour {
public:
    void OnEnable() override { gProbeSeen.push_back(isActiveAndEnabled()); }
    void OnDisable() override { gProbeSeen.push_back(isActiveAndEnabled()); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        gJournal = &journal;
    }
    void TearDown() override { gJournal = nullptr; }
    std::vector<std::string> journal;
    World world;
    FrameLoop loop{world};
};

TEST_F(LifecycleTest, FirstFrameRunsMessagesInEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // Awake and OnEnable happen at creation; the rest wait for the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    journal.clear();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    loop.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationSendsOnDisableAndStopsRoutines) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    int ticks = 0;
    auto count = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    r->StartRoutine(count());
    loop.RunFrames(2);
    const int before = ticks;
    journal.clear();
    go->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable"}));
    loop.RunFrames(3);
    EXPECT_EQ(ticks, before) << "a routine survived its object's deactivation";
    journal.clear();
    go->SetActive(true);
    loop.RunFrames(1);
    // Re-activation: OnEnable again, no second Awake or Start, and the stopped routine stays stopped.
    EXPECT_EQ(journal.front(), "A.OnEnable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Awake"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Start"), 0);
    EXPECT_EQ(ticks, before);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndInactiveObjectsWakeLate) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal.back(), "C.OnDisable");

    // A component added to an inactive object is not awoken until the object becomes active.
    journal.clear();
    GameObject* sleeper = GameObject::Create("S", parent->transform());
    sleeper->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.OnEnable", "S.Awake", "S.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesAndStartWaitsForEnable) {
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    c->SetEnabled(false);
    loop.RunFrames(3);
    EXPECT_EQ(c->updates, 0);
    EXPECT_FALSE(c->started());
    c->SetEnabled(true);
    loop.RunFrames(2);
    EXPECT_EQ(c->updates, 2);
    EXPECT_TRUE(c->started());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndNullsHandles) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->AddComponent<Recorder>();
    auto* childRecorder = child->AddComponent<Recorder>();
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(childRecorder);
    loop.RunFrames(1);
    journal.clear();

    Destroy(parent);
    EXPECT_TRUE(hp) << "destroy must wait for the end of the frame";
    EXPECT_TRUE(parent->destroyQueued());
    loop.RunFrames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc) << "children go with their parent";
    EXPECT_FALSE(hr);
    EXPECT_EQ(world.objects().size(), 0u);
    // The doomed objects still got their frame, then OnDisable and OnDestroy.
    auto pos = [&](const std::string& s) {
        return std::find(journal.begin(), journal.end(), s) - journal.begin();
    };
    EXPECT_LT(pos("P.LateUpdate"), pos("P.OnDisable"));
    EXPECT_LT(pos("C.OnDisable"), pos("C.OnDestroy"));
    EXPECT_LT(pos("P.OnDisable"), pos("P.OnDestroy"));
    EXPECT_NE(pos("C.OnDestroy"), static_cast<long>(journal.size()));
}

TEST_F(LifecycleTest, ConstructionBatchDefersAwakeUntilTheTreeIsBuilt) {
    GameObject* root = nullptr;
    {
        ConstructionScope batch;
        root = GameObject::Create("R");
        root->AddComponent<Recorder>();
        GameObject* child = GameObject::Create("K", root->transform());
        child->AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"R.Awake", "R.OnEnable", "K.Awake", "K.OnEnable"}));
}

TEST_F(LifecycleTest, IsActiveAndEnabledFollowsEverySwitchAtOnce) {
    GameObject* parent = GameObject::Create("P");
    GameObject* go = GameObject::Create("A", parent->transform());
    auto* c = go->AddComponent<Counter>();
    EXPECT_TRUE(c->isActiveAndEnabled());
    c->SetEnabled(false);
    EXPECT_FALSE(c->isActiveAndEnabled());
    c->SetEnabled(true);
    EXPECT_TRUE(c->isActiveAndEnabled());
    parent->SetActive(false);
    EXPECT_FALSE(c->isActiveAndEnabled());
    c->SetEnabled(false);  // switched while its object is inactive
    parent->SetActive(true);
    EXPECT_FALSE(c->isActiveAndEnabled());
    c->SetEnabled(true);
    EXPECT_TRUE(c->isActiveAndEnabled());

    // Added to an inactive object: not awoken, so not active and enabled, until the object wakes.
    go->SetActive(false);
    auto* late = go->AddComponent<Counter>();
    EXPECT_FALSE(late->isActiveAndEnabled());
    go->SetActive(true);
    EXPECT_TRUE(late->awoken());
    EXPECT_TRUE(late->isActiveAndEnabled());

    // Built in a batch: only once the batch has woken it.
    Counter* batched = nullptr;
    {
        ConstructionScope batch;
        batched = GameObject::Create("B")->AddComponent<Counter>();
        EXPECT_FALSE(batched->isActiveAndEnabled());
    }
    EXPECT_TRUE(batched->isActiveAndEnabled());

    // Inside its own OnEnable and OnDisable it already reads the new state, also when destroyed.
    gProbeSeen.clear();
    auto* probe = GameObject::Create("Q")->AddComponent<Probe>();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Destroy(probe->gameObject());
    loop.RunFrames(1);
    EXPECT_EQ(gProbeSeen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(LifecycleTest, FindingByTypeAndTag) {
    GameObject* a = GameObject::Create("A");
    a->SetTag("Player");
    a->AddComponent<Counter>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Counter>();
    b->SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(world.FindWithTag("Player"), a);
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

}  // namespace

namespace {
/// On its way out, adds enough components to move the object's list and tries to remove itself again.
class Restless : public Behaviour {
public:
    void OnDisable() override {
        for (int i = 0; i < 16; ++i)
            gameObject()->AddComponent<Counter>();
        gameObject()->RemoveComponentImmediate(this);
    }
    void OnDestroy() override {
        gameObject()->AddComponent<Recorder>();
        gameObject()->RemoveComponentImmediate(this);
    }
};
}  // namespace

TEST_F(LifecycleTest, ARemovedComponentsHandlersMayAddAndRemoveComponents) {
    GameObject* go = GameObject::Create("R");
    go->AddComponent<Counter>();
    auto* restless = go->AddComponent<Restless>();
    Handle<Restless> h(restless);
    loop.RunFrames(1);

    Destroy(restless);
    loop.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Restless>(), nullptr);
    // The transform, the first counter, the sixteen counters and the recorder the handlers added.
    EXPECT_EQ(go->components().size(), 19u);
    for (const auto& c : go->components())
        EXPECT_NE(c.get(), nullptr);
    loop.RunFrames(1);
    EXPECT_EQ(go->GetComponents<Counter>().size(), 17u);
    EXPECT_EQ(go->GetComponents<Counter>()[0]->updates, 3);
}
