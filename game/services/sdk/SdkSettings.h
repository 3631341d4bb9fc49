// The SDK's own player settings in the preference store: sound and vibration flags, the first start date and
// an anonymous user id. Separate from the game's music and vibration switches.
#pragma once

#include <chrono>
#include <string>

namespace Korvel::Internal {
struct KorvelSettings;
}

namespace Korvel::Internal::Scripts {

/// SDK player settings (static).
class Settings {
public:
    static inline const std::string VIBRO_KEY = "vibro";
    static inline const std::string SOUND_KEY = "sound";
    static inline const std::string START_GAME_STAMP = "start_game_stamp";
    static inline const std::string USER_ID = "korvel_internal_user_id";

    static inline bool VibrationIsActive = true;
    static inline bool SoundIsActive = true;
    static inline bool IsFirstRun = false;
    static inline std::string UserId;
    static inline bool isLoad = false;

    /// Marks the settings loaded and reads the player settings (the record itself is not read here).
    static void Load(const KorvelSettings& korvelSettings);
    /// Reads the flags and the id, or writes the first-start values.
    static void LoadPlayerSettings();
    /// A new random lower-case hyphenated 128-bit id, kept and stored.
    static void CreateUserId();
    /// The first start's date; the smallest date when missing or unreadable.
    static std::chrono::sys_days GetStartGameDate();
    /// Kept for the record's other consumers; does nothing.
    static void UpdateMaxSettings(const KorvelSettings& korvelSettings);
};

}  // namespace Korvel::Internal::Scripts
