// The interval runs on real time so slow motion and pauses do not stretch the window of unsaved changes.
#include "engine/services/PreferenceAutosave.h"

#include "engine/core/Time.h"
#include "engine/services/PreferenceStore.h"

namespace Engine {

PreferenceAutosave::~PreferenceAutosave() {
    Flush();
}

void PreferenceAutosave::Present() {
    PreferenceStore& store = PreferenceStore::Shared();
    if (!store.IsDirty()) return;
    const double now = Time::realtimeSinceStartup();
    if (now - _lastWrite < _def.intervalSeconds) return;
    _lastWrite = now;
    store.SaveInBackground();
}

void PreferenceAutosave::Flush() {
    // Save also waits for a write still in the background, and redoes it if it failed.
    PreferenceStore::Shared().Save();
    _lastWrite = Time::realtimeSinceStartup();
}

}  // namespace Engine
