// The shop's item catalogue: every weapon and body form the player can own, in catalogue order. Read-only
// after loading; the save manager builds one ownership entry per item from it.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/save/SkinData.h"

namespace DEV::Scripts::Save {

/// Project-wide catalogue of shop items.
class ShopService : public Engine::Object {
public:
    ShopService() = default;
    /// A catalogue of the given weapons and body forms.
    ShopService(std::vector<SkinData> weapons, std::vector<SkinData> skins)
        : WeaponDataForShop(std::move(weapons)), SkinDataForShop(std::move(skins)) {}

    /// The weapons, in catalogue order.
    std::vector<SkinData> WeaponDataForShop;
    /// The body forms, in catalogue order.
    std::vector<SkinData> SkinDataForShop;

    /// The list of one kind of item; throws std::out_of_range naming "skinType" for any other value.
    const std::vector<SkinData>& GetSkinDataByType(SkinType skinType) const;
    /// The first item with that ID in the list of that kind, or null; throws like GetSkinDataByType.
    const SkinData* GetSkinDataByTypeAndID(SkinType skinType, int id) const;
};

}  // namespace DEV::Scripts::Save
