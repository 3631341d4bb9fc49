// The twenty fighting levels on the game's own data through the real start-up, loader and loop, headless:
// after the tutorials the sequence runs through the starting levels and then the repeating ones; each level
// wires its enemies to its fighter, everyone stands on the strip behind the main menu, a level that asks for
// its own scenery gets it, each holds what the main menu's progress row announces for it, and together the
// levels use every enemy, hazard and pickup the game has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "engine/ui/Image.h"
#include "game/core/ContentLoader.h"
#include "game/core/EnvironmentData.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyPassiveTypes.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/level/CollectedObject.h"
#include "game/gameplay/level/DestBox.h"
#include "game/gameplay/level/DestructibleObject.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/Saw.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/save/GameSaveManager.h"
#include "game/services/ads/InGameAdSurface.h"
#include "game/ui/screens/ProgressController.h"
#include "game/ui/screens/ProgressIndicator.h"
#include "tests/app/BootedGame.h"

using namespace DEV::Scripts;
using Engine::Vector3;
using Korvel::GameState;
namespace Enemy = Gameplay::Characters::Enemy;
namespace Level = Gameplay::Level;

namespace {

class ShippedLevelsTest : public JbTest::BootedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot("levels"));
        ASSERT_TRUE(RunUntil([&] { return State() == GameState::MainMenu; }));
    }

    /// Counts the next level and loads it, back behind the main menu.
    void LoadNext(Save::GameSaveManager& save) {
        save.IncreaseLevel(Korvel::LevelType::Base);
        const Engine::GameObject* before =
            Loader()->LoadedLevel() ? Loader()->LoadedLevel()->gameObject() : nullptr;
        Loader()->LoadNextLevel();
        // The level is in before its scenery; the scenery is in before the menu comes back.
        ASSERT_TRUE(RunUntil([&] {
            return Loader()->LoadedLevel() && Loader()->LoadedLevel()->gameObject() != before &&
                   Loader()->LoadedEnvironment() && State() == GameState::MainMenu;
        }));
    }
};

/// What kind of enemy a facade is; the boss is the heavy swordsman.
std::string KindOf(const Enemy::EnemyFacade& enemy) {
    Enemy::EnemyType* type = enemy.Type();
    if (dynamic_cast<Enemy::EnemyShooter*>(type)) return "shooter";
    if (dynamic_cast<Enemy::EnemyBomber*>(type)) return "bomber";
    if (dynamic_cast<Enemy::EnemyNeutral*>(type)) return "neutral";
    if (dynamic_cast<Enemy::EnemyMelee*>(type))
        return enemy.HealthController() && enemy.HealthController()->MaxHealth() >= 300 ? "boss" : "melee";
    return "other";
}

/// The hazards and pickups under a level root, by kind; "barrel chain" when one barrel sets off another.
std::set<std::string> ThingsIn(Engine::GameObject* root) {
    std::set<std::string> found;
    auto has = [&](auto* sample, const char* kind) {
        using T = std::remove_pointer_t<decltype(sample)>;
        if (!root->GetComponentsInChildren<T>(true).empty()) found.insert(kind);
    };
    has(static_cast<Level::Lava*>(nullptr), "lava");
    has(static_cast<Level::Saw*>(nullptr), "saw");
    has(static_cast<Level::DestBox*>(nullptr), "dest box");
    has(static_cast<Level::Coin*>(nullptr), "coin");
    has(static_cast<Level::Gem*>(nullptr), "gem");
    has(static_cast<Level::Key*>(nullptr), "key");
    has(static_cast<Level::Box*>(nullptr), "box");
    has(static_cast<Level::Chest*>(nullptr), "chest");
    has(static_cast<Level::MedKit*>(nullptr), "med-kit");
    for (auto* tryOn : root->GetComponentsInChildren<Level::SkinForTestParent>(true))
        if (Level::SkinForTestUnit* unit = tryOn->CurrentSkinForTestUnit())
            found.insert(unit->SkinType() == Save::SkinType::Weapon ? "weapon try-on" : "body try-on");
    const auto barrels = root->GetComponentsInChildren<Level::ExplosiveBarrel>(true);
    if (!barrels.empty()) found.insert("barrel");
    for (auto* a : barrels)
        for (auto* b : barrels)
            if (a != b && (a->transform()->position() - b->transform()->position()).magnitude() <
                              a->BarrelActivationRadius())
                found.insert("barrel chain");
    return found;
}

/// The kind of enemy or reward the main menu's progress row promises for the level about to be played (the
/// pulsing cell's icon), or "" for a plain cell.
std::string PromisedBy(const UI::ProgressController& row) {
    for (UI::ProgressIndicator* cell : row.ProgressIndicators()) {
        if (!cell->IsAnimationPlaying()) continue;
        Engine::Image* icon = cell->Icon();
        if (!icon || !icon->gameObject()->activeSelf()) return "";
        const std::string& key = icon->spriteKey();
        if (key == row.ArcherIcon) return "shooter";
        if (key == row.BomberIcon) return "bomber";
        if (key == row.SwordmanIcon) return "melee";
        if (key == row.BossIcon) return "boss";
        if (key == row.ChestIcon) return "chest";
        return "unknown icon " + key;
    }
    return "no current cell";
}

