// Fades the opacity of a group of interface elements in and out, on real time.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
class CanvasGroup;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Fades the canvas group on its object between fadeFrom and fadeTo.
class UIFade : public Engine::Behaviour {
public:
    float fadeFrom = 0;
    float fadeTo = 1;
    Engine::Ease ease = Engine::Ease::OutBack;
    /// Seconds of the fade in; the fade out takes half.
    float duration = 0.35f;

    float Duration() const { return duration; }
    /// Opacity to fadeFrom at once.
    void ResetFrom();
    /// Opacity to fadeTo at once.
    void ResetTo();
    /// Completes the running fade, then fades to fadeTo.
    virtual void Play();
    /// Completes the running fade, then fades back to fadeFrom in half the time.
    void Hide();

    void Awake() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Handle<Engine::Tween> _tween;
    Engine::CanvasGroup* canvasGroup = nullptr;

private:
    void FadeTo(float alpha, float seconds);
};

}  // namespace DEV::Scripts::UI
