// The bot's strike cycle on the real fighter in a real Bullet world: a head-sized target placed where an
// enemy's head would stand is cut hard and often, wherever it stands around the fighter.
#include <gtest/gtest.h>

#include "app/AutoplaySteering.h"
#include "tests/game/gameplay/PlayerTestKit.h"

namespace {

using namespace PlayerTest;
using Jointblade::AutoplaySteering;
using Jointblade::StickCommand;

struct HeadPlace {
    const char* where;
    Vector3 head;
};

class AutoplaySteeringTest : public PlayerFixture, public ::testing::WithParamInterface<HeadPlace> {
protected:
    /// A static ball the size of a head that remembers how hard it was hit.
    ImpactMeter* Head(const Vector3& at) {
        GameObject* go = GameObject::Create("Head");
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.13f);
        return go->AddComponent<ImpactMeter>();
    }

    /// Plays seconds of game time with the steering's thumb on the held joystick; the hard hits counted.
    int Fight(GameObject* fighter, ImpactMeter* head, float seconds, float hard, float* strongest = nullptr) {
        Rigidbody* weapon = Part<Rigidbody>(fighter, kWeapon);
        EXPECT_NE(weapon, nullptr);
        if (!weapon) return 0;
        AutoplaySteering steering;
        int hardHits = 0;
        float best = 0;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            const Transform* blade = weapon->transform();
            const StickCommand c = steering.Step(
                {blade->position(), blade->forward(), weapon->velocity(), head->transform()->position()},
                1.0f / 60);
            if (c.held)
                joystick->Hold(c.stick.x, c.stick.y);
            else
                joystick->Release();
            head->strongest = 0;
            loop->RunFrames(1);
            if (head->strongest >= hard) ++hardHits;
            best = std::max(best, head->strongest);
        }
        if (strongest) *strongest = best;
        return hardHits;
    }
};

TEST(AutoplaySteeringMapping, WorldDirectionsBecomeTheJoystickThatDrivesThem) {
    // Joystick right drives world -X and up drives +Y; depth is never asked of the stick.
    struct Case {
        Vector3 world;
        Vector2 stick;
    };
    for (const Case& c :
         {Case{{-1, 0, 0}, {1, 0}}, Case{{1, 0, 0}, {-1, 0}}, Case{{0, 1, 0}, {0, 1}},
          Case{{0, -2, 0}, {0, -1}}, Case{{0, 0, 1}, {0, 0}}, Case{{-3, 4, 7}, {0.6f, 0.8f}}}) {
        const Vector2 s = AutoplaySteering::StickFor(c.world);
        EXPECT_NEAR(s.x, c.stick.x, 1e-5f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(s.y, c.stick.y, 1e-5f) << c.world.x << "," << c.world.y << "," << c.world.z;
    }
}

TEST_P(AutoplaySteeringTest, AHeadBesideAboveOrAcrossThePlatformIsCutHardAndOften) {
    GameObject* fighter = Fighter();
    ImpactMeter* head = Head(GetParam().head);
    Play();
    float strongest = 0;
    const int hard = Fight(fighter, head, 8.0f, 10.0f, &strongest);
    EXPECT_GE(hard, 6) << "strongest " << strongest;
    EXPECT_GT(strongest, 25.0f);
}

INSTANTIATE_TEST_SUITE_P(Places, AutoplaySteeringTest,
                         ::testing::Values(HeadPlace{"left", {-1.3f, 1.55f, 0}},
                                           HeadPlace{"right", {1.3f, 1.55f, 0}},
                                           HeadPlace{"farLeft", {-4.0f, 1.55f, 0}},
                                           HeadPlace{"lowRight", {1.0f, 0.9f, 0}}),
                         [](const auto& info) { return std::string(info.param.where); });

}  // namespace
