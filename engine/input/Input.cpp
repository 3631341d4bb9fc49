// Input state storage. Events queued between frames become the next frame's events at BeginFrame.
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {
// Keeps all input in one function-local State and turns queued events into per-frame results. The
// inject calls only append to the pending queues; BeginFrame drains them and updates key levels,
// key edges and held pointers, which the getters then read. An injected event is therefore
// invisible to the getters until the next BeginFrame.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct State {
    std::vector<PointerEvent> pending, frame;
    std::vector<PointerState> held;
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
    std::array<bool, kKeys> keys{}, down{}, up{};
};
State& S() {
    static State s;
    return s;
}
size_t Index(KeyCode k) {
    // A negative code casts to a huge size_t, so it is clamped to the last slot just like one past
    // the table.
    return std::min(static_cast<size_t>(k), kKeys - 1);
}
}  // namespace

void Input::BeginFrame() {
    State& s = S();
    // The swap lets both vectors reuse their storage; pending holds the old frame's events until
    // it is cleared.
    s.frame.swap(s.pending);
    s.pending.clear();
    s.down.fill(false);
    s.up.fill(false);
    for (auto& p : s.held)
        p.delta = {};
    for (auto& [key, isDown] : s.pendingKeys) {
        const size_t i = Index(key);
        // Compared with the level so far, so a repeated press gives no new edge, while a press and
        // release in one batch set both edges.
        if (isDown && !s.keys[i]) s.down[i] = true;
        if (!isDown && s.keys[i]) s.up[i] = true;
        s.keys[i] = isDown;
    }
    s.pendingKeys.clear();
    for (const PointerEvent& e : s.frame) {
        auto it =
            std::find_if(s.held.begin(), s.held.end(), [&](auto& p) { return p.pointerId == e.pointerId; });
        switch (e.phase) {
            case PointerPhase::Down:
                if (it == s.held.end())
                    s.held.push_back({e.pointerId, e.position, e.position, {}});
                else
                    *it = {e.pointerId, e.position, e.position, {}};
                break;
            case PointerPhase::Move:
                if (it != s.held.end()) {
                    // Sums the frame's moves: x going from 10 to 14 and then 19 gives a delta of
                    // 9.
                    it->delta += e.position - it->position;
                    it->position = e.position;
                }
                break;
            case PointerPhase::Up:
            case PointerPhase::Cancel:
                if (it != s.held.end()) s.held.erase(it);
                break;
        }
    }
}

void Input::InjectPointer(const PointerEvent& e) {
    S().pending.push_back(e);
}
void Input::InjectKey(KeyCode key, bool down) {
    S().pendingKeys.emplace_back(key, down);
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    return S().frame;
}
const std::vector<PointerState>& Input::pointers() {
    return S().held;
}
bool Input::GetKey(KeyCode key) {
    return S().keys[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[Index(key)];
}
bool Input::anyPointerDown() {
    for (auto& e : S().frame)
        if (e.phase == PointerPhase::Down) return true;
    return false;
}
void Input::Reset() {
    S() = State{};
}

}  // namespace Engine
