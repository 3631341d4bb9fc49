// SDK player settings. The short date text is ISO "YYYY-MM-DD": one culture-free form to write and parse.
#include "game/services/sdk/SdkSettings.h"

#include <fmt/format.h>

#include <cstdio>

#include <random>

#include "engine/services/PreferenceStore.h"

namespace Korvel::Internal::Scripts {

using Engine::PlayerPrefs;

// Fills the static player settings from the preference store, or writes first-start values when
// the flags are missing. Load raises isLoad and hands over to LoadPlayerSettings, which calls
// CreateUserId whenever there is no id to reuse. The date text written on a first start is parsed
// again by GetStartGameDate, so the two must agree on its format.
void Settings::Load(const KorvelSettings&) {
    isLoad = true;
    LoadPlayerSettings();
}

void Settings::LoadPlayerSettings() {
    // Both keys are required: with just one stored, the first-start branch runs, turning both
    // flags on and replacing the start date and the id.
    if (PlayerPrefs::HasKey(VIBRO_KEY) && PlayerPrefs::HasKey(SOUND_KEY)) {
        VibrationIsActive = PlayerPrefs::GetInt(VIBRO_KEY) != 0;
        SoundIsActive = PlayerPrefs::GetInt(SOUND_KEY) != 0;
        UserId = PlayerPrefs::GetString(USER_ID);
        if (UserId.empty()) CreateUserId();
        return;
    }
    VibrationIsActive = true;
    SoundIsActive = true;
    IsFirstRun = true;
    PlayerPrefs::SetInt(VIBRO_KEY, 1);
    PlayerPrefs::SetInt(SOUND_KEY, 1);
    // system_clock counts in UTC, so the stored day is the UTC day and can differ from the
    // player's local date.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{today};
    PlayerPrefs::SetString(START_GAME_STAMP,
                           fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(ymd.year()),
                                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())));
    CreateUserId();
}

void Settings::CreateUserId() {
    // A version-4 id from the system's entropy, not the game's seeded source: seeded runs must still give
    // every installation its own id.
    std::random_device entropy;
    uint32_t w[4];
    for (auto& x : w)
        x = entropy();
    // Sets the version digit to 4, and the next line sets the variant bits: 0x12345678 becomes
    // 0x12344678 and prints as 1234-4678.
    w[1] = (w[1] & 0xffff0fffu) | 0x00004000u;
    w[2] = (w[2] & 0x3fffffffu) | 0x80000000u;
    UserId = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", w[0], w[1] >> 16, w[1] & 0xffffu,
                         w[2] >> 16, w[2] & 0xffffu, w[3]);
    PlayerPrefs::SetString(USER_ID, UserId);
}

std::chrono::sys_days Settings::GetStartGameDate() {
    const std::string text = PlayerPrefs::GetString(START_GAME_STAMP);
    int y = 0;
    unsigned m = 0, d = 0;
    const std::chrono::sys_days smallest = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return smallest;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Text such as "2023-02-30" yields three numbers but no real day, so it also ends as the
    // smallest date.
    return ymd.ok() ? std::chrono::sys_days{ymd} : smallest;
}

void Settings::UpdateMaxSettings(const KorvelSettings&) {}

}  // namespace Korvel::Internal::Scripts
