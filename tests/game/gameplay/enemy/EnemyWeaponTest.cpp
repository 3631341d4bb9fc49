// Enemy weapons and damaging bodies against the fighter's real body: inactive until the level starts, then
// each contact deals the impulse times the multiplier within the weapon's bounds; letting a weapon go drops
// it and disarms it.
#include "EnemyTestKit.h"
#include "game/gameplay/enemy/EnemyDamagingCollider.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"
#include "game/gameplay/player/MovementSettingsUnitBase.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollController.h"

namespace EnemyTest {
namespace {

using Game::Gameplay::Characters::Player::PlayerHealthController;
using Game::Gameplay::Characters::Player::PlayerRagdollCollider;
using Game::Gameplay::Characters::Player::PlayerRagdollController;

class EnemyWeaponTest : public EnemyFixture {
protected:
    void Make() {
        player = Fighter();
        ASSERT_TRUE(player);
        health = player->GetComponent<PlayerHealthController>();
    }
    /// A lone fighter segment floating at a point, owned by the fighter's health.
    PlayerRagdollCollider* Target(const Vector3& at) {
        GameObject* go = Build("test/player/PlainSegment", at);
        auto* segment = go->GetComponent<PlayerRagdollCollider>();
        segment->_playerRagdollController = player->GetComponent<PlayerRagdollController>();
        segment->Rigidbody()->SetUseGravity(false);
        return segment;
    }
    /// A heavy body carrying T flying at a point from 1 m away.
    template <typename T>
    T* Swing(const Vector3& at, float speed, float mass = 20) {
        GameObject* go = Throw(at, at + Vector3{0, 0, 1.0f}, speed, 8);
        go->GetComponent<Rigidbody>()->SetMass(mass);
        return go->AddComponent<T>();
    }
    /// Health the fighter loses over the next frames.
    float Lost(int frames) {
        const float before = health->CurrentHealth();
        loop->RunFrames(frames);
        return before - health->CurrentHealth();
    }

    GameObject* player = nullptr;
    PlayerHealthController* health = nullptr;
};

TEST_F(EnemyWeaponTest, AnInactiveWeaponDealsNothingAndAnActiveOneItsClampedImpulse) {
    Make();
    Play();
    auto* meter = Target({0, 3, 2})->gameObject()->AddComponent<ImpactMeter>();
    auto* idle = Swing<Game::Gameplay::Characters::Enemy::EnemyMeleeWeapon>({0, 3, 2}, 8);
    EXPECT_FALSE(idle->IsActive());  // made after LevelStart: it has not heard it
    EXPECT_FLOAT_EQ(Lost(20), 0);
    EXPECT_GT(meter->strongest, 10);  // it did land, hard

    Target({3, 3, 2});
    auto* hard = Swing<Game::Gameplay::Characters::Enemy::EnemyMeleeWeapon>({3, 3, 2}, 8);
    hard->EnableWeapon();
    EXPECT_FLOAT_EQ(Lost(20), 10);  // a hard blow is capped at the maximum
}

TEST_F(EnemyWeaponTest, AGlancingContactStillDealsTheMinimumOfADamagingBody) {
    Make();
    Target({0, 3, 2});
    // A light fist drifting in at a third of a metre per second; its data raises the minimum to 2.
    GameObject* go = Build("test/enemy/Fist", {0, 3, 2.4f});
    go->GetComponent<Rigidbody>()->SetVelocity({0, 0, -0.3f});
    auto* fist = go->GetComponent<Game::Gameplay::Characters::Enemy::EnemyDamagingCollider>();
    EXPECT_FALSE(fist->IsActive());
    Play();  // LevelStart arms it
    ASSERT_TRUE(fist->IsActive());
    EXPECT_FLOAT_EQ(Lost(90), 2);
    state->SetGameState(Korvel::GameState::LevelComplete);
    EXPECT_FALSE(fist->IsActive());
}

TEST_F(EnemyWeaponTest, LettingGoRemovesTheHandJointSoTheWeaponDropsDisarmed) {
    Floor();
    GameObject* held = Build("test/enemy/HeldBlade", {0, 2, 0});
    auto* weapon = Part<Game::Gameplay::Characters::Enemy::EnemyMeleeWeapon>(held, "Blade");
    Transform* blade = weapon->transform();
    Play();
    loop->RunFrames(30);
    EXPECT_TRUE(weapon->IsActive());
    EXPECT_NEAR(blade->position().y, 2, 0.05f);  // held
    weapon->Destroy();
    EXPECT_FALSE(weapon->IsActive());
    loop->RunFrames(30);
    EXPECT_FALSE(blade->gameObject()->GetComponent<Joint>());
    EXPECT_FALSE(
        blade->gameObject()->GetComponent<Game::Gameplay::Characters::Player::MovementSettingsUnitWeapon>());
    EXPECT_LT(blade->position().y, 1);                 // dropped
    weapon->Destroy();                                 // a second let-go finds nothing to remove
    state->SetGameState(Korvel::GameState::Gameplay);  // a revive re-arms even a dropped weapon
    EXPECT_TRUE(weapon->IsActive());
}

}  // namespace
}  // namespace EnemyTest
