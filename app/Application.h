// The application: command line, data dir and logs, the world and its frame loop, windowed or headless.
#pragma once

#include <string>

namespace Jointblade {

/// What the command line asked for.
struct LaunchOptions {
    bool headless = false;     ///< No window, null GPU, silent audio, virtual clock.
    std::string dataDir;       ///< Overrides the per-user data dir.
    int frames = -1;           ///< Frames to run before exiting; -1 runs until quit.
    long long seed = -1;       ///< Random seed; -1 seeds from the clock.
    bool autoplay = false;     ///< A bot plays the game.
    std::string screenshot;    ///< PNG written after the last frame.
    std::string ads = "test";  ///< Advert mediation mode: test, instant, none, fail.
    std::string lang;          ///< Interface language code.
    int windowWidth = 540;     ///< Window size in screen points.
    int windowHeight = 960;
    int fpsCap = 0;  ///< Frame-rate cap; 0 leaves it to vsync.
};

/// Parses the command line; returns 0 to go on, or the exit code (2 for a bad flag, 0 for --help).
int ParseLaunchOptions(int argc, char** argv, LaunchOptions& out);
/// Runs the game; returns the process exit code.
int RunApplication(int argc, char** argv);

}  // namespace Jointblade
