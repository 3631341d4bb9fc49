// The game's door to analytics: every event the game reports leaves through here, so where events go (our
// analytics sink today) is decided in one place.
#pragma once

#include <string>

namespace DEV::Scripts::Services {

/// Static analytics front of the game.
class Analytic {
public:
    /// Sends an event with no parameters, its name exactly as given.
    static void LogEvent(const std::string& name);
};

}  // namespace DEV::Scripts::Services
