// The output behind audio sources: SDL_mixer channels, or silence for headless runs. Engine internal.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Plays voices: one clip from an offset, looping or not, at a volume.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// True when nothing is heard.
    virtual bool isSilent() const = 0;
    /// Starts a voice; returns its handle (0 when it could not start). The clip must outlive the voice.
    virtual int Start(const AudioClip& clip, float offsetSeconds, bool loop, float volume) = 0;
    /// Stops a voice (no effect on a finished or unknown one).
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    /// Volume 0..1 (already including the listener's).
    virtual void SetVolume(int voice, float volume) = 0;
    /// Pauses or resumes every voice (the application going to the background).
    virtual void PauseAll(bool paused) = 0;

    /// The device in use (silent until an AudioSystem opens one).
    static AudioDevice& Current();
    /// Installs a device; null goes back to silence. Returns the previous one.
    static std::unique_ptr<AudioDevice> Install(std::unique_ptr<AudioDevice> device);
    /// The SDL_mixer device; null (with the reason) when no audio output can be opened.
    static std::unique_ptr<AudioDevice> CreateMixer(int frequency, int bufferFrames, std::string* error);
};

}  // namespace Engine
