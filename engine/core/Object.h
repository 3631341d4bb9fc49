// The base of everything with a lifetime the game can outlive: game objects, components and services.
// Each live object has a slot in one registry; a handle names the slot and its generation, so a handle to a
// destroyed object reads as null instead of dangling.
#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

/// The identity of an object: registry slot and the generation it was given.
struct ObjectId {
    uint32_t index = 0;       ///< Slot number; 0 is never used, so a default id is null.
    uint32_t generation = 0;  ///< Bumped each time the slot is freed.
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

/// Anything whose lifetime the engine tracks. Not copyable: identity is the point.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's id (stable for its whole life).
    ObjectId Id() const { return _id; }
    /// Whether an id still names a live object.
    static bool IsAlive(ObjectId id) { return Find(id) != nullptr; }
    /// The live object an id names, or null. Inline: every handle read comes through here.
    static Object* Find(ObjectId id);
    /// Number of live objects (tests and leak checks).
    static uint32_t LiveCount();

private:
    ObjectId _id;
};

namespace ObjectRegistry {
/// One registry entry; slot 0 is never handed out, so it always reads as null.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The registry's table as Find sees it, kept in step with the table itself in Object.cpp. Both start as
// zeros before any code runs, so objects made during static initialisation find a consistent (empty) table.
inline Slot* gSlots = nullptr;
inline uint32_t gSlotCount = 0;
}  // namespace ObjectRegistry

inline Object* Object::Find(ObjectId id) {
    if (id.index >= ObjectRegistry::gSlotCount) return nullptr;
    const ObjectRegistry::Slot& slot = ObjectRegistry::gSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

/// A generation-checked reference to an object of type T; reads as null once the object is gone.
template <typename T>
class Handle {
public:
    constexpr Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _id(other.Id()) {}

    /// The object, or null when it was destroyed or never set.
    T* Get() const { return _id ? static_cast<T*>(Object::Find(_id)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// The id held, whether or not it is still alive.
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }
    bool operator==(const Handle& o) const { return _id == o._id; }
    bool operator==(const T* o) const { return Get() == o; }

private:
    ObjectId _id;
};

}  // namespace Engine
