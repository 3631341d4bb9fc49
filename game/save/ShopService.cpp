// Look-ups by kind: a kind outside the two lists is a programming error, reported with the parameter's name.
#include "game/save/ShopService.h"

#include <stdexcept>
#include <string>

namespace DEV::Scripts::Save {

const std::vector<SkinData>& ShopService::GetSkinDataByType(SkinType skinType) const {
    switch (skinType) {
        case SkinType::Skin:
            return SkinDataForShop;
        case SkinType::Weapon:
            return WeaponDataForShop;
    }
    throw std::out_of_range("skinType: " + std::to_string(static_cast<int32_t>(skinType)) +
                            " is not a shop item kind");
}

const SkinData* ShopService::GetSkinDataByTypeAndID(SkinType skinType, int id) const {
    for (const SkinData& item : GetSkinDataByType(skinType))
        if (item.ID == id) return &item;
    return nullptr;
}

}  // namespace DEV::Scripts::Save
