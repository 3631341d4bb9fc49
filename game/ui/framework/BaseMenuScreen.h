// The base of every screen of the game scene: opening and closing with an optional animation sequence,
// and a reset hook on the level reset event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/IResetable.h"

namespace Engine {
class TypeRegistry;
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace DEV::Scripts::UI {

class UIAnimationSequence;

/// A screen on its own canvas. Derived screens override Open, Close and Reset and call these versions
/// (add `using BaseMenuScreen::Close;` so both Close overloads stay visible).
class BaseMenuScreen : public Engine::Behaviour, public Korvel::IResetable {
public:
    /// Joins Reset to the level reset event.
    void SubscribeToResetEvent() override;
    /// Canvas and input receiver both enabled.
    virtual bool Opened() const;
    /// Whether the screen's object carries an animation sequence (looked up on every call).
    bool HasAnimationSequence() const;

    /// Takes the canvas, input receiver and animation sequence of its object and subscribes to the reset.
    void Awake() override;
    /// Stops the screen's routines; opens an inactive screen and plays its open sequence.
    virtual void Open();
    /// Opens even an open screen again (the open sequence replays).
    virtual void OpenForced();
    /// Starts the close routine of an active screen.
    virtual void Close();
    /// As Close(), or at once when fast.
    virtual void Close(bool isFastClose);
    /// Nothing in the base.
    void Reset() override {}

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Plays the close sequence (if any), switches input and drawing off, then deactivates the object.
    Engine::Routine ScreenCloseSequence();

    Engine::Canvas* canvas = nullptr;
    Engine::GraphicRaycaster* graphicRaycaster = nullptr;
    UIAnimationSequence* uiAnimationSequence = nullptr;

private:
    void Show(bool playSequence);
    void SetCanvasAndInput(bool on);
};

}  // namespace DEV::Scripts::UI
