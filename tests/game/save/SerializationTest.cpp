// The save files: the exact one-line text of the records, what loads from missing, empty, old and damaged
// files, and the backup that rescues progress when the main file is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "game/save/SaveJson.h"
#include "game/save/SerializationManager.h"
#include "tests/engine/services/TestDataDir.h"

using namespace DEV::Scripts::Save;
using Engine::LogCapture;
using JbTest::ReadText;
using JbTest::WriteText;

namespace {

// A new game after its first change: three weapons, two body forms, two buildings, no currency touched.
const std::string kNewGameText =
    R"({"TutorialLevel":0,"StartingLevel":0,"OverallLevel":0,"ArenaLevel":0,"Currencies":[],"KeysForChests":0,)"
    R"("WeaponDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0},{"SkinID":2,"SkinState":0}],)"
    R"("SkinDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0}],"CurrentWeaponID":0,)"
    R"("CurrentSkinID":0,"MetaDataSaves":[{"MetaBuildingId":0,"MetaBuildingState":0},)"
    R"({"MetaBuildingId":1,"MetaBuildingState":0}]})";

// This is also what a settings record built with no arguments must write: sound and music start
// on, vibration starts off. The comparison is on the whole text, so member order and the absence
// of spaces count.
const std::string kDefaultSettingsText =
    R"({"SoundEnabled":true,"MusicEnabled":true,"VibrationsEnabled":false})";

// Builds the record whose text is kNewGameText. The two must be changed together, since the first
// test compares them in both directions. Members not set here stay at their defaults, which the
// text shows as 0 and an empty currency list.
GameSaveData NewGame() {
    GameSaveData d;
    // States are stored as numbers: Use appears in the expected text as 2 and Lock as 0.
    d.WeaponDataSaves = {{0, SkinState::Use}, {1, SkinState::Lock}, {2, SkinState::Lock}};
    d.SkinDataSaves = {{0, SkinState::Use}, {1, SkinState::Lock}};
    d.MetaDataSaves = {{0, MetaBuildingState::NotBuilt}, {1, MetaBuildingState::NotBuilt}};
    return d;
}

// Moves the levels, balances, keys, weapons and buildings off their new-game values, so one of
// them lost between saving and loading makes the records unequal. It must also stay different from
// NewGame, because the damage test tells the main file from its backup by comparing these two.
GameSaveData Played() {
    GameSaveData d = NewGame();
    d.TutorialLevel = 3;
    d.StartingLevel = 2;
    d.OverallLevel = 5;
    d.ArenaLevel = 1;
    // One fraction and one negative whole number, so the file round trip covers both.
    d.Currencies = {{CurrencyType::Soft, 1234.5}, {CurrencyType::Hard, -3}};
    d.KeysForChests = 2;
    // Weapon 0 gives up Use before weapon 2 takes it. That leaves one weapon in use, the one
    // CurrentWeaponID names.
    d.WeaponDataSaves[0].SetState(SkinState::Unlock);
    d.WeaponDataSaves[2].SetState(SkinState::Use);
    d.CurrentWeaponID = 2;
    d.MetaDataSaves[0].SetMetaBuildingState(MetaBuildingState::PremiumBuilding);
    return d;
}

class SerializationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }
    // Must stay above the two paths: members are initialised in the order they are declared, and
    // the paths are expected to lie inside this directory.
    JbTest::TestDataDir dir;
    std::string savePath = SerializationManager::gameSaveDataPath();
    std::string settingsPath = SerializationManager::settingsSaveDataPath();
};

