// Rage mode as a strike feels it, on the booted game scene with a real Bullet world: after the tap on the
// full button a body thrown for the player hits an enemy five times as hard as the same throw once the
// meter has drained.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "tests/game/gameplay/rage/RageTestKit.h"

namespace ragetest {
namespace {

namespace Enemy = DEV::Scripts::Gameplay::Characters::Enemy;

/// Remembers the strongest impulse its object received on first contact.
class FirstContact : public Behaviour {
public:
    float strongest = 0;
    void OnCollisionEnter(const Collision& c) override {
        strongest = std::max(strongest, c.impulse.magnitude());
    }
};

class RageStrike : public RageScene {
protected:
    void SetUp() override {
        RageScene::SetUp();
        loop.AddSystem(&physics);
    }
    void TearDown() override {
        RageScene::TearDown();
        loop.RemoveSystem(&physics);
    }

    /// A six-part test enemy at a point, armed as a revive's level start arms it.
    Enemy::EnemyFacade* EnemyAt(const Vector3& at) {
        InstantiateParams params;
        params.services = ServiceContainer::Current();
        GameObject* root = Spawn("test/enemy/SixParts", nullptr, params);
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        root->transform()->SetPosition(at);
        auto* enemy = root->GetComponent<Enemy::EnemyFacade>();
        enemy->Init(nullptr, nullptr);
        EventManager::Raise(EventName::LevelStart);
        loop.RunFrames(1);
        return enemy;
    }

    /// Throws a 2 kg ball on the fighter's layer at the enemy's torso and returns the health it took and the
    /// impulse it landed with.
    std::pair<float, float> ThrowAtTorso(Enemy::EnemyFacade* enemy) {
        Transform* torso = enemy->transform()->Find("Torso");
        auto* meter = torso->gameObject()->AddComponent<FirstContact>();
        const Vector3 at = torso->position();
        GameObject* ball = GameObject::Create("Striker");
        ball->SetLayer(9);
        ball->transform()->SetPosition(at + Vector3{0, 0, 0.43f});
        ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(2);
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, -6});
        const float before = enemy->HealthController()->CurrentHealth();
        loop.RunFrames(4);
        return {before - enemy->HealthController()->CurrentHealth(), meter->strongest};
    }

    PhysicsWorld physics;
};

TEST_F(RageStrike, AStrikeInRageDealsFiveTimesTheSameStrikeAfterTheDrain) {
    BootRage(/*rageModeUsed=*/true);  // no lesson: the tap alone starts rage
    EnterPlay();
    Kills(5);
    ASSERT_TRUE(button->IsFull());
    button->OnClick();
    ASSERT_TRUE(controller->IsRageModeActive());

    const auto [inRage, impulseInRage] = ThrowAtTorso(EnemyAt({20, 0, 0}));
    ASSERT_GE(impulseInRage, 5) << "a counted strike";
    EXPECT_NEAR(inRage, 2 * impulseInRage * 5, 1e-3f);

    ASSERT_TRUE(RunUntil([this] { return !controller->IsRageModeActive(); }, 600));
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 1);
    const auto [after, impulseAfter] = ThrowAtTorso(EnemyAt({25, 0, 0}));
    ASSERT_GE(impulseAfter, 5);
    EXPECT_NEAR(after, 2 * impulseAfter, 1e-3f);
    EXPECT_NEAR(impulseAfter, impulseInRage, 0.05f * impulseInRage) << "the same throw both times";
}

}  // namespace
}  // namespace ragetest
