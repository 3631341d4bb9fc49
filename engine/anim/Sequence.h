// Sequences: tweens and callbacks placed on one timeline (append, join, insert, intervals), played as one
// tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace Engine {

/// A timeline of tweens and callbacks. It takes ownership of the tweens put into it, which must not have
/// started; a sequence cannot change once it has started playing.
class Sequence final : public Tween {
public:
    /// Creates an empty sequence, scheduled like any tween (its easing is Linear unless set).
    static Sequence* Create();

    /// Puts a tween at the current end.
    Sequence* Append(Tween* tween);
    /// Puts a tween at the same start as the last tween appended or inserted.
    Sequence* Join(Tween* tween);
    /// Puts a tween at a time in seconds.
    Sequence* Insert(float atSeconds, Tween* tween);
    /// Moves everything later by the tween's length and puts it at the start.
    Sequence* Prepend(Tween* tween);
    /// Adds empty time at the end.
    Sequence* AppendInterval(float seconds);
    /// Adds empty time at the start.
    Sequence* PrependInterval(float seconds);
    /// Calls a function at the current end.
    Sequence* AppendCallback(Callback callback);
    /// Calls a function at a time in seconds.
    Sequence* InsertCallback(float atSeconds, Callback callback);

    /// Number of tweens and callbacks placed.
    size_t ItemCount() const { return _items.size(); }

protected:
    void RenderCycle(int cycle, float tc, int prevCycle, float prevTc) override;

private:
    Sequence();
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
    };
    bool Accepting(const Tween* tween) const;
    Sequence* Place(float at, Tween* tween);
    void Shift(float seconds);
    /// Renders the timeline moving from one position to another (seconds inside a cycle).
    void RenderRange(float from, float to, bool fresh, bool callbacks);
    float CycleStart(int cycle) const;
    float CycleEnd(int cycle) const;
    float Position(int cycle, float tc) const;

    std::vector<Item> _items;
    float _lastStart = 0;
};

}  // namespace Engine