// Compares with fixed text first, because a renamed or reordered member would still survive a
// plain write-and-read cycle while making existing files unreadable or incomplete. The same
// records then go through real files.
TEST_F(SerializationTest, RecordsWriteTheirExactTextAndReadBackToTheSameText) {
    EXPECT_EQ(SaveJson::ToJson(NewGame()), kNewGameText);
    EXPECT_EQ(SaveJson::ToJson(SettingsSaveData{}), kDefaultSettingsText);

    GameSaveData parsed;
    ASSERT_TRUE(SaveJson::FromJson(kNewGameText, parsed));
    EXPECT_EQ(parsed, NewGame());
    EXPECT_EQ(SaveJson::ToJson(parsed), kNewGameText);

    // Through the files as well: the file holds exactly that one line.
    ASSERT_TRUE(SerializationManager::SaveGameData(NewGame()));
    ASSERT_TRUE(SerializationManager::SaveSettingsData(SettingsSaveData{}));
    EXPECT_EQ(savePath, dir.Path() + "/SaveData.json");
    EXPECT_EQ(settingsPath, dir.Path() + "/Settings.json");
    EXPECT_EQ(ReadText(savePath), kNewGameText);
    EXPECT_EQ(ReadText(settingsPath), kDefaultSettingsText);
    // The raw reader hands back the stored text as it is, without parsing or formatting it.
    EXPECT_EQ(SerializationManager::GetByteStringFromSaveFile(savePath), kNewGameText);

    const GameSaveData played = Played();
    ASSERT_TRUE(SerializationManager::SaveGameData(played));
    // This is the second save to the same path, so the result also shows that the new-game record
    // was replaced as a whole.
    EXPECT_EQ(SerializationManager::LoadGameData(), played);
    const std::string text = ReadText(savePath);
    ASSERT_TRUE(SerializationManager::SaveGameData(SerializationManager::LoadGameData()));
    EXPECT_EQ(ReadText(savePath), text) << "loading and saving an unchanged record gives the same text";
}

TEST_F(SerializationTest, BalancesAreWrittenAsNumbersAndReadBackExactly) {
    // These are values that a detour through float or a fixed number of digits would change.
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; 5e-324 is the smallest
    // positive double and the last entry the largest finite one.
    const double amounts[] = {0.0,           150.0,      0.1,    -37.5, 1e15,
                              123456789.123, 16777217.0, 5e-324, -0.0,  1.7976931348623157e308};
    for (double amount : amounts) {
        GameSaveData d;
        d.Currencies = {{CurrencyType::Hard, amount}};
        const std::string text = SaveJson::ToJson(d);
        // The searched text stops before the number, since the digits differ from round to round.
        // Hard is written as 1.
        EXPECT_NE(text.find(R"("Currencies":[{"CurrencyType":1,"Amount":)"), std::string::npos) << text;
        GameSaveData back;
        ASSERT_TRUE(SaveJson::FromJson(text, back)) << text;
        ASSERT_EQ(back.Currencies.size(), 1u);
        // -0.0 == 0.0 is true, so the equality check on the next line cannot notice a lost minus
        // sign.
        EXPECT_EQ(std::signbit(back.Currencies[0].Amount), std::signbit(amount));
        EXPECT_EQ(back.Currencies[0].Amount, amount) << text;
    }
    GameSaveData coins;
    coins.Currencies = {{CurrencyType::Soft, 150}};
    // A whole balance keeps its decimal part in the file: 150 is written as 150.0.
    EXPECT_NE(SaveJson::ToJson(coins).find(R"({"CurrencyType":0,"Amount":150.0})"), std::string::npos);

    // JSON has no text for these; writing null would make the whole file unreadable next time.
    GameSaveData broken;
    broken.Currencies = {{CurrencyType::Soft, std::numeric_limits<double>::quiet_NaN()},
                         {CurrencyType::Hard, std::numeric_limits<double>::infinity()}};
    GameSaveData back;
    // Both amounts are lost and come back as 0, but the text stays readable, so the rest of the
    // record would survive.
    ASSERT_TRUE(SaveJson::FromJson(SaveJson::ToJson(broken), back));
    EXPECT_EQ(back.Currencies[0].Amount, 0.0);
    EXPECT_EQ(back.Currencies[1].Amount, 0.0);
}

// A first start has no files, so their absence counts as normal and gives defaults with a silent
// log. A file of zero bytes is treated alike. A file holding just a blank and a line break is not:
// that is the Whitespace case of DamagedSaveFile, which is reported.
TEST_F(SerializationTest, MissingOrEmptyFilesGiveDefaultsWithoutALogLine) {
    // Capturing starts before the first load, so the check at the end covers the missing and the
    // empty files together.
    LogCapture log;
    EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
    EXPECT_EQ(SerializationManager::LoadSettingsData(), SettingsSaveData{});
    EXPECT_EQ(SerializationManager::GetByteStringFromSaveFile(savePath), "");
    // No save has run in this test, so there is no backup from which values could come.
    WriteText(savePath, "");
    WriteText(settingsPath, "");
    EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
    const SettingsSaveData settings = SerializationManager::LoadSettingsData();
    EXPECT_TRUE(settings.SoundEnabled);
    EXPECT_TRUE(settings.MusicEnabled);
    EXPECT_FALSE(settings.VibrationsEnabled);
    EXPECT_TRUE(log.Lines().empty());
}

