// The object registry: a slot table with generations and a free list.
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
};
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

Object::Object() {
    Registry& r = GetRegistry();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    _id = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = GetRegistry();
    Slot& slot = r.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeList.push_back(_id.index);
    --r.live;
}

bool Object::IsAlive(ObjectId id) {
    return Find(id) != nullptr;
}

Object* Object::Find(ObjectId id) {
    const Registry& r = GetRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t Object::LiveCount() {
    return GetRegistry().live;
}

}  // namespace Engine
