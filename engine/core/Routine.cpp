// The routine scheduler: tasks, nested routines by symmetric transfer, stopping and sweeping.
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

// Runs coroutines as tasks. Start wraps a Routine in a task and runs it to its first wait; a wait
// awaiter then writes into that task what it waits for and which frame to re-enter. ResumeFrame
// and ResumeFixedStep check those waits and go on through Resume. Stopping only marks a task, and
// Sweep frees marked and finished ones once no routine is on the stack, which _resumeDepth tracks.
// Assignment destroys the frame held before, as each Routine owns its own.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// A nested routine hands control straight to its awaiter, so only a root, which has no
// continuation, marks the task finished. The frame stays suspended here until its Routine is
// destroyed, so the exception in the promise can still be read.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;  // back into the awaiting routine, same frame
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The child shares the parent's task, so a wait deep inside it is recorded where the scheduler
// looks.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = _handle.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    return _handle;  // start the child now
}

// Rethrows a child's exception inside the awaiting routine, which may catch it. The handle can be
// null, because awaiting an empty Routine counts as done and never suspends.
void Routine::await_resume() const {
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

RoutineScheduler::~RoutineScheduler() {
    _tasks.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner) {
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = _nextId++;
    // Id 0 means no routine, so the counter skips it when it wraps around.
    if (_nextId == 0) _nextId = 1;
    task->root = std::move(routine);
    // Must be set before the first resume: a wait finds its task through the promise.
    task->root._handle.promise().task = task.get();
    task->leaf = task->root._handle;
    if (owner) {
        task->owner = owner->Id();
        task->hasOwner = true;
    }
    RoutineTask* raw = task.get();
    _tasks.push_back(std::move(task));
    raw->frameStarted = Time::frameCount();
    Resume(*raw);
    // Copied out before Sweep, which frees the task if the routine already ran to its end.
    const RoutineHandle handle{raw->id};
    if (_resumeDepth == 0) Sweep();
    return handle;
}

// Clears the old wait first, since the body records its next one while it runs. An exception that
// reaches the root is logged here and goes no further, so the other routines carry on.
void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = RoutineWait::None;
    task.predicate = nullptr;
    // While the depth is above zero Sweep does nothing, so a routine that stops itself doesn't
    // have its frame destroyed while it is running; it goes on to its next suspension.
    ++_resumeDepth;
    task.leaf.resume();
    --_resumeDepth;
    if (task.finished) {
        auto& promise = task.root._handle.promise();
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (const std::exception& e) {
                Log::Error("Routine {} ended with an exception: {}", task.id, e.what());
            } catch (...) {
                Log::Error("Routine {} ended with an unknown exception", task.id);
            }
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : _tasks)
        if (t->id == handle.id) t->stopped = true;
    if (_resumeDepth == 0) Sweep();
}

void RoutineScheduler::StopAllOf(ObjectId owner) {
    for (auto& t : _tasks)
        if (t->hasOwner && t->owner == owner) t->stopped = true;
    if (_resumeDepth == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& t : _tasks)
        t->stopped = true;
    if (_resumeDepth == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : _tasks)
        if (t->id == handle.id) return !t->finished && !t->stopped;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& t : _tasks)
        n += !t->finished && !t->stopped;
    return n;
}

void RoutineScheduler::ResumeFrame(uint64_t frame, double gameTime, double realTime) {
    // Index loop: routines started while resuming are appended and wait for the next frame.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count && i < _tasks.size(); ++i) {
        RoutineTask& t = *_tasks[i];
        // A routine started or resumed in this frame waits for a later one, even if its wait is
        // already over.
        if (t.finished || t.stopped || t.frameStarted == frame) continue;
        // Owners are checked only when the task's turn comes, so a routine whose owner died is
        // dropped here without running again.
        if (t.hasOwner && !Object::IsAlive(t.owner)) {
            t.stopped = true;
            continue;
        }
        bool ready = false;
        switch (t.wait) {
            case RoutineWait::None:
            case RoutineWait::NextFrame:
                ready = true;
                break;
            case RoutineWait::GameSeconds:
                // The small tolerance keeps rounding in the summed frame times from costing an
                // extra frame.
                ready = gameTime + 1e-9 >= t.resumeAt;
                break;
            case RoutineWait::RealSeconds:
                ready = realTime + 1e-9 >= t.resumeAt;
                break;
            case RoutineWait::Until:
                ready = !t.predicate || t.predicate();
                break;
            case RoutineWait::FixedStep:
                ready = false;
                break;
        }
        if (!ready) continue;
        t.frameStarted = frame;
        Resume(t);
    }
    Sweep();
}

// Doesn't look at frameStarted, so a routine that waits on fixed steps in a loop resumes at each
// step, even with several in one frame.
void RoutineScheduler::ResumeFixedStep() {
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count && i < _tasks.size(); ++i) {
        RoutineTask& t = *_tasks[i];
        if (t.finished || t.stopped || t.wait != RoutineWait::FixedStep) continue;
        if (t.hasOwner && !Object::IsAlive(t.owner)) {
            t.stopped = true;
            continue;
        }
        Resume(t);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (_resumeDepth > 0) return;
    // Destroying a frame can run destructors that stop other routines; collect first, then destroy.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    // Stable, so the survivors keep their start order.
    auto it = std::stable_partition(_tasks.begin(), _tasks.end(),
                                    [](const auto& t) { return !t->finished && !t->stopped; });
    for (auto d = it; d != _tasks.end(); ++d)
        dead.push_back(std::move(*d));
    _tasks.erase(it, _tasks.end());
    // Destructors run by the clear may call Stop; the raised depth makes that only mark tasks,
    // which a later Sweep then frees.
    ++_resumeDepth;
    dead.clear();
    --_resumeDepth;
}

namespace detail {

// Suspends even for a zero wait, so WaitSeconds(0) still gives way until a later scheduler pass.
bool WaitAwaiter::await_ready() const noexcept {
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    // The next resume enters this innermost frame, not the root, which may be suspended awaiting
    // it.
    task->leaf = h;
    task->wait = kind;
    switch (kind) {
        case RoutineWait::GameSeconds:
            task->resumeAt = Time::time() + amount;
            break;
        case RoutineWait::RealSeconds:
            task->resumeAt = Time::realtimeSinceStartup() + amount;
            break;
        case RoutineWait::Until:
            task->predicate = predicate;
            break;
        default:
            break;
    }
}

}  // namespace detail

detail::WaitAwaiter WaitSeconds(float seconds) {
    return {RoutineWait::GameSeconds, seconds, nullptr};
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    return {RoutineWait::RealSeconds, seconds, nullptr};
}
detail::WaitAwaiter NextFrame() {
    return {RoutineWait::NextFrame, 0, nullptr};
}
detail::WaitAwaiter WaitFixedStep() {
    return {RoutineWait::FixedStep, 0, nullptr};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait::Until, 0, std::move(predicate)};
}

}  // namespace Engine
