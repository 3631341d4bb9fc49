// One shop item of the catalogue: a weapon or a body form. Catalogue data, never saved; the save lists mirror
// the catalogue item by item.
#pragma once

#include <cstdint>
#include <string>

#include "game/save/SaveEnums.h"

namespace DEV::Scripts::Save {

/// A catalogue item.
struct SkinData {
    int32_t ID = 0;                                    ///< Identifier, unique within its list.
    double Price = 0;                                  ///< Listed price (the shop draws items instead).
    Save::SkinType SkinType = Save::SkinType::Weapon;  ///< Weapon or body form.
    std::string Icon;                                  ///< Sprite key of the item's icon.
    std::string Name;                                  ///< The item's asset name, for tools and logs.
};

}  // namespace DEV::Scripts::Save
