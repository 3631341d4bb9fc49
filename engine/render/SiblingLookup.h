// Cached look-ups of a component on the same object, for the camera components that need a sibling every
// frame: a search of the object's components costs a type check per component, and the answer changes only
// when a component of that type is created or destroyed, which the type counts.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

/// Creations plus destructions of components of type T so far; T bumps it in its constructor and destructor.
template <typename T>
struct LifeCount {
    static inline uint64_t value = 1;
    /// Called by T's constructor and destructor.
    static void Bump() { ++value; }
};

/// The first T on an object, searched for again only when some T was created or destroyed since the last
/// search (a T added later, or the one found destroyed).
template <typename T>
class SiblingLookup {
public:
    /// The first component of type T on the owner's object, or null.
    T* Get(const Component& owner) {
        if (_seen != LifeCount<T>::value) {
            _found = owner.GetComponent<T>();
            _seen = LifeCount<T>::value;
        }
        return _found;
    }

private:
    T* _found = nullptr;
    uint64_t _seen = 0;
};

}  // namespace Engine
