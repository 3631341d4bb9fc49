// Reading sound parameter files. An effect lists its voices; a music file ("kind": "music") names
// instruments and tracks whose bars are step patterns ("A2 - - . x ..."), turned here into timed voices.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace Engine {

using nlohmann::json;

namespace {

// Turns JSON text into a SynthPatch through a short-lived Reader that carries the error list and a
// success flag. LoadFile reads the bytes and calls Parse, which checks the size and the root
// object and then hands over to Effect or Music. Both of these read the shared mix settings first
// and build voices through Voice, which relies on Number and Known for its fields. Most errors are
// recorded and reading goes on, so one run can report several mistakes. One error is enough to
// make Parse return false, and LoadFile then never reaches Render.
constexpr size_t kMaxFileBytes = 1u << 20;
// Upper bound on the voices of one patch. Effect and Music leave out whatever comes after it
// without reporting an error.
constexpr size_t kMaxVoices = 20000;

// State of one parse. Parse fills source and errors by position, so their order matters; errors
// may be null, and ok only ever goes from true to false.
struct Reader {
    std::string source;
    std::vector<std::string>* errors;
    bool ok = true;

    // Builds lines such as "jump.json: voices/0/duty: expected a number". The line is logged even
    // when the caller passed no list.
    void Error(const std::string& where, const std::string& what) {
        ok = false;
        const std::string line = source + ": " + where + ": " + what;
        Log::Error("{}", line);
        if (errors) errors->push_back(line);
    }
    // Needs j to be an object, because key() on an iterator over an array throws; callers check
    // is_object first. An empty where stands for the root, so the key is then reported without a
    // leading slash.
    void Known(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                Error(where.empty() ? it.key() : where + "/" + it.key(), "unknown field");
    }
    // An absent key or a wrong type leaves out as it was, which is how the defaults of SynthVoice
    // and SynthPatch survive. Numbers outside the range are moved to its edge without an error: a
    // duty of 0 becomes 0.01.
    void Number(const json& j, const std::string& where, const char* key, float& out, float lo, float hi) {
        if (!j.contains(key)) return;
        if (!j[key].is_number()) return Error(where.empty() ? key : where + "/" + key, "expected a number");
        out = std::clamp(j[key].get<float>(), lo, hi);
    }

    // Overwrites only the fields that j names, so v should arrive with its defaults. After a bad
    // field the rest is still read, and v may end up partly filled.
    void Voice(const json& j, const std::string& where, SynthVoice& v) {
        if (!j.is_object()) return Error(where, "expected an object");
        Known(j, where,
              {"wave", "duty", "start", "length", "frequency", "note", "sweep", "sweepTime", "vibrato",
               "envelope", "gain", "pan", "lowpass", "lowpassEnd", "resonance"});
        if (j.contains("wave")) {
            static const std::map<std::string, SynthWave> kWaves = {{"sine", SynthWave::Sine},
                                                                    {"square", SynthWave::Square},
                                                                    {"triangle", SynthWave::Triangle},
                                                                    {"saw", SynthWave::Saw},
                                                                    {"noise", SynthWave::Noise}};
            // A wave that is not a string takes the same path as an unknown name, so get is never
            // called on the wrong type. Names are matched exactly, lower case included.
            const auto it = j["wave"].is_string() ? kWaves.find(j["wave"].get<std::string>()) : kWaves.end();
            if (it == kWaves.end())
                Error(where + "/wave", "expected sine, square, triangle, saw or noise");
            else
                v.wave = it->second;
        }
        Number(j, where, "duty", v.duty, 0.01f, 0.99f);
        Number(j, where, "start", v.start, 0.0f, 60.0f);
        Number(j, where, "length", v.length, 0.0f, 60.0f);
        Number(j, where, "frequency", v.frequency, 0.0f, 20000.0f);
        // Read after frequency on purpose: when both are given, the note wins because it writes to
        // the same field.
        if (j.contains("note")) {
            if (!j["note"].is_string() ||
                !SoundSynth::NoteFrequency(j["note"].get<std::string>(), v.frequency))
                Error(where + "/note", "expected a note name such as \"A4\" or \"C#5\"");
        }
        Number(j, where, "sweep", v.sweep, -96.0f, 96.0f);
        // The lower bound of -1 keeps the negative marker for "held length" alive through the
        // clamp; with 0 it could not be written in a file. The same holds for lowpassEnd below.
        Number(j, where, "sweepTime", v.sweepTime, -1.0f, 60.0f);
        if (j.contains("vibrato")) {
            const json& vib = j["vibrato"];
            if (!vib.is_object())
                Error(where + "/vibrato", "expected an object");
            else {
                Known(vib, where + "/vibrato", {"rate", "depth"});
                Number(vib, where + "/vibrato", "rate", v.vibratoRate, 0.0f, 50.0f);
                Number(vib, where + "/vibrato", "depth", v.vibratoDepth, 0.0f, 24.0f);
            }
        }
        if (j.contains("envelope")) {
            const json& e = j["envelope"];
            if (!e.is_object())
                Error(where + "/envelope", "expected an object");
            else {
                Known(e, where + "/envelope", {"attack", "decay", "sustain", "release"});
                Number(e, where + "/envelope", "attack", v.envelope.attack, 0.0f, 10.0f);
                Number(e, where + "/envelope", "decay", v.envelope.decay, 0.0f, 10.0f);
                Number(e, where + "/envelope", "sustain", v.envelope.sustain, 0.0f, 1.0f);
                Number(e, where + "/envelope", "release", v.envelope.release, 0.0f, 10.0f);
            }
        }
        Number(j, where, "gain", v.gain, 0.0f, 4.0f);
        Number(j, where, "pan", v.pan, -1.0f, 1.0f);
        Number(j, where, "lowpass", v.lowpass, 0.0f, 20000.0f);
        Number(j, where, "lowpassEnd", v.lowpassEnd, -1.0f, 20000.0f);
        Number(j, where, "resonance", v.resonance, 0.0f, 0.95f);
    }

