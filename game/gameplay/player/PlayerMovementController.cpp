// Input is read per frame but applied per physics step, so the push does not depend on the frame rate.
#include "game/gameplay/player/PlayerMovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/FloatingJoystick.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

using Korvel::EventManager;
using Korvel::EventName;

namespace {
// The engine's approximate vector equality with zero.
bool IsZero(const Engine::Vector3& v) {
    // The limit applies to the squared length, so a vector shorter than 0.00001 counts as zero and
    // no square root is needed.
    return v.sqrMagnitude() < 1e-10f;
}
}  // namespace

void PlayerMovementController::Construct(UI::UIFacade* uIFacade, Core::GameStateManager* gameStateManager) {
    _uIFacade = uIFacade;
    _gameStateManager = gameStateManager;
}

void PlayerMovementController::Awake() {
    // An assigned switcher wins, then one on this object, then one among the children, inactive
    // ones included.
    if (!_movementSettingsSwitcher)
        _movementSettingsSwitcher = gameObject()->GetComponent<MovementSettingsSwitcher>();
    if (!_movementSettingsSwitcher)
        _movementSettingsSwitcher = gameObject()->GetComponentInChildren<MovementSettingsSwitcher>(true);
    EventManager::Subscribe(EventName::LevelStart, this, &PlayerMovementController::OnLevelStart);
    EventManager::Subscribe(EventName::LevelComplete, this, &PlayerMovementController::OnLevelComplete);
    EventManager::Subscribe(EventName::LevelFail, this, &PlayerMovementController::OnLevelFail);
}

bool PlayerMovementController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == Korvel::GameState::Gameplay;
}

void PlayerMovementController::Update() {
    // Outside play the joystick is not read and the last direction stays stored; FixedUpdate has
    // the same check, so it pushes nothing then.
    if (!InGameplay()) return;
    const UI::FloatingJoystick* joystick = _uIFacade ? _uIFacade->Joystick : nullptr;
    // A missing facade or joystick reads as a centred stick, which puts the body into Idle.
    const float h = joystick ? joystick->Horizontal() : 0.0f;
    const float v = joystick ? joystick->Vertical() : 0.0f;
    // The stick's values are not normalised, so a half-pushed stick drives the weapon half as
    // hard.
    _moveDirection = {-h, v, 0};
    SwitchMovementState(IsZero(_moveDirection) ? PlayerMovementState::Idle : PlayerMovementState::Move);
    // A zero vector has no direction to look along, so the aim keeps its last rotation when the
    // stick is released. World forward can serve as the up vector because the direction has no Z
    // part and is never parallel to it.
    if (_targetSwordQuaternion && !IsZero(_moveDirection))
        _targetSwordQuaternion->SetRotation(
            Engine::Quaternion::LookRotation(_moveDirection, Engine::Vector3::forward()));
}

void PlayerMovementController::FixedUpdate() {
    if (!InGameplay() || IsZero(_moveDirection) || !_swordRb) return;
    const float dt = Engine::Time::fixedDeltaTime();
    // VelocityChange ignores mass, so the weapon's moving mass does not alter the push. At full
    // deflection, an acceleration of 60 and a step of 0.02 s add 1.2 m/s per step.
    _swordRb->AddForce(_moveDirection * _acceleration * dt, Engine::ForceMode::VelocityChange);
    // Each step covers a share of the remaining angle, not a fixed angle: 7.5 * 0.02 turns the
    // weapon 15% of the way, so it slows as it nears the aim.
    if (_targetSwordQuaternion)
        _swordRb->MoveRotation(Engine::Quaternion::Slerp(
            _swordRb->rotation(), _targetSwordQuaternion->rotation(), _rotationSpeed * dt));
}

void PlayerMovementController::SwitchMovementState(PlayerMovementState newMovementState) {
    // Update calls this every frame, and this return keeps the units from being rewritten each
    // time. It also lets the springs of OnLevelStart last until the state first changes.
    if (newMovementState == _currentMovementState) return;
    _currentMovementState = newMovementState;
    // Level events reach this without a fresh joystick reading, so the old direction is cleared
    // here.
    if (newMovementState == PlayerMovementState::Idle) _moveDirection = {};
    if (_movementSettingsSwitcher) _movementSettingsSwitcher->SwitchUnitsSettings(newMovementState);
}

void PlayerMovementController::OnLevelStart() {
    if (_movementSettingsSwitcher && _movementSettingsSwitcher->MovementSettingsUnitRoot())
        _movementSettingsSwitcher->MovementSettingsUnitRoot()->SetInitSettings();
}

void PlayerMovementController::OnLevelComplete() {
    // Idle has to come first: on a change from Move it writes the captured idle springs to the
    // hip, which would otherwise overwrite the fixed ones set next.
    SwitchMovementState(PlayerMovementState::Idle);
    OnLevelStart();
}

void PlayerMovementController::OnLevelFail() {
    // The same order matters here, or the idle springs would stiffen the hip again after death has
    // zeroed them. The switch also restores the idle mass before the death impulse acts on it.
    SwitchMovementState(PlayerMovementState::Idle);
    if (_movementSettingsSwitcher && _movementSettingsSwitcher->MovementSettingsUnitRoot())
        _movementSettingsSwitcher->MovementSettingsUnitRoot()->SetDeathSettings();
}

void PlayerMovementController::RegisterType(Engine::TypeRegistry& registry) {
    // The enum's names are registered along with the component; a new state needs an entry here as
    // well as a case in SwitchUnitsSettings.
    registry.Enum<PlayerMovementState>(
        "PlayerMovementState", {{"Idle", PlayerMovementState::Idle}, {"Move", PlayerMovementState::Move}});
    registry.Component<PlayerMovementController>("PlayerMovementController")
        .Field("_movementSettingsSwitcher", &PlayerMovementController::_movementSettingsSwitcher)
        .Field("_swordRb", &PlayerMovementController::_swordRb)
        .Field("_targetSwordQuaternion", &PlayerMovementController::_targetSwordQuaternion)
        .Field("_rootBone", &PlayerMovementController::_rootBone)
        .Field("_acceleration", &PlayerMovementController::_acceleration)
        .Field("_rotationSpeed", &PlayerMovementController::_rotationSpeed)
        .Construct(&PlayerMovementController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player
