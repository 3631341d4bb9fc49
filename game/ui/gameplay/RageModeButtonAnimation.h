// The lit rage button's looping pulse: a scale that breathes between the authored rest size and a larger one
// until it is rewound.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// A looping scale pulse that Play starts and Rewind puts back to rest.
class RageModeButtonAnimation : public Engine::Behaviour {
public:
    /// The transform pulsed (this object's when unset).
    Engine::Handle<Engine::Transform> target;
    /// Local scale at the top of the pulse.
    Engine::Vector3 scaleTo{1.12f, 1.12f, 1.0f};
    /// Seconds from rest to the top of the pulse.
    float duration = 0.35f;
    Engine::Ease ease = Engine::Ease::InOutSine;
    /// Real time by default, so the pulse keeps its pace in the slowed-down tutorial.
    bool realTime = true;
    /// Pulses whenever the object is shown (the tutorial finger) instead of waiting for Play.
    bool playOnEnable = false;

    /// Starts the pulse from rest (no effect while it already runs).
    void Play();
    /// Stops the pulse and puts the target back at its rest scale.
    void Rewind();
    /// Whether the pulse runs.
    bool IsPlaying() const;

    /// Remembers the rest scale.
    void Awake() override;
    /// Starts the pulse when playOnEnable is set.
    void OnEnable() override;
    /// With playOnEnable, puts the target back at rest so a hidden pulse never reappears mid-swing.
    void OnDisable() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Transform* Target();
    Engine::Handle<Engine::Tween> _tween;
    Engine::Vector3 _restScale{1, 1, 1};
    bool _hasRest = false;
};

}  // namespace DEV::Scripts::UI
