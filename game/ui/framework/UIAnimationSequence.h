// Timed animation steps of a screen or popup: each step waits its delay, then fires the callbacks wired to it
// in the assets (fades, scales, button switches).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Plays an open or a close sequence of steps; the delays add up along each sequence.
class UIAnimationSequence : public Engine::Behaviour {
public:
    /// One step: wait `delay` seconds (game time), then invoke `action`.
    struct AnimationData {
        Engine::EventList action;
        float delay = 0;
    };

    std::vector<AnimationData> openSequence;
    std::vector<AnimationData> closeSequence;

    /// Whether the close sequence has steps (taken when created).
    bool HasCloseSequence() const { return _hasCloseSequence; }
    /// Sum of the close steps' delays in seconds (taken when created).
    float CloseSequenceDelay() const { return _closeSequenceDelay; }

    /// Stops the running sequence and plays the open one.
    void PlayOpenSequence();
    /// Stops the running sequence and plays the close one.
    void PlayCloseSequence();

    void Awake() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine PlaySequence(const std::vector<AnimationData>* steps);

    bool _hasCloseSequence = false;
    float _closeSequenceDelay = 0;
};

}  // namespace DEV::Scripts::UI
