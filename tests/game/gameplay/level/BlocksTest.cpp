// Blocks dropped by kills: how many each kill drops from the level's drawn sum, that each one pays its hard
// currency when it reaches the fighter, and that a level unloaded mid-flight pays nothing.
#include <vector>

#include "LevelTestKit.h"
#include "engine/core/Random.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/CollectedBlocksController.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Level::CollectedBlock;
using Game::Gameplay::Level::CollectedBlocksController;

/// A seed whose first `enemies` draws of -10..49 add up to `sum` (the controller draws exactly these).
uint64_t SeedFor(int enemies, int sum) {
    for (uint64_t seed = 1; seed < 5'000'000; ++seed) {
        Random::InitState(seed);
        int total = 0;
        for (int i = 0; i < enemies; ++i)
            total += Random::Range(-10, 50);
        if (total == sum) return seed;
    }
    ADD_FAILURE() << "no seed draws " << sum << " over " << enemies << " enemies";
    return 0;
}

class Blocks : public LevelFixture {
protected:
    CollectedBlocksController* Controller() {
        GameObject* root = Build("test/level/BlockDrops");
        return root ? root->GetComponent<CollectedBlocksController>() : nullptr;
    }
    /// A stand-in for the fighter's hip, somewhere away from the drop.
    Transform* Target(const Vector3& at = {4, 1, 0}) {
        GameObject* go = GameObject::Create("Hip");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    std::vector<CollectedBlock*> Flying(CollectedBlocksController* c) {
        return c->gameObject()->GetComponentsInChildren<CollectedBlock>(true);
    }
};

TEST_F(Blocks, PerKillCountIsTheDrawnSumOverEnemiesAndTwentyRoundedHalfToEven) {
    struct Case {
        int enemies;
        int drawnSum;  // sum of the random parts
        float levelSum;
        int perKill;
    };
    const Case cases[] = {
        {3, 42, 342, 6},  // 342 / 3 / 20 = 5.7
        {1, -10, 90, 4},  // 4.5 rounds to the even 4
        {1, 10, 110, 6},  // 5.5 rounds to the even 6
        {1, 30, 130, 6},  // 6.5 rounds to the even 6
        {2, 98, 298, 7},  // 7.45
    };
    CollectedBlocksController* c = Controller();
    ASSERT_TRUE(c);
    Transform* hip = Target();
    for (const Case& k : cases) {
        Random::InitState(SeedFor(k.enemies, k.drawnSum));
        c->Init(k.enemies, hip);
        EXPECT_FLOAT_EQ(c->CurrentLevelBlocksCount(), k.levelSum) << k.enemies << " enemies";
        EXPECT_EQ(c->BlocksCountForEnemy(), k.perKill) << k.enemies << " enemies, sum " << k.levelSum;
    }
    // A level without enemies draws nothing and drops nothing.
    c->Init(0, hip);
    EXPECT_EQ(c->CurrentLevelBlocksCount(), 0);
    EXPECT_EQ(c->BlocksCountForEnemy(), 0);
}

TEST_F(Blocks, EveryBlockOfAKillPaysTwentyHardWhenItReachesTheFighter) {
    CollectedBlocksController* c = Controller();
    ASSERT_TRUE(c);
    Transform* hip = Target();
    Random::InitState(SeedFor(3, 42));
    c->Init(3, hip);
    ASSERT_EQ(c->BlocksCountForEnemy(), 6);

    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition({-3, 0.5f, 0});
    c->DropDownBlocks(enemy->transform());
    std::vector<CollectedBlock*> blocks = Flying(c);
    ASSERT_EQ(blocks.size(), 6u);
    for (CollectedBlock* b : blocks) {
        EXPECT_EQ(b->transform()->position(), Vector3(-3, 0.5f, 0));
        EXPECT_EQ(b->transform()->parent(), c->transform());
    }

    // Each credit happens with its block sitting on the fighter, while the fighter moves.
    int credits = 0;
    int creditsAtTarget = 0;
    Korvel::EventManager::Subscribe(Korvel::EventName::UpdateCurrency, [&] {
        ++credits;
        for (CollectedBlock* b : Flying(c))
            if ((b->transform()->position() - hip->position()).magnitude() < 0.05f) ++creditsAtTarget;
    });
    for (int frame = 0; frame < 200; ++frame) {
        hip->SetPosition(hip->position() + Vector3(0.01f, 0, 0));
        loop->RunFrames(1);
    }
    EXPECT_EQ(credits, 6);
    EXPECT_GE(creditsAtTarget, 6);
    EXPECT_DOUBLE_EQ(Hard(), 120);
    EXPECT_TRUE(Flying(c).empty());
}

TEST_F(Blocks, BlocksOfAnUnloadedLevelPayNothing) {
    CollectedBlocksController* c = Controller();
    ASSERT_TRUE(c);
    Random::InitState(7);
    c->Init(2, Target());
    ASSERT_GT(c->BlocksCountForEnemy(), 0);
    GameObject* enemy = GameObject::Create("Enemy");
    c->DropDownBlocks(enemy->transform());
    loop->RunFrames(10);  // the shortest spring-out lasts 0.3 s: all still in the air
    Destroy(c->gameObject());
    RunSeconds(3);
    EXPECT_EQ(Hard(), 0);
}

}  // namespace
}  // namespace LevelTest
