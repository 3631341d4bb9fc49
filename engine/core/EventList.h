// Listener lists: the callbacks a component fires (a button's click, an animation's steps), filled by code
// or bound from data by the prefab loader.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// An ordered list of parameterless callbacks. Invoke runs over a copy, so listeners may change the list.
class EventList {
public:
    using Listener = std::function<void()>;
    /// Adds a listener at the end.
    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    /// Removes every listener.
    void RemoveAllListeners() { _listeners.clear(); }
    /// Calls the listeners in order.
    void Invoke() const {
        const auto copy = _listeners;
        for (const auto& l : copy)
            if (l) l();
    }
    /// Number of listeners.
    size_t size() const { return _listeners.size(); }
    bool empty() const { return _listeners.empty(); }
    /// The listeners in order (clones copy the ones bound from data).
    const std::vector<Listener>& listeners() const { return _listeners; }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Engine
