// Tweens: values animated over time with an easing, a delay, loops and callbacks, on game or real time.
//
//   _tween = Tween::To<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.35f)
//                ->SetEase(Ease::OutBack)->SetUpdate(true)->SetTarget(g);
//
// Every tween is owned by the tween manager (Tweens); callers keep Handle<Tween>s, which read null once the
// manager has deleted a killed tween. A tween with a target stops silently once that object is destroyed.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Sequence;
template <typename T>
class Tweener;

/// How a looping tween starts its next cycle.
enum class LoopType {
    Restart = 0,      ///< Jump back to the start value.
    Yoyo = 1,         ///< Play backwards, then forwards again.
    Incremental = 2,  ///< Continue from the end value by the same change.
};

/// One animation on the timeline. Settings return the tween so they chain.
class Tween : public Object {
public:
    using Callback = std::function<void()>;
    ~Tween() override;

    // Settings (before or while it plays).
    /// Sets the easing of each cycle.
    Tween* SetEase(Ease ease);
    /// Sets a Back easing with its overshoot, or an Elastic one with its amplitude.
    Tween* SetEase(Ease ease, float overshootOrAmplitude);
    /// Sets an Elastic easing with amplitude and period (fraction of the duration).
    Tween* SetEase(Ease ease, float amplitude, float period);
    /// Seconds to wait before the first cycle (once, not per loop).
    Tween* SetDelay(float seconds);
    /// Number of cycles (-1 = forever) and how each further cycle starts.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Real time (unaffected by the time scale) when true, game time otherwise.
    Tween* SetUpdate(bool realTime);
    /// Whether the tween is deleted once complete (true by default); kept tweens can be restarted.
    Tween* SetAutoKill(bool autoKill);
    /// Links the tween to an object: it stops silently once the object is destroyed; Tweens::Kill finds it.
    Tween* SetTarget(const Object* target);
    /// Called once when the first cycle begins (after the delay).
    Tween* OnStart(Callback cb);
    /// Called after every update that moved the tween.
    Tween* OnUpdate(Callback cb);
    /// Called at the end of each cycle.
    Tween* OnStepComplete(Callback cb);
    /// Called when the last cycle ends (also by Complete and Kill(true)).
    Tween* OnComplete(Callback cb);
    /// Called when the tween is killed, whatever the reason (not when its target vanished).
    Tween* OnKill(Callback cb);

    // Control.
    /// Stops the tween for good; with complete it first jumps to its end and fires OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end of the last cycle (the end of the current cycle when looping forever).
    void Complete();
    /// Holds the tween where it is.
    void Pause();
    /// Resumes a paused tween.
    void Play();
    /// Plays again from the start (with its delay unless told otherwise).
    void Restart(bool includeDelay = true);
    /// Goes back to the start and pauses.
    void Rewind();
    /// Jumps to a time in seconds from the start (delay included) and plays or pauses.
    void Goto(float seconds, bool andPlay = false);

    // State.
    /// False once killed.
    bool IsActive() const { return _active; }
    /// Active and not paused.
    bool IsPlaying() const { return _active && _playing; }
    /// Whether the last cycle has ended.
    bool IsComplete() const { return _complete; }
    /// Whether the first cycle has begun.
    bool HasStarted() const { return _started; }
    /// Seconds of one cycle.
    float Duration() const { return _duration; }
    /// Seconds of the whole timeline (delay and every cycle); infinity when looping forever.
    float FullDuration() const;
    /// Seconds elapsed since the start, delay included.
    float Elapsed() const { return static_cast<float>(_position); }
    /// Cycles finished so far.
    int CompletedLoops() const;
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType loopType() const { return _loopType; }
    Ease ease() const { return _ease; }
    bool isRealTime() const { return _realTime; }
    /// Whether the tween lives inside a sequence (the sequence drives it).
    bool IsNested() const { return _nested; }

    /// Creates a tween of any value from a getter and a setter.
    template <typename T>
    static Tweener<T>* To(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                          float duration);
    /// Creates a tween that calls render with the eased progress (0..1, Back and Elastic overshoot) each
    /// update.
    static Tween* Progress(float duration, std::function<void(float eased)> render, Callback onStartup = {});

protected:
    explicit Tween(float duration);
    /// Captures start values; called once when the first cycle begins.
    virtual void OnStartup() {}
    /// Shows the tween at time tc (0..Duration) of cycle `cycle`; prev* give where it was last shown.
    virtual void RenderCycle(int cycle, float tc, int prevCycle, float prevTc) = 0;
    /// Eased progress 0..1 (overshooting for Back and Elastic) of a cycle time, with yoyo mirroring applied.
    float EasedProgress(int cycle, float tc) const;
    /// Whether a target was set and is gone.
    bool TargetLost() const;

