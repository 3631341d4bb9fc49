// Killing the game while it writes its save: a child process saves record after record and is killed with
// SIGKILL at random moments; after every kill the save on disk must load to the last record written or the
// one being written, never to a new game, and the backup must be an earlier good record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "game/save/SaveJson.h"
#include "game/save/SerializationManager.h"
#include "tests/engine/services/TestDataDir.h"

using namespace DEV::Scripts::Save;

namespace {

constexpr int kWrites = 1000;
constexpr int kMarker = 424242;  // no new game has this, so defaults cannot pass for a record

// A full record (a shipped-size catalogue, every building, both currencies) numbered by its level.
GameSaveData Record(int n) {
    GameSaveData d;
    d.OverallLevel = n;
    d.ArenaLevel = kMarker;
    d.TutorialLevel = std::min(n, 3);
    d.StartingLevel = n - 3;
    d.Currencies = {{CurrencyType::Soft, n * 1.5}, {CurrencyType::Hard, -n * 0.25}};
    d.KeysForChests = n % 4;
    for (int i = 0; i < 12; ++i) {
        d.WeaponDataSaves.emplace_back(i, static_cast<SkinState>((i + n) % 3));
        d.SkinDataSaves.emplace_back(i, static_cast<SkinState>((i * n) % 3));
    }
    for (int i = 0; i < 8; ++i)
        d.MetaDataSaves.emplace_back(i, static_cast<MetaBuildingState>((i + n) % 3));
    return d;
}

// Runs in the forked child: announce each record on the pipe, then write it, until killed.
[[noreturn]] void WriteForever(int pipeFd, int first) {
    for (int n = first; n < first + 1000000; ++n) {
        if (::write(pipeFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
        SerializationManager::SaveGameData(Record(n));
    }
    ::_exit(0);
}

// Reads every number the child announced; returns how many, and the last in lastBegun.
int ReadAnnounced(int pipeFd, int& lastBegun) {
    int count = 0;
    int n = 0;
    while (::read(pipeFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        lastBegun = n;
        ++count;
    }
    return count;
}

TEST(SaveKillTest, AKilledWriterAlwaysLeavesTheOldOrTheNewRecord) {
    Engine::Log::SetConsole(false);
    JbTest::TestDataDir dir;
    ASSERT_TRUE(SerializationManager::SaveGameData(Record(0)));
    const std::string backupPath = Engine::AtomicFile::BackupPath(SerializationManager::gameSaveDataPath());

    std::mt19937 random(20240501u);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int onDisk = 0;
    int writes = 0;
    int kills = 0;
    while (writes < kWrites) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(fds[1], onDisk + 1);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++kills;

        int lastBegun = onDisk;
        writes += ReadAnnounced(fds[0], lastBegun);
        ::close(fds[0]);

        Engine::LogCapture log;
        const GameSaveData loaded = SerializationManager::LoadGameData();
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 0) << "after kill " << kills << " the save was damaged";
        ASSERT_EQ(loaded.ArenaLevel, kMarker) << "after kill " << kills << " the save loaded as a new game";
        ASSERT_TRUE(loaded.OverallLevel == lastBegun || loaded.OverallLevel == lastBegun - 1 ||
                    (lastBegun == onDisk && loaded.OverallLevel == onDisk))
            << "loaded " << loaded.OverallLevel << ", the writer had begun " << lastBegun;
        ASSERT_EQ(loaded, Record(loaded.OverallLevel)) << "a record mixing two writes";

        const std::string backupText = SerializationManager::GetByteStringFromSaveFile(backupPath);
        if (!backupText.empty()) {
            GameSaveData backup;
            ASSERT_TRUE(SaveJson::FromJson(backupText, backup))
                << "the backup was damaged after kill " << kills;
            // Killed between keeping the backup and the rename, both name the same record.
            ASSERT_LE(backup.OverallLevel, loaded.OverallLevel);
            ASSERT_EQ(backup, Record(backup.OverallLevel));
        }
        onDisk = loaded.OverallLevel;
    }
    RecordProperty("kills", kills);
    EXPECT_GT(onDisk, 0);
}

}  // namespace
