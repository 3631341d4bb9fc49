// Pointer routing: turns the frame's touch and mouse events into press, release, click, enter, exit and drag
// calls on interface elements. Each pointer keeps the element it pressed for its whole life.
#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Routes pointer events to interface handlers; add it to the loop after the input system.
class EventSystem final : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The event system created last (null when none lives).
    static EventSystem* current();

    /// Pixels a held pointer must move before a drag begins.
    float pixelDragThreshold = 10;

    /// Routes this frame's pointer events (Input::pointerEvents()).
    void PollInput() override;
    /// Routes one pointer event now (tests and tools may call it directly).
    void ProcessPointer(const PointerEvent& e);
    /// Whether a pointer (or, with -1, any pointer) is over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The object a held pointer pressed, or null.
    GameObject* PressedObject(int pointerId) const;
    /// Forgets every pointer without sending anything (tests, scene changes).
    void Reset();

private:
    struct Record {
        PointerEventData data;
        std::vector<Handle<GameObject>> hovered;  // the entered object and its ancestors, innermost first
        Handle<GameObject> press, rawPress, drag;
        bool down = false;
    };
    void Prepare(Record& r, const PointerEvent& e);
    void UpdateHover(Record& r, GameObject* target);
    void Press(Record& r);
    void Move(Record& r);
    void Release(Record& r, bool allowClick);

    std::map<int, Record> _pointers;
};

}  // namespace Engine
