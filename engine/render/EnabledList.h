// The live members of one component type (enabled and active), kept up to date by OnEnable/OnDisable, so the
// renderer never walks the whole world to find what to draw.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// An unordered list with O(1) insertion and removal; T keeps its own slot number.
template <typename T>
class EnabledList {
public:
    /// Adds a member (no effect when it is already listed).
    void Add(T* item, int32_t& slot) {
        if (slot >= 0) return;
        slot = static_cast<int32_t>(_items.size());
        _items.push_back(item);
        _slots.push_back(&slot);
    }
    /// Removes a member (no effect when it is not listed).
    void Remove(int32_t& slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= _items.size()) {
            slot = -1;
            return;
        }
        const auto i = static_cast<size_t>(slot);
        _items[i] = _items.back();
        _slots[i] = _slots.back();
        *_slots[i] = slot;
        _items.pop_back();
        _slots.pop_back();
        slot = -1;
    }
    /// The members, in no promised order.
    const std::vector<T*>& items() const { return _items; }

private:
    std::vector<T*> _items;
    std::vector<int32_t*> _slots;
};

}  // namespace Engine
