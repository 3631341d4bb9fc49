// The overlay that covers loads and blocks input: the title screen for the first load of a run, the curtain
// transition for every later one. The content loader and the screen facade drive it through this class only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Engine {
struct AsyncState;
class CanvasGroup;
class GraphicRaycaster;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class GameLoadingScreen;
class LevelTransitionScreen;

/// The project service owning the two loading overlays.
class LoadingCanvas : public Engine::Behaviour {
public:
    /// Seconds the loader waits after Show: the title fade, later the curtains' closing time.
    float ShowDuration() const;
    /// Seconds the loader waits after Hide: half the title fade, later a third of the curtains' opening.
    float HideDuration() const;
    /// Covers the screen and blocks input.
    void Show();
    /// Uncovers the screen; the first call retires the title screen for the run.
    void Hide();
    /// Shows the progress of a load (the title screen's bar; the transition only notes it).
    void SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle);
    /// The load being shown has ended.
    void AsyncOperationHandleFinish();
    /// Blocks input (true) or lets it through.
    void SetRaycastBlocker(bool value);
    /// The consent screen's button was pressed.
    void IDFAButtonClick() { _isIDFAButtonClick = true; }
    bool IsIDFAButtonClick() const { return _isIDFAButtonClick; }
    /// Whether the first (title) load is still to be hidden.
    bool IsFirstOpening() const { return _isFirstOpening; }
    /// The last value given to SetRaycastBlocker.
    bool TransitionHidden() const { return _transitionHidden; }

    UI::GameLoadingScreen* GameLoadingScreen() const { return _gameLoadingScreen; }
    UI::LevelTransitionScreen* LevelTransitionScreen() const { return _levelTransitionScreen; }
    Engine::GameObject* InterWarningPopup() const { return _interWarningPopup; }
    Engine::GameObject* AllowTrackingScreen() const { return _allowTrackingScreen; }

    void Awake() override;
    void Start() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::GraphicRaycaster* _graphicRaycaster = nullptr;
    UI::GameLoadingScreen* _gameLoadingScreen = nullptr;
    UI::LevelTransitionScreen* _levelTransitionScreen = nullptr;
    Engine::GameObject* _interWarningPopup = nullptr;
    Engine::GameObject* _allowTrackingScreen = nullptr;
    bool _isFirstOpening = true;
    bool _transitionHidden = true;
    bool _isIDFAButtonClick = false;
};

}  // namespace DEV::Scripts::UI
