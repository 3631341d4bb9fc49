// Routines: resumable timed flows written as C++20 coroutines, resumed once per frame by the scheduler.
//
//   Routine Blink() { co_await WaitSeconds(0.5f); Hide(); co_await NextFrame(); Show(); }
//   StartRoutine(Blink());
//
// A routine runs at once until its first suspension. Awaiting another Routine runs it to completion first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

struct RoutineTask;

/// Names a started routine; stale once the routine has ended or was stopped.
struct RoutineHandle {
    uint32_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for.
enum class RoutineWait { None, GameSeconds, RealSeconds, NextFrame, FixedStep, Until };

/// A coroutine the scheduler can run. Move-only; owns its frame.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    /// Whether the routine has run to its end.
    bool done() const { return !_handle || _handle.done(); }
    /// Whether this holds a coroutine at all.
    bool valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine from another routine runs it inside the same task.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> _handle;
};

/// The scheduler's record of one running routine.
struct RoutineTask {
    uint32_t id = 0;
    Routine root;
    ObjectId owner;  ///< Component whose routine this is; null for free routines.
    bool hasOwner = false;
    std::coroutine_handle<> leaf;  ///< The innermost suspended frame.
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;  ///< For timed waits: game or real time to resume at.
    std::function<bool()> predicate;
    uint64_t frameStarted = 0;  ///< Frame of the last resume: never resumed twice in one frame.
    bool finished = false;
    bool stopped = false;
};

/// Runs routines: one list, resumed in start order once per frame (and after fixed steps for those waiting on
/// one).
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine, optionally owned by a component; runs it up to its first suspension.
    RoutineHandle Start(Routine routine, const Object* owner = nullptr);
    /// Stops a routine; a stale handle is ignored.
    void Stop(RoutineHandle handle);
    /// Stops every routine of an owner.
    void StopAllOf(ObjectId owner);
    /// Stops everything.
    void StopAll();
    /// Whether a routine is still running.
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes routines whose frame, time or predicate wait is over.
    void ResumeFrame(uint64_t frame, double gameTime, double realTime);
    /// Resumes routines waiting on a fixed step.
    void ResumeFixedStep();
    /// Number of routines still running.
    size_t Count() const;

private:
    void Resume(RoutineTask& task);
    void Sweep();
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    uint32_t _nextId = 1;
    int _resumeDepth = 0;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given seconds of game time (stretched by the time scale).
detail::WaitAwaiter WaitSeconds(float seconds);
/// Waits the given seconds of real time (ignores the time scale).
detail::WaitAwaiter WaitRealtime(float seconds);
/// Waits until the next frame's routine phase.
detail::WaitAwaiter NextFrame();
/// Waits until just after the next fixed physics step.
detail::WaitAwaiter WaitFixedStep();
/// Waits until the predicate is true, checked once per frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace Engine
