// Pops a transform in (from scaleFrom to scaleTo) and out (to nothing), on real time.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Scale-in and scale-out of a content transform.
class UIScale : public Engine::Behaviour {
public:
    /// The transform scaled (its own when useThisTransform).
    Engine::Handle<Engine::Transform> content;
    bool useThisTransform = false;
    Engine::Vector3 scaleFrom{0, 0, 0};
    Engine::Vector3 scaleTo{1, 1, 1};
    Engine::Ease ease = Engine::Ease::OutBack;
    /// Seconds of the scale in; the scale out takes half.
    float duration = 0.35f;

    /// True between Play and Hide.
    bool IsActive() const { return _isActive; }
    /// Inactive, and the content at scaleFrom.
    void ResetToDefault();
    /// Restarts from scaleFrom and scales to scaleTo.
    virtual void Play();
    /// Scales to zero in half the time with the library's default easing.
    virtual void Hide();

    void Awake() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Tween> _tween;
    bool _isActive = false;
};

}  // namespace DEV::Scripts::UI
