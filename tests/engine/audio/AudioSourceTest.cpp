// Audio sources on the virtual clock, with SDL_mixer on SDL's dummy driver and with the silent device: fades
// reach their value, pause and resume keep the position, loops wrap, and one-shots stop at their end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
    SynthPatch p;
    p.name = "tone";
    SynthVoice v;
    v.length = seconds;
    v.envelope = {0, 0, 1, 0};
    p.voices.push_back(v);
    return SoundSynth::Render(p);
}

class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Time::ResetClock();
        audio = std::make_unique<AudioSystem>(AudioSystemDef{GetParam()});
        ASSERT_EQ(audio->isSilent(), GetParam()) << "SDL's dummy audio driver did not open";
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(Tone(1.0f));
    }
    void TearDown() override {
        world.Clear();
        audio.reset();
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
    }
    LogCapture quiet;
    std::unique_ptr<AudioSystem> audio;
    World world;
    FrameLoop loop{world};
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, FadeReachesItsValueAndALaterFadeWins) {
    source->SetVolume(0.3f);
    source->Play();
    source->FadeVolume(0.15f, 1.0f);
    loop.RunFrames(30);
    EXPECT_NEAR(source->volume(), 0.225f, 0.01f);
    loop.RunFrames(31);
    EXPECT_FLOAT_EQ(source->volume(), 0.15f);
    EXPECT_FALSE(source->isFading());
    source->FadeVolume(1.0f, 2.0f);
    loop.RunFrames(10);
    source->FadeVolume(0.0f, 0.0f);  // at once, replacing the running fade
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    loop.RunFrames(60);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_P(AudioSourceTest, PauseAndResumeKeepThePosition) {
    source->Play();
    loop.RunFrames(18);  // 0.3 s
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    const float at = source->time();
    EXPECT_NEAR(at, 0.3f, 0.02f);
    loop.RunFrames(120);
    EXPECT_FLOAT_EQ(source->time(), at) << "the position moved while paused";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    loop.RunFrames(12);
    EXPECT_NEAR(source->time(), at + 0.2f, 0.02f);
    // Play always starts over.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceTest, OneShotStopsAtItsEndAndLoopWraps) {
    source->Play();
    loop.RunFrames(66);  // 1.1 s of a 1 s clip
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->SetLoop(true);
    source->Play();
    loop.RunFrames(75);  // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // Started part-way, a loop still goes round.
    source->SetTime(0.9f);
    loop.RunFrames(12);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.02f);
}

TEST_P(AudioSourceTest, ListenerPauseHoldsEverySourceAndPlayOnAwakeStarts) {
    source->Play();
    loop.RunFrames(6);
    AudioListener::SetPause(true);
    const float at = source->time();
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(source->time(), at);
    AudioListener::SetPause(false);
    loop.RunFrames(6);
    EXPECT_GT(source->time(), at);

    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(Tone(0.5f));
    music->SetLoop(true);
    loop.RunFrames(2);
    EXPECT_TRUE(music->isPlaying()) << "plays on awake";
    // The music service's start: play, then pause at once, so a later resume continues.
    music->Play();
    music->Pause();
    loop.RunFrames(10);
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    music->UnPause();
    loop.RunFrames(6);
    EXPECT_NEAR(music->time(), 0.1f, 0.01f);
    // Deactivating stops it; changing the clip stops it.
    music->SetClip(Tone(0.2f));
    EXPECT_FALSE(music->isPlaying());
}

// An idle source sits out the frame's pass; every way of giving it something to do must bring it back, or it
// would hold still where it should play, resume or fade.
TEST_P(AudioSourceTest, AnIdleSourceSitsOutTheFrameUntilSomethingGivesItWork) {
    struct WakeCase {
        const char* name;
        std::function<void(AudioSource&)> wake;
        std::function<void(AudioSource&)> check;  // after 12 frames, 0.2 s
    };
    const std::vector<WakeCase> cases = {
        {"Play", [](AudioSource& a) { a.Play(); },
         [](AudioSource& a) {
             EXPECT_TRUE(a.isPlaying());
             EXPECT_NEAR(a.time(), 0.2f, 0.02f);
         }},
        {"UnPause", [](AudioSource& a) { a.UnPause(); },
         [](AudioSource& a) {
             EXPECT_TRUE(a.isPlaying());
             EXPECT_NEAR(a.time(), 0.3f, 0.02f);  // 0.1 s before the pause
         }},
        {"a fade while stopped", [](AudioSource& a) { a.FadeVolume(0.2f, 0.1f); },
         [](AudioSource& a) {
             EXPECT_FLOAT_EQ(a.volume(), 0.2f);
             EXPECT_FALSE(a.isFading());
         }},
        {"enabled again with play on awake",
         [](AudioSource& a) {
             a.SetPlayOnAwake(true);
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         [](AudioSource& a) { EXPECT_TRUE(a.isPlaying()); }},
    };
    for (const WakeCase& c : cases) {
        source->SetVolume(1.0f);
        source->SetPlayOnAwake(false);
        source->Stop();
        if (std::string(c.name) == "UnPause") {
            source->Play();
            loop.RunFrames(6);
            source->Pause();
        }
        loop.RunFrames(5);
        EXPECT_TRUE(world.IsQuiet(source, kMessageUpdate)) << c.name << ": idle but still called";
        c.wake(*source);
        loop.RunFrames(12);
        SCOPED_TRACE(c.name);
        c.check(*source);
    }
    // A one-shot that reaches its end has nothing more to do.
    source->Play();
    loop.RunFrames(66);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world.IsQuiet(source, kMessageUpdate));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "SdlMixerDummy"; });

}  // namespace
