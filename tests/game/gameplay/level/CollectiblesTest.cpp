// Coins, gems and keys in the real game scene, touched by the real fighter: nothing before LevelStart, then
// one credit each with its sound, burst and flight; a key with three held keeps the count but still sounds
// and flies.
#include <vector>

#include "LevelSceneKit.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/level/CollectedObject.h"
#include "game/ui/screens/CurrencyAnimator.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Level::CollectedObject;
using Game::Save::CurrencyType;

using Collectibles = LevelScene;

TEST_F(Collectibles, CoinsAndGemsPayOnceFromLevelStartWithTheirSound) {
    BootScene();
    GameObject* player = Fighter();
    struct Case {
        const char* prefab;
        CurrencyType currency;
        const char* sound;
        GameObject* pickup;
    };
    // The pickup starts null and is filled in by the first loop, so the second one touches the
    // same objects again after the level has started.
    std::vector<Case> cases = {{"prefabs/level/Coin", CurrencyType::Soft, "coinCollected", nullptr},
                               {"prefabs/level/Gem", CurrencyType::Hard, "gemCollected", nullptr}};
    for (Case& c : cases) {
        c.pickup = Place(c.prefab, {8, 0, 0});
        ASSERT_TRUE(c.pickup) << c.prefab;
        Touch(c.pickup, player);
        EXPECT_FALSE(c.pickup->GetComponent<CollectedObject>()->IsActive) << c.prefab << " before LevelStart";
        // Both pickups are placed at the same spot, so the coin is moved off before the gem
        // arrives.
        Away(c.pickup);
    }
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(Hard(), 0);

    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        auto* collected = c.pickup->GetComponent<CollectedObject>();
        // The touch before the start must not have used the pickup up, or the credit below could
        // never come.
        ASSERT_TRUE(collected->IsAvailableToCollect());
        Touch(c.pickup, player);
        EXPECT_TRUE(collected->IsActive);
        EXPECT_EQ(save->GetCurrency(c.currency), 1);
        AudioSource* sound = Sound(c.sound);
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_FALSE(c.pickup->GetComponent<Collider>()->enabled()) << "collected once";
        // The pickup shrinks to nothing and stays in the level.
        RunSeconds(0.3);
        // After 0.3 s the scale is exactly zero, yet the object is not queued for destruction, so
        // the pointer stays good for the second touch.
        EXPECT_EQ(c.pickup->transform()->localScale(), Vector3::zero());
        EXPECT_FALSE(c.pickup->destroyQueued());

        // Moved off first, so that the next touch is a new one and not the first still going on.
        Away(c.pickup);
        Touch(c.pickup, player);
        EXPECT_EQ(save->GetCurrency(c.currency), 1) << "a second touch pays nothing";
    }
}

TEST_F(Collectibles, TheBurstIsLeftBehindInTheLevelAndPlays) {
    BootScene();
    GameObject* player = Fighter();
    GameObject* parent = GameObject::Create("LevelContent");
    GameObject* coin = Place("prefabs/level/Coin", {8, 0, 0});
    // The coin gets a parent of its own, so the test can tell where the burst ends up once it
    // leaves the coin.
    coin->transform()->SetParent(parent->transform(), true);
    // Looked up before the touch, because afterwards the burst is no longer a child of the coin
    // and this path would not find it.
    ParticleSystem* burst = coin->transform()->Find("Burst")->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_FALSE(burst->isPlaying());
    Play();
    Touch(coin, player);
    // A collected pickup shrinks to zero scale, and a burst still under it would shrink along with
    // it.
    EXPECT_EQ(burst->transform()->parent(), parent->transform());
    EXPECT_TRUE(burst->isPlaying());
}

TEST_F(Collectibles, AKeyWithThreeHeldKeepsThreeButStillSoundsAndFlies) {
    BootScene();
    // Fills the count to three before the key is placed; the assertion below makes sure the test
    // really starts from there.
    for (int i = 0; i < 3; ++i)
        save->IncreaseKeysCount();
    ASSERT_EQ(save->GetKeysCount(), 3);
    GameObject* player = Fighter();
    auto* animator = World::Current()->FindObjectOfType<Game::UI::CurrencyAnimator>(true);
    ASSERT_TRUE(animator);
    GameObject* key = Place("prefabs/level/Key", {8, 0, 0});
    Play();
    RunSeconds(0.5);
    // Taken just before the touch, so icons already in flight are not mistaken for the key's; the
    // check below asks only for more than this, not for an exact number.
    const int flyingBefore = animator->FlyingCount();
    Touch(key, player);
    EXPECT_TRUE(key->GetComponent<CollectedObject>()->IsActive);
    // The key counts as collected even though the total stays at three, and the surplus one is not
    // paid out in coins either.
    EXPECT_EQ(save->GetKeysCount(), 3);
    EXPECT_EQ(Soft(), 0);
    EXPECT_TRUE(Sound("keyCollected")->isPlaying());
    EXPECT_GT(animator->FlyingCount(), flyingBefore) << "a key icon flies to the bar";
}

}  // namespace
}  // namespace LevelTest
