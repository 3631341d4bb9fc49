// Every sound of the game by name, synthesised once at start-up from the files of a folder (data/sounds).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// The loaded sounds.
class SoundBank {
public:
    /// Synthesises every .json file of a folder; returns how many loaded. Bad files are logged and skipped.
    static int LoadFolder(const std::string& folder, std::vector<std::string>* errors = nullptr);
    /// A sound by its name (the "name" in its file), or null.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    /// Names of the loaded sounds, sorted.
    static std::vector<std::string> Names();
    /// Forgets every sound.
    static void Clear();
};

}  // namespace Engine
