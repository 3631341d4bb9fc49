// Pause listeners. Copies the list before calling so a listener may add or remove listeners.
#include "engine/render/AppLifecycle.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Keeps the pause flag and the listener list for the whole process in one static that S() creates
// on first use; ids count up from 1 and are not reused after a removal.
struct State {
    std::vector<std::pair<int, AppLifecycle::PauseListener>> listeners;
    int nextId = 1;
    bool paused = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int AppLifecycle::AddPauseListener(PauseListener listener) {
    const int id = S().nextId++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void AppLifecycle::RemovePauseListener(int id) {
    std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

bool AppLifecycle::paused() {
    return S().paused;
}

void AppLifecycle::SetPaused(bool paused) {
    if (S().paused == paused) return;
    // Stored before the calls, so paused() already gives the new value inside a listener.
    S().paused = paused;
    if (paused)
        Log::Info("Application paused");
    else
        Log::Info("Application resumed");
    // A listener removed by an earlier one in this round is still called.
    const auto listeners = S().listeners;
    for (const auto& [id, fn] : listeners)
        if (fn) fn(paused);
}

}  // namespace Engine
