// The fighter built from its data on a real Bullet world and frame loop: its body as authored, the joystick
// driving only the weapon, the two movement states on every segment, the hip's level-start, level-end and
// death springs, and how hard its swings land.
#include <cmath>
#include <stdexcept>

#include "PlayerTestKit.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/PlayerRagdollController.h"

namespace PlayerTest {
namespace {

using Game::Gameplay::Characters::RagdollCollider;
using Game::Gameplay::Characters::Player::MovementSettingsSwitcher;
using Game::Gameplay::Characters::Player::MovementSettingsUnitBase;
using Game::Gameplay::Characters::Player::MovementSettingsUnitRoot;
using Game::Gameplay::Characters::Player::PlayerMovementController;
using Game::Gameplay::Characters::Player::PlayerMovementState;
using Game::Gameplay::Characters::Player::PlayerRagdollCollider;
using Game::Gameplay::Characters::Player::PlayerRagdollController;

// The tests steer the fighter through the held joystick and the game state, run frames so that
// physics can answer, and then read the weapon, the hip joint and the settings units. SetUp builds
// the fighter and caches those parts but leaves the game outside play, so a test that needs the
// stick to work calls Play first. Frames run before most measurements let the body settle, so that
// what is measured comes from the input and not from the landing. The last two tests place a
// metered head near the weapon to measure impulses.
class FighterMovementTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, as it creates the world, services and data that Fighter
        // builds from. A failed assertion in SetUp keeps the test body from running with null
        // parts.
        PlayerFixture::SetUp();
        player = Fighter();
        ASSERT_TRUE(player);
        movement = player->GetComponent<PlayerMovementController>();
        switcher = player->GetComponent<MovementSettingsSwitcher>();
        weapon = Part<Rigidbody>(player, kWeapon);
        hip = Part<ConfigurableJoint>(player, kHip);
        ASSERT_TRUE(movement && switcher && weapon && hip);
    }
    GameObject* player = nullptr;
    PlayerMovementController* movement = nullptr;
    MovementSettingsSwitcher* switcher = nullptr;
    Rigidbody* weapon = nullptr;
    ConfigurableJoint* hip = nullptr;
};

TEST_F(FighterMovementTest, TheBodyIsOneSelfIgnoringRagdollWithAUnitOnEverySegment) {
    const auto& segments = player->GetComponent<PlayerRagdollController>()->RagdollColliders();
    ASSERT_GE(segments.size(), 11u);
    ASSERT_LE(segments.size(), 15u);
    // The first segment's layer serves as the reference; the test asks for one shared layer, not
    // for a particular one.
    const int layer = segments.front()->gameObject()->layer();
    for (RagdollCollider* a : segments) {
        ASSERT_TRUE(a && a->Rigidbody() && a->Collider()) << "segment without body or collider";
        EXPECT_EQ(a->gameObject()->layer(), layer) << a->gameObject()->name();
        EXPECT_EQ(a->Rigidbody()->solverIterations(), 10);
        EXPECT_EQ(a->Rigidbody()->solverVelocityIterations(), 10);
        EXPECT_TRUE(a->GetComponent<MovementSettingsUnitBase>()) << a->gameObject()->name();
        EXPECT_EQ(static_cast<PlayerRagdollCollider*>(a)->_playerRagdollController,
                  player->GetComponent<PlayerRagdollController>());
        // Every pair is checked in both orders, so the ignoring must hold whichever collider is
        // named first.
        for (RagdollCollider* b : segments)
            if (a != b) {
                EXPECT_TRUE(Physics::GetIgnoreCollision(a->Collider(), b->Collider()));
            }
    }
    // The weapon hangs in the hand by a joint, and the hip unit is the switcher's root.
    auto* grip = weapon->GetComponent<ConfigurableJoint>();
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->connectedBody()->gameObject()->name(), "Hand_R");
    EXPECT_EQ(switcher->MovementSettingsUnitRoot(), Part<MovementSettingsUnitRoot>(player, kHip));
    // Together with the unit found on each segment above, equal counts reveal a unit that the
    // switcher did not collect.
    EXPECT_EQ(switcher->Units().size(), segments.size());
    EXPECT_EQ(movement->RootBone(), player->transform()->Find(kHip));
    EXPECT_FLOAT_EQ(movement->Acceleration(), 60);
    EXPECT_FLOAT_EQ(movement->RotationSpeed(), 7.5f);
}

