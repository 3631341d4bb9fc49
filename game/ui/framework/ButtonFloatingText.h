// A short label that rises out of a button and fades away (bound to the button's click in the assets).
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class TypeRegistry;
class RectTransform;
class Text;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Slides its label up to slideOutYPosition while fading it in, then fades it out after a pause.
class ButtonFloatingText : public Engine::Behaviour {
public:
    /// Anchored height the label rises to.
    float slideOutYPosition = 0;
    /// Seconds of the rise and fade in.
    float slideOutDuration = 0.25f;
    /// Seconds of the fade out.
    float fadeOutDuration = 0.5f;
    /// Seconds between the end of the rise and the fade out.
    float fadeOutDelay = 0.25f;

    /// Plays the rise and fade unless a fade out is still running.
    void Show();
    /// Label below its place and transparent.
    void ResetToDefault();

    void Awake() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::Text* text = nullptr;
    float rectHeightOnStart = 0;
    Engine::Color textColorOnStart;
    Engine::Color transparentTextColor;
    Engine::Handle<Engine::Tween> showAnimation;

private:
    Engine::Handle<Engine::Tween> _slide, _fadeIn;
};

}  // namespace DEV::Scripts::UI
