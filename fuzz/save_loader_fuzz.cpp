// Fuzzes the readers of everything the game loads about the player's progress: the save and settings
// records and the catalogue data. Whatever the bytes, reading must not crash, and a text that reads as a
// record must write back to a text that reads as the same record and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save/CatalogLoader.h"
#include "game/save/SaveJson.h"

using namespace DEV::Scripts::Save;

namespace {

template <typename Record>
void RoundTrip(std::string_view text) {
    Record record;
    if (!SaveJson::FromJson(text, record)) return;
    const std::string written = SaveJson::ToJson(record);
    Record again;
    if (!SaveJson::FromJson(written, again)) std::abort();
    if (!(again == record)) std::abort();
    if (SaveJson::ToJson(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<GameSaveData>(text);
    RoundTrip<SettingsSaveData>(text);

    std::vector<SkinData> weapons, skins;
    CatalogLoader::ParseShopCatalog(text, "fuzz", weapons, skins);
    MetaConfig config;
    CatalogLoader::ParseMetaConfig(text, "fuzz", config);
    return 0;
}
