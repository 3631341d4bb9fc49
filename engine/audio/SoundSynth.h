// The game's synthesiser: every effect and the music loop are made at start-up from parameter files in
// data/sounds. An effect is a few voices (oscillator, pitch sweep, vibrato, envelope, filter, pan) plus echo
// and drive; the music is a step sequencer of instruments that renders one seamless loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Oscillator shapes.
enum class SynthWave { Sine = 0, Square = 1, Triangle = 2, Saw = 3, Noise = 4 };

/// Attack, decay, sustain, release: seconds and a 0..1 sustain level.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.08f;
};

/// One note of a sound.
struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    float duty = 0.5f;    ///< Square waves: the high share of a cycle.
    float start = 0.0f;   ///< Seconds into the sound.
    float length = 0.2f;  ///< Seconds held before the release.
    float frequency =
        440.0f;  ///< Hz at the start (noise: how often a new random value is drawn; 0 = every sample).
    float sweep = 0.0f;         ///< Pitch change over sweepTime, semitones.
    float sweepTime = -1.0f;    ///< Seconds; negative means the held length.
    float vibratoRate = 0.0f;   ///< Hz.
    float vibratoDepth = 0.0f;  ///< Semitones.
    SynthEnvelope envelope;
    float gain = 0.5f;         ///< Loudness of this voice.
    float pan = 0.0f;          ///< -1 left .. 1 right.
    float lowpass = 0.0f;      ///< Filter cutoff at the start, Hz (0 = no filter).
    float lowpassEnd = -1.0f;  ///< Cutoff at the end of the held length (negative = no sweep).
    float resonance = 0.0f;    ///< 0..0.95 filter emphasis.
};

/// A whole sound: voices, then echo, drive and gain on the mix.
struct SynthPatch {
    std::string name;
    int sampleRate = 44100;
    float gain = 1.0f;
    float echoDelay = 0.0f;     ///< Seconds (0 = no echo).
    float echoFeedback = 0.0f;  ///< 0..0.9.
    float echoMix = 0.0f;       ///< 0..1.
    float drive = 0.0f;         ///< Soft saturation amount (0 = clean).
    float loopLength = 0.0f;    ///< Seconds; when set, the tail wraps onto the start for a seamless loop.
    std::vector<SynthVoice> voices;
};

/// Renders patches and reads their files.
class SoundSynth {
public:
    /// Renders a patch to a stereo clip.
    static std::shared_ptr<AudioClip> Render(const SynthPatch& patch);
    /// Reads a patch (an effect, or a music file with "kind": "music") from JSON text; false with errors
    /// naming the source and field. Unknown fields are errors; out-of-range values are clamped.
    static bool Parse(const std::string& text, const std::string& sourceName, SynthPatch& out,
                      std::vector<std::string>* errors = nullptr);
    /// Reads and renders a file; null on failure (errors logged and returned).
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path,
                                               std::vector<std::string>* errors = nullptr);
    /// Frequency of a note name such as "A4", "C#3" or "Bb2"; false for a malformed name.
    static bool NoteFrequency(const std::string& note, float& hz);
};

}  // namespace Engine
