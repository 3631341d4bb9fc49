// Title screen: fade, progress bar and the counting caption.
#include "game/ui/loading/GameLoadingScreen.h"

#include "engine/assets/AsyncOperation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace DEV::Scripts::UI {

namespace {
// Drives a title overlay through a load: fade in, follow the operation, fade out and deactivate.
// SetAsyncOperationHandle raises _isLevelLoading, which both Update (the bar) and the caption
// routine watch, and AsyncOperationHandleFinish lowers it and clears the display. Closing is a
// separate routine that waits for the fade before it lets input through.
constexpr float kDotSeconds = 0.3f;
}

float GameLoadingScreen::ShowDuration() const {
    return _uiFade ? _uiFade->Duration() : 0.0f;
}
float GameLoadingScreen::HideDuration() const {
    // Derived from the fade's own duration, so a 0.4 s fade in gives 0.2 s here, and a missing
    // fade gives 0 for both.
    return ShowDuration() * 0.5f;
}

void GameLoadingScreen::Awake() {
    SetupTitleSprite();
    ResetProgressBar();
}

void GameLoadingScreen::SetupTitleSprite() {
    if (_logoGlobal) _logoGlobal->SetActive(true);
    if (_logoCN) _logoCN->SetActive(false);
}

void GameLoadingScreen::ResetProgressBar() {
    if (_progressBarFilling) _progressBarFilling->SetFillAmount(0.0f);
    if (_loadingText) _loadingText->gameObject()->SetActive(false);
    if (_progressBar) _progressBar->SetActive(false);
}

void GameLoadingScreen::Open() {
    if (_uiFade) _uiFade->Play();
}

void GameLoadingScreen::Close() {
    StartRoutine(CloseSeq());
}

void GameLoadingScreen::Reset() {
    if (_uiFade) _uiFade->ResetFrom();
    ResetProgressBar();
}

void GameLoadingScreen::SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle) {
    _asyncOperationHandle = std::move(handle);
    // Set before the routine starts, because its loop tests this flag and would otherwise end at
    // once.
    _isLevelLoading = true;
    StartRoutine(ShowLoadingTextSeq());
}

void GameLoadingScreen::AsyncOperationHandleFinish() {
    _isLevelLoading = false;
    ResetProgressBar();
    // Stops the caption routine in the middle of its wait. It ends the component's other routines
    // as well, a running CloseSeq included, so Close belongs after this call.
    StopAllRoutines();
}

void GameLoadingScreen::Update() {
    if (_isLevelLoading) UpdateProgressBar();
}

void GameLoadingScreen::UpdateProgressBar() {
    if (!_progressBarFilling) return;
    float fraction = 0.0f;
    // Without a handle the bar stays at 0. An operation that is no longer Running counts as 1
    // whatever its last progress value, so the bar ends full.
    if (const Engine::AsyncState* s = _asyncOperationHandle.get())
        fraction =
            s->status.load() == static_cast<int>(Engine::AsyncStatus::Running) ? s->progress.load() : 1.0f;
    _progressBarFilling->SetFillAmount(fraction);
}

Engine::Routine GameLoadingScreen::ShowLoadingTextSeq() {
    if (_progressBar) _progressBar->SetActive(true);
    if (_loadingText) _loadingText->gameObject()->SetActive(true);
    while (_isLevelLoading) {
        // Looked up again on every pass, so a language change shows from the next pass on.
        std::string caption = Engine::Localization::GetTranslation("LOADING");
        if (_loadingText) _loadingText->SetText(caption);
        // With the default three dots the caption grows from one dot to three, each step held for
        // 0.3 s, so a pass lasts about 0.9 s. The first dot is added before any wait, so the bare
        // caption is replaced at once.
        for (const std::string& dot : _loadingTextDots) {
            caption += dot;
            if (_loadingText) _loadingText->SetText(caption);
            co_await Engine::WaitSeconds(kDotSeconds);
        }
        // Without dots a pass would never wait; give the frame back so the loop cannot spin.
        if (_loadingTextDots.empty()) co_await Engine::NextFrame();
    }
}

Engine::Routine GameLoadingScreen::CloseSeq() {
    if (_uiFade) _uiFade->Hide();
    // The raycast blocker and the object stay in place for the length of the fade out, so taps do
    // not reach what lies beneath a title that is still visible.
    co_await Engine::WaitSeconds(HideDuration());
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    gameObject()->SetActive(false);
}

void GameLoadingScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameLoadingScreen>("GameLoadingScreen")
        .Field("_uiFade", &GameLoadingScreen::_uiFade)
        .Field("_logoGlobal", &GameLoadingScreen::_logoGlobal)
        .Field("_logoCN", &GameLoadingScreen::_logoCN)
        .Field("_progressBar", &GameLoadingScreen::_progressBar)
        .Field("_loadingText", &GameLoadingScreen::_loadingText)
        .Field("_progressBarFilling", &GameLoadingScreen::_progressBarFilling)
        .Field("_loadingTextDots", &GameLoadingScreen::_loadingTextDots);
}

}  // namespace DEV::Scripts::UI
