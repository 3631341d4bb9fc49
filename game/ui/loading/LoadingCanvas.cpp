// The loading overlay service: which of its two screens serves a load, and the input blocker both share.
#include "game/ui/loading/LoadingCanvas.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"

namespace DEV::Scripts::UI {

// Routes each call to the title screen or to the curtains by one flag, _isFirstOpening, which the
// first Hide clears for good. Whatever concerns the first load, its end included, has to be passed
// on before that Hide, because afterwards the flag sends it to the curtains. Awake gives both
// screens a pointer back to this object, through which the curtains release the input blocker once
// they are open.
void LoadingCanvas::Awake() {
    if (_gameLoadingScreen) _gameLoadingScreen->SetLoadingCanvas(this);
    if (_levelTransitionScreen) _levelTransitionScreen->SetLoadingCanvas(this);
}

void LoadingCanvas::Start() {
    SetRaycastBlocker(true);
}

float LoadingCanvas::ShowDuration() const {
    if (_isFirstOpening) return _gameLoadingScreen ? _gameLoadingScreen->ShowDuration() : 0.0f;
    return _levelTransitionScreen ? _levelTransitionScreen->showDuration : 0.0f;
}

// For the first load this has to be read before Hide, which clears the flag and so switches the
// answer to the curtains' value.
float LoadingCanvas::HideDuration() const {
    if (_isFirstOpening) return _gameLoadingScreen ? _gameLoadingScreen->HideDuration() : 0.0f;
    // With the default hideDuration of 1 s this gives about 0.33 s, so a caller waiting this long
    // goes on while the curtains are still opening and input is still blocked.
    return _levelTransitionScreen ? _levelTransitionScreen->hideDuration / 3.0f : 0.0f;
}

void LoadingCanvas::Show() {
    SetRaycastBlocker(true);
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->Open();
        return;
    }
    if (!_levelTransitionScreen) return;
    // Needed on each Show, since the curtains switch their own object off at the end of an
    // opening.
    _levelTransitionScreen->gameObject()->SetActive(true);
    // A HideSeq left over from the previous load would otherwise finish during this one,
    // unblocking input and hiding the curtains.
    _levelTransitionScreen->StopAllRoutines();
    _levelTransitionScreen->Show();
}

void LoadingCanvas::Hide() {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->Close();
        _isFirstOpening = false;
        return;
    }
    // The blocker is not released here; HideSeq does that when the curtains have finished opening.
    if (_levelTransitionScreen) _levelTransitionScreen->Hide();
}

void LoadingCanvas::SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle) {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->SetAsyncOperationHandle(std::move(handle));
    } else if (_levelTransitionScreen) {
        _levelTransitionScreen->SetAsyncOperationHandle(std::move(handle));
    }
}

void LoadingCanvas::AsyncOperationHandleFinish() {
    if (_isFirstOpening) {
        if (_gameLoadingScreen) _gameLoadingScreen->AsyncOperationHandleFinish();
    } else if (_levelTransitionScreen) {
        _levelTransitionScreen->AsyncOperationHandleFinish();
    }
}

void LoadingCanvas::SetRaycastBlocker(bool value) {
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(value);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(value);
    _transitionHidden = value;
}

void LoadingCanvas::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LoadingCanvas>("LoadingCanvas")
        .Field("_canvasGroup", &LoadingCanvas::_canvasGroup)
        .Field("_graphicRaycaster", &LoadingCanvas::_graphicRaycaster)
        .Field("_gameLoadingScreen", &LoadingCanvas::_gameLoadingScreen)
        .Field("_levelTransitionScreen", &LoadingCanvas::_levelTransitionScreen)
        .Field("_interWarningPopup", &LoadingCanvas::_interWarningPopup)
        .Field("_allowTrackingScreen", &LoadingCanvas::_allowTrackingScreen)
        .Method("Show", &LoadingCanvas::Show)
        .Method("Hide", &LoadingCanvas::Hide)
        .Method("IDFAButtonClick", &LoadingCanvas::IDFAButtonClick);
}

}  // namespace DEV::Scripts::UI
