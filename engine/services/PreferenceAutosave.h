// Flushes the shared preference store during play. Owners change preferences many times a second (quest
// counters on every hit) without saving; this system hands pending changes to the store's writer thread at
// the end of a frame, at most once per interval, so a crash loses at most that interval and play never
// waits on the disk.
#pragma once

#include "engine/core/EngineSystem.h"

namespace Engine {

/// Settings of the preference autosave.
struct PreferenceAutosaveDef {
    /// Least real time between two writes, in seconds.
    double intervalSeconds = 1.0;
};

/// A frame-loop system that writes the shared preference store when it has changes.
class PreferenceAutosave : public EngineSystem {
public:
    explicit PreferenceAutosave(const PreferenceAutosaveDef& def = {}) : _def(def) {}
    /// Saves pending changes and returns once the disk has them.
    ~PreferenceAutosave() override;
    /// End of frame: hands pending changes to the writer thread when the interval has passed since the last
    /// time.
    void Present() override;
    /// Writes pending changes now, whatever the interval, and returns once the disk has everything.
    void Flush();

private:
    PreferenceAutosaveDef _def;
    double _lastWrite = -1e300;
};

}  // namespace Engine
