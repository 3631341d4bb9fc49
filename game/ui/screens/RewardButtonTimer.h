// A countdown on a reward button shown as a falling multiplier (x5, x4, ...) with a ring that drains once a
// second; the holder pairs it with its button.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// The multiplier countdown; set-up calls return the timer so they chain.
class RewardButtonTimer : public Engine::Behaviour {
public:
    /// From startValue down to stopValue, one per second.
    RewardButtonTimer* SetStartAndStopValue(int startValue, int stopValue);
    /// Called by Begin.
    RewardButtonTimer* OnBegin(std::function<void()> action);
    /// Called with the multiplier at every tick.
    RewardButtonTimer* OnChange(std::function<void(int)> action);
    /// Called when the count has gone past its end.
    RewardButtonTimer* OnEnd(std::function<void()> action);
    /// Called with the new pause state.
    RewardButtonTimer* OnPause(std::function<void(bool)> action);
    /// Starts counting.
    void Begin();
    /// Holds the count and the display (ticks pass without a change).
    void SetPaused(bool paused);
    /// Ring empty, not paused, every callback forgotten.
    void ResetTimer();
    /// Calls the end callback, then resets.
    void End();

    int StartValue() const { return _startValue; }
    int EndValue() const { return _endValue; }
    bool IsPaused() const { return _isPaused; }
    /// The next multiplier to show (one below the one on screen while running).
    int RemainingDuration() const { return _remainingDuration; }

    void Awake() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine UpdateTimer();
    Engine::Routine UpdateFill();

    Engine::Image* uiFillImage = nullptr;
    Engine::Text* uiText = nullptr;
    int _startValue = 0;
    int _endValue = 0;
    bool _isPaused = false;
    int _remainingDuration = 0;
    std::function<void()> _onBegin;
    std::function<void(int)> _onChange;
    std::function<void()> _onEnd;
    std::function<void(bool)> _onPause;
    Engine::RoutineHandle _fill;
};

/// A reward button with its countdown.
class RewardButton : public Engine::Behaviour {
public:
    Engine::Button* Button = nullptr;
    RewardButtonTimer* Timer = nullptr;
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::UI
