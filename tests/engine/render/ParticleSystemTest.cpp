// Particle systems on the headless frame loop: bursts and rate, lifetimes, gravity, start colour set by code,
// Stop and Play, and the limits.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Time::ResetClock(); }
    ParticleSystem* Make(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Sparks");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = playOnAwake;
        ps->main().looping = false;
        ps->main().duration = 1.0f;
        ps->main().startLifetime = {0.5f, 0.5f};
        ps->emission().rateOverTime = 0;
        ps->SetRandomSeed(7);
        return ps;
    }
    World world;
    FrameLoop loop{world};
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountThenParticlesDieAndSystemStops) {
    ParticleSystem* ps = Make();
    ps->emission().bursts.push_back({0.0f, 25, 1, 0.1f});
    ps->emission().bursts.push_back({0.2f, 10, 2, 0.1f});
    loop.RunFrames(2);
    EXPECT_EQ(ps->particleCount(), 0) << "nothing before Play";
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    loop.RunFrames(2);
    EXPECT_EQ(ps->particleCount(), 25);
    loop.RunFrames(18);  // t = 0.33 s: the second burst fired once (0.2), its repeat at 0.3 too
    EXPECT_EQ(ps->particleCount(), 45);
    loop.RunFrames(60);  // past the cycle and every lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsSteadilyAndLoops) {
    ParticleSystem* ps = Make();
    ps->main().looping = true;
    ps->main().startLifetime = {10.0f, 10.0f};
    ps->emission().rateOverTime = 30;
    ps->Play();
    loop.RunSeconds(2.0);
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, StartColourSetByCodeTintsNewParticlesOnly) {
    ParticleSystem* ps = Make();
    ps->Emit(3);
    ps->main().startColor = Color(0.6f, 0.0f, 0.1f, 1);
    ps->Emit(2);
    ASSERT_EQ(ps->particleCount(), 5);
    int tinted = 0;
    for (const Particle& p : ps->particles())
        tinted += p.startColor == Color(0.6f, 0.0f, 0.1f, 1) ? 1 : 0;
    EXPECT_EQ(tinted, 2);
    // Over its life a particle fades toward the end colour (transparent by default).
    const Particle& p = ps->particles().back();
    EXPECT_FLOAT_EQ(ps->CurrentColor(p).a, 1.0f);
    ps->Simulate(0.25f);
    EXPECT_NEAR(ps->CurrentColor(ps->particles().back()).a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndWorldSpaceParticlesStayBehind) {
    ParticleSystem* ps = Make();
    ps->main().startSpeed = 0;
    ps->main().gravityModifier = 1;
    ps->main().startLifetime = 5;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape().enabled = false;
    ps->Emit(1);
    ps->Simulate(1.0f);
    const Vector3 fallen = ps->WorldPosition(ps->particles()[0]);
    EXPECT_NEAR(fallen.y, -9.81f, 0.01f);
    ps->transform()->SetPosition({5, 0, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 0.0f, 1e-4f);
    ps->main().simulationSpace = ParticleSystemSimulationSpace::Local;
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 5.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionMaxParticlesCapsAndClearEmpties) {
    ParticleSystem* ps = Make(true);
    ps->main().looping = true;
    ps->main().startLifetime = 3;
    ps->main().maxParticles = 40;
    ps->emission().rateOverTime = 100;
    loop.RunFrames(1);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    loop.RunSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 40);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    const int left = ps->particleCount();
    loop.RunFrames(5);
    EXPECT_LE(ps->particleCount(), left);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ParticlesOfAStoppedSystemKeepAgingUntilTheyDie) {
    // A system that is not playing still moves and ages what Emit or an earlier cycle left; only one
    // neither playing nor holding particles has nothing to do on its update.
    ParticleSystem* ps = Make();
    ps->main().startSpeed = 2;
    ps->Emit(4);
    ASSERT_FALSE(ps->isPlaying());
    const Vector3 start = ps->particles()[0].position;
    loop.RunFrames(3);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_GT(ps->particles()[0].age, 0.0f);
    EXPECT_NE(ps->particles()[0].position, start);
    loop.RunSeconds(1.0);  // past their half-second lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(world.IsQuiet(ps, kMessageUpdate)) << "an idle system sits out the frame";
    // And one left idle plays again when asked, from its next update.
    ps->emission().bursts.push_back({0.0f, 6, 1, 0.1f});
    ps->Play();
    loop.RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 6);
    // Emit alone wakes one too.
    ps->Stop(false, true);
    loop.RunFrames(1);
    ASSERT_TRUE(world.IsQuiet(ps, kMessageUpdate));
    ps->Emit(2);
    const float age = ps->particles()[0].age;
    loop.RunFrames(2);
    EXPECT_GT(ps->particles()[0].age, age);
}

TEST_F(ParticleSystemTest, PlayStartsChildSystems) {
    ParticleSystem* parent = Make();
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* kid = child->AddComponent<ParticleSystem>();
    kid->main().playOnAwake = false;
    parent->Play();
    EXPECT_TRUE(kid->isPlaying());
    parent->Stop();
    EXPECT_FALSE(kid->isPlaying());
}

}  // namespace
