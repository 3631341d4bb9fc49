// The game's door to analytics: every event the game reports leaves through here, so where events go (our
// analytics sink today) is decided in one place.
#pragma once

#include <string>

namespace DEV::Scripts::Services {

/// Static analytics front of the game: event names are built here and nowhere else.
class Analytic {
public:
    static inline const std::string Start = "Start";
    static inline const std::string Complete = "Complete";
    static inline const std::string Failed = "Failed";
    static inline const std::string Arena = "Arena";
    static inline const std::string Play = "PlayTime";

    /// Sends an event with no parameters, its name exactly as given.
    static void LogEvent(const std::string& name);
    /// "Start_<level>_level": the gameplay screen opened.
    static void StartLevel(int level);
    /// "Complete_<level>_level": a base level won.
    static void CompleteLevel(int level);
    /// "Failed_<level>_level": a base or bonus level lost.
    static void FailedLevel(int level);
    /// "Arena_<level>_Start": an arena level was requested.
    static void ArenaStart(int level);
    /// "Arena_<level>_Complete": an arena fight won.
    static void ArenaComplete(int level);
    /// "Arena_<level>_Failed": an arena fight lost.
    static void ArenaFailed(int level);
    /// "PlayTime_<time>": a play-time milestone of that many minutes.
    static void PlayTime(const std::string& time);
    /// "First_Loaded_Time" with "Loaded_time" in seconds: the first scene load of a new player.
    static void LoadingTime(float time);
};

}  // namespace DEV::Scripts::Services
