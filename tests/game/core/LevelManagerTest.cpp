// Level and environment selection from the save record, on a LevelManager authored in data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "game/core/FlowRegistration.h"
#include "game/core/LevelManager.h"
#include "game/core/TypeRegistration.h"
#include "game/save/GameSaveManager.h"

using namespace DEV::Scripts;
using Engine::AssetKey;

namespace {

// Checks which level and environment a LevelManager picks for a given progress. SetUp registers
// the game types, writes a small data folder and opens an AssetDatabase on it; Make then writes a
// LevelManager prefab, loads it, instantiates it and hands it the fixture's save. The manager is
// given a pointer to that save, so SetOverall can move progress on between checks without building
// a new one. Types must be registered and files written before a prefab is loaded.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Core::RegisterFlowTypes(Engine::TypeRegistry::Global());
        const char* tmp = std::getenv("JB_TEST_TMP");
        // The process id keeps test processes that run side by side out of one another's folder.
        // Tests in one process share the name, so TearDown removes the folder between them.
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / ("levels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir / "environments");
        Write("environments/A.json",
              R"({"type": "EnvironmentData", "name": "A", "environmentPrefab": "env/A"})");
        Write("environments/B.json",
              R"({"type": "EnvironmentData", "name": "B", "environmentPrefab": "env/B"})");
        Write("environments/C.json",
              R"({"type": "EnvironmentData", "name": "C", "environmentPrefab": "env/C"})");
        Write("environments/Debug.json",
              R"({"type": "EnvironmentData", "name": "Debug", "environmentPrefab": "env/D"})");
        // Keys are checked against the data folder, so every named level exists as a small prefab.
        for (const std::string key : {"levels/T0", "levels/T1", "levels/T2", "levels/S0", "levels/S1",
                                      "levels/S2", "levels/S3", "levels/S4", "levels/Debug", "arena/0",
                                      "arena/1", "arena/2", "arena/3", "env/A", "env/B", "env/C", "env/D"})
            Write(key + ".json", R"({"name": "L"})");
        for (int i = 0; i < 10; ++i)
            Write("levels/R" + std::to_string(i) + ".json", R"({"name": "L"})");
        _db = std::make_unique<Engine::AssetDatabase>(_dir.string());
        save.SetGameSaveData({});
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    // Creates missing folders on the way, so prefabs/ appears with its first file. The stream is a
    // temporary that closes at the end of its statement, so the text is written out before a later
    // load reads it.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((_dir / rel).parent_path());
        std::ofstream(_dir / rel) << text;
    }
    /// A level manager with three tutorial, five starting and ten repeating levels (extra fields merged in).
    Core::LevelManager* Make(const std::string& extra = "") {
        std::string random;
        for (int i = 0; i < 10; ++i)
            random += std::string(i ? "," : "") + "\"levels/R" + std::to_string(i) + "\"";
        // extra is pasted behind the last field of the component, so it has to bring its own
        // leading comma, as in , "environmentChangeInterval": 3.
        Write("prefabs/LevelManager.json", R"({"name": "LevelManager", "components": [{"type": "LevelManager",
            "tutorialLevels": ["levels/T0", "levels/T1", "levels/T2"],
            "startingLevels": ["levels/S0", "levels/S1", "levels/S2", "levels/S3", "levels/S4"],
            "randomLevels": [)" + random + R"(],
            "_arenaLevels": ["arena/0", "arena/1", "arena/2", "arena/3"],
            "environmentDatas": ["environments/A", "environments/B", "environments/C"])" +
                                               extra + "}]}");
        std::string error;
        auto prefab = _db->Load<Engine::Prefab>("prefabs/LevelManager", error);
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded here and callers check for null.
        if (!prefab) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        Engine::InstantiateParams noScope;
        noScope.inject = false;  // the test hands the services over itself
        Engine::GameObject* go = Engine::Instantiate(*prefab, nullptr, noScope);
        auto* lm = go->GetComponent<Core::LevelManager>();
        lm->Construct(&save, nullptr);
        return lm;
    }
    // Derives both stage counters from the overall one, capped at 3 tutorial and 5 starting
    // levels. 7 gives 3 and 4, 12 gives 3 and 5, and 0 gives 0 and -3: StartingLevel is negative
    // until the tutorial is done.
    void SetOverall(int overall) {
        auto& d = save.GameSaveData();
        d.OverallLevel = overall;
        d.TutorialLevel = std::min(overall, 3);
        d.StartingLevel = std::min(overall - 3, 5);
    }

    std::filesystem::path _dir;
    // Members are destroyed in reverse order, so the world and its objects go before the database.
    std::unique_ptr<Engine::AssetDatabase> _db;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Save::GameSaveManager save;
};

