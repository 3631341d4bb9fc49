// The tween phase of the frame loop.
#include "engine/anim/TweenSystem.h"

#include "engine/anim/Tween.h"

namespace Engine {

void TweenSystem::AdvanceAnimations(float dt, float unscaledDt) {
    Tweens::Update(dt, unscaledDt);
}

}  // namespace Engine
