#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A member's place in an EnabledList (-1 when out). A copy, as a cloned component is, starts
// out of every list.
struct EnabledSlot {
    int index = -1;
    EnabledSlot() = default;
    EnabledSlot(const EnabledSlot&) {}
    EnabledSlot& operator=(const EnabledSlot&) { return *this; }
    bool in() const { return index >= 0; }
};

// The enabled members of one engine system (sources, renderers, animators...), for modules
// that step them every frame without searching every object. Each member keeps its own slot
// index (-1 when out); removal swaps the last member into the gap, so the order is not kept.
template <class T>
class EnabledList {
public:
    void Add(T* item, EnabledSlot& slot) {
        if (slot.in()) return;
        slot.index = static_cast<int>(items_.size());
        items_.push_back(item);
    }
    // `slotOf` gives access to a member's slot index (to fix the one moved into the gap).
    template <class SlotOf>
    void Remove(EnabledSlot& slot, SlotOf slotOf) {
        const int at = slot.index;
        slot.index = -1;
        if (at < 0 || at >= static_cast<int>(items_.size())) return;
        // The last member leaving has no one to move into its place (and must stay out).
        if (at != static_cast<int>(items_.size()) - 1) {
            T* last = items_.back();
            items_[static_cast<std::size_t>(at)] = last;
            slotOf(*last).index = at;
        }
        items_.pop_back();
    }
    const std::vector<T*>& items() const { return items_; }
    // Handles to the members now, for steps whose hooks may enable, disable or destroy some.
    std::vector<Ref<T>> Handles() const { return {items_.begin(), items_.end()}; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
