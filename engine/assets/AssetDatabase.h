// The asset database: content under the data folder by key ("prefabs/Enemy" is prefabs/Enemy.json), loaded
// once and shared. Loads run synchronously on the calling thread or in the background on one worker thread;
// prefabs and records are read through the type registry, other kinds through loaders modules register.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/DataContext.h"

namespace Engine {

class TypeRegistry;

/// Loads and caches assets by key. One global instance serves the game; tests may make their own.
class AssetDatabase : public AssetResolver {
public:
    /// Reads a file into an asset of one type; errors go to errors with file and location.
    using Loader = std::function<std::shared_ptr<const void>(
        AssetDatabase& db, const std::string& key, const std::string& path, std::vector<DataError>& errors)>;

    /// A database over a data folder, reading types through a registry.
    explicit AssetDatabase(std::string root, const TypeRegistry* registry = nullptr);
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// The game's database (data folder of the build, the global registry).
    static AssetDatabase& Global();

    /// The data folder.
    const std::string& root() const { return _root; }
    /// Points the database at another folder and forgets every cached asset.
    void SetRoot(std::string root);
    /// Limits every file is read under.
    const DataLimits& limits() const { return _limits; }
    void SetLimits(const DataLimits& limits) { _limits = limits; }
    const TypeRegistry& registry() const { return *_registry; }

    /// The file a key names: the key plus ".json" unless it has an extension.
    std::string PathOf(const std::string& key) const;
    /// Adds a reader for a kind of asset that is not a prefab or a registered record (sprites, sounds).
    void RegisterLoader(std::type_index type, Loader loader);

    /// Loads (or finds cached) an asset of type T now; null with a reason in error.
    template <typename T>
    std::shared_ptr<const T> Load(const std::string& key, std::string& error) {
        return std::static_pointer_cast<const T>(LoadUntyped(typeid(T), key, error));
    }
    /// Loads an asset of type T in the background.
    template <typename T>
    AsyncOperation<T> LoadAsync(const std::string& key) {
        return AsyncOperation<T>(StartAsync(typeid(T), key));
    }
    /// Loads without using or filling the cache, collecting every problem (the data validator).
    std::shared_ptr<const void> LoadFresh(std::type_index type, const std::string& key,
                                          std::vector<DataError>& errors);

    /// Type-erased synchronous load.
    std::shared_ptr<const void> LoadUntyped(std::type_index type, const std::string& key, std::string& error);
    /// Starts a type-erased background load.
    std::shared_ptr<AsyncState> StartAsync(std::type_index type, const std::string& key);
    /// Whether the asset is cached.
    bool IsLoaded(const std::string& key) const;
    /// Forgets one cached asset (instances keep their share).
    void Unload(const std::string& key);
    /// Forgets every cached asset.
    void UnloadAll();

    /// Holds background loads back (they queue) until Resume; lets a caller observe a load from its start.
    void Pause();
    void Resume();
    /// Waits until every queued background load has finished (shutdown and tests).
    void WaitIdle();
    /// Runs background loads at once on the calling thread, so they end before their handle is returned:
    /// headless runs on the virtual clock then see every load end in the same frame, whatever the machine.
    void SetSynchronous(bool synchronous);

    // AssetResolver: used while reading data to resolve keys.
    std::shared_ptr<const void> ResolveAsset(std::type_index type, const std::string& key,
                                             std::string& error) override;
    bool AssetExists(const std::string& key) const override;

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> asset;
    };
    std::shared_ptr<const void> LoadUntypedTracked(std::type_index type, const std::string& key,
                                                   std::string& error, AsyncState* progress);
    std::shared_ptr<const void> Read(std::type_index type, const std::string& key,
                                     std::vector<DataError>& errors, AsyncState* progress);
    std::shared_ptr<const void> ReadPrefab(const std::string& key, const std::string& path,
                                           std::vector<DataError>& errors, AsyncState* progress);
    std::shared_ptr<const void> ReadRecord(std::type_index type, const std::string& key,
                                           const std::string& path, std::vector<DataError>& errors);
    void WorkerMain();

    std::string _root;
    const TypeRegistry* _registry;
    DataLimits _limits;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Entry> _cache;
    std::unordered_map<std::type_index, Loader> _loaders;

    std::mutex _jobMutex;
    std::condition_variable _jobCv, _idleCv;
    std::deque<std::function<void()>> _jobs;
    std::thread _worker;
    bool _stop = false;
    bool _paused = false;
    bool _synchronous = false;
    int _busy = 0;
};

/// First line of a list of problems plus how many more there are ("... (and 3 more problems)").
std::string SummariseErrors(const std::vector<DataError>& errors);

}  // namespace Engine
