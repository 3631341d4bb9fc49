// One skin a try-on pickup can show: which weapon or body form it is and its picture.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// A skin model under a try-on pickup.
class SkinForTestUnit : public Engine::Behaviour {
public:
    /// The skin's catalogue identifier.
    int ID() const { return _id; }
    /// The skin's picture (a sprite key).
    const std::string& Icon() const { return _icon; }
    /// Weapon or body form.
    Save::SkinType SkinType() const { return _skinType; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int _id = 0;
    std::string _icon;
    Save::SkinType _skinType = Save::SkinType::Weapon;
};

}  // namespace DEV::Scripts::Gameplay::Level
