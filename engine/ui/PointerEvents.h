// Pointer events for interface elements: the data of one pointer and the handler interfaces components
// implement to hear press, release, click, enter, exit and drags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;

/// What a pointer hit on a canvas.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;           ///< Painter's order inside its canvas layer (higher is on top).
    int sortingOrder = 0;    ///< Of the canvas layer.
    Vector2 screenPosition;  ///< Pixels, origin bottom-left.
    bool isValid() const { return gameObject != nullptr; }
};

/// The state of one pointer as handlers see it. Mouse is pointer 0; fingers are 1 and up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                       ///< Pixels, origin bottom-left.
    Vector2 pressPosition;                  ///< Where the press began.
    Vector2 delta;                          ///< Movement since the previous event of this pointer.
    GameObject* pointerEnter = nullptr;     ///< The object under the pointer.
    GameObject* pointerPress = nullptr;     ///< The object that took the press (gets up and click).
    GameObject* rawPointerPress = nullptr;  ///< The object hit by the press, handler or not.
    GameObject* pointerDrag = nullptr;      ///< The object dragged.
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  ///< A potential-drag handler may clear it to drag from the first move.
    int clickCount = 0;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

/// Hears presses on its object (or a child without its own handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
/// Hears the release of a press that began on its object, wherever the pointer is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// Hears a press and release on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// Hears the pointer arriving over its object or a child.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
/// Hears the pointer leaving its object and children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
/// Hears a press that may turn into a drag of its object.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
/// Hears a drag beginning (the pointer moved past the threshold).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
/// Hears every move of a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
/// Hears a drag ending.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

/// The component as an H, or null when its concrete type does not implement H. dynamic_cast is asked once
/// per concrete type and the answer kept as the distance from the component to its H part, which is the
/// same for every object of one concrete type: routing asks this of every component of every object a
/// pointer passes over on each event, and a cast searches the whole class hierarchy (a failed one always).
template <typename H>
H* HandlerOf(Component* c) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool implements = false;
    };
    static Known recent[64];  // a small direct-mapped table answers first
    static std::unordered_map<const std::type_info*, Known> known;
    const std::type_info* type = &typeid(*c);
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (slot.type != type) {
        auto it = known.find(type);
        if (it == known.end()) {
            H* h = dynamic_cast<H*>(c);
            const std::ptrdiff_t offset = h ? reinterpret_cast<char*>(h) - reinterpret_cast<char*>(c) : 0;
            it = known.emplace(type, Known{type, offset, h != nullptr}).first;
        }
        slot = it->second;
    }
    if (!slot.implements) return nullptr;
    return static_cast<H*>(static_cast<void*>(reinterpret_cast<char*>(c) + slot.offset));
}

/// The enabled components of an object that implement H.
template <typename H>
std::vector<H*> HandlersOn(const GameObject* go) {
    std::vector<H*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components())
        if (H* h = HandlerOf<H>(c.get()); h && c->enabled()) out.push_back(h);
    return out;
}

/// Whether an object, active, has an enabled H handler.
template <typename H>
bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (HandlerOf<H>(c.get()) && c->enabled()) return true;
    return false;
}

/// The first object at or above go that has an H handler.
template <typename H>
GameObject* FindHandlerAbove(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Calls every H handler of an object; false when it has none. The call is taken as it is rather than as a
/// std::function: a pointer's every move makes one, and the wrapper added only an indirect call to it.
template <typename H, typename Call>
bool ExecuteOn(GameObject* go, Call&& call) {
    // The handlers are listed before any is called, as a call may add or remove components. A pointer's
    // every move calls one drag handler: a few are listed in place rather than in a new vector each time.
    constexpr size_t kInPlace = 4;
    H* first[kInPlace];
    std::vector<H*> rest;
    size_t count = 0;
    if (go && go->activeInHierarchy())
        for (const auto& c : go->components())
            if (H* h = HandlerOf<H>(c.get()); h && c->enabled()) {
                if (count < kInPlace)
                    first[count] = h;
                else
                    rest.push_back(h);
                ++count;
            }
    for (size_t i = 0; i < count; ++i)
        call(i < kInPlace ? first[i] : rest[i - kInPlace]);
    return count > 0;
}

/// A list of listeners taking one value (slider values, scroll positions).
template <typename T>
class ValueEvent {
public:
    using Listener = std::function<void(T)>;
    void AddListener(Listener l) { _listeners.push_back(std::move(l)); }
    void RemoveAllListeners() { _listeners.clear(); }
    void Invoke(T value) const {
        const auto copy = _listeners;
        for (const auto& l : copy)
            if (l) l(value);
    }
    size_t size() const { return _listeners.size(); }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Engine
