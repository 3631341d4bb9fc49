// Handles of asynchronous loads: status (running, succeeded, failed), progress 0..1 and the result. Shared
// between the loading thread and the main thread; routines wait on them with `co_await handle`.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Routine.h"

namespace Engine {

/// Where a load stands.
enum class AsyncStatus { Running = 0, Succeeded = 1, Failed = 2 };

/// The state one load shares between its worker and every copy of its handle.
struct AsyncState {
    std::atomic<int> status{static_cast<int>(AsyncStatus::Running)};
    std::atomic<float> progress{0.0f};
    std::string key;  ///< What is being loaded (set before the work starts).
    mutable std::mutex mutex;
    std::shared_ptr<const void> result;
    std::string error;

    /// Moves progress forward (never back) to p, capped below 1 until the load ends.
    void Advance(float p);
    /// Ends the load with a result.
    void Succeed(std::shared_ptr<const void> value);
    /// Ends the load with a reason.
    void Fail(std::string reason);
};

/// A handle to a load of a T. Copies share the load; an empty handle reads as failed.
template <typename T>
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<AsyncState> state) : _state(std::move(state)) {}

    /// Whether the handle names a load at all (false after Release).
    bool valid() const { return static_cast<bool>(_state); }
    /// Running, succeeded or failed.
    AsyncStatus Status() const {
        return _state ? static_cast<AsyncStatus>(_state->status.load()) : AsyncStatus::Failed;
    }
    /// Whether the load has ended either way.
    bool IsDone() const { return Status() != AsyncStatus::Running; }
    /// Progress from 0 to 1; 1 once done.
    float PercentComplete() const { return _state ? _state->progress.load() : 1.0f; }
    /// The loaded value; null until it succeeded.
    std::shared_ptr<const T> Result() const {
        if (!_state || Status() != AsyncStatus::Succeeded) return nullptr;
        std::lock_guard<std::mutex> lock(_state->mutex);
        return std::static_pointer_cast<const T>(_state->result);
    }
    /// Why the load failed (empty otherwise).
    std::string error() const {
        if (!_state) return "the handle was released";
        std::lock_guard<std::mutex> lock(_state->mutex);
        return _state->error;
    }
    /// The key being loaded.
    const std::string& key() const {
        static const std::string none;
        return _state ? _state->key : none;
    }
    /// Drops this handle's share of the load.
    void Release() { _state.reset(); }
    /// The shared state (scene loads chain on it).
    const std::shared_ptr<AsyncState>& state() const { return _state; }

    /// Lets routines wait: `co_await handle;` resumes on the first frame after the load ended.
    detail::WaitAwaiter operator co_await() const {
        auto s = _state;
        return WaitUntil([s] { return !s || s->status.load() != static_cast<int>(AsyncStatus::Running); });
    }

private:
    std::shared_ptr<AsyncState> _state;
};

}  // namespace Engine
