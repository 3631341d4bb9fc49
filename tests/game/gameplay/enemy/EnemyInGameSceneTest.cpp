// An enemy in the real game scene: a player's strike on its head bleeds from the scene's blood pool, and the
// kill counts on the gameplay screen's combo and starts the kill-cam with its slow-motion praise.
#include "engine/assets/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

namespace Enemy = DEV::Scripts::Gameplay::Characters::Enemy;
using DEV::Scripts::UI::GameplayScreenOf;

using EnemyInGameSceneTest = UIFacadeFightScene;

TEST_F(EnemyInGameSceneTest, AHeadshotBleedsFromTheScenesPoolAndCountsOnTheHud) {
    BootWith("test/screens/LevelManager_Base", "test/screens/ContentLoader_Game");  // the shipped game scene
    ObjectPool* blood = ObjectPool::Find("BloodExplosion");
    ASSERT_TRUE(blood) << "the game scene holds the blood pool";
    const int ready = blood->CountInactive();
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);

    InstantiateParams params;
    params.services = ServiceContainer::Current();
    GameObject* root = Spawn("prefabs/enemies/EnemyNeutral", nullptr, params);
    ASSERT_TRUE(root);
    root->transform()->SetPosition({30, 0, 0});  // away from the level's own things
    auto* enemy = root->GetComponent<Enemy::EnemyFacade>();
    enemy->Init(nullptr, nullptr);
    EventManager::Raise(EventName::LevelStart);  // made after the level started: arm it as a revive would
    loop.RunFrames(2);

    int headshots = 0;
    EventManager::Subscribe(EventName::Headshots, [&] { ++headshots; });
    Transform* head = root->transform()->Find("Body/Hip/Chest/Head");
    const Vector3 at = head->TransformPoint({0, 0.17f, 0});
    GameObject* ball = GameObject::Create("Striker");
    ball->SetLayer(9);
    ball->transform()->SetPosition(at + Vector3{0, 0, 0.6f});
    ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(2);
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, -12});
    loop.RunFrames(6);

    Transform* headPart = root->transform()->Find("Body/Hip/Chest/Head");
    EXPECT_TRUE(headPart->gameObject()->GetComponent<Enemy::EnemyBodyPart>()->IsDestroy());
    EXPECT_EQ(headshots, 1);
    EXPECT_TRUE(enemy->IsDeath);
    EXPECT_EQ(blood->CountInactive(), ready - 1);
    EXPECT_EQ(GameplayScreenOf(facade)->ComboText()->ComboCount(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);  // the kill-cam's slow motion
}

}  // namespace
}  // namespace screenstest
