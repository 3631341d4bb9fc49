// Screen animation steps.
#include "game/ui/framework/UIAnimationSequence.h"

namespace DEV::Scripts::UI {

// Runs timed lists of actions for opening and closing. Awake adds up the close delays once, so
// later edits to closeSequence do not change that total. Starting either list stops the other.
void UIAnimationSequence::Awake() {
    _hasCloseSequence = !closeSequence.empty();
    _closeSequenceDelay = 0;
    for (const AnimationData& step : closeSequence)
        _closeSequenceDelay += step.delay;
}

void UIAnimationSequence::PlayOpenSequence() {
    StopAllRoutines();
    StartRoutine(PlaySequence(&openSequence));
}

void UIAnimationSequence::PlayCloseSequence() {
    StopAllRoutines();
    StartRoutine(PlaySequence(&closeSequence));
}

Engine::Routine UIAnimationSequence::PlaySequence(const std::vector<AnimationData>* steps) {
    for (size_t i = 0; i < steps->size(); ++i) {
        // Delays are relative to the previous step: 0.1 and 0.2 fire at about 0.1 and 0.3 seconds.
        co_await Engine::WaitSeconds((*steps)[i].delay);
        (*steps)[i].action.Invoke();
    }
}

}  // namespace DEV::Scripts::UI
