// Loads the item catalogue and the building configuration from the game's data. The one place their file
// format is known, so the content loader and the data validator can share it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/save/MetaConfig.h"
#include "game/save/ShopService.h"

namespace DEV::Scripts::Save {

/// Reader of data/catalog/: the shop items and the meta buildings.
class CatalogLoader {
public:
    /// The item catalogue's file, relative to the data root.
    static constexpr const char* kShopCatalogFile = "catalog/shop.json";
    /// The building configuration's file, relative to the data root.
    static constexpr const char* kMetaConfigFile = "catalog/meta_config.json";

    /// Fills the shop's two lists from a catalogue file; false (with file, entry and field) on bad data.
    static bool LoadShopCatalog(const std::string& path, ShopService& shop, std::string* error = nullptr);
    /// Reads a building configuration file; false (with file, entry and field) on bad data.
    static bool LoadMetaConfig(const std::string& path, MetaConfig& config, std::string* error = nullptr);

    /// Parses catalogue text; source names the text in error messages.
    static bool ParseShopCatalog(std::string_view text, std::string_view source,
                                 std::vector<SkinData>& weapons, std::vector<SkinData>& skins,
                                 std::string* error = nullptr);
    /// Parses building configuration text; source names the text in error messages.
    static bool ParseMetaConfig(std::string_view text, std::string_view source, MetaConfig& config,
                                std::string* error = nullptr);
};

}  // namespace DEV::Scripts::Save
