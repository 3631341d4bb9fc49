// Pointer routing rules: the press goes to the first press handler at or above the hit, the drag to the
// first drag handler; once a drag begins on another object the press is released without a click.
// Enter and exit run over the hovered hierarchy, so a parent hears them when any child is entered.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

namespace {
EventSystem* gCurrent = nullptr;

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        out.push_back(t->gameObject());
    return out;
}
/// Whether the hovered handles are target and its ancestors, innermost first. A pointer moving over the
/// same element (a finger on the joystick) hovers the same chain on every event, and this needs no lists.
/// Ids are compared: a live object with a handle's id is that handle's object.
bool SameChain(const std::vector<Handle<GameObject>>& hovered, const GameObject* target) {
    size_t i = 0;
    for (const Transform* t = target ? target->transform() : nullptr; t; t = t->parent(), ++i)
        if (i >= hovered.size() || hovered[i].Id() != t->gameObject()->Id()) return false;
    return i == hovered.size();
}
}  // namespace

EventSystem::EventSystem() {
    gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

EventSystem* EventSystem::current() {
    return gCurrent;
}

void EventSystem::PollInput() {
    for (const PointerEvent& e : Input::pointerEvents())
        ProcessPointer(e);
}

void EventSystem::Reset() {
    _pointers.clear();
}

void EventSystem::Prepare(Record& r, const PointerEvent& e) {
    r.data.pointerId = e.pointerId;
    r.data.delta = e.position - r.data.position;
    r.data.position = e.position;
    r.data.pointerCurrentRaycast = GraphicRaycaster::RaycastTop(e.position);
    r.data.pointerPress = r.press.Get();
    r.data.rawPointerPress = r.rawPress.Get();
    r.data.pointerDrag = r.drag.Get();
}

void EventSystem::UpdateHover(Record& r, GameObject* target) {
    if (SameChain(r.hovered, target)) {  // nothing exits or enters
        r.data.pointerEnter = target;
        return;
    }
    const std::vector<GameObject*> next = Chain(target);
    // Exits for objects no longer under the pointer, innermost first; enters for new ones, outermost first.
    std::vector<Handle<GameObject>> kept;
    for (const Handle<GameObject>& h : r.hovered) {
        GameObject* go = h.Get();
        if (!go) continue;
        if (std::find(next.begin(), next.end(), go) != next.end()) {
            kept.push_back(h);
            continue;
        }
        r.data.pointerEnter = target;
        ExecuteOn<IPointerExitHandler>(go, [&](IPointerExitHandler* x) { x->OnPointerExit(r.data); });
    }
    for (auto it = next.rbegin(); it != next.rend(); ++it) {
        GameObject* go = *it;
        const bool already =
            std::any_of(kept.begin(), kept.end(), [&](const Handle<GameObject>& h) { return h == go; });
        if (already) continue;
        r.data.pointerEnter = target;
        ExecuteOn<IPointerEnterHandler>(go, [&](IPointerEnterHandler* x) { x->OnPointerEnter(r.data); });
    }
    r.hovered.assign(next.begin(), next.end());
    r.data.pointerEnter = target;
}

void EventSystem::Press(Record& r) {
    GameObject* hit = r.data.pointerCurrentRaycast.gameObject;
    r.data.pressPosition = r.data.position;
    r.data.pointerPressRaycast = r.data.pointerCurrentRaycast;
    r.data.eligibleForClick = true;
    r.data.dragging = false;
    r.data.useDragThreshold = true;
    r.data.delta = {};
    UpdateHover(r, hit);

    GameObject* press = FindHandlerAbove<IPointerDownHandler>(hit);
    if (!press) press = FindHandlerAbove<IPointerClickHandler>(hit);
    r.press = press;
    r.rawPress = hit;
    r.drag = FindHandlerAbove<IDragHandler>(hit);
    r.data.pointerPress = press;
    r.data.rawPointerPress = hit;
    r.data.pointerDrag = r.drag.Get();
    r.down = true;
    if (press)
        ExecuteOn<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(r.data); });
    if (GameObject* drag = r.drag.Get())
        ExecuteOn<IInitializePotentialDragHandler>(drag,
                                                   [&](auto* h) { h->OnInitializePotentialDrag(r.data); });
}

void EventSystem::Move(Record& r) {
    UpdateHover(r, r.data.pointerCurrentRaycast.gameObject);
    if (!r.down) return;
    GameObject* drag = r.drag.Get();
    if (!drag) return;
    if (!r.data.dragging) {
        const float threshold = pixelDragThreshold * std::max(1.0f, Screen::dpi() / 160.0f);
        const bool far = (r.data.position - r.data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!far && r.data.useDragThreshold) return;
        r.data.dragging = true;
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(r.data); });
        GameObject* press = r.press.Get();
        if (press && press != drag) {
            // Dragging something else (a list under a button) takes the press away from the button.
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(r.data); });
            r.press.Reset();
            r.data.pointerPress = nullptr;
        }
        r.data.eligibleForClick = false;
    }
    ExecuteOn<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(r.data); });
}

void EventSystem::Release(Record& r, bool allowClick) {
    GameObject* hit = r.data.pointerCurrentRaycast.gameObject;
    GameObject* press = r.press.Get();
    if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(r.data); });
    if (allowClick && press && r.data.eligibleForClick &&
        FindHandlerAbove<IPointerClickHandler>(hit) == press) {
        ++r.data.clickCount;
        ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(r.data); });
    }
    if (GameObject* drag = r.drag.Get(); drag && r.data.dragging)
        ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(r.data); });
    r.press.Reset();
    r.rawPress.Reset();
    r.drag.Reset();
    r.down = false;
    r.data.dragging = false;
    r.data.eligibleForClick = false;
    r.data.pointerPress = r.data.rawPointerPress = r.data.pointerDrag = nullptr;
}

void EventSystem::ProcessPointer(const PointerEvent& e) {
    Record& r = _pointers[e.pointerId];
    if (e.phase == PointerPhase::Down && r.down)
        Release(r, false);  // a lost release: end the old press first
    Prepare(r, e);
    switch (e.phase) {
        case PointerPhase::Down:
            Press(r);
            break;
        case PointerPhase::Move:
            Move(r);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (r.down) Release(r, e.phase == PointerPhase::Up);
            if (e.pointerId != 0) {  // a lifted finger hovers nothing; the mouse stays where it is
                UpdateHover(r, nullptr);
                _pointers.erase(e.pointerId);
            } else {
                UpdateHover(r, r.data.pointerCurrentRaycast.gameObject);
            }
            break;
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, r] : _pointers) {
        if (pointerId >= 0 && id != pointerId) continue;
        if (!r.hovered.empty() && r.hovered.front()) return true;
    }
    return false;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.press.Get();
}

}  // namespace Engine
