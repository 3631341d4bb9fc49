// The title screen that covers the first load of a run: the game's logo, a bar with the real progress of the
// level being loaded and a "Loading..." caption whose dots count up while it lasts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
struct AsyncState;
class Image;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class LoadingCanvas;
class UIFade;

/// The first-load overlay; retired for the rest of the run once it has closed.
class GameLoadingScreen : public Engine::Behaviour {
public:
    /// Seconds of the title's fade in.
    float ShowDuration() const;
    /// Seconds of the title's fade out (half the fade in).
    float HideDuration() const;

    /// Fades the title in.
    void Open();
    /// Fades the title out, then lets input through and retires the screen.
    void Close();
    /// Title back to its start opacity at once, bar emptied.
    void Reset();
    /// Follows a load: its progress fills the bar and the caption counts its dots.
    void SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle);
    /// The load has ended: the bar and the caption go away.
    void AsyncOperationHandleFinish();
    /// Shows the global logo, hides the regional one.
    void SetupTitleSprite();
    /// Bar empty and hidden, caption hidden.
    void ResetProgressBar();
    /// The bar's fill from the load's completed fraction.
    void UpdateProgressBar();

    /// The overlay service that owns this screen.
    UI::LoadingCanvas* LoadingCanvas() const { return _loadingCanvas; }
    void SetLoadingCanvas(UI::LoadingCanvas* canvas) { _loadingCanvas = canvas; }
    /// Whether a load is being followed.
    bool IsLevelLoading() const { return _isLevelLoading; }
    /// The bar's fill image and the caption.
    Engine::Image* ProgressBarFilling() const { return _progressBarFilling; }
    Engine::Text* LoadingText() const { return _loadingText; }

    /// Shows the global logo and starts with the bar empty and hidden.
    void Awake() override;
    /// Moves the bar while a load is followed.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine ShowLoadingTextSeq();
    Engine::Routine CloseSeq();

    UIFade* _uiFade = nullptr;
    Engine::GameObject* _logoGlobal = nullptr;
    Engine::GameObject* _logoCN = nullptr;
    Engine::GameObject* _progressBar = nullptr;
    Engine::Text* _loadingText = nullptr;
    Engine::Image* _progressBarFilling = nullptr;
    std::vector<std::string> _loadingTextDots{".", ".", "."};
    UI::LoadingCanvas* _loadingCanvas = nullptr;
    std::shared_ptr<Engine::AsyncState> _asyncOperationHandle;
    bool _isLevelLoading = false;
};

}  // namespace DEV::Scripts::UI
