// The tween timeline (delay, cycles, yoyo, completion) and the manager that owns and advances tweens.
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Owns the tweens and moves them through delay, cycles and completion. Tweens::Update calls
// Advance on the active tweens in the shared list, and Advance, like the jumping controls, ends in
// GotoInternal, which finds the cycle and calls the virtual RenderCycle. Callbacks may create or
// kill tweens in the middle of this, so killing just clears a flag and DeleteKilled frees the
// objects once no update is running. The list is walked by index, because additions can move its
// storage.
struct Manager {
    std::vector<std::unique_ptr<Tween>> tweens;
    // Above zero while Update is on the stack; it holds back deletion, so a tween is not freed
    // inside its own callback.
    int updating = 0;
};

Manager& M() {
    static Manager m;
    return m;
}

/// A tween that hands its eased progress to a function (jumps, shakes, custom effects).
class ProgressTween final : public Tween {
public:
    ProgressTween(float duration, std::function<void(float)> render, Callback startup)
        : Tween(duration), _render(std::move(render)), _startup(std::move(startup)) {}

protected:
    void OnStartup() override {
        if (_startup) _startup();
    }
    // The cycle matters only for yoyo mirroring, so Incremental loops repeat the same progress
    // here instead of building up.
    void RenderCycle(int cycle, float tc, int, float) override {
        if (_render) _render(EasedProgress(cycle, tc));
    }

private:
    std::function<void(float)> _render;
    Callback _startup;
};

}  // namespace

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)) {}
Tween::~Tween() = default;

Tween* Tween::SetEase(Ease ease) {
    _ease = ease;
    // Clears values left by an earlier easing, which would otherwise shape the new one.
    _easeParams = {};
    return this;
}

Tween* Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    _ease = ease;
    _easeParams = {};
    // Stored in both fields, so the one number serves Back as overshoot and Elastic as amplitude.
    _easeParams.overshoot = overshootOrAmplitude;
    _easeParams.amplitude = overshootOrAmplitude;
    return this;
}

Tween* Tween::SetEase(Ease ease, float amplitude, float period) {
    _ease = ease;
    _easeParams = {};
    _easeParams.amplitude = amplitude;
    _easeParams.period = period;
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    // Fixed once started, because cycle times are worked out by subtracting the delay from the
    // position.
    if (!_started) _delay = std::max(0.0f, seconds);
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    if (!_started) {
        // Any negative count means forever, and 0 becomes 1.
        _loops = loops < 0 ? -1 : std::max(1, loops);
        _loopType = type;
    }
    return this;
}

Tween* Tween::SetUpdate(bool realTime) {
    _realTime = realTime;
    return this;
}

Tween* Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return this;
}

Tween* Tween::SetTarget(const Object* target) {
    _hasTarget = target != nullptr;
    // The id is kept rather than the pointer, so TargetLost can ask about an object that no longer
    // exists.
    _target = target ? target->Id() : ObjectId{};
    return this;
}

Tween* Tween::SetCallback(Callback Tween::*slot, Callback cb) {
    this->*slot = std::move(cb);
    return this;
}
Tween* Tween::OnStart(Callback cb) {
    return SetCallback(&Tween::_onStart, std::move(cb));
}
Tween* Tween::OnUpdate(Callback cb) {
    return SetCallback(&Tween::_onUpdate, std::move(cb));
}
Tween* Tween::OnStepComplete(Callback cb) {
    return SetCallback(&Tween::_onStepComplete, std::move(cb));
}
Tween* Tween::OnComplete(Callback cb) {
    return SetCallback(&Tween::_onComplete, std::move(cb));
}
Tween* Tween::OnKill(Callback cb) {
    return SetCallback(&Tween::_onKill, std::move(cb));
}

float Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(_loops);
}

// With a 0.5 s delay and 2 s cycles, position 4.6 gives 4.1 / 2, so 2 cycles. The tiny addition
// keeps a quotient just under a whole number from losing a cycle.
int Tween::CompletedLoops() const {
    if (!_started) return 0;
    if (_duration <= 0) return _complete ? std::max(1, _loops) : 0;
    const double local = std::max(0.0, _position - _delay);
    int n = static_cast<int>(std::floor(local / _duration + 1e-9));
    if (_loops >= 0) n = std::min(n, _loops);
    return n;
}

