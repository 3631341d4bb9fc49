// The frame loop: input, fixed steps with an accumulator, Update, routines, tweens, LateUpdate, destroys,
// render.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class World;
class EngineSystem;

/// Settings of a frame loop.
struct FrameLoopDef {
    /// Most fixed steps one frame may run; the rest of a long frame is dropped so slow frames cannot spiral.
    int maxFixedStepsPerFrame = 8;
    /// Seconds per frame of the virtual clock used when headless.
    double virtualFrameSeconds = 1.0 / 60.0;
};

/// Drives one world frame by frame, on a given frame time or on the virtual clock.
class FrameLoop {
public:
    explicit FrameLoop(World& world, const FrameLoopDef& def = {});
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// The loop being run, if any.
    static FrameLoop* Current();

    /// Adds a module to the phases (not owned).
    void AddSystem(EngineSystem* system);
    /// Removes a module.
    void RemoveSystem(EngineSystem* system);

    /// Runs one frame covering realDeltaSeconds of real time.
    void Tick(double realDeltaSeconds);
    /// Runs frames on the virtual clock.
    void RunFrames(int count);
    /// Runs frames on the virtual clock until the given real seconds have passed.
    void RunSeconds(double seconds);

    /// Fixed steps run in the last frame.
    int lastFixedSteps() const { return _lastFixedSteps; }
    /// Fixed steps run since the loop began.
    uint64_t totalFixedSteps() const { return _totalFixedSteps; }
    /// Asks the application to stop after this frame.
    void RequestQuit() { _quit = true; }
    bool quitRequested() const { return _quit; }
    const FrameLoopDef& def() const { return _def; }

private:
    World& _world;
    FrameLoopDef _def;
    std::vector<EngineSystem*> _systems;
    double _accumulator = 0;
    int _lastFixedSteps = 0;
    uint64_t _totalFixedSteps = 0;
    bool _quit = false;
};

}  // namespace Engine
