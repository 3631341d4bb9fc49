// The curtain transition that covers every load after the first: two curtains close over the game while
// their parent shrinks from a zoomed-in size, with one of several decorations picked at random, and open
// again once the level is in place.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
struct AsyncState;
class Image;
class RectTransform;
class Tween;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class LoadingCanvas;

/// The curtains overlay.
class LevelTransitionScreen : public Engine::Behaviour {
public:
    /// Seconds the curtains take to close.
    float showDuration = 0.5f;
    /// Seconds the curtains take to open.
    float hideDuration = 1.0f;
    /// The two curtains and their common parent.
    Engine::RectTransform* upperCurtainNew = nullptr;
    Engine::RectTransform* downCurtainNew = nullptr;
    Engine::RectTransform* CurtainsParent = nullptr;
    /// The image darkening the game behind the curtains.
    Engine::Image* BackgroundFade = nullptr;
    /// Closed anchored heights of the curtains' edges, canvas units.
    float upperCurtainPosY = -200.0f;
    float downCurtainPosY = -200.0f;

    /// Curtains open and out of sight at once, input let through, object switched off.
    void Reset();
    /// Picks a decoration and closes the curtains over showDuration.
    void Show();
    /// Starts opening the curtains.
    void Hide();
    /// Notes that a level is loading (the curtains show no progress).
    void SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle);
    /// Notes that the load has ended.
    void AsyncOperationHandleFinish();
    /// Opens the curtains over hideDuration, then lets input through and switches the object off.
    Engine::Routine HideSeq();

    /// The overlay service that owns this screen.
    UI::LoadingCanvas* LoadingCanvas() const { return _loadingCanvas; }
    void SetLoadingCanvas(UI::LoadingCanvas* canvas) { _loadingCanvas = canvas; }
    /// Whether a load is noted.
    bool IsLevelLoading() const { return _isLevelLoading; }
    /// Index of the decoration shown by the last Show (-1 before any).
    int DecorationIndex() const { return _decorationIndex; }

    /// Takes its own rectangle and starts open.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float ScreenHeight() const;
    void KillTweens();
    void Keep(Engine::Tween* tween);

    Engine::RectTransform* _transitionScreen = nullptr;
    std::vector<Engine::GameObject*> _down, _middle, _upper;
    UI::LoadingCanvas* _loadingCanvas = nullptr;
    std::shared_ptr<Engine::AsyncState> _asyncOperationHandle;
    bool _isLevelLoading = false;
    int _decorationIndex = -1;
    // The curtain tweens running now: a new close or open replaces them, so the two never fight.
    std::vector<Engine::Handle<Engine::Tween>> _tweens;
};

}  // namespace DEV::Scripts::UI
