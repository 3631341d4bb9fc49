// Barrels against real contacts: crates rammed into standing barrels at a range of speeds set off exactly
// those whose contact impulse, as the physics reports it, is above the barrel's limit of 30.
#include <vector>

#include "HazardTestKit.h"
#include "game/gameplay/level/ExplosiveBarrel.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Level::ExplosiveBarrel;

/// The strongest impulse of the first contacts its object had with the named body.
class RamMeter : public Behaviour {
public:
    std::string from;
    float strongest = 0;
    void OnCollisionEnter(const Collision& c) override {
        if (c.gameObject && c.gameObject->name() == from)
            strongest = std::max(strongest, c.impulse.magnitude());
    }
};

using BarrelImpactTest = HazardFixture;

TEST_F(BarrelImpactTest, ACrateSetsABarrelOffExactlyWhenItsContactImpulseIsAboveThirty) {
    Floor("Strip", {0, -0.5f, 20}, {70, 1, 4});  // away from everything else
    const float speeds[] = {0.5f, 1, 2, 3, 4, 6, 9, 13};
    struct Lane {
        ExplosiveBarrel* barrel;
        RamMeter* meter;
    };
    std::vector<Lane> lanes;
    for (size_t i = 0; i < std::size(speeds); ++i) {
        const float x = -28.0f + 8.0f * static_cast<float>(i);
        GameObject* go = Build("prefabs/hazards/ExplosiveBarrel", {x, 0.45f, 20});
        ASSERT_TRUE(go);
        auto* meter = go->AddComponent<RamMeter>();
        meter->from = "Ram";
        lanes.push_back({go->GetComponent<ExplosiveBarrel>(), meter});
    }
    loop->RunFrames(10);  // standing on the strip
    for (size_t i = 0; i < std::size(speeds); ++i) {
        const Vector3 at = lanes[i].barrel->transform()->position();
        GameObject* ram = Crate("Ram", at - Vector3{1.5f, 0, 0}, 10, 0.4f, false);
        ram->GetComponent<Rigidbody>()->SetVelocity({speeds[i], 0, 0});
    }
    loop->RunFrames(120);  // every crate has arrived, no countdown has run out
    int armed = 0, setOff = 0;
    for (size_t i = 0; i < std::size(speeds); ++i) {
        const Lane& lane = lanes[i];
        ASSERT_GT(lane.meter->strongest, 0) << "the crate at " << speeds[i] << " m/s reached its barrel";
        EXPECT_EQ(lane.barrel->IsExploded(), lane.meter->strongest > 30)
            << speeds[i] << " m/s landed with " << lane.meter->strongest;
        (lane.barrel->IsExploded() ? setOff : armed) += 1;
    }
    EXPECT_GT(armed, 0);
    EXPECT_GT(setOff, 0);
}

}  // namespace
}  // namespace HazardTest
