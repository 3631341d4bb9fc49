// The data validator: loads every file under the data folder the way the game would and lists each problem
// with file, object path and field. Prefabs, scenes and levels go through the prefab reader, data records
// (files with a registered "type") through the record reader; other folders have their own checkers or are
// at least parsed as JSON within the loader's limits.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"

namespace Jointblade::Tools {

/// Checks every file of a data folder.
class DataValidator {
public:
    /// Checks one file; key is its path below the data folder without ".json".
    using Checker = std::function<void(const std::filesystem::path& file, const std::string& key,
                                       std::vector<Engine::DataError>& errors)>;

    /// A validator over a data folder, reading types through a registry.
    explicit DataValidator(std::filesystem::path dataRoot,
                           const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

    /// Uses checker for files whose path below the data folder starts with prefix ("locale/",
    /// "catalog/shop.json"). The longest matching prefix wins.
    void AddChecker(std::string prefix, Checker checker);
    /// Checks files under prefix only for being JSON (formats of other modules without a reader yet).
    void AddJsonOnly(std::string prefix);
    /// The checkers the game's folders need (prefabs, scenes, levels, records, catalogue, sounds).
    void AddGameCheckers();

    /// Checks every file; returns the number of files checked and appends every problem to errors.
    int Run(std::vector<Engine::DataError>& errors);

    /// The loader used for prefabs and records (its limits apply to every file).
    Engine::AssetDatabase& database() { return _db; }

private:
    void CheckDefault(const std::filesystem::path& file, const std::string& key,
                      std::vector<Engine::DataError>& errors);

    std::filesystem::path _root;
    const Engine::TypeRegistry& _registry;
    Engine::AssetDatabase _db;
    std::vector<std::pair<std::string, Checker>> _checkers;
};

/// Reads a file as JSON within the limits; a problem goes to errors.
bool CheckJsonFile(const std::filesystem::path& file, const Engine::DataLimits& limits,
                   std::vector<Engine::DataError>& errors, nlohmann::json* out = nullptr);

}  // namespace Jointblade::Tools
