// Rendering voices: phase-accumulating oscillators with exponential pitch sweeps, an ADSR envelope, a
// trapezoidal state-variable low-pass, equal-power panning; then a feedback echo and a soft clip on the mix.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// Turns a patch into a finished stereo clip and note names into frequencies. Render sizes one
// interleaved buffer for the voices, the echo tail and the loop, and RenderVoice adds each voice
// into it. Echo, loop wrapping and drive then run over the whole mix in that order, so echo tails
// are wrapped into the loop as well. Noise is seeded from the patch name and voice index, so the
// same patch renders the same noise on every run.
constexpr float kPi = 3.14159265358979f;
constexpr float kMaxSeconds = 60.0f;

float Envelope(const SynthEnvelope& e, float length, float t) {
    auto held = [&](float u) {
        if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0f;
        u -= e.attack;
        if (u < e.decay) return 1.0f - (1.0f - e.sustain) * (e.decay > 0 ? u / e.decay : 1.0f);
        return e.sustain;
    };
    if (t < length) return held(t);
    const float atRelease = held(length);
    const float u = t - length;
    return u < e.release && e.release > 0 ? atRelease * (1.0f - u / e.release) : 0.0f;
}

struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits, 0 to 16777215, map onto -1 to 1.
        return static_cast<float>(state >> 8) * (2.0f / 16777215.0f) - 1.0f;
    }
};

