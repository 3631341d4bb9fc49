// Popups.
#include "game/ui/framework/Popup.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace DEV::Scripts::UI {

// Shows and hides a dialog by switching the background's input blocking and playing the matching
// animation sequence. Awake finds the sequence, then Start calls the virtual Reset, so a derived
// popup's own reset runs too. Parts that are not set are skipped.
void Popup::SetParts(Engine::CanvasGroup* background, UIFade* backgroundFade, UIScale* popupScale) {
    _backgroundCanvasGroup = background;
    _backgroundUIFade = backgroundFade;
    _popupUIScale = popupScale;
}

void Popup::Awake() {
    _uiAnimationSequence = GetComponent<UIAnimationSequence>();
}

void Popup::Start() {
    Reset();
}

void Popup::BlocksRaycasts(bool value) {
    if (Engine::CanvasGroup* g = _backgroundCanvasGroup.Get()) g->SetBlocksRaycasts(value);
}

void Popup::Show() {
    BlocksRaycasts(true);
    if (_uiAnimationSequence) _uiAnimationSequence->PlayOpenSequence();
}

void Popup::Hide() {
    // Input is released before the close sequence plays, so what lies behind is no longer blocked
    // while the popup animates out.
    BlocksRaycasts(false);
    if (_uiAnimationSequence) _uiAnimationSequence->PlayCloseSequence();
}

void Popup::Reset() {
    BlocksRaycasts(false);
    if (UIFade* f = _backgroundUIFade.Get()) f->ResetFrom();
    if (UIScale* s = _popupUIScale.Get()) s->ResetToDefault();
}

}  // namespace DEV::Scripts::UI
