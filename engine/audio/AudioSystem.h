// Opens the audio output for the game's lifetime: SDL_mixer, or silence when headless or when no device can
// be opened (sources still keep time, volume and pause state).
#pragma once

#include <memory>
#include <string>

namespace Engine {

class AudioDevice;

/// How audio opens.
struct AudioSystemDef {
    bool silent = false;      ///< No device at all (headless).
    int frequency = 44100;    ///< Output rate, Hz.
    int bufferFrames = 1024;  ///< Output buffer, sample frames (latency against robustness).
};

/// Owns the output device while it lives.
class AudioSystem {
public:
    explicit AudioSystem(const AudioSystemDef& def = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Whether nothing is heard (headless, or no device could be opened).
    bool isSilent() const { return _silent; }

private:
    bool _silent = true;
    std::unique_ptr<AudioDevice> _previous;
};

}  // namespace Engine
