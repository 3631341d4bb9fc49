// Typed references to assets by key: AssetRef holds an asset loaded together with the data that names it
// (materials, meshes, sprites, sounds, prefabs, data records); AssetKey names one the game loads later
// itself.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// An asset of type T named by key and loaded with the object that refers to it. Shared, never copied.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string key, std::shared_ptr<const T> asset)
        : _key(std::move(key)), _asset(std::move(asset)) {}

    /// The key the data named ("materials/Blood"); empty when unset.
    const std::string& key() const { return _key; }
    /// The loaded asset, or null.
    const T* Get() const { return _asset.get(); }
    const T* operator->() const { return _asset.get(); }
    const T& operator*() const { return *_asset; }
    /// Shared ownership of the asset.
    const std::shared_ptr<const T>& shared() const { return _asset; }
    explicit operator bool() const { return static_cast<bool>(_asset); }

private:
    std::string _key;
    std::shared_ptr<const T> _asset;
};

/// A reference to an asset that is loaded on demand (levels, scenes, environments): just its key.
struct AssetKey {
    std::string key;  ///< Asset key ("levels/Level_01"); empty when unset.
    bool empty() const { return key.empty(); }
    bool operator==(const AssetKey&) const = default;
};

}  // namespace Engine