TEST_F(ShippedLevelsTest, EveryFightingLevelLoadsWithItsFighterAndEnemiesReadyAndTogetherTheyUseEverything) {
    auto* save = Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
    ASSERT_NE(save, nullptr);
    // The tutorials come first; they are not these levels' business.
    for (int i = 1; i < 3; ++i)
        save->IncreaseLevel(Korvel::LevelType::Base);

    std::vector<std::string> expected;
    for (const char* stage : {"Starting_", "Repeat_"})
        for (int n = 1; n <= 10; ++n)
            expected.push_back(stage + std::string(n < 10 ? "0" : "") + std::to_string(n));

    std::set<std::string> used;
    int ownScenery = 0;
    for (const std::string& name : expected) {
        LoadNext(*save);
        Level::LevelFacade* level = Loader()->LoadedLevel();
        Engine::GameObject* root = level->gameObject();
        ASSERT_EQ(root->name(), name) << "the sequence after the tutorials";

        auto* enemies = root->GetComponent<Enemy::EnemyInitializer>();
        ASSERT_NE(enemies, nullptr) << name << ": nothing counts its enemies, so it can never be won";
        EXPECT_GT(enemies->EnemyCount(), 0) << name;
        EXPECT_LE(enemies->EnemyCount(), 5) << name << ": more than a new player clears in two minutes";
        ASSERT_NE(level->PlayerMovementController(), nullptr) << name;
        Engine::Transform* hip = level->PlayerMovementController()->RootBone();
        EXPECT_EQ(enemies->PlayerHip(), hip) << name << ": its enemies fight its own fighter";
        ASSERT_NE(level->AdsPlacementParent(), nullptr) << name;
        EXPECT_FALSE(
            level->AdsPlacementParent()->GetComponentsInChildren<Services::InGameAdSurface>(true).empty())
            << name << ": the advert board sits under the level's advert parent";

        if (const Core::EnvironmentData* own = level->CustomEnvironment().Get()) {
            ASSERT_NE(Loader()->LoadedEnvironment(), nullptr) << name;
            EXPECT_EQ(Loader()->LoadedEnvironment()->name(), own->name) << name << ": its own scenery";
            ++ownScenery;
        }

        // A second behind the menu: nobody topples off the strip or sinks through it before the fight.
        for (int i = 0; i < 60; ++i)
            _loop.Tick(kFrame);
        EXPECT_GT(hip->position().y, 0.75f) << name << ": the fighter fell";
        EXPECT_NEAR(hip->position().x, 4.0f, 1.0f) << name;
        std::set<std::string> kinds;
        std::string furthest;
        float furthestX = hip->position().x;
        for (Enemy::EnemyFacade* enemy : root->GetComponentsInChildren<Enemy::EnemyFacade>(true)) {
            kinds.insert(KindOf(*enemy));
            if (enemy->transform()->position().x < furthestX) {
                furthestX = enemy->transform()->position().x;
                furthest = KindOf(*enemy);
            }
            Engine::Transform* enemyHip = enemy->transform()->Find("Body/Hip");
            ASSERT_NE(enemyHip, nullptr) << name << "/" << enemy->gameObject()->name();
            EXPECT_GT(enemyHip->position().y, 0.5f) << name << "/" << enemy->gameObject()->name() << " fell";
            EXPECT_LT(enemyHip->position().x, hip->position().x)
                << name << ": enemies stand on the fighter's left";
            EXPECT_LT(std::fabs(enemyHip->position().z), 0.5f) << name << ": off the play plane";
        }
        // A bomber's kill counts only after its blast: as the last enemy, a blast that also kills the fighter
        // would end the level behind the failed screen, and a revive would find nobody left to fight.
        EXPECT_NE(furthest, "bomber") << name << ": the enemy met last is a bomber";
        std::set<std::string> here = kinds;
        here.merge(ThingsIn(root));
        // The menu showed what this level holds: a swordsman level, a boss level, a chest level...
        auto* row = _world.FindObjectOfType<UI::ProgressController>(true);
        ASSERT_NE(row, nullptr);
        const std::string promised = PromisedBy(*row);
        if (!promised.empty()) {
            EXPECT_TRUE(here.count(promised)) << name << ": the menu promised a " << promised;
        }
        used.merge(here);
    }

    for (const char* kind :
         {"neutral", "melee", "shooter", "bomber", "boss", "lava", "saw", "barrel", "barrel chain",
          "dest box", "coin", "gem", "key", "box", "chest", "med-kit", "weapon try-on", "body try-on"})
        EXPECT_TRUE(used.count(kind)) << "no level has a " << kind;
    EXPECT_GE(ownScenery, 2) << "some levels bring their own environment";
    EXPECT_EQ(LogText().find(" ERROR "), std::string::npos) << LogText();
}

}  // namespace
