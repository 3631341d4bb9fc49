// The hierarchy walk includes inactive segments so a weapon hidden by a skin still switches with the rest.
#include "game/gameplay/player/MovementSettingsSwitcher.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Builds the list of segment units once at wake and then fans each movement state out to them.
// Init keeps whatever data already assigned and searches the hierarchy only to fill gaps.
// SwitchUnitsSettings then calls the units' virtual methods, so the hip can add its joint springs
// without a special case here. Init must have run before a switch, or the list may be empty and
// the call changes nothing.
void MovementSettingsSwitcher::Init() {
    if (!_movementSettingsUnitRoot)
        _movementSettingsUnitRoot =
            gameObject()->GetComponentInChildren<Player::MovementSettingsUnitRoot>(true);
    std::vector<MovementSettingsUnitBase*> found =
        gameObject()->GetComponentsInChildren<MovementSettingsUnitBase>(true);
    // Only lengths are compared: 15 stored units against 15 found keep the stored list and its
    // order, while 14 against 15 take the found one.
    if (_ragdollSettingsUnits.empty() || _ragdollSettingsUnits.size() != found.size())
        _ragdollSettingsUnits = std::move(found);
}

void MovementSettingsSwitcher::SwitchUnitsSettings(PlayerMovementState state) {
    switch (state) {
        case PlayerMovementState::Move:
            for (MovementSettingsUnitBase* unit : _ragdollSettingsUnits)
                if (unit) unit->SetMoveSettings(_isDisableGravity);
            return;
        case PlayerMovementState::Idle:
            for (MovementSettingsUnitBase* unit : _ragdollSettingsUnits)
                if (unit) unit->SetIdleSettings();
            return;
    }
    // Both cases return, so only a value outside them gets here. A new state needs its own case
    // above.
    throw std::out_of_range("state");
}

void MovementSettingsSwitcher::Awake() {
    Init();
}

void MovementSettingsSwitcher::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MovementSettingsSwitcher>("MovementSettingsSwitcher")
        .Field("_ragdollSettingsUnits", &MovementSettingsSwitcher::_ragdollSettingsUnits)
        .Field("_movementSettingsUnitRoot", &MovementSettingsSwitcher::_movementSettingsUnitRoot)
        .Field("_isDisableGravity", &MovementSettingsSwitcher::_isDisableGravity);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player
