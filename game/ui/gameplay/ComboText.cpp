// The widget sits on an object that stays active while its content blinks in and out, so hiding the content
// never disables the counter itself (which would end the combo it is counting).
#include "game/ui/gameplay/ComboText.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace DEV::Scripts::UI {

void ComboText::Awake() {
    Engine::Localization::OnLanguageChanged(this, [this] { Localize(); });
}

void ComboText::OnDisable() {
    Hide();
}

void ComboText::Show() {
    StopAllRoutines();
    ++_comboCount;
    if (_content) {
        _content->SetActive(false);
        _content->SetActive(true);
    }
    WriteLabel();
    StartRoutine(ComboResetDelay());
}

Engine::Routine ComboText::ComboResetDelay() {
    co_await Engine::WaitSeconds(DelayToReset);
    Hide();
}

void ComboText::Hide() {
    StopAllRoutines();
    _comboCount = 0;
    if (_content) _content->SetActive(false);
}

void ComboText::WriteLabel() {
    if (_text)
        _text->SetText(fmt::format("{0} x{1}", Engine::Localization::GetTranslation("COMBO"), _comboCount));
}

void ComboText::Localize() {
    if (!_text) return;
    // Another language's word may be longer: fit it once, then hold that size so later counts do not jitter.
    _text->SetResizeTextForBestFit(true);
    WriteLabel();
    const int fitted = _text->fontSizeUsed();
    _text->SetResizeTextForBestFit(false);
    _text->SetFontSize(fitted);
}

void ComboText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ComboText>("ComboText")
        .Field("_content", &ComboText::_content)
        .Field("_text", &ComboText::_text)
        .Field("DelayToReset", &ComboText::DelayToReset)
        .Method("Show", &ComboText::Show)
        .Method("Hide", &ComboText::Hide);
}

}  // namespace DEV::Scripts::UI
