// The per-step passes when switches flip during a pass: a component changed by an earlier one in the same
// pass is called, or skipped, exactly as its state says when the pass reaches it, in the order it was added.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

std::vector<std::string>* gJournal = nullptr;

/// Notes its Update and LateUpdate; runs a one-off action inside its next Update.
class Step : public Behaviour {
public:
    std::function<void()> action;
    void Update() override {
        Note("U");
        if (!action) return;
        const std::function<void()> once = std::move(action);
        action = nullptr;
        once();
    }
    void LateUpdate() override { Note("L"); }

private:
    void Note(const char* what) {
        if (gJournal) gJournal->push_back(name() + what);
    }
};

/// Four objects A, B, C, D in that order; B sits under its own parent P so it can be cut off from above.
struct Scene {
    GameObject* p = nullptr;
    Step* a = nullptr;
    Step* b = nullptr;
    Step* c = nullptr;
    Step* d = nullptr;
};

using Journal = std::vector<std::string>;

struct Case {
    std::string name;
    std::function<void(Scene&)> before;  // set up before the frame under test (after a first frame)
    std::function<void(Scene&)> during;  // done by A inside its Update of the frame under test
    Journal frame;                       // what the frame under test calls
    Journal next;                        // what the frame after it calls
};

const Journal kAll = {"AU", "BU", "CU", "DU", "AL", "BL", "CL", "DL"};

/// Runs one case in a fresh world: a first frame to start everything, the case's setup, then the frame under
/// test (with A's action) and the one after it, each journalled. The world is handed to the case through w.
void RunCase(const Case& c, World** w = nullptr) {
    Time::ResetClock();
    World world;
    if (w) *w = &world;
    FrameLoop loop{world};
    Scene s;
    s.a = GameObject::Create("A")->AddComponent<Step>();
    s.p = GameObject::Create("P");
    s.b = GameObject::Create("B", s.p->transform())->AddComponent<Step>();
    s.c = GameObject::Create("C")->AddComponent<Step>();
    s.d = GameObject::Create("D")->AddComponent<Step>();
    loop.RunFrames(1);  // everything started
    if (c.before) c.before(s);
    if (c.during) s.a->action = [&s, &c] { c.during(s); };
    Journal frame, next;
    gJournal = &frame;
    loop.RunFrames(1);
    gJournal = &next;
    loop.RunFrames(1);
    gJournal = nullptr;
    EXPECT_EQ(frame, c.frame) << c.name;
    EXPECT_EQ(next, c.next) << c.name;
    if (w) *w = nullptr;
}

TEST(PhasePassTest, SwitchesFlippedDuringAPassCountWhenThePassReachesThem) {
    const std::vector<Case> cases = {
        {"an earlier one disables a later one",
         nullptr,
         [](Scene& s) { s.b->SetEnabled(false); },
         {"AU", "CU", "DU", "AL", "CL", "DL"},
         {"AU", "CU", "DU", "AL", "CL", "DL"}},
        {"an earlier one deactivates a later one's parent",
         nullptr,
         [](Scene& s) { s.p->SetActive(false); },
         {"AU", "CU", "DU", "AL", "CL", "DL"},
         {"AU", "CU", "DU", "AL", "CL", "DL"}},
        {"an earlier one re-enables a started later one", [](Scene& s) { s.b->SetEnabled(false); },
         [](Scene& s) { s.b->SetEnabled(true); }, kAll, kAll},
        {"an earlier one re-activates a started later one's parent", [](Scene& s) { s.p->SetActive(false); },
         [](Scene& s) { s.p->SetActive(true); }, kAll, kAll},
        {"a later one is enabled after its turn passed",
         [](Scene& s) {
             s.d->SetEnabled(false);
             s.a->SetEnabled(false);
             s.c->action = [&s] { s.a->SetEnabled(true); };
         },
         nullptr,
         {"BU", "CU", "AL", "BL", "CL"},
         {"AU", "BU", "CU", "AL", "BL", "CL"}},
        {"an earlier one destroys a later one (at the frame's end)",
         nullptr,
         [](Scene& s) { Destroy(s.b->gameObject()); },
         kAll,
         {"AU", "CU", "DU", "AL", "CL", "DL"}},
        {"an earlier one adds a component, which waits for its Start",
         nullptr,
         [](Scene& s) { s.b->gameObject()->AddComponent<Step>(); },
         kAll,
         {"AU", "BU", "CU", "DU", "BU", "AL", "BL", "CL", "DL", "BL"}},
    };
    for (const Case& c : cases)
        RunCase(c);
}

