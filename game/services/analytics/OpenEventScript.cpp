// The launch date is stored as "YYYY-MM-DD HH:MM:SS" local time: one culture-free form to write and parse.
#include "game/services/analytics/OpenEventScript.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"

namespace Korvel::Internal::Scripts {

namespace {
std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof(buf), "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}
// Whole days from a stored date to now; -1 when it does not parse.
long WholeDaysSince(const std::string& text) {
    std::tm t{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec) != 6)
        return -1;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = -1;
    const std::time_t then = std::mktime(&t);
    if (then == static_cast<std::time_t>(-1)) return -1;
    return static_cast<long>(std::difftime(std::time(nullptr), then) / 86400.0);
}
}  // namespace

void OpenEventScript::Start() {
    Engine::Log::Info("[Korvel SDK] App open event tracked");
    if (!transform()->parent()) Engine::SceneManager::DontDestroyOnLoad(gameObject());
    std::string launch = Engine::PlayerPrefs::GetString("LaunchDate");
    if (launch.empty()) {
        launch = NowText();
        Engine::PlayerPrefs::SetString("LaunchDate", launch);
    }
    if (WholeDaysSince(launch) == 1) Engine::Log::Info("[Korvel SDK] Retention event tracked");
}

void OpenEventScript::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<OpenEventScript>("OpenEventScript");
}

}  // namespace Korvel::Internal::Scripts
