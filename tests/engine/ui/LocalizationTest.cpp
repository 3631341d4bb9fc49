// Localisation: the shipped term tables, lookups, language changes reaching listeners and labels, and files
// that are not term tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Localization is reached through static calls and so outlives a case, which is why the fixture
// calls Clear on both sides of each one. The cases fill it from the shipped directory, from terms
// added in memory or from files written to a temporary directory, then switch the language and
// read the result back through GetTranslation or a label's text.
class LocalizationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Localization::Clear();
    }
    void TearDown() override {
        Localization::Clear();
        UiFixture::TearDown();
    }
    static std::filesystem::path TempDir() {
        const char* env = std::getenv("JB_TEST_TMP");
        std::filesystem::path base = env ? env : std::filesystem::temp_directory_path();
        // gtest reports a seed of 0 unless shuffling is on, so a plain run uses locale_test_0.
        auto dir =
            base / ("locale_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir);
        return dir;
    }
};

TEST_F(LocalizationTest, ShippedLanguagesAreCompleteAndTranslate) {
    EXPECT_EQ(Localization::LoadDirectory(std::string(JB_DATA_DIR) + "/locale"), 2);
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(Localization::Terms("en"), Localization::Terms("de"));  // every term exists in both
    for (const char* term : {"LEVEL", "LOADING", "COMBO", "PERFECT!", "SWEET!", "NICE!", "TASTY!", "DAY",
                             "Weapon", "Skin", "NEW FORM:", "NEW WEAPON:", "PER.MIN", "CLAIM", "YOU"}) {
        // An assertion that stops the case, since a refused switch would leave the next check
        // reading the other language.
        ASSERT_TRUE(Localization::SetLanguage("en"));
        EXPECT_FALSE(Localization::GetTranslation(term).empty()) << term;
        ASSERT_TRUE(Localization::SetLanguage("de"));
        EXPECT_FALSE(Localization::GetTranslation(term).empty()) << term;
    }
    EXPECT_EQ(Localization::GetTranslation("LOADING"), "Lädt");
    EXPECT_EQ(Localization::LanguageName("de"), "Deutsch");
    // An unknown term gives an empty string, so the non-empty checks above do prove that a
    // translation exists.
    EXPECT_EQ(Localization::GetTranslation("NO SUCH TERM"), "");
    // A refused language leaves the current one in place, here the "de" set by the last turn of
    // the loop.
    EXPECT_FALSE(Localization::SetLanguage("xx"));
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
}

TEST_F(LocalizationTest, LanguageChangesReachListenersAndLabelsWhileTheirOwnersLive) {
    Localization::AddTerms("en", {{"PLAY", "Play"}});
    Localization::AddTerms("de", {{"PLAY", "Spielen"}});
    Localization::SetLanguage("en");
    GameObject* go = CreateUiObject("Label", root);
    auto* text = go->AddComponent<Text>();
    auto* label = go->AddComponent<LocalizedText>();
    label->SetTerm("PLAY");
    EXPECT_EQ(text->text(), "Play");
    int heard = 0, ownerless = 0;
    GameObject* listener = GameObject::Create("Listener");
    Localization::OnLanguageChanged(listener, [&] { ++heard; });
    // With no owner to end it, this listener stays until it is removed by the id kept here.
    const auto id = Localization::OnLanguageChanged(nullptr, [&] { ++ownerless; });
    Localization::SetLanguage("de");
    EXPECT_EQ(text->text(), "Spielen");
    EXPECT_EQ(heard, 1);
    DestroyImmediate(listener);
    DestroyImmediate(go);
    Localization::RemoveListener(id);
    Localization::SetLanguage("en");  // dead owners and removed listeners are skipped
    // Both counts stand at 1 from the switch to "de"; a call to the destroyed listener's callback
    // would make this 2.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ownerless, 1);
}

TEST_F(LocalizationTest, BadFilesAreLoggedAndSkipped) {
    const auto dir = TempDir();
    // Each stream is a temporary, closed at the end of its statement, so the text is on disk
    // before the directory is loaded.
    std::ofstream(dir / "aa.json") << "{ not json";
    std::ofstream(dir / "bb.json") << R"({"terms": ["list"]})";
    // One usable term beside a number: the file still counts as loaded and only BAD is dropped.
    std::ofstream(dir / "cc.json") << R"({"name": "Cee", "terms": {"OK": "Okay", "BAD": 5}})";
    LogCapture capture;
    EXPECT_EQ(Localization::LoadDirectory(dir.string()), 1);
    EXPECT_GE(capture.Count(LogLevel::Error), 3);
    Localization::SetLanguage("cc");  // the code comes from the file name when the file has none
    EXPECT_EQ(Localization::GetTranslation("OK"), "Okay");
    EXPECT_EQ(Localization::GetTranslation("BAD"), "");
    EXPECT_EQ(Localization::LoadDirectory((dir / "missing").string()), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace uitest
