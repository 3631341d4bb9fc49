// Game time and real time as the frame loop advances them. Read anywhere; written by the loop only.
#pragma once

#include <cstdint>

namespace Engine {

/// The clock of the current frame. During a fixed step, deltaTime() is the fixed step.
class Time {
public:
    /// Seconds of game time the current frame (or fixed step) covers.
    static float deltaTime();
    /// Seconds of real time the current frame covers.
    static float unscaledDeltaTime();
    /// Game time in seconds since start (stretched by the time scale).
    static double time();
    /// Real time in seconds accumulated by frames since start.
    static double unscaledTime();
    /// Real seconds since start: the wall clock, or the virtual clock when headless.
    static double realtimeSinceStartup();
    /// How fast game time runs against real time (1 is normal, 0 pauses).
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Length of one physics step in seconds of game time (default 0.02).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Number of frames begun since start.
    static uint64_t frameCount();
    /// Whether the fixed-step phase is running now.
    static bool inFixedTimeStep();
    /// Longest frame, in seconds, the loop will simulate; longer frames are cut (default 0.333).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// Puts every clock back to its start values (a new world).
    static void ResetClock();

private:
    friend class FrameLoop;
    static void BeginFrame(double realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace Engine
