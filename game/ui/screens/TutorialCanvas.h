// The tutorial overlay: a full-screen dimming layer that catches touches while a pointing tutorial runs, with
// a place above it for the one element the tutorial points at.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace Engine {
class Image;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// The dimming overlay of the main menu's and the rage button's tutorials.
class TutorialCanvas : public Engine::Behaviour {
public:
    /// Catches touches and fades the overlay to `alpha` over `duration` seconds of real time.
    void Show(float duration, float alpha);
    /// Stops catching touches and fades the overlay clear over `duration` seconds of real time.
    void Hide(float duration);
    /// Clear and not catching touches, at once.
    void Rest();

    /// Where a tutorial puts the element it points at, so it draws above the dimming (this object when
    /// unset).
    Engine::Transform* Parent() const;
    /// The dimming image.
    Engine::Image* Overlay() const { return _image; }
    /// Whether the overlay is catching touches (between Show and Hide).
    bool IsShown() const;

    /// The overlay starts clear.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void FadeTo(float alpha, float duration);

    Engine::Transform* _parent = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Handle<Engine::Tween> _fade;
};

}  // namespace DEV::Scripts::UI
