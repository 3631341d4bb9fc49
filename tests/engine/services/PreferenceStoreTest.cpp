// The preference store: typed reads with defaults, deletion, values surviving a reopen bit for bit, damaged
// files falling back to the backup, the shared store following the data dir, and the autosave's pacing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PreferenceAutosave.h"
#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/TestDataDir.h"

using namespace Engine;
using JbTest::ReadText;
using JbTest::WriteText;

namespace {

// Checks the preference store through three doors: a PreferenceStore opened on a path of its own,
// the PlayerPrefs calls that work on the shared store, and PreferenceAutosave, which saves that
// shared store. Many tests end one store and open another on the same path, since only a new store
// shows what reached the disk. TearDown closes the shared store before the fixture's members are
// destroyed, so it neither outlives the test's data dir nor carries values into the next test.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
    void TearDown() override { PreferenceStore::CloseShared(); }
    JbTest::TestDataDir dir;
    std::string path = dir.File("prefs.json");
};

// Compares bytes because == is too lenient for a round trip: -0.0f == 0.0f holds, so a lost sign
// would go unnoticed.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(PreferenceStoreTest, MissingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("n"), 0);
    EXPECT_EQ(store.GetInt("n", 7), 7);
    EXPECT_EQ(store.GetFloat("f"), 0.0f);
    EXPECT_EQ(store.GetFloat("f", 900.0f), 900.0f);
    EXPECT_EQ(store.GetString("s"), "");
    EXPECT_EQ(store.GetString("s", "none"), "none");
    EXPECT_FALSE(store.HasKey("n"));

    store.SetInt("n", 3);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("n", 7), 3);
    EXPECT_EQ(store.GetFloat("f", 9), 1.5f);
    EXPECT_EQ(store.GetString("s", "none"), "text");

    // Each key holds one type; asking for another gives the default, and a write of another type replaces it.
    EXPECT_EQ(store.GetFloat("n", -1), -1.0f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("s", 5), 5);
    store.SetString("n", "now a text");
    EXPECT_EQ(store.GetInt("n", 5), 5);
    EXPECT_EQ(store.GetString("n"), "now a text");
    EXPECT_TRUE(store.HasKey("n"));
    // Changing the type of "n" replaced its entry and did not add a second one, so the keys are
    // still n, f and s.
    EXPECT_EQ(store.Count(), 3u);
}

TEST_F(PreferenceStoreTest, ValuesSurviveAReopenExactly) {
    // Values that a trip through text easily loses: a sign on zero, a denormal, the extremes of
    // the range, and infinities, for which JSON has no number. 16777217 is 2^24 + 1, which a float
    // can't hold, so that literal is already 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-40f,  // denormal
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f,
                            0.3333333f};
    {
        // The inner scope ends this store before the next one opens, so the later reads can't come
        // from its memory.
        PreferenceStore store(path);
        for (size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the array and checked with isnan, because NaN carries no single bit pattern
        // to rely on.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetString("date", "05/01/2024 09:30:00 PM");
        // The literal is split because "e" is a hex digit: written in one piece, \x9F would
        // swallow it and form a different escape.
        store.SetString("unicode",
                        "Gr\xC3\xBC\xC3\x9F"
                        "e \xF0\x9F\x97\xA1");
        store.SetString("quotes", "a \"b\" \\ c\n");
        // The empty string is a key like any other and must survive as one.
        store.SetString("", "empty key");
        // Text that is itself JSON must come back as the same string, not as a nested object.
        store.SetString("record", "{\"value\":12.5}");
        EXPECT_FALSE(std::filesystem::exists(path)) << "writes stay in memory until Save";
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore again(path);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(SameBits(again.GetFloat("f" + std::to_string(i)), floats[i])) << floats[i];
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(again.GetString("date"), "05/01/2024 09:30:00 PM");
    EXPECT_EQ(again.GetString("unicode"),
              "Gr\xC3\xBC\xC3\x9F"
              "e \xF0\x9F\x97\xA1");
    EXPECT_EQ(again.GetString("quotes"), "a \"b\" \\ c\n");
    EXPECT_EQ(again.GetString(""), "empty key");
    EXPECT_EQ(again.GetString("record"), "{\"value\":12.5}");
    // Filling the store from disk doesn't count as a change, so a freshly opened store has nothing
    // to save.
    EXPECT_FALSE(again.IsDirty());
    EXPECT_EQ(PreferenceStore::ToText(again.Entries()), ReadText(path)) << "same text after a reload";
}

TEST_F(PreferenceStoreTest, DeletionReachesTheDisk) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetFloat("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        // Deleting an absent key does nothing and is no error.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        EXPECT_EQ(store.Count(), 0u);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u) << "deleting every key must survive a restart";
    EXPECT_EQ(store.GetInt("b", 42), 42);
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyChangesAndKeepsABackup) {
    PreferenceStore store(path);
    // With nothing to write, Save still reports success.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing changed, nothing written";
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 1);
    EXPECT_FALSE(store.IsDirty()) << "writing the same value again is no change";
    // NaN never equals itself, so a plain != would see a change on every call and cause endless
    // rewrites.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.IsDirty()) << "the same NaN again is no change either";
    store.SetInt("level", 2);
    ASSERT_TRUE(store.Save());

    // Three writes reached the disk: level 1, then level 1 with the NaN, then level 2. The backup
    // is the second of them, so its level is still 1.
    PreferenceEntries backup;
    ASSERT_TRUE(PreferenceStore::ParseText(ReadText(AtomicFile::BackupPath(path)), backup));
    EXPECT_EQ(std::get<int32_t>(backup.at("level")), 1);
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
};

