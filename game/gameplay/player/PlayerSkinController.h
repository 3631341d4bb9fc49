// Shows the equipped weapon and body form on the fighter: of each list, exactly the entries whose id is the
// save's current one are shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Switches the fighter's weapon and body-form objects.
class PlayerSkinController : public Engine::Behaviour {
public:
    /// A body form: its skin id and the object that shows it.
    struct SkinData {
        int32_t id = 0;                            ///< Skin identifier.
        Engine::GameObject* skinObject = nullptr;  ///< Shown while the id is equipped.
    };
    /// A weapon: its skin id and the object that shows it.
    struct WeaponData {
        int32_t id = 0;                              ///< Weapon identifier.
        Engine::GameObject* weaponObject = nullptr;  ///< Shown while the id is equipped.
    };

    /// Injection: the save, whose current identifiers pick the objects.
    void Construct(Save::GameSaveManager* gameSaveManager);
    /// Shows the weapon entries whose id is the equipped weapon's and hides the rest.
    void UpdateWeaponSkin();
    /// Shows the body-form entries whose id is the equipped skin's and hides the rest.
    void UpdateBodyForm();

    /// Listens to the skin events.
    void Awake() override;
    /// Dresses the fighter before its first frame.
    void Start() override;
    /// Registers the type and its records for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    std::vector<SkinData> _skinDatas;
    std::vector<WeaponData> _weaponDatas;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
