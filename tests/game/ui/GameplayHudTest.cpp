// The gameplay HUD in the real game scene: the combo counter's count and reset, the praise, the vignette's
// flashes and low-health layer, the arena title, and labels that follow a language change.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/GameSaveData.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/SlowMoText.h"
#include "game/ui/gameplay/Vignette.h"
#include "game/ui/screens/PopupRewardScreen.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::ComboText;
using DEV::Scripts::UI::GameplayScreen;
using DEV::Scripts::UI::GameplayScreenOf;
using DEV::Scripts::UI::SlowMoText;
using DEV::Scripts::UI::Vignette;

// Calls the combo, praise and vignette directly instead of through fights, and reads the result
// back from labels, active objects and layer colours. StartPlay comes first in tests that use hud:
// it boots the level, taps into play and stores the screen, which the alpha helpers dereference.
// The combo helpers look up scene paths instead. Time moves only as frames run, so a check
// straight after a call covers what that call did by itself.
class GameplayHudTest : public UIFacadeScene {
protected:
    /// Boots on a base level and enters play with the first touch.
    void StartPlay() {
        Boot("Base");
        Tap(OpenSpot());
        ASSERT_EQ(State(), GameState::Gameplay);
        hud = GameplayScreenOf(facade);
        ASSERT_TRUE(hud);
        ASSERT_TRUE(hud->ComboText() && hud->SlowMoText() && hud->Vignette());
    }
    std::string ComboLabel() const { return Get<Text>("Gameplay/Combo/Content/Label")->text(); }
    bool ComboShown() const { return Shown("Gameplay/Combo/Content"); }
    float FlashAlpha() const { return hud->Vignette()->FlashLayer()->color().a; }
    float LowHealthAlpha() const { return hud->Vignette()->LowHealthLayer()->color().a; }

    GameplayScreen* hud = nullptr;
};