bool Tween::TargetLost() const {
    return _hasTarget && !Object::IsAlive(_target);
}

float Tween::EasedProgress(int cycle, float tc) const {
    float linear = _duration > 0 ? Mathf::Clamp01(tc / _duration) : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve in reverse. A zero duration
    // counts as progress 1, or 0 on a mirrored cycle.
    if (_loopType == LoopType::Yoyo && (cycle % 2) == 1) linear = 1.0f - linear;
    return Evaluate(_ease, linear, _easeParams);
}

// Splits time after the delay into a cycle index and the time inside it. With three 2 s cycles, 5
// s is cycle 2 at 1 s. At 6 s the division gives cycle 3, which does not exist, so the end of
// cycle 2 is shown instead.
void Tween::CycleAt(double local, int& cycle, float& tc) const {
    if (_duration <= 0) {
        cycle = _loops > 0 ? _loops - 1 : 0;
        tc = 0;
        return;
    }
    const double c = std::floor(local / _duration);
    cycle = static_cast<int>(c);
    tc = static_cast<float>(local - c * _duration);
    if (_loops >= 0 && cycle >= _loops) {
        cycle = _loops - 1;
        tc = _duration;
    }
}

// Every change of position of a started tween comes through here. Order matters: startup captures
// the start values before the first render, and the step, update and completion callbacks run
// after the new value is shown.
void Tween::GotoInternal(double position, bool fireCompletion) {
    const double full =
        _loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(FullDuration());
    position = std::clamp(position, 0.0, full);
    _position = position;
    if (!_started) {
        // Still in the delay: the position is stored and nothing is shown.
        if (position < _delay) return;
        _started = true;
        OnStartup();
        if (_onStart) _onStart();
        // OnStart may have killed the tween.
        if (!_active && !_nested) return;
    }
    if (TargetLost()) return;
    int cycle = 0;
    float tc = 0;
    CycleAt(std::max(0.0, position - _delay), cycle, tc);
    const int prevCycle = _rendered ? _lastCycle : 0;
    // A negative time marks the first render; Sequence::RenderCycle relies on it to play from the
    // beginning.
    const float prevTc = _rendered ? _lastTc : -1.0f;
    RenderCycle(cycle, tc, prevCycle, prevTc);
    _lastCycle = cycle;
    _lastTc = tc;
    const bool wasRendered = _rendered;
    _rendered = true;
    // Reports the cycles left behind: moving from cycle 0 to 2 fires twice, and moving backwards
    // fires nothing. The last cycle is reported below, since its index is never passed.
    if (wasRendered && _onStepComplete)
        for (int c = prevCycle; c < cycle; ++c)
            _onStepComplete();
    if (_onUpdate) _onUpdate();
    const bool atEnd = _loops >= 0 && position >= full;
    if (atEnd && !_complete) {
        _complete = true;
        if (_onStepComplete) _onStepComplete();
        if (fireCompletion) FireComplete();
    } else if (!atEnd) {
        // Moving off the end lets the tween complete again, which children of a looping sequence
        // need.
        _complete = false;
    }
}

void Tween::FireComplete() {
    if (_onComplete) _onComplete();
    // A nested tween stays alive for its sequence to replay, and OnComplete may already have
    // killed this one.
    if (_nested || !_active) return;
    if (_autoKill)
        Kill(false);
    else
        _playing = false;
}

void Tween::Advance(float delta) {
    if (!_active || !_playing || _nested) return;
    GotoInternal(_position + static_cast<double>(std::max(0.0f, delta)), true);
}

void Tween::Complete() {
    if (!_active || _complete) return;
    if (_loops >= 0) {
        GotoInternal(FullDuration(), true);
        return;
    }
    // Looping forever has no last cycle: show the end of the current one and report completion.
    if (!_started) GotoInternal(_delay, false);
    if (!_active || TargetLost()) return;
    const int cycle = _rendered ? _lastCycle : 0;
    RenderCycle(cycle, _duration, cycle, _lastTc);
    _complete = true;
    FireComplete();
}

