// Applies a movement state to every segment unit of a body, in one fixed order.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/player/PlayerMovementState.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

class MovementSettingsUnitBase;
class MovementSettingsUnitRoot;

/// The body's switch between the idle and moving settings of all its segments.
class MovementSettingsSwitcher : public Engine::Behaviour {
public:
    /// Finds the hip unit if unassigned and collects every unit of the hierarchy (the list is replaced when
    /// empty or of another length than what was found).
    void Init();
    /// Move: every unit's moving settings; Idle: every unit's idle settings. Other values throw
    /// std::out_of_range naming "state".
    void SwitchUnitsSettings(PlayerMovementState state);
    /// The hip unit.
    Player::MovementSettingsUnitRoot* MovementSettingsUnitRoot() const { return _movementSettingsUnitRoot; }
    /// Every unit in the order the states are applied.
    const std::vector<MovementSettingsUnitBase*>& Units() const { return _ragdollSettingsUnits; }

    /// Runs Init.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<MovementSettingsUnitBase*> _ragdollSettingsUnits;
    Player::MovementSettingsUnitRoot* _movementSettingsUnitRoot = nullptr;
    bool _isDisableGravity = true;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
