// Data directory selection: an explicit path wins, otherwise SDL's per-user preference path. Listeners hear
// of a move before it happens, while the old folder is still the current one.
#include "engine/services/DataDir.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Engine {

namespace {
std::string& Stored() {
    static std::string path;
    return path;
}

std::vector<void (*)()>& BeforeChange() {
    static std::vector<void (*)()> listeners;
    return listeners;
}
}  // namespace

bool DataDir::SetPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (!std::filesystem::is_directory(path, ec)) return false;
    std::string p = std::filesystem::absolute(path, ec).string();
    if (p.empty()) p = path;
    if (p.back() != '/') p += '/';
    if (p != Stored())
        for (void (*listener)() : BeforeChange())
            listener();
    Stored() = p;
    return true;
}

bool DataDir::UsePlatformDefault(const std::string& organisation, const std::string& application) {
    char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!pref) return false;
    const bool ok = SetPath(pref);
    SDL_free(pref);
    return ok;
}

const std::string& DataDir::Path() {
    return Stored();
}

std::string DataDir::File(const std::string& name) {
    return Stored() + name;
}

void DataDir::AddBeforeChange(void (*listener)()) {
    auto& listeners = BeforeChange();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

}  // namespace Engine
