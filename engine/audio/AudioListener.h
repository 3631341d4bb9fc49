// The listener: a master volume and a pause over every source (the application going to the background).
#pragma once

namespace Engine {

/// Process-wide hearing.
class AudioListener {
public:
    /// Multiplies every source's volume, 0..1 (default 1).
    static float volume();
    static void SetVolume(float volume);
    /// While paused no source advances or is heard; sources keep their positions.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace Engine
