// Opening web pages in the system browser (legal links). Only https addresses leave the game: anything else
// in a link setting is refused, so a bad record cannot launch a local file or another scheme's handler.
#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Opens https links with the platform's browser.
class UrlOpener {
public:
    /// Whether a link is a well-formed https address (scheme, a host, no spaces or control characters).
    static bool IsAllowed(const std::string& url);
    /// Opens an allowed link; false (logged) when refused or when the platform cannot open it.
    static bool Open(const std::string& url);
    /// Replaces the platform call (tests); an empty function restores SDL_OpenURL.
    static void SetHandler(std::function<bool(const std::string&)> handler);
};

}  // namespace Engine
