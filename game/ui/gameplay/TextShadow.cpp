// Copying in LateUpdate catches every change made during the frame's updates, routines and tweens.
#include "game/ui/gameplay/TextShadow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace DEV::Scripts::UI {

// Mirrors the text, font size and best-fit flag of a source label onto the Text found on this
// component's own object. The source comes from data, and the copy runs in each late update.
void TextShadow::Awake() {
    _shadow = GetComponent<Engine::Text>();
}

void TextShadow::LateUpdate() {
    if (!_source || !_shadow || _shadow == _source) return;
    // Each setter runs only on a difference, so an unchanged label is not rewritten every frame.
    if (_shadow->text() != _source->text()) _shadow->SetText(_source->text());
    if (_shadow->fontSize() != _source->fontSize()) _shadow->SetFontSize(_source->fontSize());
    if (_shadow->resizeTextForBestFit() != _source->resizeTextForBestFit())
        _shadow->SetResizeTextForBestFit(_source->resizeTextForBestFit());
}

void TextShadow::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TextShadow>("TextShadow").Field("_source", &TextShadow::_source);
}

}  // namespace DEV::Scripts::UI
