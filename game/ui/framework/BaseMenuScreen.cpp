// Screen opening and closing. A closing screen stops taking input as soon as its close sequence starts,
// and is switched off once the sequence (plus the common 0.35 s tail of the fades) has had its time.
#include "game/ui/framework/BaseMenuScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/EventManager.h"
#include "game/ui/framework/UIAnimationSequence.h"

namespace DEV::Scripts::UI {

namespace {
constexpr float kCloseTail = 0.35f;  // the fades' and scales' default duration
}

void BaseMenuScreen::SubscribeToResetEvent() {
    Korvel::EventManager::Subscribe(Korvel::EventName::Reset, this, &BaseMenuScreen::Reset);
}

bool BaseMenuScreen::Opened() const {
    return canvas && canvas->enabled() && graphicRaycaster && graphicRaycaster->enabled();
}

bool BaseMenuScreen::HasAnimationSequence() const {
    return GetComponent<UIAnimationSequence>() != nullptr;
}

void BaseMenuScreen::Awake() {
    canvas = GetComponent<Engine::Canvas>();
    graphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
    uiAnimationSequence = GetComponent<UIAnimationSequence>();
    SubscribeToResetEvent();
}

void BaseMenuScreen::SetCanvasAndInput(bool on) {
    if (canvas) canvas->SetEnabled(on);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(on);
}

void BaseMenuScreen::Show(bool playSequence) {
    gameObject()->SetActive(true);
    SetCanvasAndInput(true);
    if (playSequence && uiAnimationSequence) uiAnimationSequence->PlayOpenSequence();
}

void BaseMenuScreen::Open() {
    StopAllRoutines();
    if (gameObject()->activeSelf()) return;
    Show(true);
}

void BaseMenuScreen::OpenForced() {
    StopAllRoutines();
    Show(true);
}

void BaseMenuScreen::Close() {
    if (gameObject()->activeSelf()) StartRoutine(ScreenCloseSequence());
}

void BaseMenuScreen::Close(bool isFastClose) {
    if (!gameObject()->activeSelf()) return;
    if (!isFastClose) {
        Close();
        return;
    }
    // A screen without a sequence simply closes at once.
    if (uiAnimationSequence) uiAnimationSequence->PlayCloseSequence();
    SetCanvasAndInput(false);
    gameObject()->SetActive(false);  // also stops the sequence just started
}

Engine::Routine BaseMenuScreen::ScreenCloseSequence() {
    if (!uiAnimationSequence) {
        gameObject()->SetActive(false);
        co_return;
    }
    if (uiAnimationSequence->HasCloseSequence()) {
        uiAnimationSequence->PlayCloseSequence();
        if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
        co_await Engine::WaitSeconds(uiAnimationSequence->CloseSequenceDelay() + kCloseTail);
        if (canvas) canvas->SetEnabled(false);
        gameObject()->SetActive(false);
        co_return;
    }
    co_await Engine::WaitSeconds(kCloseTail);
    SetCanvasAndInput(false);
    gameObject()->SetActive(false);
}

}  // namespace DEV::Scripts::UI
