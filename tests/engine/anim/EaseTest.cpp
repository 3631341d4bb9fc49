// Every easing at the start, the middle and the end, against values worked out from the closed forms.
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using namespace Engine;

namespace {

struct EaseCase {
    Ease ease;
    float mid;  // value at t = 0.5
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartMiddleEnd) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-5f) << EaseName(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5f) << EaseName(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-5f) << EaseName(c.ease);
}

// Mid values: powers of one half for the polynomial families, cos/sin of 45 degrees for Sine, 2^-5 for Expo,
// sqrt(3)/2 for Circ, the Back polynomial with s = 1.70158, 2^-6 swings for Elastic and 0.765625 for Bounce.
INSTANTIATE_TEST_SUITE_P(
    AllPenner, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.29289322f},
                      EaseCase{Ease::OutSine, 0.70710678f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                      EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InOutQuint, 0.5f},
                      EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InCirc, 0.13397460f},
                      EaseCase{Ease::OutCirc, 0.86602540f}, EaseCase{Ease::InOutCirc, 0.5f},
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f}),
    [](const auto& info) { return std::string(EaseName(info.param.ease)); });

// The symmetric InOut curves all pass 0.5 in the middle, so the quarter points show each half is right.
TEST(EaseQuarterPoints, InOutHalvesAndTails) {
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.25f), -0.09968184f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.25f), 0.01196944f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.75f), 0.98803056f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutExpo, 0.25f), 0.015625f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutBounce, 0.25f), 0.1171875f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.25f), 0.91161165f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
}

TEST(EaseDefaults, UnsetIsOutQuadAndNamesRoundTrip) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_FALSE(EaseFromName("OutWobble").has_value());
}

TEST(EaseParamsTest, OvershootAndPeriodChangeTheCurve) {
    EaseParams p;
    p.overshoot = 0;  // Back without overshoot is a plain cubic
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, p), 0.125f, 1e-6f);
    EaseParams wide;
    wide.period = 0.6f;
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f, wide), Evaluate(Ease::OutElastic, 0.3f));
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 1.0f, wide), 1.0f, 1e-6f);
}

}  // namespace
