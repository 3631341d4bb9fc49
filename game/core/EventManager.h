// The event bus: a global, name-keyed broadcast of parameterless notifications. Callbacks are bound to the
// object that subscribed them and are skipped once it is destroyed, so most subscribers never unsubscribe.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/EventName.h"

namespace Korvel {

/// Global notifications keyed by EventName. Raising is synchronous and may raise again from a callback.
class EventManager {
public:
    using Action = std::function<void()>;
    /// Identifies one subscription for Unsubscribe.
    using SubscriptionId = uint64_t;

    /// Creates the map if it does not exist yet; an existing map stays unchanged.
    static void Init();
    /// Subscribes a callback owned by an object: skipped (and dropped) once the owner is destroyed.
    static SubscriptionId Subscribe(EventName name, const Engine::Object* owner, Action action);
    /// Subscribes an owner's method; Unsubscribe with the same owner and method removes it again.
    template <typename T>
    static SubscriptionId Subscribe(EventName name, T* owner, void (T::*method)()) {
        return Add(
            name, owner, [owner, method] { (owner->*method)(); }, KeyOf(method));
    }
    /// Subscribes a callback with no owner (it lives for the whole run).
    static SubscriptionId Subscribe(EventName name, Action action);
    /// Removes the first subscription of this owner's method; a name without a list is ignored.
    template <typename T>
    static void Unsubscribe(EventName name, T* owner, void (T::*method)()) {
        RemoveByKey(name, owner ? static_cast<const Engine::Object*>(owner)->Id() : Engine::ObjectId{},
                    KeyOf(method));
    }
    /// Removes a subscription by its id.
    static void Unsubscribe(EventName name, SubscriptionId id);
    /// Calls the name's callbacks in subscription order; a name without a list does nothing.
    static void Raise(EventName name);
    /// Number of callbacks under a name whose owners still live.
    static size_t CallbackCount(EventName name);
    /// Drops every subscription (tests start from an empty bus; the game never calls this).
    static void ResetForTests();

private:
    using MethodKey = std::array<unsigned char, 16>;
    struct Callback {
        SubscriptionId id = 0;
        Engine::ObjectId owner;
        bool owned = false;
        bool hasKey = false;
        MethodKey key{};
        Action action;
        bool removed = false;
    };
    using CallbackList = std::vector<std::shared_ptr<Callback>>;

    template <typename M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    static SubscriptionId Add(EventName name, const Engine::Object* owner, Action action,
                              const MethodKey& key);
    static SubscriptionId AddEntry(EventName name, std::shared_ptr<Callback> cb);
    static void RemoveByKey(EventName name, Engine::ObjectId owner, const MethodKey& key);
    static void Prune(CallbackList& list);

    static std::unique_ptr<std::unordered_map<EventName, CallbackList>> eventDictionary;
    static int _raiseDepth;
    static SubscriptionId _nextId;
};

}  // namespace Korvel
