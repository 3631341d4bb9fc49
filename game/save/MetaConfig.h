// The meta buildings the player can put up for blocks, with their prices, incomes and icons. Read-only data;
// its length is the number of building plots, and the save keeps one state per plot.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DEV::Scripts::Save {

/// The building configuration.
class MetaConfig {
public:
    /// One building's settings.
    class BuildingSettings {
    public:
        BuildingSettings() = default;
        /// A building with the given identifier, price (blocks), income (coins per minute) and icon keys.
        BuildingSettings(int32_t id, float priceInBlocks, float coinsIncomePerMin, std::string baseIcon,
                         std::string premiumIcon)
            : _id(id),
              _priceInBlocks(priceInBlocks),
              _coinsIncomePerMin(coinsIncomePerMin),
              _baseIcon(std::move(baseIcon)),
              _premiumIcon(std::move(premiumIcon)) {}

        /// Identifier; also the building's place in the building order.
        int32_t ID() const { return _id; }
        /// Hard-currency price of either form, in blocks.
        float PriceInBlocks() const { return _priceInBlocks; }
        /// Coins per minute of the base form; the premium form yields twice this.
        float CoinsIncomePerMin() const { return _coinsIncomePerMin; }
        /// Sprite key of the base form's icon.
        const std::string& BaseIcon() const { return _baseIcon; }
        /// Sprite key of the premium form's icon.
        const std::string& PremiumIcon() const { return _premiumIcon; }

    private:
        int32_t _id = 0;
        float _priceInBlocks = 0;
        float _coinsIncomePerMin = 0;
        std::string _baseIcon;
        std::string _premiumIcon;
    };

    MetaConfig() = default;
    /// A configuration of the given buildings, in order.
    explicit MetaConfig(std::vector<BuildingSettings> buildings)
        : _buildingSettingsArray(std::move(buildings)) {}

    /// Every building, one per plot.
    const std::vector<BuildingSettings>& BuildingSettingsArray() const { return _buildingSettingsArray; }
    /// The LAST building with that ID (a later duplicate overrides an earlier one), or null.
    const BuildingSettings* GetBuildingSettingsByID(int32_t id) const;

private:
    std::vector<BuildingSettings> _buildingSettingsArray;
};

/// The building settings type at namespace level, as the rest of the game names it.
using BuildingSettings = MetaConfig::BuildingSettings;

}  // namespace DEV::Scripts::Save
