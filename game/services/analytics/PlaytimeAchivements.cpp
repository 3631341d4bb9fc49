// Play time is kept as whole seconds in the preference store; fractions wait in a static accumulator.
#include "game/services/analytics/PlaytimeAchivements.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/services/Analytic.h"

namespace Korvel::Internal::Analytics {

using Engine::PlayerPrefs;

namespace {
float gAccumulator = 0;
std::string Key(int id) {
    return "playTimeAchivements_" + std::to_string(id);
}
}  // namespace

double PlaytimeAchivements::startTime() {
    // strtod, not stod: a damaged value reads as 0 instead of throwing through the frame loop.
    return std::strtod(PlayerPrefs::GetString("startTime", "0").c_str(), nullptr);
}
int PlaytimeAchivements::playTime() {
    return PlayerPrefs::GetInt("playTime", 0);
}
void PlaytimeAchivements::ResetAccumulator() {
    gAccumulator = 0;
}

void PlaytimeAchivements::Awake() {
    if (!PlayerPrefs::HasKey("startTime")) {
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // A double does not fit a 32-bit float slot without losing whole seconds: kept as text.
        PlayerPrefs::SetString("startTime", fmt::format("{0}", now));
    }
    if (!PlayerPrefs::HasKey(Key(0))) {
        for (auto& a : _achivements)
            PlayerPrefs::SetInt(Key(a.NumberOfAchivement), 0);
    } else {
        for (auto& a : _achivements)
            a.Achived = PlayerPrefs::GetInt(Key(a.NumberOfAchivement)) != 0;
    }
    PlayerPrefs::Save();
    if (!transform()->parent()) Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void PlaytimeAchivements::Update() {
    gAccumulator += Engine::Time::deltaTime();
    if (gAccumulator < 1.0f) return;
    const int seconds = playTime() + static_cast<int>(std::trunc(gAccumulator));
    gAccumulator = 0;
    PlayerPrefs::SetInt("playTime", seconds);
    if (seconds % 60 == 0) CheckAchivements(seconds / 60);
}

void PlaytimeAchivements::CheckAchivements(int minutes) {
    for (auto& a : _achivements) {
        if (a.Achived || !(a.Value < static_cast<float>(minutes))) continue;
        DEV::Scripts::Services::Analytic::PlayTime(fmt::format("{0}", a.Value));
        a.Achived = true;
        PlayerPrefs::SetInt(Key(a.NumberOfAchivement), 1);
    }
    // Mid-play, once a minute: the writer thread takes it, so the frame does not wait on the disk.
    Engine::PreferenceStore::Shared().SaveInBackground();
}

void PlaytimeAchivements::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlaytimeAchivements>("PlaytimeAchivements");
}

}  // namespace Korvel::Internal::Analytics
