// The bot on the real start-up and frame loop, headless, through its fingers alone, on small levels built
// for one danger each: a shooter behind a closer enemy, a bomber beside the fighter, the boss, an enemy up
// on a ledge, a wall in the way, and lava, saws and barrels between the fighter and its enemies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameBoot.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/save/GameSaveManager.h"
#include "tests/app/BootedGame.h"

using namespace DEV::Scripts;
using nlohmann::json;

namespace {

using JbTest::FreshDir;
using JbTest::ReadText;

/// One object placed in a fixture level: a prefab, or a plain static block when prefab is empty.
struct Piece {
    std::string prefab;
    std::string name;
    // Used as the piece's position under a parent that is given no transform. The fighter starts
    // at x 4, so a smaller x lies further along the way.
    Engine::Vector3 at;
    Engine::Vector3 size{1, 1, 1};  // blocks only
};

/// Whether an authored object holds an enemy anywhere below it.
bool HoldsEnemies(const json& object) {
    // Searching the serialized text finds a prefab path at any depth without walking the children.
    return object.dump().find("prefabs/enemies/") != std::string::npos;
}

json PieceJson(const Piece& p) {
    // Each inner pair that starts with a string becomes a key and its value, while the three bare
    // numbers become an array.
    json o = {{"name", p.name}, {"transform", {{"position", {p.at.x, p.at.y, p.at.z}}}}};
    // A prefab returns here with its own components and scale, so size has no effect on it.
    if (!p.prefab.empty()) {
        o["prefab"] = p.prefab;
        return o;
    }
    o["transform"]["scale"] = {p.size.x, p.size.y, p.size.z};
    o["components"] = {
        {{"type", "MeshRenderer"}, {"primitive", "Cube"}, {"material", "materials/Level/Crate"}},
        {{"type", "BoxCollider"}}};
    return o;
}

/// The shipped game, but its first level is the first tutorial's stage (floor, fighter on the right at x 4,
/// cameras) emptied of enemies and holding the given pieces instead.
class AutoplayDangersTest : public JbTest::BootedGame {
protected:
    // Has to run first in each test: it writes the level to disk, boots the game on that data and
    // then hands the loop to the bot.
    void Build(const std::vector<Piece>& pieces) {
        const std::filesystem::path shipped(JB_DATA_DIR);
        _root = FreshDir("autoplay-dangers-data");
        // Everything but the levels is linked rather than copied. The levels need a real copy
        // because one is rewritten below, and writing through a link would change the shipped
        // data.
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "levels")
                std::filesystem::create_directory_symlink(entry.path(), _root / entry.path().filename());
        std::filesystem::copy(shipped / "levels", _root / "levels");
        const auto file = _root / "levels" / "Tutorial_01.json";
        json level = json::parse(ReadText(file));
        json components = json::array();
        // The authored EnemyInitializer is swapped for one holding nothing but its type, so none
        // of its authored fields survive the removal of the enemies.
        for (const json& c : level["components"])
            if (c.value("type", "") != "EnemyInitializer") components.push_back(c);
        components.push_back({{"type", "EnemyInitializer"}});
        level["components"] = components;
        json children = json::array();
        // The test is made on top-level children, so a group with one enemy deep inside is dropped
        // whole, along with anything else in it.
        for (const json& c : level["children"])
            if (!HoldsEnemies(c)) children.push_back(c);
        json placed = json::array();
        for (const Piece& p : pieces)
            placed.push_back(PieceJson(p));
        children.push_back({{"name", "Fixture"}, {"children", placed}});
        level["children"] = children;
        // The unnamed stream closes at the end of this statement, so the file is complete on disk
        // before Boot reads it.
        std::ofstream(file) << level.dump(1);

        Jointblade::GameBootDef def;
        def.dataRoot = _root.string();
        // A fatal failure inside Boot returns from Boot alone; the macro makes Build stop too,
        // before the bot joins the loop.
        ASSERT_NO_FATAL_FAILURE(Boot("autoplay-dangers", def));
        _loop.AddSystem(&_bot);
    }
    void TearDown() override {
        // The loop was given the bot's address, so the bot leaves before the base class takes the
        // game down.
        _loop.RemoveSystem(&_bot);
        BootedGame::TearDown();
        // This value is static and outlives the fixture, so it is put back to 1 to keep one test's
        // boost out of the next.
        Gameplay::Characters::Player::RageModeController::DamageBoost = 1;
        std::filesystem::remove_all(_root);
    }