    void Mix(const json& j, SynthPatch& p) {
        Number(j, "", "gain", p.gain, 0.0f, 8.0f);
        Number(j, "", "drive", p.drive, 0.0f, 20.0f);
        if (j.contains("echo")) {
            const json& e = j["echo"];
            if (!e.is_object()) return Error("echo", "expected an object");
            Known(e, "echo", {"delay", "feedback", "mix"});
            Number(e, "echo", "delay", p.echoDelay, 0.0f, 2.0f);
            Number(e, "echo", "feedback", p.echoFeedback, 0.0f, 0.9f);
            Number(e, "echo", "mix", p.echoMix, 0.0f, 1.0f);
        }
    }

    // A voice with errors is still appended, which does no harm because ok is already false. Its
    // index in the list becomes part of the path, as in "voices/2/gain".
    void Effect(const json& j, SynthPatch& p) {
        Known(j, "", {"name", "kind", "gain", "drive", "echo", "voices"});
        Mix(j, p);
        if (!j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
            return Error("voices", "expected a list of at least one voice");
        for (size_t i = 0; i < j["voices"].size() && i < kMaxVoices; ++i) {
            SynthVoice v;
            Voice(j["voices"][i], "voices/" + std::to_string(i), v);
            p.voices.push_back(v);
        }
    }

    void Music(const json& j, SynthPatch& p) {
        Known(j, "",
              {"name", "kind", "gain", "drive", "echo", "bpm", "beatsPerBar", "stepsPerBeat", "instruments",
               "tracks"});
        Mix(j, p);
        float bpm = 110, beats = 4, steps = 4;
        Number(j, "", "bpm", bpm, 30.0f, 300.0f);
        Number(j, "", "beatsPerBar", beats, 1.0f, 16.0f);
        Number(j, "", "stepsPerBeat", steps, 1.0f, 16.0f);
        // Fractions are dropped here and by the floor in the next line alike, so the step count
        // and the step time agree: 4.7 steps per beat count as 4 in both. With the defaults a bar
        // has 4 * 4 = 16 steps of 60 / 110 / 4 = 0.136 s.
        const int stepsPerBar = static_cast<int>(beats) * static_cast<int>(steps);
        const float step = 60.0f / bpm / std::floor(steps);
        std::map<std::string, std::pair<SynthVoice, bool>> instruments;  // voice, has its own length
        if (!j.contains("instruments") || !j["instruments"].is_object())
            return Error("instruments", "expected an object of named instruments");
        for (auto it = j["instruments"].begin(); it != j["instruments"].end(); ++it) {
            SynthVoice v;
            Voice(*it, "instruments/" + it.key(), v);
            // Whether length was written has to be remembered separately, since v.length holds a
            // default either way. Without the flag a fixed drum length could not be told from one
            // to be derived from the steps.
            instruments[it.key()] = {v, it->is_object() && it->contains("length")};
        }
        if (!j.contains("tracks") || !j["tracks"].is_array()) return Error("tracks", "expected a list");
        // The longest track sets the length of the piece, so this must be known before any track
        // is laid out.
        int bars = 0;
        for (const json& t : j["tracks"])
            if (t.is_object() && t.contains("bars") && t["bars"].is_array())
                bars = std::max(bars, static_cast<int>(t["bars"].size()));
        for (size_t ti = 0; ti < j["tracks"].size(); ++ti) {
            const json& t = j["tracks"][ti];
            const std::string where = "tracks/" + std::to_string(ti);
            if (!t.is_object()) {
                Error(where, "expected an object");
                continue;
            }
            Known(t, where, {"instrument", "gain", "bars"});
            const auto inst = t.contains("instrument") && t["instrument"].is_string()
                                  ? instruments.find(t["instrument"].get<std::string>())
                                  : instruments.end();
            if (inst == instruments.end()) {
                Error(where + "/instrument", "no such instrument");
                continue;
            }
            float gain = 1.0f;
            Number(t, where, "gain", gain, 0.0f, 4.0f);
            if (!t.contains("bars") || !t["bars"].is_array() || t["bars"].empty()) {
                Error(where + "/bars", "expected a list of bar patterns");
                continue;
            }
            const json& pattern = t["bars"];
            // Shorter tracks repeat, so a one-bar drum loop runs under an eight-bar melody.
            for (int bar = 0; bar < bars; ++bar) {
                // With 8 bars in the piece, a track of 3 patterns plays 0 1 2 0 1 2 0 1; the last
                // round is simply cut off.
                const json& b = pattern[static_cast<size_t>(bar) % pattern.size()];
                const std::string barWhere =
                    where + "/bars/" + std::to_string(bar % static_cast<int>(pattern.size()));
                if (!b.is_string()) {
                    Error(barWhere, "expected a text of steps");
                    // Leaves the whole track, not just this bar; going on would report the same
                    // pattern again each time it repeats.
                    break;
                }
                std::istringstream in(b.get<std::string>());
                std::vector<std::string> tokens{std::istream_iterator<std::string>(in),
                                                std::istream_iterator<std::string>()};
                if (static_cast<int>(tokens.size()) != stepsPerBar) {
                    Error(barWhere, "has " + std::to_string(tokens.size()) + " steps, expected " +
                                        std::to_string(stepsPerBar));
                    break;
                }
                for (int s = 0; s < stepsPerBar; ++s) {
                    const std::string& tok = tokens[static_cast<size_t>(s)];
                    // A "-" is consumed by the note before it in the loop below. One with no note
                    // before it in its bar, as in ". - A2 -", therefore acts as a rest.
                    if (tok == "." || tok == "-") continue;
                    SynthVoice v = inst->second.first;
                    // An "x" keeps the instrument's own frequency, which suits drums; a note name
                    // replaces it in this copy only.
                    if (tok != "x" && !SoundSynth::NoteFrequency(tok, v.frequency)) {
                        Error(barWhere,
                              "step " + std::to_string(s + 1) + ": '" + tok + "' is not x, ., - or a note");
                        continue;
                    }
                    // Counts the note's own step plus the dashes right after it, so "A2 - - ."
                    // holds 3. The count stops at the bar's end, and a note cannot be tied into
                    // the next bar.
                    int held = 1;
                    while (s + held < stepsPerBar && tokens[static_cast<size_t>(s + held)] == "-")
                        ++held;
                    // Uses the running bar, not the pattern index, so repeats land later in the
                    // piece. At 16 steps of 0.136 s, step 4 of bar 2 starts at 36 * 0.136 = 4.9 s.
                    // Any start given by the instrument is overwritten.
                    v.start = (static_cast<float>(bar * stepsPerBar + s)) * step;
                    // The hold ends a little before the next step, and the release follows from
                    // there: 3 steps of 0.136 s give 0.376 s.
                    if (!inst->second.second) v.length = static_cast<float>(held) * step * 0.92f;
                    v.gain *= gain;
                    if (p.voices.size() < kMaxVoices) p.voices.push_back(v);
                }
            }
        }
        // Taken from the bar count and not from the last note, so rests at the end stay part of
        // the loop. Eight default bars give 128 steps, about 17.5 s.
        p.loopLength = static_cast<float>(bars * stepsPerBar) * step;
        // The step time is always positive, so this happens only when no track has a non-empty bar
        // list.
        if (p.loopLength <= 0) Error("tracks", "no bars to play");
    }
};

}  // namespace

// Resets out before any check, so nothing from an earlier patch remains. When it returns false,
// out may be partly filled and should not be rendered.
bool SoundSynth::Parse(const std::string& text, const std::string& sourceName, SynthPatch& out,
                       std::vector<std::string>* errors) {
    Reader r{sourceName, errors};
    out = SynthPatch{};
    if (text.size() > kMaxFileBytes) {
        r.Error("file", "larger than 1 MiB");
        return false;
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line turns into an ordinary error.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.Error("file", "not a JSON object");
        return false;
    }
    out.name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    if (out.name.empty()) r.Error("name", "expected the sound's name");
    const std::string kind =
        j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>() : "effect";
    if (kind == "music")
        r.Music(j, out);
    else if (kind == "effect")
        r.Effect(j, out);
    else
        r.Error("kind", "expected effect or music");
    return r.ok;
}

// The path doubles as the source name in messages. A file that cannot be opened is reported by
// hand in the Reader's line format, because no Reader exists yet.
std::shared_ptr<AudioClip> SoundSynth::LoadFile(const std::string& path, std::vector<std::string>* errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string line = path + ": file: cannot be read";
        Log::Error("{}", line);
        if (errors) errors->push_back(line);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    SynthPatch patch;
    if (!Parse(text.str(), path, patch, errors)) return nullptr;
    return Render(patch);
}

}  // namespace Engine
