// Selectables and buttons: interactable elements with colour feedback, and the clickable button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

/// Colours a selectable tints its target graphic with, by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

/// How a selectable shows its state.
enum class SelectableTransition { None = 0, ColorTint = 1 };

/// Base of interactive elements: interactability (own switch and canvas groups) and hover/press state.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// Own switch; IsInteractable also asks the canvas groups above.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Whether the element can be used now.
    bool IsInteractable() const;
    /// The graphic tinted by the state (the first graphic on the object when not set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    bool isPointerInside() const { return _inside; }
    bool isPointerDown() const { return _down; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Re-applies the tint for the current state.
    void UpdateVisual();

private:
    Handle<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _inside = false;
    bool _down = false;
};

/// A clickable element. onClick runs on a press and release over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Runs on each click.
    EventList onClick;
    /// Run on the pointer events while interactable.
    EventList onPointerDown, onPointerUp, onPointerEnter, onPointerExit;

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
};

}  // namespace Engine
