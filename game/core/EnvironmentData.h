// An environment as data: the scenery prefab (loaded on demand) and the sky material it brings.
#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/render/Material.h"

namespace DEV::Scripts::Core {

/// The surroundings of a level: scenery and sky.
struct EnvironmentData {
    /// The scenery object, loaded when the environment is needed.
    Engine::AssetKey environmentPrefab;
    /// The sky material; may be empty.
    Engine::AssetRef<Engine::Material> _skyBox;
    /// The record's own name (its asset key's last part), compared with the loaded instance's name.
    std::string name;
};

}  // namespace DEV::Scripts::Core
