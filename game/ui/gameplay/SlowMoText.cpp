// Nothing hides the praise on a timer: its authored show animation decides how long it reads on screen.
#include "game/ui/gameplay/SlowMoText.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace DEV::Scripts::UI {

// Picks one of four praise terms at random, writes its translation into the label and switches the
// content object on or off. Show writes the word before it activates the content, so the previous
// word is not what appears. A language change picks again instead of translating the current term,
// so the word itself may change too.
const std::array<std::string, 4>& SlowMoText::Praises() {
    static const std::array<std::string, 4> praises{"PERFECT!", "SWEET!", "NICE!", "TASTY!"};
    return praises;
}

void SlowMoText::Awake() {
    Engine::Localization::OnLanguageChanged(this, [this] { Localize(); });
}

void SlowMoText::OnDisable() {
    Hide();
}

void SlowMoText::WriteRandomPraise() {
    const auto& praises = Praises();
    // The pick indexes the array directly, so size() has to act as an exclusive bound: four terms
    // allow 0 to 3.
    const int pick = Engine::Random::Range(0, static_cast<int>(praises.size()));
    if (_text) _text->SetText(Engine::Localization::GetTranslation(praises[static_cast<size_t>(pick)]));
}

void SlowMoText::Show() {
    WriteRandomPraise();
    if (_content) _content->SetActive(true);
}

void SlowMoText::Hide() {
    if (_content) _content->SetActive(false);
}

void SlowMoText::Localize() {
    WriteRandomPraise();
}

void SlowMoText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SlowMoText>("SlowMoText")
        .Field("_content", &SlowMoText::_content)
        .Field("_text", &SlowMoText::_text)
        .Method("Show", &SlowMoText::Show)
        .Method("Hide", &SlowMoText::Hide);
}

}  // namespace DEV::Scripts::UI
