// Sound lookup by name. Files are read in name order so a run is the same on every machine.
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// Keeps one process-wide map from sound name to shared clip, filled by LoadFolder and read by Get
// and Names. Clips are shared, so Clear drops the bank's references while a source still holding a
// clip keeps it.
std::map<std::string, std::shared_ptr<AudioClip>>& Bank() {
    static std::map<std::string, std::shared_ptr<AudioClip>> bank;
    return bank;
}
}  // namespace

int SoundBank::LoadFolder(const std::string& folder, std::vector<std::string>* errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With an unreadable folder the error code is set and the loop has no entries, so the check
    // below returns 0.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) {
        Log::Error("Sounds: cannot read the folder {}", folder);
        if (errors) errors->push_back(folder + ": cannot be read");
        return 0;
    }
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files) {
        auto clip = SoundSynth::LoadFile(f.string(), errors);
        if (!clip) continue;
        // Keyed by the clip's own name, not the file's: if two files share a name, the later path
        // replaces the earlier, though both are counted.
        Bank()[clip->name()] = clip;
        ++loaded;
    }
    Log::Info("Sounds: {} synthesised from {}", loaded, folder);
    return loaded;
}

std::shared_ptr<AudioClip> SoundBank::Get(const std::string& name) {
    auto it = Bank().find(name);
    return it == Bank().end() ? nullptr : it->second;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : Bank())
        out.push_back(name);
    return out;
}

void SoundBank::Clear() {
    Bank().clear();
}

}  // namespace Engine