    /// Plays until the first level is won or seconds of game time have passed; the enemies' names in the
    /// order they died, and the fighter's lowest health along the way.
    bool PlayFirstLevel(float seconds) {
        const auto* save = Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
        // Steps are a fixed 1/60 s, so 40 seconds allow at most 2400 ticks. The loop ends early
        // once the saved level count reaches 1.
        for (int i = 0; i < static_cast<int>(seconds * 60) && save->GameSaveData().OverallLevel < 1; ++i) {
            _loop.Tick(1.0 / 60.0);
            for (const auto* enemy : _world.FindObjectsOfType<Gameplay::Characters::Enemy::EnemyFacade>()) {
                const std::string name = enemy->gameObject()->name();
                // Enemies are told apart by name, so pieces that share a name would count as one
                // death. Deaths within the same tick are listed in search order.
                if (enemy->IsDeath && std::find(_deaths.begin(), _deaths.end(), name) == _deaths.end())
                    _deaths.push_back(name);
            }
            const auto* states = _world.FindObjectOfType<Core::GameStateManager>(true);
            const auto* health =
                _world.FindObjectOfType<Gameplay::Characters::Player::PlayerHealthController>();
            // Health is sampled in the Gameplay state alone, as a share of the maximum, so 0.7
            // means 30 percent was missing at the worst moment.
            if (health && states && states->CurrentGameState() == Korvel::GameState::Gameplay)
                _lowestHealth = std::min(_lowestHealth, health->CurrentHealth() / health->MaxHealth());
        }
        // Read again after the loop, so a win on the very last tick still counts.
        return save->GameSaveData().OverallLevel >= 1;
    }
    std::string Report() const {
        return "won " + std::to_string(_bot.levelsWon()) + ", lost " + std::to_string(_bot.levelsLost()) +
               ", lowest health " + std::to_string(_lowestHealth) + "; " + _bot.Summary();
    }

    std::filesystem::path _root;
    Jointblade::AutoplayBot _bot;
    std::vector<std::string> _deaths;
    // Starts at full health, the neutral value for a running minimum.
    float _lowestHealth = 1;
};

const char* kNeutral = "prefabs/enemies/EnemyNeutral";
const char* kMelee = "prefabs/enemies/EnemyMelee";
const char* kShooter = "prefabs/enemies/EnemyShooter";
const char* kBomber = "prefabs/enemies/EnemyBomber";
const char* kBoss = "prefabs/enemies/EnemyBoss";

