// Links go through SDL_OpenURL after the https check.
#include "engine/services/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// The function-local static is built on the first call, so a handler can be set even during static
// initialisation.
std::function<bool(const std::string&)>& Handler() {
    static std::function<bool(const std::string&)> h;
    return h;
}
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    // Unsigned, because a signed char would make UTF-8 bytes negative and refuse them as control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const char first = url[scheme.size()];
    return first != '/' && first != ':' && first != '@';
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open a link that is not https: \"{0}\"", url);
        return false;
    }
    // Reached after the check, so a handler never sees a refused link.
    if (Handler()) return Handler()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(std::function<bool(const std::string&)> handler) {
    Handler() = std::move(handler);
}

}  // namespace Engine
