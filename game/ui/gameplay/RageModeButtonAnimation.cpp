// The lit-button pulse. The rest scale is taken once, before the first pulse, so rewinding in the middle of a
// swing never leaves the button a little enlarged.
#include "game/ui/gameplay/RageModeButtonAnimation.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::UI {

// Runs an endless back-and-forth scale tween on one transform and can put that transform back to
// its rest size. Play and Rewind both go through Target, which settles on a transform and records
// its scale the first time it finds one, so nothing else should have scaled it before then. With
// playOnEnable set, enabling and disabling the object drive the same pair.
Engine::Transform* RageModeButtonAnimation::Target() {
    if (!target) target = transform();
    Engine::Transform* t = target.Get();
    if (t && !_hasRest) {
        _restScale = t->localScale();
        _hasRest = true;
    }
    return t;
}

void RageModeButtonAnimation::Awake() {
    Target();
}

void RageModeButtonAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void RageModeButtonAnimation::OnDisable() {
    if (playOnEnable) Rewind();
}

void RageModeButtonAnimation::Play() {
    // A second tween here would compete with the first for the same scale, and _tween could hold
    // only one of them.
    if (IsPlaying()) return;
    Engine::Transform* t = Target();
    if (!t) return;
    t->SetLocalScale(_restScale);
    // With the default values and a rest scale of 1, one leg grows to 1.12 in 0.35 s and the yoyo
    // returns in another 0.35 s, so a full pulse takes 0.7 s.
    _tween = Engine::DOScale(t, scaleTo, duration)
                 ->SetEase(ease)
                 ->SetLoops(-1, Engine::LoopType::Yoyo)
                 ->SetUpdate(realTime)
                 ->SetTarget(this);
}

void RageModeButtonAnimation::Rewind() {
    if (Engine::Tween* running = _tween.Get()) running->Kill(false);
    _tween.Reset();
    if (Engine::Transform* t = Target()) t->SetLocalScale(_restScale);
}

bool RageModeButtonAnimation::IsPlaying() const {
    const Engine::Tween* running = _tween.Get();
    return running && running->IsPlaying();
}

void RageModeButtonAnimation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RageModeButtonAnimation>("RageModeButtonAnimation")
        .Field("target", &RageModeButtonAnimation::target)
        .Field("scaleTo", &RageModeButtonAnimation::scaleTo)
        .Field("duration", &RageModeButtonAnimation::duration)
        .Field("ease", &RageModeButtonAnimation::ease)
        .Field("realTime", &RageModeButtonAnimation::realTime)
        .Field("playOnEnable", &RageModeButtonAnimation::playOnEnable)
        .Method("Play", &RageModeButtonAnimation::Play)
        .Method("Rewind", &RageModeButtonAnimation::Rewind);
}

}  // namespace DEV::Scripts::UI
