// Rage mode: counts kills into the gameplay screen's rage meter and owns the damage multiplier every player
// strike reads while rage mode runs.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}
namespace DEV::Scripts::UI {
class RageModeButton;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

class PlayerEffectsController;

/// The game-scene component behind the rage meter.
class RageModeController : public Engine::Behaviour {
public:
    /// Multiplier of every player strike's damage: 1, or 5 while rage mode is on.
    static float DamageBoost;
    /// The multiplier while rage mode is on.
    static constexpr float kRageDamageBoost = 5.0f;

    /// Receives the screen facade (for the gameplay screen's button), the camera (for the start shake) and
    /// the audio manager.
    void Construct(UI::UIFacade* uiFacade, CameraService::CameraController* cameraController,
                   Presentation::AudioSourceManager* audioSourceManager);

    /// Starts rage mode: shake, fighter effects, kill count back to 0, boost 5.
    void EnableRageMode();
    /// Ends rage mode (resetting the button if it was on); boost back to 1.
    void DisableRageMode();

    /// Seconds rage mode lasts (the meter drains over them).
    float Duration() const { return _duration; }
    /// Kills that fill the meter.
    int KillsCountToFill() const { return _killsCountToFill; }
    /// Kills counted since rage mode last started.
    int CurrentKillCount() const { return _currentKillCount; }
    /// Whether rage mode is on.
    bool IsRageModeActive() const { return _isRageModeActive; }
    /// The button this controller drives (null until the gameplay screen has one).
    UI::RageModeButton* Button() const;
    /// The fighter's effects found at the last level load (null when the level has no fighter).
    PlayerEffectsController* Effects() const;

    /// Takes the gameplay screen's button and subscribes to level loads and enemy deaths.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnLevelLoadingCompleted();
    void OnEnemyDeath();

    UI::UIFacade* _uiFacade = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    int _killsCountToFill = 5;
    float _duration = 5.0f;
    // Handles: the fighter goes with its level, and the button could go with a reloaded canvas.
    Engine::Handle<PlayerEffectsController> _playerEffectsController;
    Engine::Handle<UI::RageModeButton> _rageModeButton;
    int _currentKillCount = 0;
    bool _isRageModeActive = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