TEST_F(FighterMovementTest, TheJoystickPushesTheWeaponInThePlayPlaneOnly) {
    // Stick right is world -X and stick left is +X, while stick up is +Y; depth has no part in any
    // push.
    struct Case {
        float h, v;
        Vector3 expected;  // unit direction of the push
    } cases[] = {{1, 0, {-1, 0, 0}}, {-1, 0, {1, 0, 0}}, {0, 1, {0, 1, 0}}};
    for (const Case& c : cases) {
        // Play is called for each case, so the level start runs again before each push.
        Play();
        loop->RunFrames(30);  // settle first
        // Taken after settling, so the distance below is the push alone.
        const Vector3 start = weapon->position();
        const float startZ = Part<Rigidbody>(player, kHip)->position().z;
        joystick->Hold(c.h, c.v);
        loop->RunFrames(20);
        EXPECT_EQ(movement->MoveDirection(), c.expected);
        const Vector3 moved = weapon->position() - start;
        // The dot product measures travel along the expected direction, whatever its sign: a move
        // of -0.8 in x under a push toward -X counts as +0.8.
        EXPECT_GT(Vector3::Dot(moved, c.expected), 0.3f) << c.h << "," << c.v;
        // Metres along the stick's direction, a few centimetres of sway in depth at most.
        EXPECT_LT(std::fabs(moved.z), 0.1f * Vector3::Dot(moved, c.expected)) << c.h << "," << c.v;
        EXPECT_LT(std::fabs(Part<Rigidbody>(player, kHip)->position().z - startZ),
                  0.25f);  // held by its spring
        joystick->Release();
        // A second without input lets the swing die down before the next case.
        loop->RunFrames(60);
    }
}

TEST_F(FighterMovementTest, HoldingFloatsTheBodyAndReleasingRestoresEveryIdleSetting) {
    Play();
    joystick->Hold(1, 0);
    loop->RunFrames(3);
    ASSERT_EQ(movement->CurrentMovementState(), PlayerMovementState::Move);
    // Each unit is compared with its own settings, since masses may differ between segments.
    for (MovementSettingsUnitBase* unit : switcher->Units()) {
        EXPECT_FALSE(unit->Body()->useGravity()) << unit->gameObject()->name();
        EXPECT_FLOAT_EQ(unit->Body()->mass(), unit->Settings().MovingMass) << unit->gameObject()->name();
    }
    // Kept as a reference, because the idle values are read from it again after the release.
    const auto& hipSettings = switcher->MovementSettingsUnitRoot()->Settings();
    EXPECT_FLOAT_EQ(hip->angularXDrive().positionSpring, hipSettings.MovingAngularXDrive);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionSpring, hipSettings.MovingAngularYZDrive);

    joystick->Release();
    loop->RunFrames(2);
    EXPECT_EQ(movement->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_EQ(movement->MoveDirection(), Vector3{});
    for (MovementSettingsUnitBase* unit : switcher->Units()) {
        EXPECT_TRUE(unit->Body()->useGravity()) << unit->gameObject()->name();
        EXPECT_FLOAT_EQ(unit->Body()->mass(), unit->Settings().IdleMass) << unit->gameObject()->name();
    }
    EXPECT_FLOAT_EQ(hip->angularXDrive().positionSpring, hipSettings.IdleAngularXDrive);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionSpring, hipSettings.IdleAngularYZDrive);
    // The captured idle springs are the authored ones, not the level-start set that play began with.
    EXPECT_NE(hipSettings.IdleAngularYZDrive, MovementSettingsUnitRoot::kInitAngularYZSpring);

    // Re-entering the current state re-applies nothing.
    weapon->SetMass(9);
    movement->SwitchMovementState(PlayerMovementState::Idle);
    EXPECT_FLOAT_EQ(weapon->mass(), 9);
}

TEST_F(FighterMovementTest, OutsidePlayTheStickIsNotReadAndTheWeaponNotDriven) {
    loop->RunFrames(120);  // settled on the floor
    joystick->Hold(1, 0);  // main menu
    const Vector3 start = weapon->position();
    // As many frames as the push test gives the stick, where the weapon must travel more than 0.3;
    // here it must stay below that.
    loop->RunFrames(20);
    EXPECT_EQ(movement->MoveDirection(), Vector3{});
    EXPECT_EQ(movement->CurrentMovementState(), PlayerMovementState::Idle);
    EXPECT_LT((weapon->position() - start).magnitude(), 0.3f);  // breathing only; a push covers metres
}

TEST_F(FighterMovementTest, LevelEventsSetTheHipSpringsAndDeathDropsTheBodyAlongDepth) {
    Play();  // LevelStart
    EXPECT_FLOAT_EQ(hip->angularXDrive().positionSpring, 500);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionSpring, 2000);
    EXPECT_FLOAT_EQ(hip->zDrive().positionSpring, 500);
    // Remembered because death takes away the springs but must leave the damping as it was.
    const float damper = hip->angularYZDrive().positionDamper;

    // Death has to find the fighter moving, otherwise the return to idle and to gravity would
    // prove nothing.
    joystick->Hold(0, 1);
    loop->RunFrames(5);
    ASSERT_EQ(movement->CurrentMovementState(), PlayerMovementState::Move);
    Rigidbody* hipBody = Part<Rigidbody>(player, kHip);
    const float z0 = hipBody->position().z;
    state->SetGameState(Korvel::GameState::LevelFailed);  // raises LevelFail
    // No frame has run since the state changed, so the switch to idle and the cleared springs must
    // happen inside the event itself.
    EXPECT_EQ(movement->CurrentMovementState(), PlayerMovementState::Idle);
    for (MovementSettingsUnitBase* unit : switcher->Units()) {
        EXPECT_TRUE(unit->Body()->useGravity());
    }
    EXPECT_FLOAT_EQ(hip->angularXDrive().positionSpring, 0);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionSpring, 0);
    EXPECT_FLOAT_EQ(hip->zDrive().positionSpring, 0);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionDamper, damper);
    loop->RunFrames(30);
    // In play the depth spring keeps the hip within 0.25 of its place, so a shift beyond 0.3 shows
    // that the hold is gone.
    EXPECT_GT(hipBody->position().z - z0, 0.3f);

    // A won level goes idle and ends on the level-start springs.
    state->SetGameState(Korvel::GameState::Gameplay);
    // Passing through Gameplay first lifts the springs off the zeros that death left, and the win
    // must end with the same level-start values.
    state->SetGameState(Korvel::GameState::LevelComplete);
    EXPECT_FLOAT_EQ(hip->angularXDrive().positionSpring, 500);
    EXPECT_FLOAT_EQ(hip->angularYZDrive().positionSpring, 2000);
}

