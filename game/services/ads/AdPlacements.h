// Every advert placement name of the game in one table: callers name their moment with these constants so a
// typo cannot create a placement the dashboards have never heard of.
#pragma once

#include <array>
#include <string_view>

namespace DEV::Scripts::Services {

/// Advert placement names.
struct AdPlacements {
    // Keeps the placement names as compile-time string views, gathers them in All and lets IsKnown
    // test a name against that list. The prefix of each value tells the kind: sixteen start with
    // REWARDED_ and nine with INTER_. A new placement needs its constant, an entry in All and a
    // larger array size; without the entry it compiles but IsKnown rejects it. The views point at
    // literals, so they stay valid for the whole run, but a function taking std::string needs an
    // explicit conversion.
    static constexpr std::string_view ChestsScreenFreeKeys = "REWARDED_ChestsScreen_FreeKeys";
    static constexpr std::string_view ClaimAccumulatedIncome = "REWARDED_ClaimAccumulatedIncome";
    // The value has an underscore after Daily that the constant's name lacks. Names and values do
    // not map by a fixed rule, so search for both when tracing a placement.
    static constexpr std::string_view DailyMultiplyCoins = "REWARDED_Daily_MultiplyCoins";
    static constexpr std::string_view GameplayGetFreeCoins = "REWARDED_Gameplay_GetFreeCoins";
    static constexpr std::string_view LevelCompleteFreeSkin = "REWARDED_LevelComplete_FreeSkin";
    static constexpr std::string_view LevelCompleteFreeWeapon = "REWARDED_LevelComplete_FreeWeapon";
    static constexpr std::string_view LevelCompleteMultiplyBlocks = "REWARDED_LevelComplete_MultiplyBlocks";
    static constexpr std::string_view LevelCompleteMultiplyCoins = "REWARDED_LevelComplete_MultiplyCoins";
    static constexpr std::string_view MetaPremiumMetaBuilding = "REWARDED_Meta_PremiumMetaBuilding";
    // Unlike its neighbours, this value has no separate part for the screen; code that splits
    // names at underscores would get two pieces here, not three.
    static constexpr std::string_view QuestsReward = "REWARDED_QuestsReward";
    static constexpr std::string_view RageMode = "REWARDED_RageMode";
    static constexpr std::string_view Revive = "REWARDED_Revive";
    static constexpr std::string_view ShopRandomSkin = "REWARDED_Shop_RandomSkin";
    static constexpr std::string_view UpgradeCoins = "REWARDED_Upgrade_Coins";
    static constexpr std::string_view UpgradeDamage = "REWARDED_Upgrade_Damage";
    /// Also the arena button's free entry.
    static constexpr std::string_view UpgradeHealth = "REWARDED_Upgrade_Health";
    // The interstitial names start here, and All keeps the same order: rewarded first, then these.
    static constexpr std::string_view InterLevelFailed = "INTER_LevelFailed";
    static constexpr std::string_view InterMedKit = "INTER_MedKit";
    // This value and the next are in capitals throughout. Comparison is case-sensitive, so
    // INTER_Open_Main_Menu would not match.
    static constexpr std::string_view InterOpenMainMenu = "INTER_OPEN_MAIN_MENU";
    static constexpr std::string_view InterOpenSkinShop = "INTER_OPEN_SKIN_SHOP";
    static constexpr std::string_view InterUIFade = "INTER_UI_UIFade";
    static constexpr std::string_view InterOnDeathEnemy = "INTER_OnDeathEnemy";
    static constexpr std::string_view InterOnBoxesDestroyed = "INTER_OnBoxesDestroyed";
    // Showing and hiding the quest popup are two separate placements, so the two moments can be
    // told apart.
    static constexpr std::string_view InterQuestPopupShow = "INTER_Quest_Popup_Show";
    static constexpr std::string_view InterQuestPopupHide = "INTER_Quest_Popup_Hide";

    /// Every distinct placement name, rewarded first.
    static constexpr std::array<std::string_view, 25> All = {ChestsScreenFreeKeys,
                                                             ClaimAccumulatedIncome,
                                                             DailyMultiplyCoins,
                                                             GameplayGetFreeCoins,
                                                             LevelCompleteFreeSkin,
                                                             LevelCompleteFreeWeapon,
                                                             LevelCompleteMultiplyBlocks,
                                                             LevelCompleteMultiplyCoins,
                                                             MetaPremiumMetaBuilding,
                                                             QuestsReward,
                                                             RageMode,
                                                             Revive,
                                                             ShopRandomSkin,
                                                             UpgradeCoins,
                                                             UpgradeDamage,
                                                             UpgradeHealth,
                                                             InterLevelFailed,
                                                             InterMedKit,
                                                             InterOpenMainMenu,
                                                             InterOpenSkinShop,
                                                             InterUIFade,
                                                             InterOnDeathEnemy,
                                                             InterOnBoxesDestroyed,
                                                             InterQuestPopupShow,
                                                             InterQuestPopupHide};

    /// Whether a name is one of the table's.
    static constexpr bool IsKnown(std::string_view name) {
        // A linear scan over at most 25 entries that compares whole names: "REWARDED_Revive"
        // matches, "Revive" without its prefix does not. Being constexpr, the check can also run
        // at compile time in a static_assert.
        for (auto p : All)
            if (p == name) return true;
        // Reached for names that differ in as little as one letter's case or a trailing space,
        // since nothing is trimmed or normalised.
        return false;
    }
};

}  // namespace DEV::Scripts::Services