class DamagedPreferenceFile : public PreferenceStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedPreferenceFile, IsReportedAndTheBackupIsLoaded) {
    {
        PreferenceStore store(path);
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Save());
        // Two saves are needed, as the first has nothing to back up. Afterwards the file holds 2
        // and the backup holds 1, which tells the two apart below.
        store.SetInt("good", 2);
        ASSERT_TRUE(store.Save());
    }
    WriteText(path, GetParam().text);
    {
        // Must exist before the store, because the file is read and the complaint logged during
        // construction.
        LogCapture log;
        PreferenceStore store(path);
        EXPECT_TRUE(log.Has("The preference file in " + path + " was invalid!"));
        EXPECT_EQ(store.GetInt("good"), 1) << "the backup holds the previous good file";
        EXPECT_EQ(ReadText(path), GetParam().text) << "the damaged file stays until the next save";
    }
    // Without a usable backup the store starts empty.
    WriteText(AtomicFile::BackupPath(path), GetParam().text);
    // With both files damaged the constructor still succeeds and gives a usable, empty store.
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
}

// Some texts are no JSON at all, others are valid JSON of the wrong shape or range. 2147483648 is
// one more than the largest int32_t, and 1e39 lies beyond the largest float, about 3.4e38. One bad
// value is enough to reject the whole file.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPreferenceFile,
    ::testing::Values(BadFile{"Truncated", "{\"ints\":{\"a\":1"}, BadFile{"NotAnObject", "[1,2]"},
                      BadFile{"WhitespaceOnly", "\n"}, BadFile{"FractionalInt", "{\"ints\":{\"a\":1.5}}"},
                      BadFile{"IntTooBig", "{\"ints\":{\"a\":2147483648}}"},
                      BadFile{"FloatBeyondRange", "{\"floats\":{\"a\":1e39}}"},
                      BadFile{"FloatAsText", "{\"floats\":{\"a\":\"fast\"}}"},
                      BadFile{"TextAsNumber", "{\"strings\":{\"a\":1}}"},
                      BadFile{"SectionNotObject", "{\"ints\":[]}"}, BadFile{"Null", "null"},
                      BadFile{"DeepNesting",
                              "{\"strings\":{\"a\":[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]}}"},
                      BadFile{"Binary", "\x01\x02\xff\xfe"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, AnEmptyOrMissingFileIsAnEmptyStoreWithoutComplaint) {
    LogCapture log;
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.Count(), 0u);
    }
    // Zero bytes count as an empty store, whereas a lone newline is damage, as the WhitespaceOnly
    // case above shows.
    WriteText(path, "");
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreTest, UnknownSectionsAreIgnored) {
    // The unknown section stands between two known ones and has a different shape, so skipping it
    // must not upset the section that follows.
    WriteText(path, "{\"ints\":{\"a\":1},\"comment\":[1,2,{}],\"strings\":{\"b\":\"x\"}}");
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("b"), "x");
}

