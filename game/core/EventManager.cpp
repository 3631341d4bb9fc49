// The bus's storage. Raises iterate over a copy, so callbacks may subscribe, unsubscribe and raise freely;
// those added during a raise first run on the next one.
#include "game/core/EventManager.h"

#include <algorithm>

namespace Korvel {

// Stores a list of shared callback records per event name and removes them in two steps: a record
// is flagged first, and Prune erases it only while no raise is running. Both kinds of subscription
// end in AddEntry, which creates the map on demand and hands out the id. Raise walks a snapshot
// whose pointers lead to the same records, so a flag set by one callback is seen by the raise in
// progress. The depth and id counters are shared by all names.
std::unique_ptr<std::unordered_map<EventName, EventManager::CallbackList>> EventManager::eventDictionary;
int EventManager::_raiseDepth = 0;
EventManager::SubscriptionId EventManager::_nextId = 1;

void EventManager::Init() {
    if (!eventDictionary) eventDictionary = std::make_unique<std::unordered_map<EventName, CallbackList>>();
}

EventManager::SubscriptionId EventManager::AddEntry(EventName name, std::shared_ptr<Callback> cb) {
    Init();
    // The counter only grows, and ResetForTests leaves it alone, so an id kept from a dropped
    // subscription does not match a later one.
    cb->id = _nextId++;
    (*eventDictionary)[name].push_back(cb);
    return cb->id;
}

EventManager::SubscriptionId EventManager::Subscribe(EventName name, const Engine::Object* owner,
                                                     Action action) {
    auto cb = std::make_shared<Callback>();
    // Without an owner the owned flag stays false, which makes Raise and Prune skip the liveness
    // test instead of testing an empty id.
    if (owner) {
        cb->owner = owner->Id();
        cb->owned = true;
    }
    cb->action = std::move(action);
    return AddEntry(name, std::move(cb));
}

EventManager::SubscriptionId EventManager::Subscribe(EventName name, Action action) {
    return Subscribe(name, nullptr, std::move(action));
}

EventManager::SubscriptionId EventManager::Add(EventName name, const Engine::Object* owner, Action action,
                                               const MethodKey& key) {
    auto cb = std::make_shared<Callback>();
    if (owner) {
        cb->owner = owner->Id();
        cb->owned = true;
    }
    cb->hasKey = true;
    cb->key = key;
    cb->action = std::move(action);
    return AddEntry(name, std::move(cb));
}

void EventManager::RemoveByKey(EventName name, Engine::ObjectId owner, const MethodKey& key) {
    if (!eventDictionary) return;
    auto it = eventDictionary->find(name);
    if (it == eventDictionary->end()) return;
    for (auto& cb : it->second) {
        // Records already flagged are passed over, so when a method was subscribed twice, a second
        // removal within the same raise reaches the second record.
        if (!cb->removed && cb->hasKey && cb->owner == owner && cb->key == key) {
            cb->removed = true;
            break;
        }
    }
    if (_raiseDepth == 0) Prune(it->second);
}

void EventManager::Unsubscribe(EventName name, SubscriptionId id) {
    if (!eventDictionary) return;
    auto it = eventDictionary->find(name);
    if (it == eventDictionary->end()) return;
    for (auto& cb : it->second)
        if (cb->id == id) cb->removed = true;
    if (_raiseDepth == 0) Prune(it->second);
}

void EventManager::Prune(CallbackList& list) {
    std::erase_if(list, [](const auto& cb) {
        return cb->removed || (cb->owned && !Engine::Object::IsAlive(cb->owner));
    });
}

void EventManager::Raise(EventName name) {
    if (!eventDictionary) return;
    auto it = eventDictionary->find(name);
    if (it == eventDictionary->end()) return;
    const CallbackList snapshot = it->second;
    ++_raiseDepth;
    for (const auto& cb : snapshot) {
        if (cb->removed) continue;
        // Liveness is tested just before each call, because an earlier callback of this same raise
        // may have destroyed the owner.
        if (cb->owned && !Engine::Object::IsAlive(cb->owner)) continue;
        cb->action();
    }
    --_raiseDepth;
    // A nested raise ends with the depth still above zero and erases nothing. If a callback of A
    // raises B, only A's list is pruned at the end; B's flagged records wait for B's next
    // outermost raise or removal.
    if (_raiseDepth == 0) {
        // Re-find: a callback may have added the first list of another name and rehashed the map.
        auto again = eventDictionary->find(name);
        if (again != eventDictionary->end()) Prune(again->second);
    }
}

size_t EventManager::CallbackCount(EventName name) {
    if (!eventDictionary) return 0;
    auto it = eventDictionary->find(name);
    if (it == eventDictionary->end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& cb) {
        return !cb->removed && (!cb->owned || Engine::Object::IsAlive(cb->owner));
    }));
}

void EventManager::ResetForTests() {
    if (eventDictionary) eventDictionary->clear();
}

}  // namespace Korvel