void RenderVoice(const SynthVoice& v, int rate, uint32_t seed, std::vector<float>& mix) {
    const auto sr = static_cast<float>(rate);
    const auto first = static_cast<size_t>(std::max(0.0f, v.start) * sr);
    const float total = v.length + v.envelope.release;
    const auto count = static_cast<size_t>(total * sr);
    const float sweepTime = v.sweepTime > 0 ? v.sweepTime : std::max(1e-4f, v.length);
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The centre gives both sides a gain of
    // 1, and hard left gives 1.414 and 0, so total power stays equal.
    const float angle = (std::clamp(v.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
    const float left = std::cos(angle) * std::sqrt(2.0f), right = std::sin(angle) * std::sqrt(2.0f);
    // The xorshift generator would stay at zero for ever from a zero state; setting the low bit
    // rules that out.
    Noise noise{seed | 1u};
    float phase = 0, held = noise.Next();
    float ic1 = 0, ic2 = 0;  // filter state
    for (size_t i = 0; i < count; ++i) {
        const size_t at = (first + i) * 2;
        // Render caps the buffer length, so a longer voice is cut here rather than written past
        // the end.
        if (at + 1 >= mix.size()) break;
        const float t = static_cast<float>(i) / sr;
        // The sweep grows linearly in semitones and then holds: 12 semitones is 6 at half the
        // sweep time (frequency times 1.414) and doubles the frequency at the end.
        float semis = v.sweep * std::min(1.0f, t / sweepTime);
        if (v.vibratoDepth != 0) semis += v.vibratoDepth * std::sin(2.0f * kPi * v.vibratoRate * t);
        const float f = v.frequency * std::exp2(semis / 12.0f);
        const float prev = phase;
        // Accumulating phase, instead of computing it from t, keeps the wave continuous while the
        // frequency moves. Keeping just the fraction leaves it in 0 to 1, as the shapes below
        // expect.
        phase += f / sr;
        phase -= std::floor(phase);
        float s = 0;
        switch (v.wave) {
            case SynthWave::Sine:
                s = std::sin(2.0f * kPi * phase);
                break;
            case SynthWave::Square:
                s = phase < v.duty ? 1.0f : -1.0f;
                break;
            case SynthWave::Triangle:
                s = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            case SynthWave::Saw:
                s = 2.0f * phase - 1.0f;
                break;
            case SynthWave::Noise:
                // A drop in phase means a cycle has wrapped, so frequency sets how often a new
                // random value is drawn; at zero or below, each sample gets its own.
                if (v.frequency <= 0 || phase < prev) held = noise.Next();
                s = held;
                break;
        }
        if (v.lowpass > 0) {
            // A negative lowpassEnd keeps the cutoff fixed. Otherwise it slides over the voice's
            // length: 4000 to 1000 Hz is 2500 halfway.
            const float k = v.lowpassEnd >= 0 ? std::min(1.0f, t / std::max(1e-4f, v.length)) : 0.0f;
            const float cutoff = v.lowpass + (std::max(0.0f, v.lowpassEnd) - v.lowpass) * k;
            // Trapezoidal state-variable filter: stable at every cutoff, unlike the classic form.
            const float g = std::tan(kPi * std::clamp(cutoff, 20.0f, sr * 0.45f) / sr);
            // Capping resonance at 0.95 keeps damping at 0.1 or more, so the filter's ringing dies
            // away.
            const float damping = 2.0f - 2.0f * std::clamp(v.resonance, 0.0f, 0.95f);
            const float a1 = 1.0f / (1.0f + g * (g + damping)), a2 = g * a1, a3 = g * a2;
            const float v3 = s - ic2;
            const float v1 = a1 * ic1 + a2 * v3;
            const float v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2.0f * v1 - ic1;
            ic2 = 2.0f * v2 - ic2;
            s = v2;
        }
        s *= Envelope(v.envelope, v.length, t) * v.gain;
        mix[at] += s * left;
        mix[at + 1] += s * right;
    }
}

}  // namespace

std::shared_ptr<AudioClip> SoundSynth::Render(const SynthPatch& patch) {
    const int rate = std::clamp(patch.sampleRate, 8000, 96000);
    const auto sr = static_cast<float>(rate);
    float end = 0;
    for (const SynthVoice& v : patch.voices)
        end = std::max(end, v.start + v.length + v.envelope.release);
    // A cap below 1 makes the repeats fade and keeps the logarithm used as a divisor below away
    // from zero.
    const float feedback = std::clamp(patch.echoFeedback, 0.0f, 0.9f);
    float tail = 0;
    if (patch.echoDelay > 0 && patch.echoMix > 0) {
        // Repeats until they fall below -60 dB, at most three seconds.
        const float repeats = feedback > 0 ? std::log(0.001f) / std::log(feedback) : 1.0f;
        // Feedback 0.5 gives about 9.97 repeats, so a 0.2 s delay adds roughly 2.19 s.
        tail = std::min(3.0f, patch.echoDelay * (repeats + 1));
    }
    const float length = std::min(kMaxSeconds, end + tail);
    const float loop = std::min(kMaxSeconds, patch.loopLength);
    // Covers the loop length even when the sound is shorter, so the later resize to the loop never
    // has to grow the buffer.
    const auto frames = static_cast<size_t>(std::ceil(std::max(length, loop) * sr)) + 1;
    std::vector<float> mix(frames * 2, 0.0f);
    uint32_t seed = 0x1234567u;
    for (char c : patch.name)
        seed = seed * 31u + static_cast<unsigned char>(c);
    for (size_t i = 0; i < patch.voices.size(); ++i)
        RenderVoice(patch.voices[i], rate, seed + static_cast<uint32_t>(i) * 7919u, mix);

    if (patch.echoDelay > 0 && patch.echoMix > 0) {
        // Doubling a whole frame count keeps the delay even, so left echoes into left and right
        // into right.
        const auto d = static_cast<size_t>(patch.echoDelay * sr) * 2;
        std::vector<float> wet(mix.size(), 0.0f);
        // Each wet sample takes the dry mix one delay back plus the faded echo from there, so
        // repeats arrive at 1, f, f squared and so on. The mix is changed afterwards, in its own
        // pass, so this loop reads dry samples.
        for (size_t i = d; i < mix.size(); ++i)
            wet[i] = mix[i - d] + feedback * wet[i - d];
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += wet[i] * std::clamp(patch.echoMix, 0.0f, 1.0f);
    }
    if (loop > 0) {
        // Wrap everything past the loop's end onto its start, so the seam is continuous.
        const size_t loopFrames = static_cast<size_t>(loop * sr);
        // With a 1 s loop at 44100 Hz, frame 44110 is added onto frame 10.
        for (size_t i = loopFrames * 2; i < mix.size(); ++i)
            mix[i % (loopFrames * 2)] += mix[i];
        mix.resize(loopFrames * 2);
    }
    const float drive = std::max(0.0f, patch.drive);
    // Scales the curve so that an input of 1 still comes out as 1: drive 1 gives tanh(2) = 0.964,
    // undone by a factor of 1.037.
    const float norm = drive > 0 ? 1.0f / std::tanh(1.0f + drive) : 1.0f;
    for (float& s : mix) {
        s *= patch.gain;
        s = drive > 0 ? std::tanh(s * (1.0f + drive)) * norm : s;
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return AudioClip::Create(patch.name, std::move(mix), 2, rate);
}

// Accepts a letter in either case, an optional # or b, an optional minus and exactly one digit;
// anything else returns false and leaves hz untouched. "Bb3" gives semitone 10, then 4 * 12 + 10 =
// 58, eleven below A4 (69, 440 Hz), so about 233.1 Hz.
bool SoundSynth::NoteFrequency(const std::string& note, float& hz) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        ++semi, ++i;
    else if (note[i] == 'b')
        --semi, ++i;
    if (i >= note.size()) return false;
    int octave = 0;
    bool negative = false;
    if (note[i] == '-') negative = true, ++i;
    if (i >= note.size() || i + 1 < note.size() || !std::isdigit(static_cast<unsigned char>(note[i])))
        return false;
    octave = (note[i] - '0') * (negative ? -1 : 1);
    const int midi = (octave + 1) * 12 + semi;
    hz = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
    return true;
}

}  // namespace Engine