// A quiet component sits out one message while keeping its place: the marks are the world's, kept per slot,
// so they must follow their components when the lists close up after a destroy, and a new component must
// not inherit a mark left behind.
TEST(PhasePassTest, AQuietComponentSitsOutOneMessageInItsPlaceUntilWoken) {
    World* w = nullptr;
    const std::vector<Case> cases = {
        {"a quiet Update keeps LateUpdate",
         [&w](Scene& s) { w->SetQuiet(s.b, kMessageUpdate, true); },
         nullptr,
         {"AU", "CU", "DU", "AL", "BL", "CL", "DL"},
         {"AU", "CU", "DU", "AL", "BL", "CL", "DL"}},
        {"a quiet LateUpdate keeps Update",
         [&w](Scene& s) { w->SetQuiet(s.c, kMessageLateUpdate, true); },
         nullptr,
         {"AU", "BU", "CU", "DU", "AL", "BL", "DL"},
         {"AU", "BU", "CU", "DU", "AL", "BL", "DL"}},
        {"woken in its own place", [&w](Scene& s) { w->SetQuiet(s.b, kMessageUpdate, true); },
         [&w](Scene& s) { w->SetQuiet(s.b, kMessageUpdate, false); }, kAll, kAll},
        {"woken by a later one after its turn, so from the next pass on",
         [&w](Scene& s) { w->SetQuiet(s.b, kMessageUpdate, true); },
         [&w](Scene& s) { s.c->action = [&w, &s] { w->SetQuiet(s.b, kMessageUpdate, false); }; },
         {"AU", "CU", "DU", "AL", "BL", "CL", "DL"},
         kAll},
        {"quieted by a later one after its turn, so from the next pass on",
         nullptr,
         [&w](Scene& s) { s.d->action = [&w, &s] { w->SetQuiet(s.b, kMessageUpdate, true); }; },
         kAll,
         {"AU", "CU", "DU", "AL", "BL", "CL", "DL"}},
        {"woken and quieted again before its turn",
         [&w](Scene& s) { w->SetQuiet(s.c, kMessageUpdate, true); },
         [&w](Scene& s) {
             w->SetQuiet(s.c, kMessageUpdate, false);
             w->SetQuiet(s.c, kMessageUpdate, true);
             w->SetQuiet(s.d, kMessageUpdate, true);
         },
         {"AU", "BU", "AL", "BL", "CL", "DL"},
         {"AU", "BU", "AL", "BL", "CL", "DL"}},
        {"quieted by an earlier one during the pass",
         nullptr,
         [&w](Scene& s) { w->SetQuiet(s.c, kMessageUpdate, true); },
         {"AU", "BU", "DU", "AL", "BL", "CL", "DL"},
         {"AU", "BU", "DU", "AL", "BL", "CL", "DL"}},
        {"the mark moves with its component when an earlier one is destroyed",
         [&w](Scene& s) { w->SetQuiet(s.c, kMessageUpdate, true); },
         [](Scene& s) { Destroy(s.b->gameObject()); },
         {"AU", "BU", "DU", "AL", "BL", "CL", "DL"},
         {"AU", "DU", "AL", "CL", "DL"}},
        {"a component added after a quiet one went is not quiet",
         [&w](Scene& s) {
             w->SetQuiet(s.d, kMessageUpdate, true);
             Destroy(s.d->gameObject());
         },
         [](Scene& s) { s.a->gameObject()->AddComponent<Step>(); },
         {"AU", "BU", "CU", "AL", "BL", "CL", "DL"},
         {"AU", "BU", "CU", "AU", "AL", "BL", "CL", "AL"}},
    };
    for (const Case& c : cases)
        RunCase(c, &w);
}

}  // namespace