// Absent and unknown members are accepted silently; members of the wrong type are damage and
// belong to DamagedSaveFile. A change that makes the reader stricter about the first group would
// cost players their old saves.
TEST_F(SerializationTest, FilesFromOlderAndNewerVersionsLoad) {
    // Written before the arena, the buildings and the keys existed, and by a version with extra members.
    WriteText(
        savePath,
        R"({"TutorialLevel":3,"StartingLevel":1,"OverallLevel":4,"Currencies":[{"CurrencyType":0,"Amount":75.25},)"
        R"({"Amount":9}],"WeaponDataSaves":[{"SkinID":0},{"SkinID":1,"SkinState":2,"Glow":true}],)"
        R"("CurrentWeaponID":1,"Season":{"Pass":[1,2,3]},"Nickname":"x"})");
    LogCapture log;
    // Season and Nickname are not part of the record. They are skipped, including the list nested
    // inside Season.
    const GameSaveData d = SerializationManager::LoadGameData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(d.TutorialLevel, 3);
    EXPECT_EQ(d.StartingLevel, 1);
    EXPECT_EQ(d.OverallLevel, 4);
    EXPECT_EQ(d.ArenaLevel, 0);
    EXPECT_EQ(d.KeysForChests, 0);
    ASSERT_EQ(d.Currencies.size(), 2u);
    EXPECT_EQ(d.Currencies[0], CurrencyData(CurrencyType::Soft, 75.25));
    EXPECT_EQ(d.Currencies[1], CurrencyData(CurrencyType::Soft, 9))
        << "a missing member inside a list entry too";
    ASSERT_EQ(d.WeaponDataSaves.size(), 2u);
    // The first entry has no SkinState and falls back to Lock. The second has the unknown member
    // Glow, which is ignored just as at the top level.
    EXPECT_EQ(d.WeaponDataSaves[0], SkinDataSave(0, SkinState::Lock));
    EXPECT_EQ(d.WeaponDataSaves[1], SkinDataSave(1, SkinState::Use));
    EXPECT_TRUE(d.SkinDataSaves.empty());
    EXPECT_TRUE(d.MetaDataSaves.empty());
    EXPECT_EQ(d.CurrentWeaponID, 1);

    WriteText(settingsPath, R"({"MusicEnabled":false,"Language":"de"})");
    // The settings reader follows the same rule: Language is skipped, and the two absent switches
    // take their defaults, sound on and vibration off.
    const SettingsSaveData s = SerializationManager::LoadSettingsData();
    EXPECT_TRUE(s.SoundEnabled);
    EXPECT_FALSE(s.MusicEnabled);
    EXPECT_FALSE(s.VibrationsEnabled);
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters and digits. The text is a C string and therefore ends at its first zero byte.
struct BadText {
    const char* name;
    const char* text;
};

// Adds the parameter through WithParamInterface instead of TestWithParam, because
// SerializationTest already derives from ::testing::Test and a second copy of that base would be
// ambiguous.
class DamagedSaveFile : public SerializationTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(DamagedSaveFile, IsReportedTheBackupLoadsAndTheFileStaysUntilTheNextSave) {
    const GameSaveData older = NewGame();
    const GameSaveData newer = Played();
    ASSERT_TRUE(SerializationManager::SaveGameData(older));
    // Two saves are needed to get a backup: this one moves the first record aside, leaving newer
    // in the main file and older in the backup.
    ASSERT_TRUE(SerializationManager::SaveGameData(newer));
    WriteText(savePath, GetParam().text);

    {
        LogCapture log;
        // The result is older, not newer: the damaged text replaced the sole copy of the newest
        // record, so the rescue goes back by one save.
        EXPECT_EQ(SerializationManager::LoadGameData(), older);
        EXPECT_TRUE(log.Has("The save file in " + savePath + " was invalid!"));
        EXPECT_TRUE(log.Contains("backup")) << "the log says the backup was used";
        // Loading leaves the damaged file untouched, and does not write the rescued record over
        // it.
        EXPECT_EQ(ReadText(savePath), GetParam().text);
    }

    // The next save replaces the damaged file but keeps the good backup.
    GameSaveData next = older;
    // 9 differs from the 0 in older and the 5 in newer, so the next load cannot be mistaken for
    // either of them.
    next.OverallLevel = 9;
    ASSERT_TRUE(SerializationManager::SaveGameData(next));
    EXPECT_EQ(SerializationManager::LoadGameData(), next);
    GameSaveData backup;
    ASSERT_TRUE(SaveJson::FromJson(ReadText(Engine::AtomicFile::BackupPath(savePath)), backup));
    // A save that moved the main file aside without checking its content would have put the
    // damaged text here and destroyed the last good record.
    EXPECT_EQ(backup, older);

    // Damaged with no usable backup: the defaults.
    WriteText(savePath, GetParam().text);
    WriteText(Engine::AtomicFile::BackupPath(savePath), GetParam().text);
    // A fresh capture, so the line logged in the first part cannot satisfy the check below.
    LogCapture log;
    EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
    EXPECT_TRUE(log.Has("The save file in " + savePath + " was invalid!"));
}

// The texts fall into three groups: not a single JSON document, JSON whose top level is not an
// object, and an object with a member of the wrong type or range. 4294967296 is 2^32, which would
// become 0 if cut to 32 bits, and 1e999 exceeds the range of a double. In DeepNesting the member x
// is unknown and would otherwise be skipped, so the depth itself causes the rejection.
// TrailingGarbage starts with a complete valid object, so the reader must also check that nothing
// follows.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSaveFile,
    ::testing::Values(
        BadText{"CutShort", R"({"TutorialLevel":0,"StartingLevel":0,"OverallLe)"},
        BadText{"NotJson", "hello"}, BadText{"Whitespace", " \n"}, BadText{"List", "[]"},
        BadText{"Number", "5"}, BadText{"Null", "null"}, BadText{"LevelAsText", R"({"OverallLevel":"5"})"},
        BadText{"LevelFraction", R"({"OverallLevel":2.5})"},
        BadText{"LevelBeyond32Bits", R"({"OverallLevel":4294967296})"},
        BadText{"AmountAsText", R"({"Currencies":[{"CurrencyType":0,"Amount":"lots"}]})"},
        BadText{"AmountOverflows", R"({"Currencies":[{"CurrencyType":0,"Amount":1e999}]})"},
        BadText{"ListAsObject", R"({"WeaponDataSaves":{"SkinID":0}})"},
        BadText{"EntryNotObject", R"({"MetaDataSaves":[0,1]})"},
        BadText{"StateAsBool", R"({"SkinDataSaves":[{"SkinID":0,"SkinState":true}]})"},
        BadText{"NullMember", R"({"KeysForChests":null})"},
        BadText{"DeepNesting",
                R"({"x":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"},
        BadText{"TrailingGarbage", R"({"OverallLevel":1}{"OverallLevel":2})"},
        BadText{"Binary", "\x7f\x45\x4c\x46\x02"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return info.param.name; });

// The second save makes quiet the backup. Getting quiet back, with its sound off, shows that the
// backup was read, since plain defaults would have sound on.
TEST_F(SerializationTest, ADamagedSettingsFileIsReportedToo) {
    SettingsSaveData quiet;
    quiet.SoundEnabled = false;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(quiet));
    ASSERT_TRUE(SerializationManager::SaveSettingsData(SettingsSaveData{}));
    // A number is not accepted for a switch, so 1 does not count as true.
    WriteText(settingsPath, R"({"SoundEnabled":1})");
    LogCapture log;
    EXPECT_EQ(SerializationManager::LoadSettingsData(), quiet);
    EXPECT_TRUE(log.Has("The save file in " + settingsPath + " was invalid!"));
}

TEST_F(SerializationTest, AnUnreadableFileIsReportedLikeADamagedOne) {
    // A directory under the file's name exists but can be neither read nor replaced as a file.
    // Unlike removed file permissions, this also holds when the tests run as root.
    std::filesystem::create_directory(savePath);
    LogCapture log;
    EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
    EXPECT_TRUE(log.Has("The save file in " + savePath + " was invalid!"));
    // The same empty string as for a missing file, so a caller cannot tell the two apart by the
    // result.
    EXPECT_EQ(SerializationManager::GetByteStringFromSaveFile(savePath), "");
    EXPECT_FALSE(SerializationManager::SaveGameData(NewGame()))
        << "a failed write is not reported as success";
    EXPECT_TRUE(log.Contains("Could not write the save file"));
}

}  // namespace
