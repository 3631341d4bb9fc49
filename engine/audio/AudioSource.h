// Audio sources: play one clip at a volume, once or looping, from the start; pause and resume keep the place.
// The position advances on real time (slow motion does not slow sounds), on the virtual clock when headless.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

/// A component that plays a clip.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    /// The clip played; changing it stops the source.
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Loudness 0..1 (default 1).
    float volume() const { return _volume; }
    void SetVolume(float volume);
    /// Starts over at the end instead of stopping.
    bool loop() const { return _loop; }
    void SetLoop(bool on) { _loop = on; }
    /// Silenced without stopping.
    bool mute() const { return _mute; }
    void SetMute(bool on);
    /// Plays from the first frame the object is active (default true).
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }

    /// Plays the clip from the start (restarting if it was playing or paused).
    void Play();
    /// Stops and rewinds.
    void Stop();
    /// Holds the place; UnPause goes on from there.
    void Pause();
    /// Continues a paused source (no effect otherwise).
    void UnPause();
    /// Playing and not paused.
    bool isPlaying() const { return _state == State::Playing; }
    /// Paused part-way.
    bool isPaused() const { return _state == State::Paused; }
    /// Playback position in seconds.
    float time() const { return _time; }
    /// Moves the playback position (seconds, clamped to the clip).
    void SetTime(float seconds);

    /// Changes the volume to a target over seconds of real time; a new fade replaces a running one, and 0
    /// seconds sets it at once.
    void FadeVolume(float target, float seconds);
    /// Whether a fade is running.
    bool isFading() const { return _fadeDuration > 0; }

    /// Advances the position and any fade by seconds of real time (Update does this every frame).
    void Advance(float seconds);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void StartVoice(float offset);
    void StopVoice();
    float HeardVolume() const;
    /// Tells the world whether Update has anything to do (a start due, playing or fading); an idle source
    /// sits out the frame's pass.
    void RefreshQuiet();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _playOnEnablePending = false;
    State _state = State::Stopped;
    float _time = 0;
    bool _voiceLoops = false;  // the device loops the voice on its own
    int _voice = 0;
    float _fadeFrom = 0, _fadeTo = 0, _fadeElapsed = 0, _fadeDuration = 0;
};

}  // namespace Engine
