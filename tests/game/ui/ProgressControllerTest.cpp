// The main menu's progress row and level header from the game canvas's data: which block of levels the five
// cells show, which cell pulses, the kinds' heights and icons, the next zone's picture, and the caption
// following level loads and language changes.
#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/ProgressController.h"
#include "game/ui/screens/ProgressIndicator.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::ProgressController;
using DEV::Scripts::UI::ProgressIndicator;
using DEV::Scripts::UI::ProgressLevelType;

const std::string kIcons = "prefabs/ui/icons/";

class ProgressControllerTest : public UIFacadeScene {
protected:
    ProgressController* Row() const { return Get<ProgressController>("MainMenu/Progress"); }
    ProgressIndicator* Cell(int i) const { return Row()->ProgressIndicators()[static_cast<size_t>(i)]; }
    /// The level about to be played becomes o, as after a level load.
    void ShowLevel(int o) {
        save->GameSaveData().OverallLevel = o;
        EventManager::Raise(EventName::LevelLoadingCompleted);
    }
    /// A cell's height, and its icon's sprite key ("" when the icon is hidden).
    std::pair<float, std::string> Look(int i) const {
        const Image* icon = Cell(i)->Icon();
        return {Cell(i)->Indicator()->rect().height,
                icon->gameObject()->activeSelf() ? icon->spriteKey() : std::string()};
    }
};

TEST_F(ProgressControllerTest, FiveCellsAtLevelEightShowLevelsSixToTenWithTheThirdPulsing) {
    Boot("Base");
    ASSERT_EQ(Row()->ProgressIndicators().size(), 5u);
    ShowLevel(7);
    // The authored pattern gives levels 5..9 the kinds Bomber, Default, Swordman, Default, boss.
    EXPECT_EQ(Look(0), std::make_pair(60.0f, kIcons + "bomber"));
    EXPECT_EQ(Look(1), std::make_pair(80.0f, std::string()));
    EXPECT_EQ(Look(2), std::make_pair(60.0f, kIcons + "swordman"));
    EXPECT_EQ(Look(3), std::make_pair(80.0f, std::string()));
    EXPECT_EQ(Look(4), std::make_pair(60.0f, kIcons + "boss"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Cell(i)->IsAnimationPlaying(), i == 2) << "cell " << i;
    EXPECT_EQ(Row()->NextZoneImage()->spriteKey(), kIcons + "zone_1");
    RunSeconds(0.2);
    EXPECT_GT(Cell(2)->Indicator()->localScale().x, 1.05f);
}

TEST_F(ProgressControllerTest, EveryLoadMovesThePulseAndTheZoneByBlocks) {
    Boot("Base");
    struct Case {
        int level, pulsing;
        const char* zone;
    };
    for (const Case& c : {Case{0, 0, "zone_0"}, Case{4, 4, "zone_0"}, Case{5, 0, "zone_1"},
                          Case{12, 2, "zone_2"}, Case{19, 4, "zone_3"}, Case{23, 3, "zone_0"}}) {
        ShowLevel(c.level);
        RunSeconds(0.1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Cell(i)->IsAnimationPlaying(), i == c.pulsing) << "level " << c.level << " cell " << i;
        // A cell that stopped pulsing is back at its start scale at once.
        for (int i = 0; i < 5; ++i) {
            if (i == c.pulsing) continue;
            EXPECT_FLOAT_EQ(Cell(i)->Indicator()->localScale().x, 1.0f) << c.level;
        }
        EXPECT_EQ(Row()->NextZoneImage()->spriteKey(), kIcons + c.zone) << "level " << c.level;
    }
    // Levels 10..19 repeat the pattern of 0..9: level 11 is a chest level like level 1.
    ShowLevel(11);
    EXPECT_EQ(Look(1), std::make_pair(60.0f, kIcons + "chest"));
}

TEST_F(ProgressControllerTest, IndicesWrapAndAnUnknownKindIsRefused) {
    Boot("Base");
    EXPECT_EQ(Row()->GetLevelType(3), 3);
    EXPECT_EQ(Row()->GetLevelType(10), 0);
    EXPECT_EQ(Row()->GetLevelType(27), 7);
    // Before the first whole zone the index would be -1: it wraps to the last zone instead of failing.
    ASSERT_TRUE(Row()->GetZoneImage(3));
    EXPECT_EQ(*Row()->GetZoneImage(3), kIcons + "zone_3");
    EXPECT_EQ(*Row()->GetZoneImage(45), kIcons + "zone_0");
    try {
        Cell(0)->SetState(static_cast<ProgressLevelType>(6));
        FAIL() << "an unknown kind was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "levelType");
    }
}

TEST_F(ProgressControllerTest, LevelHeaderFollowsLoadsAndTheLanguage) {
    Boot("Base");
    Text* caption = Get<Text>("MainMenu/Header/Caption");
    EXPECT_EQ(caption->text(), "Level 1");
    ShowLevel(7);
    EXPECT_EQ(caption->text(), "Level 8");
    Localization::AddTerms("de", {{"LEVEL", "Stufe"}});
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(caption->text(), "Stufe 8");
    EXPECT_EQ(Get<Text>("MainMenu/Header/Shadow")->text(), "Stufe 8");
    // The gameplay screen's caption is written when that screen first opens.
    Tap(OpenSpot());
    EXPECT_EQ(Get<Text>("Gameplay/Header")->text(), "Stufe 8");
}

}  // namespace
}  // namespace screenstest
