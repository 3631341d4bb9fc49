// Dialogs over a dimmed background: the background blocks input while the popup shows and its animation
// sequence plays the popup in and out.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
class CanvasGroup;
}  // namespace Engine

namespace DEV::Scripts::UI {

class UIAnimationSequence;
class UIFade;
class UIScale;

/// A dialog. Derived popups override Show, Hide and Reset and call these versions.
class Popup : public Engine::Behaviour {
public:
    /// Takes the animation sequence of its object.
    void Awake() override;
    /// Resets before the first frame.
    void Start() override;
    /// The background blocks input; plays the open sequence.
    virtual void Show();
    /// The background lets input through; plays the close sequence.
    virtual void Hide();
    /// Background passes input, faded out; the popup's scale back to its start.
    virtual void Reset();
    /// Whether the background blocks (true) or passes input.
    void BlocksRaycasts(bool value);

    /// Wiring of the parts (the assets fill these).
    void SetParts(Engine::CanvasGroup* background, UIFade* backgroundFade, UIScale* popupScale);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Handle<Engine::CanvasGroup> _backgroundCanvasGroup;
    Engine::Handle<UIFade> _backgroundUIFade;
    Engine::Handle<UIScale> _popupUIScale;
    UIAnimationSequence* _uiAnimationSequence = nullptr;
};

}  // namespace DEV::Scripts::UI
