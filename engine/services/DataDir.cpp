// Data directory selection: an explicit path wins, otherwise SDL's per-user preference path.
#include "engine/services/DataDir.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
std::string& Stored() {
    static std::string path;
    return path;
}
}  // namespace

bool DataDir::SetPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (!std::filesystem::is_directory(path, ec)) return false;
    std::string p = std::filesystem::absolute(path, ec).string();
    if (p.empty()) p = path;
    if (p.back() != '/') p += '/';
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

}  // namespace Engine
