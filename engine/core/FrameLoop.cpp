// One frame, in order: (1) input, (2) fixed steps, (3) Update, (4) routines, (5) tweens, (6) LateUpdate,
// (7) destroys, (8) render, (9) present.
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Carries one world and its registered systems through each frame, turning uneven frame times into
// whole fixed steps. Tick does the work and leaves unspent time in _accumulator for the next
// frame; RunFrames and RunSeconds call it with the virtual frame length until their limit or a
// quit request. The loop built last is the one Current returns.
FrameLoop* gLoop = nullptr;
// Steps are counted with a little slack so 1 s at 0.02 s is 50 steps despite rounding.
constexpr double kStepSlack = 1e-7;
}  // namespace

FrameLoop::FrameLoop(World& world, const FrameLoopDef& def) : _world(world), _def(def) {
    gLoop = this;
}

FrameLoop::~FrameLoop() {
    // An older loop that dies must not clear a newer one.
    if (gLoop == this) gLoop = nullptr;
}

FrameLoop* FrameLoop::Current() {
    return gLoop;
}

void FrameLoop::AddSystem(EngineSystem* system) {
    // A system added twice still gets one call per phase; calls follow the order of adding.
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void FrameLoop::RemoveSystem(EngineSystem* system) {
    std::erase(_systems, system);
}

void FrameLoop::Tick(double realDeltaSeconds) {
    Time::BeginFrame(std::max(0.0, realDeltaSeconds));

    for (EngineSystem* s : _systems)
        s->PollInput();

    _world.RunPendingStarts();
    _accumulator += Time::deltaTime();
    int steps = 0;
    // With 0.05 s gathered and 0.02 s steps, two steps run and 0.01 s waits.
    while (_accumulator + kStepSlack >= Time::fixedDeltaTime() && steps < _def.maxFixedStepsPerFrame) {
        // The step length is read each time: a change takes effect on the next step.
        const float dt = Time::fixedDeltaTime();
        Time::BeginFixedStep();
        _world.RunFixedUpdate();
        for (EngineSystem* s : _systems)
            s->StepPhysics(dt);
        _world.routines().ResumeFixedStep();
        Time::EndFixedStep();
        _accumulator -= dt;
        ++steps;
        _world.RunPendingStarts();
    }
    // At the cap, at most one step is carried over: 0.5 s gathered at 0.02 s with a cap of 8
    // leaves 0.34 s, cut to 0.02 s.
    if (steps == _def.maxFixedStepsPerFrame)
        _accumulator = std::min<double>(_accumulator, Time::fixedDeltaTime());
    // The slack can start a step slightly early and leave a tiny negative rest.
    if (_accumulator < 0) _accumulator = 0;
    _lastFixedSteps = steps;
    _totalFixedSteps += static_cast<uint64_t>(steps);

    _world.RunUpdate();
    _world.routines().ResumeFrame(Time::frameCount(), Time::time(), Time::realtimeSinceStartup());
    for (EngineSystem* s : _systems)
        s->AdvanceAnimations(Time::deltaTime(), Time::unscaledDeltaTime());
    _world.RunLateUpdate();
    _world.ProcessDestroyQueue();
    for (EngineSystem* s : _systems)
        s->Render();
    for (EngineSystem* s : _systems)
        s->Present();
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count && !_quit; ++i)
        Tick(_def.virtualFrameSeconds);
}

void FrameLoop::RunSeconds(double seconds) {
    const double end = Time::realtimeSinceStartup() + seconds - 1e-9;
    while (Time::realtimeSinceStartup() < end && !_quit)
        Tick(_def.virtualFrameSeconds);
}

}  // namespace Engine
