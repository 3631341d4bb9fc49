// The object registry: a slot table with generations and a free list.
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {
struct Table {
    std::vector<ObjectRegistry::Slot> slots = std::vector<ObjectRegistry::Slot>(1);  // slot 0 stays empty
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
};
Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

Object::Object() {
    Table& r = GetTable();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
        // The table may have moved: Find reads it through these.
        ObjectRegistry::gSlots = r.slots.data();
        ObjectRegistry::gSlotCount = static_cast<uint32_t>(r.slots.size());
    }
    r.slots[index].object = this;
    _id = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Table& r = GetTable();
    ObjectRegistry::Slot& slot = r.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeList.push_back(_id.index);
    --r.live;
}

uint32_t Object::LiveCount() {
    return GetTable().live;
}

}  // namespace Engine
