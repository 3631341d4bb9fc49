// The preference store's writes in the background: the frame loop's autosave never writes on its own
// thread, copies land in the order they were handed over with the waiting ones collapsed to the newest,
// everything that waits for the disk really waits, a failed write is redone, and a change of data dir never
// lets a write land in the old folder afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PreferenceAutosave.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/PreferenceWriter.h"
#include "tests/engine/services/TestDataDir.h"

using namespace Engine;
using JbTest::ReadText;

namespace {

/// One write the watch saw.
struct SeenWrite {
    std::string path;
    int32_t hits = 0;  // "HitsCount" in the copy written
    std::thread::id thread;
    bool ok = false;
};

/// A file write the test can watch and hold: it records each write, keeps writes off the test's thread
/// waiting while held (one on the test's thread is a fault the test reports, not a reason to hang), fails
/// the ones asked to fail, and otherwise writes the real file.
class WriteWatch {
public:
    PreferenceFileWriter Writer() {
        return [this](const std::string& path, const PreferenceEntries& entries, std::string* error) {
            const auto it = entries.find("HitsCount");
            const int32_t hits = it == entries.end() ? 0 : std::get<int32_t>(it->second);
            std::unique_lock lock(_mutex);
            ++_begun;
            _maxActive = std::max(_maxActive, ++_active);
            _changed.notify_all();
            if (std::this_thread::get_id() != _testThread) {
                _changed.wait(lock, [&] { return !_held || _passes > 0; });
                if (_held) --_passes;
            }
            const bool fail = hits == _failHits;
            lock.unlock();
            bool ok = false;
            if (fail)
                *error = "the disk is full";
            else
                ok = PreferenceWriter::WriteFile(path, entries, error);
            lock.lock();
            --_active;
            _seen.push_back({path, hits, std::this_thread::get_id(), ok});
            _changed.notify_all();
            return ok;
        };
    }
    /// Keeps every write from now on waiting until Release.
    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _held = false;
        _changed.notify_all();
    }
    /// Lets one held write through, keeping the hold for the rest.
    void ReleaseOne() {
        std::lock_guard lock(_mutex);
        ++_passes;
        _changed.notify_all();
    }
    /// Blocks until n writes have begun.
    void WaitForBegun(int n) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _begun >= n; });
    }
    /// A thread that releases the hold once n writes have begun, for a call that must block until then.
    std::jthread ReleaseOnceBegun(int n) {
        return std::jthread([this, n] {
            WaitForBegun(n);
            Release();
        });
    }
    /// Writes of a copy holding this "HitsCount" fail.
    void FailHits(int32_t hits) {
        std::lock_guard lock(_mutex);
        _failHits = hits;
    }
    std::vector<SeenWrite> Seen() {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    std::vector<int32_t> SeenHits() {
        std::vector<int32_t> hits;
        for (const SeenWrite& w : Seen())
            hits.push_back(w.hits);
        return hits;
    }
    int Active() {
        std::lock_guard lock(_mutex);
        return _active;
    }
    int MaxActive() {
        std::lock_guard lock(_mutex);
        return _maxActive;
    }

private:
    const std::thread::id _testThread = std::this_thread::get_id();
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<SeenWrite> _seen;
    int _begun = 0;
    int _passes = 0;
    int _active = 0;
    int _maxActive = 0;
    int32_t _failHits = -1;
    bool _held = false;
};

class PreferenceWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Time::ResetClock();
    }
    void TearDown() override { PreferenceStore::CloseShared(); }
    int32_t HitsOnDisk(const std::string& file) { return PreferenceStore(file).GetInt("HitsCount", -1); }

    JbTest::TestDataDir dir;
    std::string path = dir.File("prefs.json");
    std::string shared = dir.File(PreferenceStore::kFileName);
    WriteWatch watch;
};

TEST_F(PreferenceWriterTest, TheAutosaveOfTheFrameLoopWritesOnAnotherThreadAndKeepsTheNewest) {
    PreferenceStore::Shared().SetFileWriter(watch.Writer());
    World world;
    FrameLoop loop(world);
    PreferenceAutosave autosave;  // once a second
    loop.AddSystem(&autosave);
    // A counter changing every frame for two and a half seconds, in quarter-second frames the clock adds up
    // exactly.
    for (int32_t frame = 1; frame <= 10; ++frame) {
        PlayerPrefs::SetInt("HitsCount", frame);
        loop.Tick(0.25);
    }
    loop.RemoveSystem(&autosave);
    ASSERT_TRUE(PreferenceStore::Shared().WaitForWrites());
    // Handed over in frames 1, 5 and 9 of the loop's clock, which runs far faster than the disk: a copy the
    // thread has not begun yet is overtaken by the next, so the last one is always written.
    const std::vector<SeenWrite> seen = watch.Seen();
    ASSERT_GE(seen.size(), 1u);
    EXPECT_LE(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(seen[i].thread, std::this_thread::get_id())
            << "write " << i << " was on the frame's thread";
        if (i > 0) {
            EXPECT_GT(seen[i].hits, seen[i - 1].hits) << "an older copy landed after a newer one";
        }
    }
    EXPECT_EQ(seen.back().hits, 9);
    autosave.Flush();
    EXPECT_EQ(HitsOnDisk(shared), 10);
    EXPECT_EQ(ReadText(shared), PreferenceStore::ToText(PreferenceStore::Shared().Entries()))
        << "the same bytes as a write on the main thread";
}

