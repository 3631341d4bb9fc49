// The rage button on the gameplay screen: the meter that kills fill, the lit state that invites a tap, the
// drain while rage mode runs, the rewarded-advert offer after the first use and the first-use tutorial.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace Engine
namespace DEV::Scripts::Gameplay::Characters::Player {
class RageModeController;
}

namespace DEV::Scripts::UI {

class RageModeButtonAnimation;

/// The rage meter and its button.
class RageModeButton : public Engine::Behaviour {
public:
    /// The meter counts as full within this distance of 1 (the fill tween may stop a hair short).
    static constexpr float kFullTolerance = 0.05f;
    /// Time scale of the first-use tutorial.
    static constexpr float kTutorTimeScale = 0.1f;
    /// Background colour of the unlit button.
    static constexpr Engine::Color kIdleBackground{0.0f, 0.0f, 0.0f, 0.59f};

    /// Receives the game state (the tutorial starts only in play), the camera (its kill-cam slow motion) and
    /// the facade (the tutorial overlay and the gameplay screen).
    void Construct(Core::GameStateManager* gameStateManager,
                   CameraService::CameraController* cameraController, UIFacade* uiFacade);

    /// Tweens the meter to `percents` (0..1) over the fill duration; a full meter then lights the button.
    void Fill(float percents);
    /// Lights the button: active colour, highlight, its animation, interactable, no advert badge; the first
    /// time in play it also starts the tutorial.
    void Activate();
    /// Slows the game to a tenth and points at the button over the dimmed screen.
    void ActivateTutor();
    /// Ends the tutorial: normal time, no finger, overlay away, the button back in its place.
    void DeactivateTutor();
    /// The tap: ends the tutorial, then starts rage mode on a full meter or offers it for an advert.
    void OnClick();
    /// Starts rage mode and drains the meter over the controller's duration.
    void EnableRageMode();
    /// Shows the rewarded advert; rage mode starts only when the reward is granted.
    void RageModeReward();
    /// Empty meter, unlit button; interactable with the advert badge once rage mode has been used.
    void Reset();

    /// Whether the player has started rage mode at least once ("IsRageModeUsed" is 1).
    bool IsRageModeUsed() const;
    /// Stores whether rage mode has been used.
    void SetIsRageModeUsed(bool used);
    /// The controller that owns the multiplier (set by the controller).
    Gameplay::Characters::Player::RageModeController* RageModeController() const {
        return _rageModeController;
    }
    void SetRageModeController(Gameplay::Characters::Player::RageModeController* controller) {
        _rageModeController = controller;
    }

    /// The meter's fill amount (0..1), 0 without a meter image.
    float FillAmount() const;
    /// Whether the meter reads as full.
    bool IsFull() const;
    /// Whether the tutorial is on screen.
    bool IsTutorActive() const { return _isTutorActive; }
    /// The button component.
    Engine::Button* ButtonComponent() const { return _button; }
    /// The advert badge.
    Engine::GameObject* AdIcon() const { return _adIcon; }
    /// The tutorial finger.
    Engine::GameObject* TutorFinger() const { return _tutorFinger; }
    /// The meter image.
    Engine::Image* FillBar() const { return _fillBar; }
    /// The background image.
    Engine::Image* Background() const { return _background; }
    /// The highlight image.
    Engine::Image* Highlite() const { return _highlite; }
    /// The colour of the lit button.
    const Engine::Color& ActiveColor() const { return _activeColor; }

    /// Subscribes to LevelStart.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnLevelStart();
    void OnFillComplete();
    void OnDrainComplete();
    void OnRageModeRewarded();
    void KillFill();
    /// Sets the highlight's alpha at once, keeping its colour.
    void SetHighliteAlpha(float alpha);
    Engine::Transform* RageModeButtonParent() const;

    Core::GameStateManager* _gameStateManager = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    UIFacade* _uiFacade = nullptr;
    Engine::Button* _button = nullptr;
    float _fillDuration = 0.3f;
    Engine::Image* _fillBar = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Image* _highlite = nullptr;
    Engine::Color _activeColor{0.5f, 0.19f, 1.0f, 1.0f};
    RageModeButtonAnimation* _activeAnimation = nullptr;
    Engine::GameObject* _adIcon = nullptr;
    Engine::GameObject* _tutorFinger = nullptr;
    Engine::Handle<Engine::Tween> _fill;
    Gameplay::Characters::Player::RageModeController* _rageModeController = nullptr;
    // Where the button sat before the tutorial lifted it above the overlay.
    Engine::Handle<Engine::Transform> _homeParent;
    int _homeSiblingIndex = -1;
    bool _isTutorActive = false;
};

}  // namespace DEV::Scripts::UI
