// The saw blade spins and cuts through its damaging collider: a segment thrown at it in play loses health
// within the collider's bounds.
#include "HazardTestKit.h"
#include "game/gameplay/level/Saw.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Level::Saw;

class SawTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        player = Fighter();
        ASSERT_TRUE(player);
        GameObject* saw = Build("prefabs/hazards/Saw", {kLane, 0, 0});
        ASSERT_TRUE(saw);
        blade = saw->GetComponentInChildren<Saw>()->transform();
        loop->RunFrames(2);
    }

    /// Health lost by a segment thrown at the blade from the side.
    float ThrowAtBlade() {
        PlayerRagdollCollider* segment = Segment(blade->position() + Vector3(-1.5f, 0, 0), false, false);
        segment->Rigidbody()->SetVelocity({8, 0, 0});
        const float before = Health()->CurrentHealth();
        loop->RunFrames(30);
        Destroy(segment->gameObject());
        loop->RunFrames(1);
        return before - Health()->CurrentHealth();
    }

    static constexpr float kLane = 10;
    Transform* blade = nullptr;
};

TEST_F(SawTest, TheBladeSpinsAndCutsASegmentThrownAtIt) {
    const Quaternion before = blade->rotation();
    loop->RunFrames(10);
    EXPECT_LT(std::abs(Quaternion::Dot(before, blade->rotation())), 0.999f) << "the blade turns";

    Play();  // the level starts: the blade's damaging collider is armed
    const float lost = ThrowAtBlade();
    EXPECT_GE(lost, 5);  // at least the collider's least damage for the contact
    EXPECT_LE(lost, 2 * 25);
}

}  // namespace
}  // namespace HazardTest
