// Walking the data folder and sending each file to its checker.
#include "tools/DataValidator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/TypeRegistry.h"
#include "game/save/CatalogLoader.h"

namespace Jointblade::Tools {

using Engine::DataError;

// On failure this adds one error holding the path and the reader's message, and leaves out
// untouched, so a caller may use out only after a true result.
bool CheckJsonFile(const std::filesystem::path& file, const Engine::DataLimits& limits,
                   std::vector<DataError>& errors, nlohmann::json* out) {
    nlohmann::json json;
    std::string error;
    if (!Engine::ReadJsonFile(file.string(), limits, json, error)) {
        errors.push_back(DataError{file.string(), "", "", "", error});
        return false;
    }
    if (out) *out = std::move(json);
    return true;
}

// _db is built from _root because dataRoot has already been moved from; this relies on _root being
// declared before _db. The registry is kept by reference and must outlive the validator.
DataValidator::DataValidator(std::filesystem::path dataRoot, const Engine::TypeRegistry& registry)
    : _root(std::move(dataRoot)), _registry(registry), _db(_root.string(), &registry) {}

void DataValidator::AddChecker(std::string prefix, Checker checker) {
    _checkers.emplace_back(std::move(prefix), std::move(checker));
}

void DataValidator::AddJsonOnly(std::string prefix) {
    // The lambda holds this, so the validator must stay at the same address once a checker is
    // added. Limits are read on each call, so changes made through database() before Run still
    // count.
    AddChecker(std::move(prefix),
               [this](const std::filesystem::path& file, const std::string&, std::vector<DataError>& errors) {
                   CheckJsonFile(file, _db.limits(), errors);
               });
}

void DataValidator::AddGameCheckers() {
    using DEV::Scripts::Save::CatalogLoader;
    // A whole file name serves as the prefix here. The loaded shop is thrown away; only the
    // loader's success and message matter.
    AddChecker(CatalogLoader::kShopCatalogFile,
               [](const std::filesystem::path& file, const std::string&, std::vector<DataError>& errors) {
                   DEV::Scripts::Save::ShopService shop;
                   std::string error;
                   if (!CatalogLoader::LoadShopCatalog(file.string(), shop, &error))
                       errors.push_back(DataError{file.string(), "", "", "", error});
               });
    AddChecker(CatalogLoader::kMetaConfigFile,
               [](const std::filesystem::path& file, const std::string&, std::vector<DataError>& errors) {
                   DEV::Scripts::Save::MetaConfig config;
                   std::string error;
                   if (!CatalogLoader::LoadMetaConfig(file.string(), config, &error))
                       errors.push_back(DataError{file.string(), "", "", "", error});
               });
    // Formats read by other modules' own loaders; checked as JSON until those loaders can be called here.
    AddJsonOnly("sounds/");
    AddJsonOnly("locale/");
    // A match here bypasses CheckDefault, which would load anything under "scenes/" as a prefab.
    AddJsonOnly("scenes/sandbox.json");  // the renderer's stand-alone test scene, not a prefab
}

void DataValidator::CheckDefault(const std::filesystem::path& file, const std::string& key,
                                 std::vector<DataError>& errors) {
    nlohmann::json json;
    if (!CheckJsonFile(file, _db.limits(), errors, &json)) return;
    // A file naming a registered record type is that record; under the content folders anything else is a
    // prefab.
    if (json.is_object() && json.contains("type") && json["type"].is_string()) {
        // An unknown type, or one of another kind than Record, falls through to the prefab rules
        // below.
        const Engine::TypeInfo* type = _registry.Find(json["type"].get<std::string>());
        if (type && type->kind == Engine::TypeKind::Record) {
            _db.LoadFresh(type->type, key, errors);
            return;
        }
        // In any folder, {"type": "x"} with x unregistered is reported here, while the same object
        // with "children" goes on to the folder test.
        if (!json.contains("components") && !json.contains("children")) {
            errors.push_back(DataError{file.string(), "", json["type"].get<std::string>(), "type",
                                       "not a registered data record type"});
            return;
        }
    }
    static const char* const kPrefabFolders[] = {"prefabs/", "scenes/", "levels/", "environments/", "ui/"};
    // rfind(f, 0) == 0 means "starts with"; the trailing slash keeps "uikit/a" from matching
    // "ui/".
    const bool contentFolder = std::any_of(std::begin(kPrefabFolders), std::end(kPrefabFolders),
                                           [&key](const char* f) { return key.rfind(f, 0) == 0; });
    // Outside these folders, a file that gets this far has passed by parsing alone.
    if (contentFolder) _db.LoadFresh(typeid(Engine::Prefab), key, errors);
}

int DataValidator::Run(std::vector<DataError>& errors) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // increment(ec) reports a failure through ec where ++ would throw. Files found before the
    // failure are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec)
        errors.push_back(DataError{_root.string(), "", "", "", "cannot list the folder: " + ec.message()});
    // Directory order is unspecified; sorting keeps the report order stable between runs.
    std::sort(files.begin(), files.end());
    int checked = 0;
    for (const auto& file : files) {
        std::string rel = std::filesystem::relative(file, _root).generic_string();
        if (file.extension() != ".json") continue;  // images and other binaries are read by their own modules
        // Drops the five characters of ".json", which the extension test guarantees:
        // "prefabs/a.json" becomes "prefabs/a".
        const std::string key = rel.substr(0, rel.size() - 5);
        const Checker* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [prefix, checker] : _checkers) {
            // Prefixes are compared with rel, extension included, so full file names can match.
            // With >=, the later of two equal prefixes wins.
            if (rel.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
                best = &checker;
                bestLength = prefix.size();
            }
        }
        if (best)
            (*best)(file, key, errors);
        else
            CheckDefault(file, key, errors);
        // Files that failed count too; skipped extensions don't.
        ++checked;
    }
    return checked;
}

}  // namespace Jointblade::Tools
