// The countdown ticks on game time; the ring is restarted on every tick so it drains once per second.
#include "game/ui/screens/RewardButtonTimer.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DEV::Scripts::UI {

// Counts a multiplier down once per game second and reports each step through optional callbacks.
// Callers set the range and callbacks after Awake, which clears callbacks, and then call Begin.
// One routine steps the count and, on each step, starts a second one that drains the ring. Going
// below the end value calls End, which notifies the holder and resets.
RewardButtonTimer* RewardButtonTimer::SetStartAndStopValue(int startValue, int stopValue) {
    _remainingDuration = startValue;
    _startValue = startValue;
    _endValue = stopValue;
    return this;
}
RewardButtonTimer* RewardButtonTimer::OnBegin(std::function<void()> action) {
    _onBegin = std::move(action);
    return this;
}
RewardButtonTimer* RewardButtonTimer::OnChange(std::function<void(int)> action) {
    _onChange = std::move(action);
    return this;
}
RewardButtonTimer* RewardButtonTimer::OnEnd(std::function<void()> action) {
    _onEnd = std::move(action);
    return this;
}
RewardButtonTimer* RewardButtonTimer::OnPause(std::function<void(bool)> action) {
    _onPause = std::move(action);
    return this;
}

void RewardButtonTimer::Awake() {
    ResetTimer();
}
void RewardButtonTimer::OnDestroy() {
    StopAllRoutines();
}

// The count is not rewound here: it goes on from the remaining value, so a new run needs
// SetStartAndStopValue first. Stopping the old routines keeps two countdowns from running
// together.
void RewardButtonTimer::Begin() {
    if (_onBegin) _onBegin();
    StopAllRoutines();
    StartRoutine(UpdateTimer());
}

Engine::Routine RewardButtonTimer::UpdateTimer() {
    for (;;) {
        // The stop value itself is still shown: from 5 to 1 the label reads x5, x4, x3, x2, x1,
        // one second each, and End comes on the sixth pass.
        if (_remainingDuration < _endValue) {
            End();
            co_return;
        }
        if (!_isPaused) {
            if (_onChange) _onChange(_remainingDuration);
            if (uiText) uiText->SetText("x" + std::to_string(_remainingDuration % 60));
            // The previous drain is stopped first, or two routines would write the same ring.
            StopRoutine(_fill);
            _fill = StartRoutine(UpdateFill());
            --_remainingDuration;
        }
        co_await Engine::WaitSeconds(1.0f);
    }
}

// Falls from 1 by the frame's game time, so a full ring empties in about one second, matching the
// tick.
Engine::Routine RewardButtonTimer::UpdateFill() {
    float i = 1.0f;
    while (i >= 0) {
        if (uiFillImage) uiFillImage->SetFillAmount(i);
        i -= Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
}

// The callback runs from a local copy, so it may replace _onEnd while it is running.
void RewardButtonTimer::End() {
    // The callback may set up the next offer; the reset forgets everything right after.
    if (auto end = _onEnd) end();
    ResetTimer();
}

// The range and the remaining count are left as they are; only display, pause state and callbacks
// are cleared. The pause callback is not told.
void RewardButtonTimer::ResetTimer() {
    if (uiFillImage) uiFillImage->SetFillAmount(0);
    _isPaused = false;
    _onBegin = nullptr;
    _onChange = nullptr;
    _onEnd = nullptr;
    _onPause = nullptr;
}

void RewardButtonTimer::SetPaused(bool paused) {
    _isPaused = paused;
    if (_onPause) _onPause(paused);
}

void RewardButtonTimer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RewardButtonTimer>("RewardButtonTimer")
        .Field("uiFillImage", &RewardButtonTimer::uiFillImage)
        .Field("uiText", &RewardButtonTimer::uiText)
        .Method("Begin", &RewardButtonTimer::Begin)
        .Method("End", &RewardButtonTimer::End);
}

void RewardButton::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RewardButton>("RewardButton")
        .Field("Button", &RewardButton::Button)
        .Field("Timer", &RewardButton::Timer);
}

}  // namespace DEV::Scripts::UI
