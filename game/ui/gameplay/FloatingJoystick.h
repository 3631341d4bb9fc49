// The on-screen joystick of the gameplay screen. It appears under the finger wherever a touch lands, and the
// first touch while the main menu shows is what starts the level.
#pragma once

#include "engine/ui/Joystick.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// A joystick whose background follows the touch and hides on release.
class FloatingJoystick : public Engine::Joystick {
public:
    /// Receives the game state, which decides whether a touch steers or is ignored.
    void Construct(Core::GameStateManager* gameStateManager);

    /// Hides the stick when a level is won or lost.
    void Awake() override;
    /// The control's own start, then the background is hidden until a touch.
    void Start() override;
    /// In the main menu the touch starts play first; in the menu or in play the stick appears under it.
    void OnPointerDown(Engine::PointerEventData& e) override;
    /// Hides the background, then releases the stick.
    void OnPointerUp(Engine::PointerEventData& e) override;
    /// Centres the handle and hides the background.
    void Hide() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetBackgroundShown(bool shown);

    Core::GameStateManager* _gameStateManager = nullptr;
};

}  // namespace DEV::Scripts::UI
