// Press feedback of a button: the content shrinks while pressed and springs back on release.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class TypeRegistry;
class Button;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Scales a button's content on press, release, leave and re-enter; idle while the button is not
/// interactable.
class ButtonAnimationController : public Engine::Behaviour,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::IPointerEnterHandler,
                                  public Engine::IPointerExitHandler {
public:
    /// The button whose interactability gates the feedback (the one on this object when not set).
    Engine::Handle<Engine::Button> button;
    /// The transform scaled (this object's when not set).
    Engine::Handle<Engine::Transform> content;
    /// Seconds of each scale change.
    float animationDuration = 0.15f;
    Engine::Vector3 normalScale{1, 1, 1};
    /// Whether the pointer is held on the button.
    bool pressed = false;

    /// The scale while pressed.
    const Engine::Vector3& PressedScale() const { return pressedScale; }
    void SetPressedScale(const Engine::Vector3& s) { pressedScale = s; }

    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    /// Tweens to the pressed scale (true) or the normal one (false), replacing a running press tween.
    void SetPressedAnimation(bool value);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Vector3 pressedScale{0.9f, 0.9f, 0.9f};
    Engine::Handle<Engine::Tween> pressedAnimation;

private:
    bool Interactable() const;
};

}  // namespace DEV::Scripts::UI
