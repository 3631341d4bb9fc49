// Steers the fighter: the joystick pushes and turns only the weapon, and the body hangs from it. The level
// events set the hip's fixed springs for start, end and death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/ServiceForward.h"
#include "game/gameplay/player/PlayerMovementState.h"

namespace Engine {
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {

class MovementSettingsSwitcher;

/// The fighter's input, aim and weapon drive.
class PlayerMovementController : public Engine::Behaviour {
public:
    /// Injection: the screen facade (for its joystick) and the game state.
    void Construct(UI::UIFacade* uIFacade, Core::GameStateManager* gameStateManager);
    /// Applies a new state to the body; the current state again changes nothing.
    void SwitchMovementState(PlayerMovementState newMovementState);

    /// The hip bone.
    Engine::Transform* RootBone() const { return _rootBone; }
    /// The state last applied.
    PlayerMovementState CurrentMovementState() const { return _currentMovementState; }
    /// The current drive direction (joystick right is world -X, up is +Y; never any Z).
    const Engine::Vector3& MoveDirection() const { return _moveDirection; }
    /// Velocity change per second of drive, metres per second squared.
    float Acceleration() const { return _acceleration; }
    /// Fraction per second by which the weapon turns toward the aim.
    float RotationSpeed() const { return _rotationSpeed; }

    /// Finds the switcher if unassigned and listens to the level events.
    void Awake() override;
    /// Reads the joystick and turns the aim while in play.
    void Update() override;
    /// Pushes and turns the weapon while in play.
    void FixedUpdate() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool InGameplay() const;
    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();

    UI::UIFacade* _uIFacade = nullptr;
    Core::GameStateManager* _gameStateManager = nullptr;
    PlayerMovementState _currentMovementState = PlayerMovementState::Idle;
    MovementSettingsSwitcher* _movementSettingsSwitcher = nullptr;
    Engine::Rigidbody* _swordRb = nullptr;
    Engine::Transform* _targetSwordQuaternion = nullptr;
    Engine::Transform* _rootBone = nullptr;
    float _acceleration = 60;
    float _rotationSpeed = 7.5f;
    Engine::Vector3 _moveDirection;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