// The tween stays in memory until DeleteKilled sweeps it. Nested tweens ignore the call.
void Tween::Kill(bool complete) {
    if (!_active || _nested) return;
    if (complete && !TargetLost()) Complete();
    // Complete may have killed it through auto-kill; going on would fire OnKill twice.
    if (!_active) return;
    _active = false;
    _playing = false;
    if (_onKill) _onKill();
}

void Tween::Pause() {
    _playing = false;
}

void Tween::Play() {
    if (_active) _playing = true;
}

// Start values are not captured again and OnStart does not fire a second time, since _started
// stays set.
void Tween::Restart(bool includeDelay) {
    if (!_active) return;
    _complete = false;
    if (_started)
        GotoInternal(includeDelay ? 0.0 : static_cast<double>(_delay), false);
    else
        _position = includeDelay ? 0.0 : _delay;
    _playing = true;
}

void Tween::Rewind() {
    if (!_active) return;
    _complete = false;
    if (_started) GotoInternal(0.0, false);
    _playing = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!_active) return;
    GotoInternal(seconds, true);
    // Reaching the end may have killed the tween.
    if (_active) _playing = andPlay;
}

Tween* Tween::Progress(float duration, std::function<void(float)> render, Callback onStartup) {
    return Tweens::Register(
        std::make_unique<ProgressTween>(duration, std::move(render), std::move(onStartup)));
}

// The manager.

void Tweens::Add(std::unique_ptr<Tween> tween) {
    M().tweens.push_back(std::move(tween));
}

// The slot is emptied but not erased, so the indices of a running update stay valid.
std::unique_ptr<Tween> Tweens::Adopt(Tween* tween) {
    for (auto& slot : M().tweens)
        if (slot.get() == tween) return std::move(slot);  // the empty slot is swept by the next update
    return nullptr;
}

void Tweens::DeleteKilled() {
    if (M().updating > 0) return;
    auto& v = M().tweens;
    std::erase_if(v, [](const std::unique_ptr<Tween>& t) { return !t || !t->_active; });
}

void Tweens::Update(float dt, float unscaledDt) {
    Manager& m = M();
    DeleteKilled();
    ++m.updating;
    const size_t n = m.tweens.size();  // tweens created by callbacks start on the next update
    for (size_t i = 0; i < n; ++i) {
        Tween* t = m.tweens[i].get();
        // An earlier callback in this pass may have moved the tween into a sequence or killed it.
        if (!t || !t->_active) continue;
        if (t->TargetLost()) {
            t->_active = false;  // its target is gone: no callbacks, they would touch a dead object
            continue;
        }
        t->Advance(t->_realTime ? unscaledDt : dt);
    }
    --m.updating;
    DeleteKilled();
}

// Searches the top-level list only, so tweens inside a sequence are not found through their own
// target.
template <typename F>
int Tweens::ForTarget(const Object* target, F&& action) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    int count = 0;
    auto& v = M().tweens;
    for (size_t i = 0; i < v.size(); ++i) {  // by index: actions may add tweens
        Tween* t = v[i].get();
        if (t && t->_active && t->_hasTarget && t->_target == id) {
            action(t);
            ++count;
        }
    }
    return count;
}

int Tweens::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](Tween* t) { t->Kill(complete); });
}

int Tweens::Complete(const Object* target) {
    return ForTarget(target, [](Tween* t) { t->Complete(); });
}

void Tweens::KillAll(bool complete) {
    auto& v = M().tweens;
    for (size_t i = 0; i < v.size(); ++i)
        if (Tween* t = v[i].get()) t->Kill(complete);
    // Does nothing when called from a callback during Update, which sweeps the list itself when it
    // ends.
    DeleteKilled();
}

int Tweens::ActiveCount() {
    int n = 0;
    // Emptied slots and killed tweens awaiting deletion are left out.
    for (auto& t : M().tweens)
        if (t && t->_active) ++n;
    return n;
}

// A zero-length tween completes as soon as its delay is over, and OnComplete makes the call. Even
// with no delay the call waits for an update instead of running here.
Tween* Tweens::DelayedCall(float delay, Tween::Callback callback, bool realTime) {
    return Tween::Progress(0.0f, {})->SetDelay(delay)->SetUpdate(realTime)->OnComplete(std::move(callback));
}

}  // namespace Engine
