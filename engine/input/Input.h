// Input state for one frame: pointers (touch and mouse) and keys. Platform-neutral: the window feeds it from
// SDL events, tests and bots inject directly. Positions are drawable pixels, origin bottom-left, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// What happened to a pointer.
enum class PointerPhase { Down, Move, Up, Cancel };

/// One pointer event. Mouse is pointer 0; fingers are 1 and up.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;  ///< Pixels, origin bottom-left.
};

/// A pointer currently held down.
struct PointerState {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  ///< Movement since the previous frame.
};

/// Keys the game and its development shortcuts use.
enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

/// The frame's input. Events injected before a frame's PollInput phase are that frame's events.
class Input {
public:
    /// Starts a new frame: clears per-frame events and key edges, keeps held state.
    static void BeginFrame();
    /// Adds a pointer event (called by the window or by tests and bots).
    static void InjectPointer(const PointerEvent& e);
    /// Adds a key press or release.
    static void InjectKey(KeyCode key, bool down);

    /// The pointer events of this frame, in order.
    static const std::vector<PointerEvent>& pointerEvents();
    /// Pointers currently held.
    static const std::vector<PointerState>& pointers();
    /// Whether a key is held.
    static bool GetKey(KeyCode key);
    /// Whether a key went down this frame.
    static bool GetKeyDown(KeyCode key);
    /// Whether a key went up this frame.
    static bool GetKeyUp(KeyCode key);
    /// Whether any pointer went down this frame.
    static bool anyPointerDown();
    /// Forgets everything (tests).
    static void Reset();
};

}  // namespace Engine