TEST_F(PreferenceStoreTest, TheSharedStoreLivesInTheDataDirAndFollowsIt) {
    PlayerPrefs::SetInt("HealthUpgradeLevel", 4);
    PlayerPrefs::SetFloat("HealthBoost", 1.25f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(dir.File(PreferenceStore::kFileName)));

    // Drops the values held in memory, so the reads below reopen the store and must find them on
    // disk.
    PreferenceStore::CloseShared();
    EXPECT_EQ(PlayerPrefs::GetInt("HealthUpgradeLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("HealthBoost"), 1.25f);

    // Moving the data dir saves pending changes to the old folder and opens the new folder's store.
    PlayerPrefs::SetString("lastClaimedTime", "pending");
    {
        JbTest::TestDataDir other;
        EXPECT_FALSE(PlayerPrefs::HasKey("HealthUpgradeLevel"));
        PlayerPrefs::SetInt("elsewhere", 1);
        // Closes the store while its folder is still current, then points the data dir back at the
        // fixture's folder by hand, so that the reads below open the first store again.
        PreferenceStore::CloseShared();
        Engine::DataDir::SetPath(dir.Path());
    }
    // No Save was called after this value was set, so finding it shows that the move itself wrote
    // it.
    EXPECT_EQ(PlayerPrefs::GetString("lastClaimedTime"), "pending");
    EXPECT_FALSE(PlayerPrefs::HasKey("elsewhere"));
    PlayerPrefs::DeleteKey("lastClaimedTime");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("HealthBoost"));
}

// Readers keep values against the change count, so it must move with every change a read could see (the
// store opened, closed or moved, a value set or removed) and may hold while nothing changed.
TEST_F(PreferenceStoreTest, TheChangeCountMovesWithEveryChangeAReadCouldSee) {
    // One step of a sequence, not a case of its own: each act starts from the state the earlier
    // ones left. "The same float again" is no change only because the step before it stored 1.5.
    struct CountCase {
        const char* name;
        std::function<void()> act;
        bool moves;
    };
    // Lives outside the list because the step that moves the data dir fills it by reference, and
    // the new folder has to last through the steps after it.
    std::unique_ptr<JbTest::TestDataDir> other;
    const std::vector<CountCase> cases = {
        {"opening the shared store", [] { PlayerPrefs::GetInt("n"); }, true},
        {"a new key", [] { PlayerPrefs::SetFloat("f", 1.5f); }, true},
        {"the same float again", [] { PlayerPrefs::SetFloat("f", 1.5f); }, false},
        {"another float", [] { PlayerPrefs::SetFloat("f", 2.5f); }, true},
        {"an int over the float", [] { PlayerPrefs::SetInt("f", 2); }, true},
        {"the same int again", [] { PlayerPrefs::SetInt("f", 2); }, false},
        {"a text", [] { PlayerPrefs::SetString("s", "a"); }, true},
        {"another text", [] { PlayerPrefs::SetString("s", "b"); }, true},
        {"reads and a save",
         [] {
             // The reads are checked as well, so this step can't pass by reading nothing.
             EXPECT_EQ(PlayerPrefs::GetString("s"), "b");
             EXPECT_TRUE(PlayerPrefs::HasKey("f"));
             EXPECT_TRUE(PlayerPrefs::Save());
         },
         false},
        {"deleting a missing key", [] { PlayerPrefs::DeleteKey("missing"); }, false},
        {"deleting a key", [] { PlayerPrefs::DeleteKey("s"); }, true},
        {"deleting everything", [] { PlayerPrefs::DeleteAll(); }, true},
        {"closing the shared store", [] { PreferenceStore::CloseShared(); }, true},
        {"reopening it", [] { PlayerPrefs::GetInt("n"); }, true},
        {"moving the data dir", [&other] { other = std::make_unique<JbTest::TestDataDir>(); }, true},
        {"a store of its own", [this] { PreferenceStore own(dir.File("own.json")); }, true},
    };
    for (const CountCase& c : cases) {
        const uint64_t before = PreferenceStore::ChangeCount();
        c.act();
        // Only whether the count moved matters, not by how much, since one act may raise it more
        // than once.
        EXPECT_EQ(PreferenceStore::ChangeCount() != before, c.moves) << c.name;
    }
    other.reset();
    // The fixture's folder must be current again before TearDown and the end of the test.
    Engine::DataDir::SetPath(dir.Path());
}

TEST_F(PreferenceStoreTest, AutosaveWritesPendingChangesAtMostOncePerInterval) {
    const std::string file = dir.File(PreferenceStore::kFileName);
    // An hour is far longer than the test runs, so the second change is sure to fall within the
    // interval.
    PreferenceAutosave autosave({.intervalSeconds = 3600});
    // A call with nothing pending doesn't use up the interval: the next Present, moments later,
    // still writes at once.
    autosave.Present();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing pending, nothing written";

    PlayerPrefs::SetInt("HitsCount", 1);
    autosave.Present();
    PreferenceStore::Shared().WaitForWrites();  // the write itself is the writer thread's
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(PreferenceStore::Shared().IsDirty());

    PlayerPrefs::SetInt("HitsCount", 2);
    autosave.Present();
    EXPECT_TRUE(PreferenceStore::Shared().IsDirty()) << "within the interval the change waits";
    // Flush ignores the interval and returns only when the change is written.
    autosave.Flush();
    EXPECT_FALSE(PreferenceStore::Shared().IsDirty());
    // Opens a second store on the same file, so the 2 comes from disk and not from the shared
    // store's memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("HitsCount"), 2);
}

}  // namespace