TEST_F(GameplayHudTest, KillsCloserThanTheResetDelayCountUpAndAPauseStartsAgain) {
    StartPlay();
    EXPECT_FALSE(ComboShown()) << "the screen opens with the combo hidden";
    ComboText* combo = hud->ComboText();
    std::vector<std::string> labels;
    // Kills fall at 0, 2 and 4 s, so the reset delay must be longer than 2 s. The label is read
    // before a frame runs: Show itself has to set it.
    for (int kill = 0; kill < 3; ++kill) {
        combo->Show();
        labels.push_back(ComboLabel());
        EXPECT_TRUE(ComboShown());
        RunSeconds(2);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Combo x1", "Combo x2", "Combo x3"}));
    // The last round of the loop has already waited 2 s, which these 4 s add to.
    RunSeconds(4);  // 6 s after the third kill
    EXPECT_FALSE(ComboShown());
    EXPECT_EQ(combo->ComboCount(), 0);
    // Starting at x1 and not x4 proves the count was cleared, not just hidden.
    combo->Show();
    EXPECT_EQ(ComboLabel(), "Combo x1");
    EXPECT_EQ(combo->ComboCount(), 1);
}

TEST_F(GameplayHudTest, TheComboPopsInAgainOnEveryKill) {
    StartPlay();
    Transform* content = At("Gameplay/Combo/Content")->transform();
    hud->ComboText()->Show();
    RunSeconds(1);
    // Full size is confirmed first, so the drop below 0.9 after the second Show can only come from
    // a restarted animation.
    EXPECT_NEAR(content->localScale().x, 1.0f, 1e-3f);
    hud->ComboText()->Show();
    loop.RunFrames(1);
    EXPECT_LT(content->localScale().x, 0.9f) << "the show animation restarted from small";
    RunSeconds(1);
    EXPECT_NEAR(content->localScale().x, 1.0f, 1e-3f);
}

TEST_F(GameplayHudTest, ALanguageChangeTranslatesTheComboAndThePraise) {
    StartPlay();
    hud->ComboText()->Show();
    hud->ComboText()->Show();
    ASSERT_EQ(ComboLabel(), "Combo x2");
    hud->SlowMoText()->Show();
    EXPECT_TRUE(Shown("Gameplay/SlowMo/Content"));
    Text* label = Get<Text>("Gameplay/Combo/Content/Label");
    const int authoredSize = label->fontSize();
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(ComboLabel(), "Kombo x2");
    EXPECT_EQ(label->fontSize(), authoredSize) << "the word fits at the authored size, which is kept";
    EXPECT_FALSE(label->resizeTextForBestFit());
    // The label had to change within SetLanguage; its shadow is given one frame to catch up.
    loop.RunFrames(1);
    EXPECT_EQ(Get<Text>("Gameplay/Combo/Content/Shadow")->text(), "Kombo x2") << "the shadow follows its label";
    const std::string praise = Get<Text>("Gameplay/SlowMo/Content/Label")->text();
    // The test does not know which praise Show picked, so the text must equal one of the terms
    // translated into the new language.
    std::vector<std::string> german;
    for (const std::string& term : SlowMoText::Praises())
        german.push_back(Localization::GetTranslation(term));
    EXPECT_NE(std::find(german.begin(), german.end(), praise), german.end()) << praise;
    // Closing the screen ends the combo; opening it again clears the praise too.
    hud->Close(true);
    // Read before Open, so this reset is the work of Close.
    EXPECT_EQ(hud->ComboText()->ComboCount(), 0);
    hud->Open();
    EXPECT_FALSE(ComboShown());
    EXPECT_FALSE(Shown("Gameplay/SlowMo/Content"));
    EXPECT_EQ(hud->ComboText()->ComboCount(), 0);
}

TEST_F(GameplayHudTest, PraisesAreDrawnFromAllFour) {
    StartPlay();
    std::set<std::string> seen;
    // If the four are drawn evenly, 200 draws miss a given one with a chance of 0.75^200, about
    // 1e-25. Comparing whole sets also rejects a fifth text.
    for (int i = 0; i < 200; ++i) {
        hud->SlowMoText()->Show();
        seen.insert(Get<Text>("Gameplay/SlowMo/Content/Label")->text());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Perfect!", "Sweet!", "Nice!", "Tasty!"}));
}

TEST_F(GameplayHudTest, TenHitsWithinASecondGiveOneDamageFlash) {
    StartPlay();
    Vignette* vignette = hud->Vignette();
    int peaks = 0;
    bool atPeak = false;
    for (int frame = 0; frame < 58; ++frame) {
        if (frame % 6 == 0) vignette->PlayDamageEffect();  // ten hits, 0.1 s apart
        loop.RunFrames(1);
        const bool now = FlashAlpha() > 0.9f;
        // Counts only the step from below to above 0.9, so a flash that stays bright for several
        // frames is one peak.
        if (now && !atPeak) ++peaks;
        atPeak = now;
    }
    EXPECT_EQ(peaks, 1);
    RunSeconds(0.1);
    // About 64 frames have passed since the first hit but only about 10 since the last, at frame
    // 54. A flash that later hits restarted or prolonged would still be visible.
    EXPECT_LT(FlashAlpha(), 0.001f) << "the flash has faded out after 1 s";
    EXPECT_FALSE(vignette->IsDamageEffectPlay());
    // The flash layer is red; a heal during a damage flash recolours it green and runs alongside.
    vignette->PlayDamageEffect();
    RunSeconds(0.2);
    EXPECT_GT(hud->Vignette()->FlashLayer()->color().r, 0.9f);
    vignette->PlayHealEffect();
    EXPECT_TRUE(vignette->IsDamageEffectPlay() && vignette->IsHealEffectPlay());
    EXPECT_GT(hud->Vignette()->FlashLayer()->color().g, 0.9f);
    RunSeconds(1.2);
    EXPECT_FALSE(vignette->IsDamageEffectPlay() || vignette->IsHealEffectPlay());
}

TEST_F(GameplayHudTest, LowHealthDarkensBelowHalfAndFadesOutAtTheLevelEnd) {
    StartPlay();
    Vignette* vignette = hud->Vignette();
    EXPECT_FLOAT_EQ(LowHealthAlpha(), 0.0f) << "the authored colour starts the layer clear";
    struct Case {
        float health;
        float alpha;
    };
    // Below half the alpha is 1 - 2 * health: 0.3 gives 0.4 and 0.45 gives 0.1. Health under 0 is
    // held at alpha 1, where the formula would give 1.4 for -0.2. From 0.5 up the call leaves the
    // layer as it was, so the order of the rows matters: 0.8 expects the 0.4 left by 0.3, and 1.0
    // the 0.1 left by 0.45.
    for (const Case& c : {Case{0.3f, 0.4f}, Case{0.5f, 0.4f}, Case{0.8f, 0.4f}, Case{0.1f, 0.8f},
                          Case{0.0f, 1.0f}, Case{-0.2f, 1.0f}, Case{0.45f, 0.1f}, Case{1.0f, 0.1f}}) {
        vignette->PlayLowHealthEffect(c.health);
        EXPECT_NEAR(LowHealthAlpha(), c.alpha, 1e-5f) << "health " << c.health;
    }
    // Health 0.25 sets alpha 0.5, giving the fade something to remove. It is set again before
    // LevelComplete, or that check would pass on the zero left by LevelFail.
    vignette->PlayLowHealthEffect(0.25f);
    EventManager::Raise(EventName::LevelFail);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(LowHealthAlpha(), 0.0f);
    vignette->PlayLowHealthEffect(0.25f);
    EventManager::Raise(EventName::LevelComplete);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(LowHealthAlpha(), 0.0f);
}

TEST_F(GameplayHudTest, TheArenaTitleShowsTheNextFightOnlyOnArenaLevels) {
    // The saved level counts from zero, so 4 is shown as "Arena 5". The hook must be in place
    // before Boot.
    prepareSave = [](GameSaveManager& s) { s.GameSaveData().ArenaLevel = 4; };
    Boot("Arena");
    ASSERT_TRUE(Shown("Gameplay")) << "an arena level opens the gameplay screen at once";
    EXPECT_TRUE(Shown("Gameplay/ArenaTitle"));
    EXPECT_EQ(Get<Text>("Gameplay/ArenaTitle")->text(), "Arena 5");
    GameplayScreen* screen = GameplayScreenOf(facade);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->PopupRewardScreen(), Get<DEV::Scripts::UI::PopupRewardScreen>("RewardPopup"));
    EXPECT_EQ(screen->RageModeButtonParent(), At("Gameplay/RageButtonSlot")->transform());
}

TEST_F(GameplayHudTest, TheArenaTitleStaysHiddenOnABaseLevel) {
    // The same progress as in the arena test, so the title can only be hidden because of the kind
    // of level.
    prepareSave = [](GameSaveManager& s) { s.GameSaveData().ArenaLevel = 4; };
    StartPlay();
    EXPECT_FALSE(Shown("Gameplay/ArenaTitle"));
}

}  // namespace
}  // namespace screenstest