    float _duration = 0;

private:
    friend class Tweens;
    friend class Sequence;
    /// Moves the timeline to a position in seconds and renders; completes when it reaches the end.
    void GotoInternal(double position, bool fireCompletion);
    void Advance(float delta);
    void FireComplete();
    void CycleAt(double local, int& cycle, float& tc) const;
    Tween* SetCallback(Callback Tween::*slot, Callback cb);

    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Unset;
    EaseParams _easeParams;
    bool _realTime = false;
    bool _autoKill = true;
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _nested = false;
    bool _hasTarget = false;
    ObjectId _target;
    double _position = 0;
    int _lastCycle = 0;
    float _lastTc = 0;
    bool _rendered = false;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

/// Interpolation between values of a tweened type (unclamped, so overshooting easings work).
inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
inline Vector4 TweenLerp(const Vector4& a, const Vector4& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t), TweenLerp(a.w, b.w, t)};
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
inline Quaternion TweenLerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Slerp(a, b, Mathf::Clamp01(t));
}
/// Sums and differences of tweened values, for relative and incremental tweens.
inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vector2 TweenAdd(const Vector2& a, const Vector2& b) {
    return a + b;
}
inline Vector3 TweenAdd(const Vector3& a, const Vector3& b) {
    return a + b;
}
inline Vector4 TweenAdd(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Color TweenAdd(const Color& a, const Color& b) {
    return a + b;
}
inline Quaternion TweenAdd(const Quaternion& a, const Quaternion& b) {
    return b * a;
}
inline float TweenSub(float a, float b) {
    return a - b;
}
inline Vector2 TweenSub(const Vector2& a, const Vector2& b) {
    return a - b;
}
inline Vector3 TweenSub(const Vector3& a, const Vector3& b) {
    return a - b;
}
inline Vector4 TweenSub(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Color TweenSub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Quaternion TweenSub(const Quaternion& a, const Quaternion& b) {
    return a * Quaternion::Inverse(b);
}

/// A tween of one value of type T through a getter and a setter.
template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {}

    /// Starts from this value instead of the current one (applied at once unless told otherwise).
    Tweener* From(const T& from, bool setNow = true) {
        _from = from;
        _hasFrom = true;
        if (setNow && _setter && !TargetLost()) _setter(from);
        return this;
    }
    /// Treats the end value as a change from the start value.
    Tweener* SetRelative(bool relative = true) {
        _relative = relative;
        return this;
    }
    /// Changes the end value; with snapStartValue the start is captured again now.
    Tweener* ChangeEndValue(const T& endValue, bool snapStartValue = false) {
        _end = endValue;
        _relative = false;
        if (snapStartValue && _getter && !TargetLost()) _start = _getter();
        return this;
    }
    /// The value at the start of the first cycle (valid once started).
    const T& startValue() const { return _start; }
    /// The value at the end of a cycle.
    const T& endValue() const { return _end; }

protected:
    void OnStartup() override {
        _start = _hasFrom ? _from : (_getter ? _getter() : T{});
        if (_relative) {
            _end = TweenAdd(_start, _end);
            _relative = false;
        }
    }
    void RenderCycle(int cycle, float tc, int, float) override {
        if (!_setter) return;
        T value = TweenLerp(_start, _end, EasedProgress(cycle, tc));
        if (loopType() == LoopType::Incremental && cycle > 0) {
            const T change = TweenSub(_end, _start);
            for (int i = 0; i < cycle; ++i)
                value = TweenAdd(value, change);
        }
        _setter(value);
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{}, _end{}, _from{};
    bool _hasFrom = false;
    bool _relative = false;
};

/// The tween manager: owns every tween and advances the top-level ones each frame.
class Tweens {
public:
    /// Takes ownership of a new tween and schedules it; returns it.
    template <typename T>
    static T* Register(std::unique_ptr<T> tween) {
        T* raw = tween.get();
        Add(std::move(tween));
        return raw;
    }
    /// Advances every playing top-level tween by game seconds dt or real seconds unscaledDt.
    static void Update(float dt, float unscaledDt);
    /// Kills every tween whose target is the object; returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills every tween (tests and world changes).
    static void KillAll(bool complete = false);
    /// Completes every tween of a target; returns how many.
    static int Complete(const Object* target);
    /// Number of live top-level tweens (killed ones are counted until the next update deletes them).
    static int ActiveCount();
    /// Calls a function after a delay in seconds (game or real time).
    static Tween* DelayedCall(float delay, Tween::Callback callback, bool realTime = false);

private:
    friend class Sequence;
    static void Add(std::unique_ptr<Tween> tween);
    /// Removes a tween from the top level so a sequence can own it; null when it is not there.
    static std::unique_ptr<Tween> Adopt(Tween* tween);
    static void DeleteKilled();
    template <typename F>
    static int ForTarget(const Object* target, F&& action);
};

template <typename T>
Tweener<T>* Tween::To(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                      float duration) {
    return Tweens::Register(
        std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
}

}  // namespace Engine