TEST_F(PreferenceWriterTest, CopiesLandInOrderAndTheWaitingOnesCollapseToTheNewest) {
    PreferenceStore store(path);
    store.SetFileWriter(watch.Writer());
    watch.Hold();
    store.SetInt("HitsCount", 1);
    store.SaveInBackground();
    watch.WaitForBegun(1);
    for (int32_t hits = 2; hits <= 4; ++hits) {
        store.SetInt("HitsCount", hits);
        store.SaveInBackground();
        EXPECT_FALSE(store.IsDirty()) << "handed over is no longer pending";
    }
    watch.Release();
    ASSERT_TRUE(store.WaitForWrites());
    EXPECT_EQ(watch.SeenHits(), (std::vector<int32_t>{1, 4})) << "2 and 3 waited and were overtaken";
    EXPECT_EQ(HitsOnDisk(path), 4);
    EXPECT_EQ(PreferenceStore(AtomicFile::BackupPath(path)).GetInt("HitsCount"), 1);

    // An explicit save while one copy is being written and another waits: it lands after the first and the
    // waiting one, older than it, is never written.
    watch.Hold();
    store.SetInt("HitsCount", 5);
    store.SaveInBackground();
    watch.WaitForBegun(3);
    store.SetInt("HitsCount", 6);
    store.SaveInBackground();
    store.SetInt("HitsCount", 7);
    // Let the first write finish only once the save has dropped the waiting copy: released any earlier, the
    // thread could begin that copy before the save gets to it.
    std::jthread release([&] {
        while (store.HasWaitingCopy())
            std::this_thread::yield();
        watch.Release();
    });
    ASSERT_TRUE(store.Save());
    release.join();
    ASSERT_TRUE(store.WaitForWrites());
    EXPECT_EQ(watch.SeenHits(), (std::vector<int32_t>{1, 4, 5, 7}));
    EXPECT_EQ(watch.MaxActive(), 1) << "two writes of one file at once";
    EXPECT_EQ(HitsOnDisk(path), 7);
    EXPECT_FALSE(store.IsDirty());
}

enum class Waiter { AutosaveFlush, AutosaveDestructor, CloseShared, PlayerPrefsSave };

struct WaitCase {
    const char* name;
    Waiter waiter;
    bool changedSince;  // memory changed again after the copy in flight was handed over
};

