// Selectable state and tinting; button events.
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectAt(transform()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    _targetGraphic = g;
    UpdateVisual();
}

// The fallback is looked up on each call and not stored, so it follows the object's current
// components.
Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

// The order of the tests is the priority: disabled, pressed, highlighted, normal. With the default
// colours, a held element under the pointer shows 0.78 grey; switching it off meanwhile changes
// that to the half-transparent disabled colour.
void Selectable::UpdateVisual() {
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors.normalColor;
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (_down)
        c = colors.pressedColor;
    else if (_inside)
        c = colors.highlightedColor;
    g->SetTint(c * colors.colorMultiplier);
}

// The flag is kept even while not interactable, so switching the element back on shows the right
// tint at once.
void Selectable::OnPointerDown(PointerEventData&) {
    _down = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _down = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _inside = true;
    UpdateVisual();
}

// A press is not cleared here: dragging off keeps the pressed tint until the pointer-up event.
void Selectable::OnPointerExit(PointerEventData&) {
    _inside = false;
    UpdateVisual();
}

void Selectable::OnEnable() {
    UpdateVisual();
}

// Without this reset, a press or hover cut short by disabling would still tint the element when
// OnEnable runs.
void Selectable::OnDisable() {
    _inside = _down = false;
    UpdateVisual();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

// The base runs first, so listeners already see isPointerDown() true and the new tint; the other
// overrides keep the same order.
void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (IsInteractable()) onPointerUp.Invoke();
}

void Button::OnPointerEnter(PointerEventData& e) {
    Selectable::OnPointerEnter(e);
    if (IsInteractable()) onPointerEnter.Invoke();
}

void Button::OnPointerExit(PointerEventData& e) {
    Selectable::OnPointerExit(e);
    if (IsInteractable()) onPointerExit.Invoke();
}

}  // namespace Engine
