// Sequence playback: children are driven by absolute positions, so jumps, loops and yoyo stay consistent.
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

// Collects tweens and callbacks as timed items, then plays them by sending children to absolute
// times. The building methods go through Accepting and extend _duration, which is both the length
// of one cycle and the spot where the next Append lands. In playback the Tween base calls
// RenderCycle, which turns cycle times into positions and splits the move into RenderRange passes.
// Building has to be finished before the first cycle begins.
Sequence::Sequence() : Tween(0) {
    // Position eases the sequence's own time, so another curve would bend the clock of the
    // children inside.
    _ease = Ease::Linear;
}

Sequence* Sequence::Create() {
    return Tweens::Register(std::unique_ptr<Sequence>(new Sequence()));
}

bool Sequence::Accepting(const Tween* tween) const {
    if (HasStarted()) {
        Log::Warning("A sequence that has started cannot take more items");
        return false;
    }
    if (!tween) return true;
    if (tween == this || tween->IsNested() || tween->HasStarted() || !tween->IsActive()) {
        Log::Warning("A tween that has started, was killed or sits in another sequence cannot be added");
        return false;
    }
    return true;
}

// Null passes Accepting, but Adopt yields nothing for it, so the timeline stays as it was. A
// child's delay and loops count towards the length: placed at 1 s, a 0.5 s delay and two 2 s
// cycles take _duration to at least 5.5 s.
Sequence* Sequence::Place(float at, Tween* tween) {
    if (!Accepting(tween)) return this;
    std::unique_ptr<Tween> owned = Tweens::Adopt(tween);
    if (!owned) return this;
    owned->_nested = true;
    if (owned->_loops < 0) owned->_loops = 1;  // an endless child would make the sequence endless
    at = std::max(0.0f, at);
    _duration = std::max(_duration, at + owned->FullDuration());
    _lastStart = at;
    _items.push_back({at, std::move(owned), {}});
    return this;
}

Sequence* Sequence::Append(Tween* tween) {
    return Place(_duration, tween);
}
Sequence* Sequence::Join(Tween* tween) {
    return Place(_lastStart, tween);
}
Sequence* Sequence::Insert(float atSeconds, Tween* tween) {
    return Place(atSeconds, tween);
}

void Sequence::Shift(float seconds) {
    for (Item& item : _items)
        item.start += seconds;
    _duration += seconds;
    _lastStart += seconds;
}

Sequence* Sequence::Prepend(Tween* tween) {
    if (!Accepting(tween) || !tween) return this;
    // Measured before Place cuts an endless child to one loop; its FullDuration is still infinite
    // here and would shift the other items to infinity.
    const float length = tween->Loops() < 0 ? tween->Delay() + tween->Duration() : tween->FullDuration();
    Shift(length);
    return Place(0, tween);
}

Sequence* Sequence::AppendInterval(float seconds) {
    if (Accepting(nullptr)) _duration += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    if (Accepting(nullptr)) Shift(std::max(0.0f, seconds));
    return this;
}

Sequence* Sequence::AppendCallback(Callback callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence* Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (!Accepting(nullptr)) return this;
    atSeconds = std::max(0.0f, atSeconds);
    _duration = std::max(_duration, atSeconds);
    _items.push_back({atSeconds, nullptr, std::move(callback)});
    return this;
}

float Sequence::CycleStart(int cycle) const {
    return loopType() == LoopType::Yoyo && cycle % 2 == 1 ? _duration : 0.0f;
}

float Sequence::CycleEnd(int cycle) const {
    return loopType() == LoopType::Yoyo && cycle % 2 == 1 ? 0.0f : _duration;
}

float Sequence::Position(int cycle, float tc) const {
    if (_duration <= 0) return 0;
    return EasedProgress(cycle, tc) * _duration;
}

// Forward, a cue fires after `from` and up to `to`, so one at 1 s fires on the step 0.9 to 1.0 and
// not again on 1.0 to 1.1. A fresh pass includes `from` too, or a cue at 0 would be missed.
void Sequence::RenderRange(float from, float to, bool fresh, bool callbacks) {
    if (to >= from || fresh) {
        for (Item& item : _items) {
            if (!IsActive()) return;
            if (item.tween) {
                // Children already past their end are still called; GotoInternal clamps the time,
                // so a large step leaves them on their last value.
                if (item.start <= to) item.tween->GotoInternal(to - item.start, true);
            } else if (callbacks && item.callback && item.start <= to &&
                       (fresh ? item.start >= from : item.start > from)) {
                item.callback();
            }
        }
        return;
    }
    // In reverse order the item added first writes last when several children drive the same
    // value.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (!IsActive()) return;
        Item& item = *it;
        if (item.tween) {
            if (item.tween->HasStarted()) item.tween->GotoInternal(std::max(0.0f, to - item.start), true);
        } else if (callbacks && item.callback && item.start >= to && item.start < from) {
            item.callback();
        }
    }
}

void Sequence::RenderCycle(int cycle, float tc, int prevCycle, float prevTc) {
    const float pos = Position(cycle, tc);
    if (prevTc < 0) {  // first render since the start: the first cycle plays from its beginning
        if (cycle == 0) {
            RenderRange(0, pos, true, true);
            return;
        }
        RenderRange(0, CycleEnd(0), true, true);
        prevCycle = 0;
        prevTc = _duration;
    }
    const float prevPos = Position(prevCycle, prevTc);
    if (cycle == prevCycle) {
        RenderRange(prevPos, pos, false, true);
        return;
    }
    if (cycle < prevCycle) {  // jumped back across cycles (rewind, restart)
        RenderRange(prevPos, 0, false, false);
        RenderRange(0, pos, true, true);
        return;
    }
    RenderRange(prevPos, CycleEnd(prevCycle), false, true);
    // Skipped cycles are played too, so their cues fire. With a 2 s restarting cycle, a step from
    // 1.9 s to 2.1 s renders 1.9 to 2, silently 2 to 0, then 0 to 0.1.
    for (int c = prevCycle + 1; c <= cycle && IsActive(); ++c) {
        const float end = c == cycle ? pos : CycleEnd(c);
        if (loopType() == LoopType::Yoyo) {
            RenderRange(CycleStart(c), end, false, true);
        } else {
            RenderRange(_duration, 0, false, false);  // back to the start values without replaying cues
            RenderRange(0, end, true, true);
        }
    }
}

}  // namespace Engine
