// Pointer routing: press, release, click, enter, exit and drags reach the right objects; every finger keeps
// the element it pressed; dragging a list takes the press away from the button under the finger.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// Writes every pointer call it hears into a shared log.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned, and Put follows it unchecked, so it must be set before the first pointer event
    // arrives.
    std::string* log = nullptr;
    // Each entry ends in a space, so a press on A adds "A.down " and the expected strings end in a
    // space too.
    void Put(const char* what) { *log += name() + "." + what + " "; }
    void OnPointerDown(PointerEventData&) override { Put("down"); }
    void OnPointerUp(PointerEventData&) override { Put("up"); }
    void OnPointerClick(PointerEventData&) override { Put("click"); }
    void OnPointerEnter(PointerEventData&) override { Put("enter"); }
    void OnPointerExit(PointerEventData&) override { Put("exit"); }
    void OnBeginDrag(PointerEventData&) override { Put("begin"); }
    void OnDrag(PointerEventData&) override { Put("drag"); }
    void OnEndDrag(PointerEventData&) override { Put("end"); }
};

class PointerRoutingTest : public UiFixture {
protected:
    // All recorders of a case write to the same string, so the log also shows the order of calls
    // between objects.
    Recorder* Record(Image* img) {
        auto* r = img->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    std::string log;
};

TEST_F(PointerRoutingTest, TapGivesEnterDownUpClickExit) {
    Record(AddImage(root, "A", {0.5f, 0.5f}, {200, 200}));
    // A lifted finger hovers over nothing, so the exit comes with the release, after the click.
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(log, "A.enter A.down A.up A.click A.exit ");
}

TEST_F(PointerRoutingTest, ChildWithoutHandlersBubblesToItsParent) {
    Image* parent = AddImage(root, "P", {0.5f, 0.5f}, {300, 300});
    Record(parent);
    // The label lies on top and takes the hit, but has no handler, so the calls go to P, the enter
    // and exit included.
    AddImage(parent->rectTransform(), "Label", {0.5f, 0.5f}, {100, 100});
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(log, "P.enter P.down P.up P.click P.exit ");
}

TEST_F(PointerRoutingTest, ReleasedElsewhereIsNoClickAndDragsFollowTheThreshold) {
    Record(AddImage(root, "A", {0.5f, 0.5f}, {200, 200}, {-300, 0}));
    Send(1, PointerPhase::Down, ScreenAt({-300, 0}));
    Send(1, PointerPhase::Move, ScreenAt({-296, 0}));  // 2 pixels: under the threshold
    Send(1, PointerPhase::Move, ScreenAt({300, 0}));   // off the element
    Send(1, PointerPhase::Up, ScreenAt({300, 0}));
    // The short move leaves no entry. A covers x from -400 to -200, so at 300 the finger has left
    // it: the exit comes before the drag begins, and the release gives an up but no click. A still
    // hears the whole drag, with its end after the up.
    EXPECT_EQ(log, "A.enter A.down A.exit A.begin A.drag A.up A.end ");
}

TEST_F(PointerRoutingTest, EachFingerKeepsItsOwnElement) {
    Record(AddImage(root, "L", {0.5f, 0.5f}, {200, 200}, {-300, 0}));
    Record(AddImage(root, "R", {0.5f, 0.5f}, {200, 200}, {300, 0}));
    Send(1, PointerPhase::Down, ScreenAt({-300, 0}));
    Send(2, PointerPhase::Down, ScreenAt({300, 0}));
    EXPECT_EQ(events.PressedObject(1)->name(), "L");
    EXPECT_EQ(events.PressedObject(2)->name(), "R");
    log.clear();
    Send(2, PointerPhase::Up, ScreenAt({300, 0}));
    // Finger 1 is still down here, and L hears nothing of the other finger's release.
    EXPECT_EQ(log, "R.up R.click R.exit ");
    log.clear();
    Send(1, PointerPhase::Up, ScreenAt({-300, 0}));
    EXPECT_EQ(log, "L.up L.click L.exit ");
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(PointerRoutingTest, DraggingAListReleasesTheButtonUnderTheFinger) {
    Image* view = AddImage(root, "View", {0.5f, 0.5f}, {600, 600});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    Image* content = AddImage(view->rectTransform(), "Content", {0.5f, 0.5f}, {1000, 600});
    scroll->SetContent(content->rectTransform());
    // The content is 1000 wide in a view of 600, so it can move (1000 - 600) / 2 = 200 units
    // either way before an edge shows.
    scroll->vertical = false;
    // Without inertia the content stays where the finger leaves it, so the second drag starts from
    // a known -200.
    scroll->inertia = false;
    int clicks = 0;
    AddButton(content->rectTransform(), "Item", {200, 200}, {0, 0}, &clicks);
    Send(1, PointerPhase::Down, ScreenAt({0, 0}));
    Send(1, PointerPhase::Move, ScreenAt({-100, 0}));
    Send(1, PointerPhase::Move, ScreenAt({-200, 0}));
    EXPECT_EQ(events.PressedObject(1), nullptr);
    // The content follows the whole 200 units of finger travel, the part before the drag began
    // included, and stops right at its limit.
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().x, -200, 1e-3f);
    Send(1, PointerPhase::Up, ScreenAt({-200, 0}));
    // The button moved along with the content and is under the finger again at the release; there
    // is no click because the press was taken from it.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->dragging());
    // Past the right end the elastic edge resists: the content follows less than the finger.
    Send(1, PointerPhase::Down, ScreenAt({-200, 0}));
    Send(1, PointerPhase::Move, ScreenAt({290, 0}));
    Send(1, PointerPhase::Move, ScreenAt({290, 0}));
    // The finger travels 490 units with the content starting at -200, so without resistance it
    // would reach 290, well past the limit of 200.
    EXPECT_LT(content->rectTransform()->anchoredPosition().x, 290.0f);
    Send(1, PointerPhase::Up, ScreenAt({290, 0}));
}

TEST_F(PointerRoutingTest, MouseHoversWithoutPressingAndInputEventsFlowThroughTheLoop) {
    Record(AddImage(root, "A", {0.5f, 0.5f}, {200, 200}));
    // Pointer 0 acts as the mouse, so a move with no press before it is enough to enter an
    // element.
    Send(0, PointerPhase::Move, ScreenAt({0, 0}));
    Send(0, PointerPhase::Move, ScreenAt({400, 0}));
    EXPECT_EQ(log, "A.enter A.exit ");
    log.clear();

    FrameLoop loop(world);
    InputSystem input;
    loop.AddSystem(&input);
    loop.AddSystem(&events);
    // Input is static, so it is reset here and at the end to keep injected pointers from passing
    // between cases.
    Input::Reset();
    Input::InjectPointer({3, PointerPhase::Down, ScreenAt({0, 0})});
    // The press and the release each get a frame of their own, and together they must give the
    // same log as a direct Tap.
    loop.RunFrames(1);
    Input::InjectPointer({3, PointerPhase::Up, ScreenAt({0, 0})});
    loop.RunFrames(1);
    EXPECT_EQ(log, "A.enter A.down A.up A.click A.exit ");
    Input::Reset();
}

}  // namespace
}  // namespace uitest
