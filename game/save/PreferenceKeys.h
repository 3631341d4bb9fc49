// Every key the game keeps in the preference store, in one list so no two systems collide on a key. Each
// owner still decides how its values change; the comment names the owner and the default it reads.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace DEV::Scripts::Save::PreferenceKeys {

// Settings panel (ints 0/1, created as 1).
inline constexpr const char* IsMusicEnabled = "isMusicEnabled";          ///< Music and all sound effects on.
inline constexpr const char* IsVibrationEnabled = "isVibrationEnabled";  ///< Haptics on.

// Stat upgrades (levels: ints created as 1; boosts: floats created as 1; prices: floats created as the start
// price).
inline constexpr const char* HealthUpgradeLevel = "HealthUpgradeLevel";  ///< Health upgrade level.
inline constexpr const char* DamageUpgradeLevel = "DamageUpgradeLevel";  ///< Damage upgrade level.
inline constexpr const char* CoinUpgradeLevel = "CoinUpgradeLevel";      ///< Coin income upgrade level.
inline constexpr const char* HealthBoost = "HealthBoost";                ///< Player health multiplier.
inline constexpr const char* DamageBoost = "DamageBoost";                ///< Player damage multiplier.
inline constexpr const char* CoinBoost = "CoinBoost";                    ///< Kill bounty multiplier.
inline constexpr const char* HealthUpgradePrice = "HealthUpgradePrice";  ///< Next health upgrade price.
inline constexpr const char* DamageUpgradePrice = "DamageUpgradePrice";  ///< Next damage upgrade price.
inline constexpr const char* CoinUpgradePrice = "CoinUpgradePrice";      ///< Next coin upgrade price.

// Shop and skin progression.
inline constexpr const char* UnlockRandomSkinPrice =
    "UnlockRandomSkinPrice";  ///< Float; 900 when 0 or missing.
inline constexpr const char* CurrentSkinProgressItem =
    "CurrentSkinProgressItem";                                             ///< Int, index on the track.
inline constexpr const char* CurrentPercentValue = "currentPercentValue";  ///< Int, percent toward it.
inline constexpr const char* IsAllSkinsPassed = "IsAllSkinsPassed";        ///< Int 0/1.

// Daily rewards.
inline constexpr const char* CurrentStreak = "currentStreak";  ///< Int, consecutive days claimed.
inline constexpr const char* LastClaimedTime =
    "lastClaimedTime";  ///< Text "MM/dd/yyyy hh:mm:ss tt"; missing: none.

// Quest counters (ints, 0); a quest element's own target is stored under its object name.
inline constexpr const char* DeathEnemy = "DeathEnemy";            ///< Enemies killed.
inline constexpr const char* BlocksCollected = "BlocksCollected";  ///< Blocks collected.
inline constexpr const char* BoxesDestroyed = "BoxesDestroyed";    ///< Boxes destroyed.
inline constexpr const char* RageModeUsed = "RageModeUsed";        ///< Rage mode uses.
inline constexpr const char* CoinsCollected = "CoinsCollected";    ///< Coins collected.
inline constexpr const char* AdsViewed = "AdsViewed";              ///< Adverts viewed.
inline constexpr const char* CompletedLevels = "CompletedLevels";  ///< Levels completed.
inline constexpr const char* Headshots = "Headshots";              ///< Head hits.
inline constexpr const char* HitsCount = "HitsCount";              ///< Hits.

// Chest mini-game.
inline constexpr const char* HasFirstBestPrizeAwarded = "_hasFirstBestPrizeAwarded";  ///< Int 0/1.

// Meta buildings and income.
inline constexpr const char* AccumulatedIncome =
    "AccumulatedIncome";                                           ///< Float, coins waiting to be collected.
inline constexpr const char* IncomePerMinute = "IncomePerMinute";  ///< Float, current coins per minute.
/// Int 0/1: the base form of a building was bought ({object name}_IsBaseBuildingBuying_{id}).
inline std::string IsBaseBuildingBuying(std::string_view objectName, int id) {
    return fmt::format("{0}_IsBaseBuildingBuying_{1}", objectName, id);
}
/// Int 0/1: the premium form of a building was bought ({object name}_IsPremiumBuildingBuying_{id}).
inline std::string IsPremiumBuildingBuying(std::string_view objectName, int id) {
    return fmt::format("{0}_IsPremiumBuildingBuying_{1}", objectName, id);
}

// Main menu, rage button, arena result, review.
inline constexpr const char* IsMetaTutorShowed = "_IsMetaTutorShowed";          ///< Int 0/1.
inline constexpr const char* IsSkinShopTutorShowed = "_IsSkinShopTutorShowed";  ///< Int 0/1.
inline constexpr const char* ArenaButtonTimeSec = "ArenaButtonTimeSec";  ///< Int, read with 0, written >= 0.
inline constexpr const char* IsRageModeUsed = "IsRageModeUsed";          ///< Int 0/1.
inline constexpr const char* LeaderBoardPos = "LeaderBoardPos";          ///< Int, read with default 1000.
inline constexpr const char* IsEnableToShow = "isEnableToShow";          ///< Int 0/1, the review may show.

// Adverts, analytics and the in-house SDK.
inline constexpr const char* UserConsent = "userConsent";          ///< Existence only: consent recorded.
inline constexpr const char* LaunchDate = "LaunchDate";            ///< Text, first launch date and time.
inline constexpr const char* Sound = "sound";                      ///< Int 0/1, created as 1.
inline constexpr const char* Vibro = "vibro";                      ///< Int 0/1, created as 1.
inline constexpr const char* StartGameStamp = "start_game_stamp";  ///< Text, short date of the first run.
inline constexpr const char* KorvelInternalUserId = "korvel_internal_user_id";  ///< Text, anonymous user id.
inline constexpr const char* StartTime = "startTime";  ///< Text holding {"value":seconds}, first start.
inline constexpr const char* PlayTime = "playTime";    ///< Text holding {"value":seconds}, seconds played.
/// Int 0/1: a play-time milestone was reported ("playTimeAchivements_" + milestone id).
inline std::string PlayTimeAchivement(int milestoneId) {
    return "playTimeAchivements_" + std::to_string(milestoneId);
}
inline constexpr const char* UserImpressions = "userImpressions";  ///< Int, advert impressions counted.
inline constexpr const char* UserAdRevenue = "userAdRevenue";      ///< Float, advert revenue total.
inline constexpr const char* UserEcpm = "userEcpm";                ///< Float, advert eCPM.
/// Int 0/1: an advert revenue milestone was reached ("impressionAchivement_" + milestone number).
inline std::string ImpressionAchivement(int milestone) {
    return "impressionAchivement_" + std::to_string(milestone);
}

}  // namespace DEV::Scripts::Save::PreferenceKeys