TEST_F(LevelManagerTest, BaseSequenceRunsTutorialThenStartingThenCyclesRepeatingLevels) {
    Core::LevelManager* lm = Make();
    ASSERT_TRUE(lm);
    // First and last level of the three stages: 0 to 2 tutorial, 3 to 7 starting, then (overall -
    // 8) % 10, so 17 is R9 and 18 starts over at R0.
    const std::pair<int, const char*> cases[] = {{0, "levels/T0"}, {2, "levels/T2"}, {3, "levels/S0"},
                                                 {7, "levels/S4"}, {8, "levels/R0"}, {17, "levels/R9"},
                                                 {18, "levels/R0"}};
    for (const auto& [overall, expected] : cases) {
        SetOverall(overall);
        EXPECT_EQ(lm->GetCurrentLevel(Korvel::LevelType::Base).key, expected) << "OverallLevel " << overall;
        EXPECT_EQ(lm->GetCurrentLevel(Korvel::LevelType::Bonus).key, expected);
    }
    EXPECT_EQ(lm->TutorialLevelCount(), 3);
    EXPECT_EQ(lm->StartingLevelCount(), 5);
    // A value outside the level types must throw and not fall back to some level.
    EXPECT_THROW(lm->GetCurrentLevel(static_cast<Korvel::LevelType>(7)), std::out_of_range);
}

TEST_F(LevelManagerTest, DebugLevelAndDebugEnvironmentWin) {
    Core::LevelManager* lm =
        Make(R"(, "debugLevel": "levels/Debug", "debugEnvironment": "environments/Debug")");
    ASSERT_TRUE(lm);
    // Without the debug level, 12 would select levels/R4.
    SetOverall(12);
    EXPECT_EQ(lm->LoadBaseLevel().key, "levels/Debug");
    ASSERT_NE(lm->GetEnvironmentData(), nullptr);
    EXPECT_EQ(lm->GetEnvironmentData()->name, "Debug");
}

TEST_F(LevelManagerTest, EnvironmentChangesEveryIntervalAndCycles) {
    Core::LevelManager* lm = Make(R"(, "environmentChangeInterval": 3)");
    ASSERT_TRUE(lm);
    // (overall / 3) % 3 gives the entry: 5 / 3 = 1 is B, while 9 / 3 = 3 wraps to 0, which is A.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {2, "A"}, {3, "B"}, {5, "B"}, {6, "C"}, {9, "A"}};
    for (const auto& [overall, expected] : cases) {
        SetOverall(overall);
        EXPECT_EQ(lm->GetEnvironmentData()->name, expected) << "OverallLevel " << overall;
    }
}

TEST_F(LevelManagerTest, ArenaLevelIdWrapsAndEmptyListsAreDataErrors) {
    Core::LevelManager* lm = Make();
    ASSERT_TRUE(lm);
    save.GameSaveData().ArenaLevel = 9;
    // Four arena levels, so 9 % 4 = 1.
    EXPECT_EQ(lm->ArenaLevelID(), 1);
    EXPECT_EQ(lm->GetCurrentLevel(Korvel::LevelType::Arena).key, "arena/1");

    // This prefab names no lists at all. Picking from an empty list must throw, since there is no
    // entry to index and no size to wrap by.
    Write("prefabs/Empty.json", R"({"name": "E", "components": [{"type": "LevelManager"}]})");
    std::string error;
    auto prefab = _db->Load<Engine::Prefab>("prefabs/Empty", error);
    ASSERT_TRUE(prefab) << error;
    Engine::InstantiateParams noScope;
    noScope.inject = false;
    auto* empty = Engine::Instantiate(*prefab, nullptr, noScope)->GetComponent<Core::LevelManager>();
    empty->Construct(&save, nullptr);
    SetOverall(0);
    EXPECT_THROW(empty->LoadBaseLevel(), std::out_of_range);
    EXPECT_THROW(empty->GetEnvironmentData(), std::out_of_range);
    EXPECT_THROW(empty->ArenaLevelID(), std::out_of_range);
}

}  // namespace
