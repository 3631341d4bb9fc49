// The clock's state. One clock per process, as there is one world.
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
// Keeps one process-wide clock that moves only when told to. BeginFrame advances real time by the
// full delta and game time by the capped, scaled one. BeginFixedStep and EndFixedStep bracket a
// physics step, and in between deltaTime and time answer with the fixed values, so the same caller
// code works in both phases.
struct Clock {
    float deltaTime = 0;
    float frameDelta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 0.333f;
    uint64_t frames = 0;
    bool inFixed = false;
};
Clock& C() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::deltaTime() {
    return C().inFixed ? C().fixedDelta : C().frameDelta;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDelta;
}
double Time::time() {
    return C().inFixed ? C().fixedTime : C().time;
}
double Time::unscaledTime() {
    return C().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return C().realtime;
}
float Time::timeScale() {
    return C().timeScale;
}
// A negative scale becomes 0, so game time can pause but never run backwards.
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return C().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
    C().fixedDelta = std::max(0.0001f, seconds);
}
uint64_t Time::frameCount() {
    return C().frames;
}
bool Time::inFixedTimeStep() {
    return C().inFixed;
}
float Time::maximumDeltaTime() {
    return C().maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    C().maxDelta = std::max(0.001f, seconds);
}

// Also restores the time scale, fixed step and maximum delta, not just the counters.
void Time::ResetClock() {
    C() = Clock{};
}

void Time::BeginFrame(double realDelta) {
    Clock& c = C();
    ++c.frames;
    c.unscaledDelta = static_cast<float>(realDelta);
    c.unscaledTime += realDelta;
    c.realtime += realDelta;
    // Capped before scaling: a 0.5 s frame at scale 0.5 adds 0.1665 s of game time but 0.5 s of
    // real time.
    c.frameDelta = static_cast<float>(std::min<double>(realDelta, c.maxDelta) * c.timeScale);
    c.time += c.frameDelta;
}

void Time::BeginFixedStep() {
    Clock& c = C();
    c.inFixed = true;
    c.fixedTime += c.fixedDelta;
}

void Time::EndFixedStep() {
    C().inFixed = false;
}

}  // namespace Engine