TEST_F(FighterMovementTest, AnUnknownStateFailsLoudly) {
    try {
        // Seven matches no state the switcher has settings for, and the cast is what lets such a
        // value through the type system.
        switcher->SwitchUnitsSettings(static_cast<PlayerMovementState>(7));
        // Reached only when the call returns normally. An exception of another type passes the
        // handler below and also fails the test.
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("state"), std::string::npos);
    }
}

TEST_F(FighterMovementTest, IdleTheFighterStandsOnTheFloorAndAReleasedOneSettlesBackUnderGravity) {
    Play();
    loop->RunFrames(120);
    Rigidbody* hipBody = Part<Rigidbody>(player, kHip);
    // Used twice, once after the first landing and once after the float, so both must end in the
    // same stance.
    auto standing = [&] {
        EXPECT_GT(hipBody->position().y, 0.5f);
        EXPECT_LT(hipBody->position().y, 1.2f);
        // The dot product of two unit up vectors is the cosine of the tilt, so 0.8 allows a lean
        // of about 37 degrees.
        EXPECT_GT(Vector3::Dot(hipBody->transform()->up(), Vector3::up()), 0.8f) << "torso upright";
        for (MovementSettingsUnitBase* unit : switcher->Units()) {
            const Vector3 p = unit->Body()->position();
            // An infinite height would pass the floor check below, and x and z are checked nowhere
            // else, so a body thrown out by the solver is caught here.
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            // The floor's top is at y = 0; the five centimetres leave room for slight sinking at
            // contacts.
            EXPECT_GT(p.y, -0.05f) << unit->gameObject()->name() << " sank through the floor";
        }
    };
    standing();
    joystick->Hold(0, 1);  // float up after the weapon
    loop->RunFrames(30);
    const float raised = hipBody->position().y;
    joystick->Release();
    // Four seconds, enough to fall back and come to rest before the stance is checked again.
    loop->RunFrames(240);
    EXPECT_LT(hipBody->position().y, raised);
    standing();
}

/// An enemy's head: 4 kg, floating, recording how hard it is hit.
ImpactMeter* EnemyHead(const Vector3& at, const Vector3& velocity) {
    GameObject* go = GameObject::Create("EnemyHead");
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<CapsuleCollider>();
    c->SetRadius(0.12f);
    c->SetHeight(0.3f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(4);
    // Without gravity the head stays at the height it was placed at until something hits it.
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
    return go->AddComponent<ImpactMeter>();
}

TEST_F(FighterMovementTest, AFullSpeedSwingLandsWithinTheDamageRange) {
    Play();
    loop->RunFrames(60);
    // A head in the path of a rightward swing, met after the weapon has gathered speed.
    const Vector3 w = weapon->worldCenterOfMass();
    // Placed on the -X side because stick right pushes that way; 2.5 metres is the run-up.
    ImpactMeter* struck = EnemyHead({w.x - 2.5f, w.y + 0.1f, w.z}, {});
    joystick->Hold(1, 0);
    loop->RunFrames(60);
    // The meter starts at zero, so a swing that missed is told apart from a weak one.
    EXPECT_GT(struck->hits, 0);
    EXPECT_GE(struck->strongest, 10.0f);
    EXPECT_LE(struck->strongest, 60.0f);
}

TEST_F(FighterMovementTest, ASlowTouchStaysUnderTheDamageLimit) {
    Play();
    loop->RunFrames(90);
    // A head drifting into the resting weapon at half a metre per second.
    const Vector3 rest = weapon->worldCenterOfMass();
    // The head closes in along +X and needs less than 0.8 seconds for the 0.4 metres between
    // centres, less still for the gap between surfaces.
    ImpactMeter* touched = EnemyHead({rest.x - 0.4f, rest.y, rest.z}, {0.5f, 0, 0});
    loop->RunFrames(60);
    EXPECT_GT(touched->hits, 0);
    // At 4 kg and 0.5 m/s the head carries a momentum of 2, so even a full bounce off a resting
    // weapon changes it by about 4, under the limit of 5.
    EXPECT_LT(touched->strongest, 5.0f);
}

}  // namespace
}  // namespace PlayerTest
