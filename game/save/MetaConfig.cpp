// The whole array is scanned so that a later entry can override an earlier one with the same ID.
#include "game/save/MetaConfig.h"

namespace DEV::Scripts::Save {

const MetaConfig::BuildingSettings* MetaConfig::GetBuildingSettingsByID(int32_t id) const {
    const BuildingSettings* found = nullptr;
    for (const BuildingSettings& b : _buildingSettingsArray)
        if (b.ID() == id) found = &b;
    return found;
}

}  // namespace DEV::Scripts::Save
