// Source state on the frame clock, mirrored to the device's voice.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Runs each source's play state, position and fade on its own clock and mirrors them to a device
// voice, so timing works without sound. Update carries out a start left pending by OnEnable, calls
// Advance, then lets RefreshQuiet tell the world whether more updates are needed. The listener's
// volume, pause flag and list of enabled sources are shared by both classes here; a listener
// volume change walks that list to reach running voices.
struct ListenerState {
    float volume = 1;
    bool paused = false;
    std::vector<AudioSource*> sources;
};
ListenerState& L() {
    static ListenerState s;
    return s;
}
}  // namespace

float AudioListener::volume() {
    return L().volume;
}
void AudioListener::SetVolume(float volume) {
    L().volume = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* s : L().sources)
        s->SetVolume(s->volume());  // re-sends the heard volume
}
bool AudioListener::pause() {
    return L().paused;
}
void AudioListener::SetPause(bool paused) {
    if (L().paused == paused) return;
    L().paused = paused;
    AudioDevice::Current().PauseAll(paused);
}

// The voice is stopped in the body, while the clip member it plays from is still alive.
AudioSource::~AudioSource() {
    StopVoice();
    std::erase(L().sources, this);
}

void AudioSource::RefreshQuiet() {
    World* world = World::Current();
    if (!world) return;
    const bool busy = _playOnEnablePending || _state == State::Playing || _fadeDuration > 0;
    world->SetQuiet(this, kMessageUpdate, !busy);
}

float AudioSource::HeardVolume() const {
    return _mute ? 0.0f : _volume * L().volume;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Stopping first ends the voice before this source lets go of the old clip, whose samples the
    // device may be reading.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice) AudioDevice::Current().SetVolume(_voice, HeardVolume());
}

void AudioSource::SetMute(bool on) {
    _mute = on;
    // Setting the same volume again sends the new heard level to the voice.
    SetVolume(_volume);
}

void AudioSource::StartVoice(float offset) {
    StopVoice();
    if (!_clip || _clip->samples() == 0) return;
    // Records whether the device will repeat the voice itself; a start from a later offset leaves
    // that to Advance.
    _voiceLoops = _loop && offset <= 0.0f;
    _voice = AudioDevice::Current().Start(*_clip, offset, _loop, HeardVolume());
}

void AudioSource::StopVoice() {
    if (_voice) AudioDevice::Current().Stop(_voice);
    _voice = 0;
}

void AudioSource::Play() {
    if (!_clip) return;
    _time = 0;
    _state = State::Playing;
    StartVoice(0);
    RefreshQuiet();
}

void AudioSource::Stop() {
    StopVoice();
    _state = State::Stopped;
    _time = 0;
    RefreshQuiet();
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    if (_voice) AudioDevice::Current().Pause(_voice);
    RefreshQuiet();
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // SetTime drops the voice of a paused source, so a fresh one is then started from the stored
    // position.
    if (_voice)
        AudioDevice::Current().Resume(_voice);
    else
        StartVoice(_time);
    RefreshQuiet();
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    _time = std::clamp(seconds, 0.0f, _clip->length());
    if (_state == State::Playing)
        StartVoice(_time);
    else
        StopVoice();  // a paused source resumes from the new place
}

void AudioSource::FadeVolume(float target, float seconds) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (seconds <= 0) {
        _fadeDuration = 0;
        SetVolume(target);
        RefreshQuiet();
        return;
    }
    // Starting from the current volume lets a replacement fade carry on from the level the last
    // one had reached.
    _fadeFrom = _volume;
    _fadeTo = target;
    _fadeElapsed = 0;
    _fadeDuration = seconds;
    RefreshQuiet();
}

void AudioSource::Advance(float seconds) {
    if (L().paused || seconds <= 0) return;
    // Fades run before the state check, so they progress on stopped and paused sources too. From 1
    // to 0 over 2 s, 0.5 s in gives t = 0.25 and volume 0.75.
    if (_fadeDuration > 0) {
        _fadeElapsed += seconds;
        const float t = std::min(1.0f, _fadeElapsed / _fadeDuration);
        SetVolume(_fadeFrom + (_fadeTo - _fadeFrom) * t);
        if (t >= 1.0f - 1e-6f) {
            _fadeDuration = 0;
            SetVolume(_fadeTo);
        }
    }
    if (_state != State::Playing || !_clip) return;
    const float length = _clip->length();
    _time += seconds;
    if (_time < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot: a 2 s clip at 1.9 s advanced by 0.3 s lands on 0.2 s.
        _time = std::fmod(_time, length);
        // A voice started part-way does not loop by itself; start the full clip looping at the seam.
        if (!_voiceLoops) StartVoice(0), _voiceLoops = true;
    } else {
        Stop();
    }
}

void AudioSource::Update() {
    if (_playOnEnablePending) {
        _playOnEnablePending = false;
        // Requiring Stopped leaves alone a source that was played explicitly between OnEnable and
        // this first update.
        if (_playOnAwake && _clip && _state == State::Stopped) Play();
    }
    Advance(Time::unscaledDeltaTime());
    RefreshQuiet();  // a clip or a fade may have ended
}

void AudioSource::OnEnable() {
    // The search keeps a source from being listed twice.
    if (std::find(L().sources.begin(), L().sources.end(), this) == L().sources.end())
        L().sources.push_back(this);
    _playOnEnablePending = true;
    RefreshQuiet();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(L().sources, this);
}

}  // namespace Engine
