// Pause and resume of the whole application: the window reports focus loss and the app going to the
// background here; the game listens to save its progress and to stop the clock.
#pragma once

#include <functional>

namespace Engine {

/// Process-wide pause state with listeners.
class AppLifecycle {
public:
    /// Told true when the application pauses and false when it resumes.
    using PauseListener = std::function<void(bool paused)>;
    /// Adds a listener; returns its id.
    static int AddPauseListener(PauseListener listener);
    /// Removes a listener by id.
    static void RemovePauseListener(int id);
    /// Whether the application is paused.
    static bool paused();
    /// Changes the state; listeners hear only real changes, in the order they were added.
    static void SetPaused(bool paused);
};

}  // namespace Engine