TEST_F(AutoplayDangersTest, TheShooterDiesFirstThoughAnotherEnemyStandsCloser) {
    // Seen from x 4, the swordsman is 2.5 units away and the gunman 6.5, so going for the nearest
    // enemy would give the wrong order.
    Build({{kMelee, "Swordsman", {1.5f, 0, 0}}, {kShooter, "Gunman", {-2.5f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    // Fatal on purpose: front() below needs a list that is not empty.
    ASSERT_EQ(_deaths.size(), 2u);
    EXPECT_EQ(_deaths.front(), "Gunman");
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
    EXPECT_EQ(LogText().find(" ERROR "), std::string::npos);
}

TEST_F(AutoplayDangersTest, TheFighterIsClearOfTheBombersBlastWhenItGoesOff) {
    Build({{kBomber, "Bomber", {1.5f, 0, 0}}, {kNeutral, "Bystander", {-5.0f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
    EXPECT_GT(_lowestHealth, 0.7f) << "a blast in reach costs most of the fighter's health; " << Report();
}

TEST_F(AutoplayDangersTest, TheBossFallsToStrikeAfterStrike) {
    Build({{kBoss, "Boss", {0.5f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
}

TEST_F(AutoplayDangersTest, EnemiesOnALedgeAndDownOnTheFloorAreBothReached) {
    // The block is centred at y 1.25 and 2.5 high, so its top is at 2.5, where "Up" stands. It
    // spans x -4 to -1, which leaves "Down" on open floor.
    Build({{"", "Ledge", {-2.5f, 1.25f, 0}, {3, 2.5f, 4}},
           {kNeutral, "Up", {-2.5f, 2.5f, 0}},
           {kNeutral, "Down", {1.0f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
}

TEST_F(AutoplayDangersTest, LavaASawAndBarrelsOnTheWayCostLittleHealth) {
    // On the way from x 4 come the lava, the saw, the swordsman, then the barrel set 0.8 to the
    // side, and last the far enemy.
    Build({{"prefabs/hazards/Lava", "Lava", {1.5f, 0.01f, 0}},
           {"prefabs/hazards/Saw", "Saw", {-1.0f, 0, 0}},
           {"prefabs/hazards/ExplosiveBarrel", "Barrel", {-4.5f, 0.3f, 0.8f}},
           {kMelee, "Swordsman", {-3.0f, 0, 0}},
           {kNeutral, "Far", {-6.5f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
    EXPECT_GT(_lowestHealth, 0.5f) << Report();
}

TEST_F(AutoplayDangersTest, ASwordsmanBetweenTwoSawsIsReachedOverTheFirstSaw) {
    // The swordsman stands 1.5 units from either saw, and the gunman waits beyond the second one.
    Build({{"prefabs/hazards/Saw", "SawNear", {2.0f, 0, 0}},
           {"prefabs/hazards/Saw", "SawFar", {-1.0f, 0, 0}},
           {kMelee, "Swordsman", {0.5f, 0, 0}},
           {kShooter, "Gunman", {-4.0f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
}

TEST_F(AutoplayDangersTest, ABomberInACrowdIsLeftToBlowUpItsNeighbours) {
    // The bomber is 1 unit from the swordsman but 4 from the far enemy.
    Build({{kBomber, "Bomber", {-2.0f, 0, 0}},
           {kMelee, "Swordsman", {-3.0f, 0, 0}},
           {kNeutral, "Far", {-6.0f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
    EXPECT_GT(_lowestHealth, 0.7f) << Report();
}

TEST_F(AutoplayDangersTest, AWallTallerThanAnyStrikeIsClimbedOnceTheStrikesGetNoNearer) {
    // The wall fills x 1.2 to 1.8 and rises from the floor to y 5, between the fighter and the
    // swordsman.
    Build({{"", "Wall", {1.5f, 2.5f, 0}, {0.6f, 5, 4}}, {kMelee, "Swordsman", {-1.0f, 0, 0}}});
    ASSERT_TRUE(PlayFirstLevel(40)) << Report();
    EXPECT_EQ(_bot.levelsLost(), 0) << Report();
}

TEST_F(AutoplayDangersTest, AnAdvertShownInPlayIsClosedOnceItsCloseButtonComes) {
    Build({{kNeutral, "Near", {1.5f, 0, 0}}, {kMelee, "Far", {-5.0f, 0, 0}}});
    Engine::AdMediation::SetMode(Engine::AdMode::Test);  // a countdown before the close button shows
    // Looks the manager up anew on each call and reads as false while there is none.
    const auto playing = [&] {
        const auto* states = _world.FindObjectOfType<Core::GameStateManager>(true);
        return states && states->CurrentGameState() == Korvel::GameState::Gameplay;
    };
    // Waits up to 600 ticks, 10 seconds of game time, with the bot already running. The loop also
    // ends when time runs out, hence the check after it.
    for (int i = 0; i < 600 && !playing(); ++i)
        _loop.Tick(1.0 / 60.0);
    ASSERT_TRUE(playing());
    // Without an advert on screen the rest would prove nothing, so a refusal ends the test here.
    ASSERT_TRUE(Engine::AdMediation::ShowInterstitial());
    ASSERT_TRUE(PlayFirstLevel(60)) << "the advert covers the joystick until it is closed; " << Report();
    EXPECT_EQ(Engine::AdMediation::Phase(), Engine::AdPhase::Idle);
    EXPECT_GE(_bot.clicks(), 2) << "the advert's close and the level's continue";
}

}  // namespace
