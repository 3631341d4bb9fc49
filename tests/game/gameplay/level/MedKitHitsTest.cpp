// The med-kit against real blows in the real game scene: shots from the enemies' bullet pool fly into the
// standing fighter, and the kit shows on the first hit taken while already below half health, not before.
#include "LevelSceneKit.h"
#include "engine/assets/ObjectPool.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/Projectile.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/player/PlayerHealthController.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Characters::Enemy::Projectile;
using Game::Gameplay::Characters::Player::PlayerHealthController;
using Game::Gameplay::Level::MedKit;

class MedKitHits : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        BootScene();
        player = Fighter();
        health = player->GetComponent<PlayerHealthController>();
        ASSERT_TRUE(Place("prefabs/hazards/projectiles/ProjectilePools", {}));
        kit = Place("prefabs/level/MedKit", {3, 0, 0})->GetComponent<MedKit>();
        ASSERT_TRUE(health && kit);
    }

    /// Fires a bullet at the fighter's chest from in front and runs until it has hit something.
    bool ShootTheChest() {
        const Vector3 chest = player->transform()->Find("Body/Hip/Spine/Chest")->position();
        const Vector3 from = chest + Vector3{0, 0, 1.2f};
        GameObject* go = ObjectPool::Take("EnemyBullet", from, Quaternion::LookRotation({0, 0, -1}));
        auto* shot = go ? go->GetComponent<Projectile>() : nullptr;
        if (!shot) return false;
        shot->Rigidbody()->SetVelocity({0, 0, -10});
        for (int i = 0; i < 60 && !shot->IsCollided(); ++i)
            loop.RunFrames(1);
        return shot->IsCollided();
    }

    bool Shown() const {
        return kit->IsEnable() && kit->GetComponent<Collider>()->enabled() &&
               kit->GetComponent<MeshRenderer>()->enabled();
    }

    GameObject* player = nullptr;
    PlayerHealthController* health = nullptr;
    MedKit* kit = nullptr;
};

TEST_F(MedKitHits, TheKitShowsOnTheFirstShotTakenBelowHalfHealth) {
    Play();
    loop.RunFrames(30);  // standing still
    ASSERT_FLOAT_EQ(health->MaxHealth(), 100);
    struct Hit {
        float healthAfter;
        bool shown;
    } hits[] = {{80, false}, {60, false}, {40, false}, {20, true}};  // 100, 80, 60 and then 40 before each
    for (const Hit& h : hits) {
        ASSERT_TRUE(ShootTheChest());
        EXPECT_FLOAT_EQ(health->CurrentHealth(), h.healthAfter) << "the shot landed on the fighter";
        EXPECT_EQ(Shown(), h.shown) << "at " << h.healthAfter;
        RunSeconds(0.1);
    }
}

}  // namespace
}  // namespace LevelTest