class WaitsForTheDisk : public PreferenceWriterTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitsForTheDisk, UntilEveryChangeIsWritten) {
    PreferenceStore::Shared().SetFileWriter(watch.Writer());
    auto autosave = std::make_unique<PreferenceAutosave>(PreferenceAutosaveDef{.intervalSeconds = 0});
    watch.Hold();
    PlayerPrefs::SetInt("HitsCount", 7);
    autosave->Present();
    watch.WaitForBegun(1);
    if (GetParam().changedSince) PlayerPrefs::SetInt("HitsCount", 8);
    std::jthread release = watch.ReleaseOnceBegun(1);
    switch (GetParam().waiter) {
        case Waiter::AutosaveFlush:
            autosave->Flush();
            break;
        case Waiter::AutosaveDestructor:
            autosave.reset();
            break;
        case Waiter::CloseShared:
            PreferenceStore::CloseShared();
            break;
        case Waiter::PlayerPrefsSave:
            ASSERT_TRUE(PlayerPrefs::Save());
            break;
    }
    EXPECT_EQ(watch.Active(), 0) << "returned while a write was still going";
    EXPECT_EQ(HitsOnDisk(shared), GetParam().changedSince ? 8 : 7);
    release.join();
    const std::vector<int32_t> written =
        GetParam().changedSince ? std::vector<int32_t>{7, 8} : std::vector<int32_t>{7};
    EXPECT_EQ(watch.SeenHits(), written);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, WaitsForTheDisk,
    ::testing::Values(WaitCase{"Flush", Waiter::AutosaveFlush, true},
                      WaitCase{"FlushNothingNew", Waiter::AutosaveFlush, false},
                      WaitCase{"AutosaveDestructor", Waiter::AutosaveDestructor, true},
                      WaitCase{"AutosaveDestructorNothingNew", Waiter::AutosaveDestructor, false},
                      WaitCase{"CloseShared", Waiter::CloseShared, true},
                      WaitCase{"CloseSharedNothingNew", Waiter::CloseShared, false},
                      WaitCase{"PlayerPrefsSave", Waiter::PlayerPrefsSave, true},
                      WaitCase{"PlayerPrefsSaveNothingNew", Waiter::PlayerPrefsSave, false}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

TEST_F(PreferenceWriterTest, AFailedBackgroundWriteIsLoggedAndTheNextAutosaveRedoesIt) {
    // A folder standing where the file should go cannot be renamed over.
    std::filesystem::create_directory(shared);
    PreferenceAutosave autosave({.intervalSeconds = 0});
    LogCapture log;
    PlayerPrefs::SetInt("HitsCount", 5);
    autosave.Present();
    EXPECT_FALSE(PreferenceStore::Shared().WaitForWrites());
    EXPECT_TRUE(log.Contains("Could not write the preference file " + shared + ": "));
    EXPECT_TRUE(PreferenceStore::Shared().IsDirty()) << "the failed change is still to be written";

    std::filesystem::remove(shared);
    autosave.Present();
    EXPECT_TRUE(PreferenceStore::Shared().WaitForWrites());
    EXPECT_FALSE(PreferenceStore::Shared().IsDirty());
    EXPECT_EQ(HitsOnDisk(shared), 5);
}

struct Outcome {
    const char* name;
    int32_t failing;  // the copy whose write fails
    bool dirty;       // whether the store must write again afterwards
};

class OutcomeOfTwoWrites : public PreferenceWriterTest, public ::testing::WithParamInterface<Outcome> {};

// Only the newest copy's outcome counts: an older one failing is made good by the newer one on its way.
TEST_P(OutcomeOfTwoWrites, DecidesWhetherTheStoreIsDirty) {
    PreferenceStore store(path);
    store.SetFileWriter(watch.Writer());
    watch.FailHits(GetParam().failing);
    watch.Hold();
    store.SetInt("HitsCount", 1);
    store.SaveInBackground();
    watch.WaitForBegun(1);
    store.SetInt("HitsCount", 2);
    store.SaveInBackground();
    watch.ReleaseOne();
    watch.WaitForBegun(2);  // the first is done
    EXPECT_FALSE(store.IsDirty()) << "the newer copy is on its way, whatever became of the older";
    watch.Release();
    EXPECT_EQ(store.WaitForWrites(), !GetParam().dirty);
    EXPECT_EQ(store.IsDirty(), GetParam().dirty);
    EXPECT_EQ(HitsOnDisk(path), GetParam().failing == 2 ? 1 : 2);
    watch.FailHits(-1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(HitsOnDisk(path), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutcomeOfTwoWrites,
                         ::testing::Values(Outcome{"OlderFails", 1, false}, Outcome{"NewerFails", 2, true},
                                           Outcome{"NoneFails", 0, false}),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return info.param.name; });

TEST_F(PreferenceWriterTest, MovingTheDataDirLandsEveryOldWriteBeforeTheMove) {
    PreferenceStore::Shared().SetFileWriter(watch.Writer());
    PreferenceAutosave autosave({.intervalSeconds = 0});
    watch.Hold();
    PlayerPrefs::SetInt("HitsCount", 1);
    autosave.Present();
    watch.WaitForBegun(1);
    PlayerPrefs::SetInt("late", 1);  // changed after the copy, never handed over
    std::optional<JbTest::TestDataDir> other;
    std::jthread release = watch.ReleaseOnceBegun(1);
    other.emplace();  // moves the data dir
    EXPECT_EQ(watch.Active(), 0) << "a write to the old folder outlived the move";
    release.join();
    const std::vector<SeenWrite> seen = watch.Seen();
    ASSERT_EQ(seen.size(), 2u);
    for (const SeenWrite& w : seen)
        EXPECT_EQ(w.path, shared);
    const PreferenceStore old(shared);
    EXPECT_EQ(old.GetInt("HitsCount"), 1);
    EXPECT_EQ(old.GetInt("late"), 1) << "changes pending at the move are saved in the old folder";

    EXPECT_FALSE(PlayerPrefs::HasKey("HitsCount")) << "the new folder's store is a fresh one";
    PlayerPrefs::SetInt("elsewhere", 1);
    autosave.Present();
    PreferenceStore::CloseShared();
    EXPECT_EQ(PreferenceStore(other->File(PreferenceStore::kFileName)).GetInt("elsewhere"), 1);
    EXPECT_FALSE(PreferenceStore(shared).HasKey("elsewhere"));
    EXPECT_EQ(watch.Seen().size(), 2u) << "the new folder's store writes its own way";
    other.reset();
    DataDir::SetPath(dir.Path());
}

}  // namespace
