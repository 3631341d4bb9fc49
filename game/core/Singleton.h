// The in-house SDK's single-instance accessor: a component base whose instance() finds the first loaded
// object of its type on demand, for SDK code that runs outside the service scopes (the store review prompt).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Korvel::Internal::Scripts {

/// Base of SDK components reached as T::instance(). T derives from Singleton<T>.
template <typename T>
class Singleton : public Engine::Behaviour {
public:
    /// The stored instance; when empty, the first loaded active T is looked up and stored (or nothing, and
    /// the next call looks again).
    static T* instance() {
        if (!_instance) {
            if (Engine::World* world = Engine::World::Current()) _instance = world->FindObjectOfType<T>();
        }
        return _instance.Get();
    }

protected:
    /// The found instance; a handle, so a destroyed one reads as empty instead of dangling.
    static inline Engine::Handle<T> _instance;
};

}  // namespace Korvel::Internal::Scripts
