// The synthesiser on the game's own sound files and on broken ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

// Renders sounds to sample data and measures them, first from the shipped sound folder and then
// from patches built in code or given as JSON text. The checks use length, peak and RMS level,
// since a synthesised clip has no reference recording to compare with. Parsing is tested apart
// from rendering: a bad text must give errors that name the source and the field. The folder path
// is put together from a directory set at build time.
const std::string kSounds = std::string(JB_DATA_DIR) + "/sounds";

TEST(SoundSynthTest, EveryGameSoundSynthesisesAudibleAndUnclipped) {
    LogCapture quiet;
    // The bank is shared by the whole process, so it is emptied before the folder is loaded into
    // it.
    SoundBank::Clear();
    std::vector<std::string> errors;
    // Matches the number of names listed below; a new sound file means changing both.
    EXPECT_EQ(SoundBank::LoadFolder(kSounds, &errors), 16);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* name :
         {"coin", "gem", "key", "hit", "kill", "kill_slowmo", "explosion", "box", "click", "win", "lose",
          "chest", "land_in_counter", "skin_bought", "not_enough_money", "music"}) {
        SCOPED_TRACE(name);
        auto clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GT(clip->Rms(), 0.01f) << "silent";
        EXPECT_LE(clip->Peak(), 1.0f);
        EXPECT_GT(clip->length(), 0.01f);
        // Effects must stay short, under 3.5 seconds, while the music gets a limit of its own.
        EXPECT_LT(clip->length(), std::string(name) == "music" ? 60.0f : 3.5f);
    }
}

TEST(SoundSynthTest, MusicIsOneSeamlessLoopOfItsBars) {
    LogCapture quiet;
    auto music = SoundSynth::LoadFile(kSounds + "/music.json");
    ASSERT_NE(music, nullptr);
    // Eight bars of four beats at 112 beats per minute.
    EXPECT_NEAR(music->length(), 8 * 4 * 60.0f / 112.0f, 1e-3f);
    // The wrapped tail makes the last sample lead into the first without a jump.
    const auto& d = music->data();
    // Samples alternate left and right, so the last frame is n-2 and n-1, and each is compared
    // with the same channel of the first frame.
    const size_t n = d.size();
    EXPECT_LT(std::fabs(d[n - 2] - d[0]), 0.2f);
    EXPECT_LT(std::fabs(d[n - 1] - d[1]), 0.2f);
}

TEST(SoundSynthTest, VoiceParametersShapeTheSound) {
    SynthPatch p;
    p.name = "tone";
    SynthVoice v;
    v.wave = SynthWave::Sine;
    v.frequency = 441;  // a whole number of cycles per 100 samples at 44.1 kHz
    v.length = 0.5f;
    v.envelope = {0, 0, 1, 0};
    v.gain = 0.5f;
    p.voices.push_back(v);
    auto clip = SoundSynth::Render(p);
    EXPECT_NEAR(clip->length(), 0.5f, 0.001f);
    EXPECT_NEAR(clip->Peak(), 0.5f, 0.01f);
    // A sine's RMS is its peak divided by the square root of two: 0.5 gives about 0.354.
    EXPECT_NEAR(clip->Rms(), 0.5f / std::sqrt(2.0f), 0.01f);
    // A release tail lengthens it, and an echo lengthens it more.
    p.voices[0].envelope.release = 0.25f;
    // 0.5 seconds of voice plus 0.25 of release.
    EXPECT_NEAR(SoundSynth::Render(p)->length(), 0.75f, 0.001f);
    p.echoDelay = 0.1f, p.echoFeedback = 0.5f, p.echoMix = 0.5f;
    EXPECT_GT(SoundSynth::Render(p)->length(), 1.0f);
    // Panning hard left leaves the right channel silent.
    p = {};
    // The patch was reset to drop the echo and the old voice. The local v never had the release,
    // which was set on the copy inside the patch.
    p.name = "left";
    v.pan = -1;
    p.voices.push_back(v);
    auto left = SoundSynth::Render(p);
    float rightPeak = 0;
    // Starts at 1 and steps by 2 to visit the right channel alone.
    for (size_t i = 1; i < left->data().size(); i += 2)
        rightPeak = std::max(rightPeak, std::fabs(left->data()[i]));
    EXPECT_LT(rightPeak, 1e-4f);
}

TEST(SoundSynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    // C#4 and Db4 are two spellings of one pitch, and B-1 checks that the minus sign is read as
    // part of the octave.
    const struct {
        const char* note;
        float hz;
    } cases[] = {{"A4", 440},       {"A3", 220},       {"C4", 261.626f},
                 {"C#4", 277.183f}, {"Db4", 277.183f}, {"B-1", 15.434f}};
    for (const auto& c : cases) {
        float hz = 0;
        ASSERT_TRUE(SoundSynth::NoteFrequency(c.note, hz)) << c.note;
        EXPECT_NEAR(hz, c.hz, 0.01f) << c.note;
    }
    float hz = 0;
    // Covers a letter that is no note, a missing octave with and without a sharp, and an octave of
    // two digits.
    for (const char* bad : {"", "H4", "A", "A#", "C44", "x"})
        EXPECT_FALSE(SoundSynth::NoteFrequency(bad, hz)) << bad;
}

TEST(SoundSynthTest, BadFilesAreReportedWithSourceAndFieldNeverCrash) {
    LogCapture quiet;
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"not json", "file"},
        {R"({"kind": "effect", "voices": [{}]})", "name"},
        {R"({"name": "a", "voices": []})", "voices"},
        {R"({"name": "a", "voices": [{"wave": "organ"}]})", "voices/0/wave"},
        {R"({"name": "a", "voices": [{"frequency": "high"}]})", "voices/0/frequency"},
        {R"({"name": "a", "voices": [{"note": "Q9"}]})", "voices/0/note"},
        {R"({"name": "a", "voices": [{"colour": 1}]})", "voices/0/colour"},
        {R"({"name": "a", "kind": "opera"})", "kind"},
        {R"({"name": "m", "kind": "music", "instruments": {"b": {}}, "tracks": [{"instrument": "b", "bars": ["x . x"]}]})",
         "tracks/0/bars/0"},
        {R"({"name": "m", "kind": "music", "instruments": {}, "tracks": [{"instrument": "zz", "bars": ["x"]}]})",
         "tracks/0/instrument"},
        {R"({"name": "m", "kind": "music", "beatsPerBar": 1, "stepsPerBeat": 2, "instruments": {"b": {}},
             "tracks": [{"instrument": "b", "bars": ["x Z9"]}]})",
         "step 2"},
    };
    for (const auto& c : cases) {
        SynthPatch p;
        std::vector<std::string> errors;
        EXPECT_FALSE(SoundSynth::Parse(c.text, "bad.json", p, &errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the first error is checked, so it has to be the one about the field in question,
        // with the source name in front.
        EXPECT_NE(errors[0].find("bad.json: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    }
    // Out-of-range numbers are clamped, not errors; huge lengths are capped.
    SynthPatch p;
    // No error list is passed, which Parse accepts. The length of 1e9 comes back as at most 60 and
    // the gain of -3 as 0.
    EXPECT_TRUE(SoundSynth::Parse(R"({"name": "a", "voices": [{"length": 1e9, "gain": -3}]})", "ok.json", p));
    EXPECT_LE(p.voices[0].length, 60.0f);
    EXPECT_EQ(p.voices[0].gain, 0.0f);
    EXPECT_EQ(SoundSynth::LoadFile("/nonexistent/sound.json"), nullptr);
}

}  // namespace
