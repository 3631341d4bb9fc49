// The persistent data directory: saves, preferences, logs and analytics live here.
#pragma once

#include <string>

namespace Engine {

/// Where the game keeps its files. Set once at start-up; tests point it at a temporary folder.
class DataDir {
public:
    /// Uses an explicit folder (created if missing); returns false when it cannot be created.
    static bool SetPath(const std::string& path);
    /// Uses the platform's per-user folder for the game (SDL_GetPrefPath); false if it cannot be had.
    static bool UsePlatformDefault(const std::string& organisation, const std::string& application);
    /// The folder, with a trailing slash; empty until set.
    static const std::string& Path();
    /// A file inside the folder.
    static std::string File(const std::string& name);
    /// Has listener called just before the folder changes to another, so a service writing files in the old
    /// folder finishes there and nothing of it lands after the move; adding one twice keeps one.
    static void AddBeforeChange(void (*listener)());
};

}  // namespace Engine
