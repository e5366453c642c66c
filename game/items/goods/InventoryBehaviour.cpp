/*
 * Holds the arithmetic for lists of goods stacks, under two rules. Without `overflow` a kind lives
 * in one stack, capped at maxAmount, that stays in the list at 0; with it a kind may spread over
 * several stacks within maxSlots, and emptied stacks leave the list. The public methods clear
 * missing entries before they work on stacks, because the helpers follow the pointers unchecked.
 * Overflow changes end in goods order, and TakeAll gets that result for a whole list without
 * sorting it at each step.
 */
#include "game/items/goods/InventoryBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {

void RemoveMissing(InventoryItemList& items) {
    // Changes the caller's list, which is why even the methods that merely count take it by
    // non-const reference.
    std::erase_if(items, [](const auto& e) { return !e; });
}

// Goods order: kind ascending, the larger stack first. A list that is in order already (as
// after most single changes, one after another in a take-all) is only looked over.
void Sort(InventoryItemList& items) {
    // Equal stacks must compare false both ways, as std::sort requires, so the amounts are
    // compared with > and not >=.
    const auto before = [](const auto& a, const auto& b) {
        if (a->Type != b->Type) return a->Type < b->Type;
        return a->Amount > b->Amount;
    };
    if (!std::is_sorted(items.begin(), items.end(), before))
        std::sort(items.begin(), items.end(), before);
}

int Trunc(float value) {
    // Not-a-number is the one value unequal to itself; it becomes 0. The range checks come before
    // the cast because converting a float outside int's range is undefined.
    if (!(value == value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Overflow lists: the room the free slots and the kind's stacks leave. `stacks` may hold other
// kinds, which count for nothing.
template <class Stacks>
int OverflowSpace(const Stacks& stacks, ItemType type, int maxAmount, std::int64_t freeSlots) {
    const float size = static_cast<float>(maxAmount);
    // With size 50, 2 free slots and stacks of 30 and 50 of the kind, the room is 100 + 20 = 120.
    // A list with more stacks than slots has negative freeSlots, which lowers the room and can
    // make the result negative.
    float space = static_cast<float>(ClampToInt(static_cast<std::int64_t>(maxAmount) * freeSlots));
    for (const auto& stack : stacks) {
        if (stack->Type == type && stack->Amount < size) space += size - stack->Amount;
    }
    return Trunc(space);
}

// Overflow lists: tops up the kind's stacks in order; returns what does not fit in them.
template <class Stacks>
std::int64_t FillStacks(Stacks& stacks, ItemType type, std::int64_t left, int maxAmount) {
    const float size = static_cast<float>(maxAmount);
    for (const auto& stack : stacks) {
        if (stack->Type != type || stack->Amount == size) continue;
        // With size 50, stacks of 30 and 45 and 40 to add, the first takes 20 and the second 5,
        // and 15 is returned.
        if (stack->Amount + static_cast<float>(left) <= size) {
            stack->Amount += static_cast<float>(left);
            return 0;
        }
        // Subtracts the gap up to the full size. For a stack already above the size the gap is
        // negative, so its excess joins `left`: 60 at size 50 with 5 left gives 15.
        left = left - maxAmount + Trunc(stack->Amount);
        stack->Amount = size;
    }
    return left;
}

// Overflow lists: new stacks of the kind for what is left, in up to `free` slots; returns what
// still does not fit. A stack size of 0 or less makes no new stacks: they would hold nothing.
template <class Add>
std::int64_t NewStacks(ItemType type, std::int64_t left, int maxAmount, int free, Add add) {
    // 120 units at size 50 with 2 free slots make two stacks of 50 and return 20. A negative
    // `free` makes none.
    while (free > 0 && left > 0 && maxAmount > 0) {
        const std::int64_t put = std::min<std::int64_t>(left, maxAmount);
        add(std::make_shared<InventoryItem>(type, static_cast<float>(put)));
        left -= put;
        --free;
    }
    return left;
}

// Overflow lists: takes `amount` from one kind's stacks (`kind`, in list order), the smallest
// first, and leaves `kind` smallest first. Returns how many of them (from its front) empty and
// leave the list.
template <class Kind>
std::size_t TakeSmallestFirst(Kind& kind, int amount) {
    // The stable sort keeps equal stacks in list order, so the choice between them is predictable.
    std::stable_sort(kind.begin(), kind.end(),
                     [](const auto& a, const auto& b) { return a->Amount < b->Amount; });
    std::int64_t remaining = amount;
    std::size_t emptied = 0;
    for (const auto& stack : kind) {
        // Taking 35 from 10, 30 and 50 uses up the 10, leaving 25 to take, then cuts the 30 to 5
        // and returns 1. An emptied stack keeps its old Amount, so the caller must drop it from
        // the list. A stack of 0 counts as emptied too, and asking for more than there is empties
        // them all.
        if (stack->Amount <= static_cast<float>(remaining)) {
            ++emptied;
            remaining -= Trunc(stack->Amount);
        } else {
            // The reduced stack was the smallest of those left, so the survivors remain in
            // ascending order.
            stack->Amount -= static_cast<float>(remaining);
            break;
        }
    }
    return emptied;
}

// A kind's stacks as goods order has them: the larger first.
void SortKind(std::vector<InventoryItem*>& stacks) {
    std::sort(stacks.begin(), stacks.end(),
              [](const InventoryItem* a, const InventoryItem* b) { return a->Amount > b->Amount; });
}

}  // namespace

void InventoryBehaviour::AddInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                          int maxAmount, bool overflow, int maxSlots, bool& success,
                                          int& amountLeft) {
    RemoveMissing(items);
    const float size = static_cast<float>(maxAmount);
    if (!overflow) {
        std::shared_ptr<InventoryItem> stack;
        for (const auto& entry : items) {
            if (entry->Type == type) {
                stack = entry;
                break;
            }
        }
        if (!stack) {
            // A kind not yet held starts at 0 and goes to the end; this rule does not sort the
            // list.
            stack = std::make_shared<InventoryItem>(type, 0.0f);
            items.push_back(stack);
        }
        if (stack->Amount + static_cast<float>(amount) > size) {
            // Size 100 holding 80 with 50 added gives 50 + 80 - 100 = 30 left over. The sum is
            // made in 64 bits so that large amounts cannot overflow int.
            amountLeft = ClampToInt(static_cast<std::int64_t>(amount) + Trunc(stack->Amount) -
                                    static_cast<std::int64_t>(maxAmount));
            stack->Amount = size;
            // False does not mean nothing was added: the stack has been filled and amountLeft
            // tells the rest.
            success = false;
        } else {
            stack->Amount += static_cast<float>(amount);
            amountLeft = 0;
            success = true;
        }
        return;
    }

    // Started stacks are topped up before slots are used, so new stacks open just for the
    // remainder.
    std::int64_t left = FillStacks(items, type, amount, maxAmount);
    left =
        NewStacks(type, left, maxAmount, maxSlots - static_cast<int>(items.size()),
                  [&](std::shared_ptr<InventoryItem> stack) { items.push_back(std::move(stack)); });
    // As with the single stack, a partial add reports false and leaves what did fit in the list.
    success = left == 0;
    amountLeft = ClampToInt(left);
    Sort(items);
}

void InventoryBehaviour::AddInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                          int maxAmount, bool overflow, int maxSlots) {
    bool success = false;
    int amountLeft = 0;
    // For callers that do not need the outcome; they are not told about an amount that did not
    // fit.
    AddInventoryItem(items, type, amount, maxAmount, overflow, maxSlots, success, amountLeft);
}

void InventoryBehaviour::DeductInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                             bool overflow) {
    RemoveMissing(items);
    if (!overflow) {
        for (const auto& stack : items) {
            if (stack->Type != type) continue;
            // Asking for more than the stack holds stops at 0, and the stack stays as the kind's
            // entry.
            stack->Amount = std::max(stack->Amount - static_cast<float>(amount), 0.0f);
            return;
        }
        return;
    }
    // Holds the same records as `items`, so amounts lowered through `kind` change the list itself.
    InventoryItemList kind;
    for (const auto& stack : items) {
        if (stack->Type == type) kind.push_back(stack);
    }
    const std::size_t emptied = TakeSmallestFirst(kind, amount);
    // The emptied stacks are the first ones in `kind`; they are found in `items` by pointer, not
    // by kind or amount.
    for (std::size_t i = 0; i < emptied; ++i) std::erase(items, kind[i]);
    Sort(items);
}

int InventoryBehaviour::GetAvailableSpaceLeft(InventoryItemList& items, ItemType type,
                                              bool overflow, int maxAmount, int maxSlots) {
    RemoveMissing(items);
    const float size = static_cast<float>(maxAmount);
    if (!overflow) {
        float held = 0.0f;
        for (const auto& stack : items) {
            if (stack->Type == type) {
                held = stack->Amount;
                break;
            }
        }
        // A kind not in the list has the full stack size free. A stack above the size gives a
        // negative number.
        return Trunc(size - held);
    }
    // Size 50, 4 slots and a list of two stacks, one of them 30 of this kind, give 2 x 50 + 20 =
    // 120.
    return OverflowSpace(
        items, type, maxAmount,
        static_cast<std::int64_t>(maxSlots) - static_cast<std::int64_t>(items.size()));
}

// Moves what fits from one overflow list to the other, one offered stack at a time, and returns
// whether anything moved. When nothing moves, `from` is left untouched. The maps hold raw
// pointers, which stay valid because the lists keep owning the records: emptied stacks are removed
// from `from` only after the loop.
bool InventoryBehaviour::TakeAll(InventoryItemList& from, InventoryItemList& to, int maxAmount,
                                 const std::function<int(std::size_t)>& maxSlots,
                                 const std::function<bool(ItemType)>& takes) {
    // Kinds and amounts are noted up front because the steps below change the stacks in `from`
    // while this list is being walked.
    std::vector<std::pair<ItemType, float>> offered;
    offered.reserve(from.size());
    for (const auto& stack : from) {
        if (stack) offered.emplace_back(stack->Type, stack->Amount);
    }
    // Each list's stacks by kind, in list order: each step works on one kind's stacks only.
    // Both lists come into goods order with their first change, as the single steps sort them.
    struct Kinds {
        // A reference from operator[] lasts until the next new kind is added to the same map,
        // since that may move the vectors. The loop therefore fetches it anew in each step.
        std::vector<std::pair<ItemType, std::vector<InventoryItem*>>> lists;
        std::vector<InventoryItem*>& operator[](ItemType type) {
            for (auto& entry : lists) {
                if (entry.first == type) return entry.second;
            }
            return lists.emplace_back(type, std::vector<InventoryItem*>{}).second;
        }
    };
    Kinds mine;
    Kinds theirs;
    bool indexed = false;
    bool added = false;
    bool deducted = false;
    std::vector<InventoryItem*> emptied;
    const auto index = [](InventoryItemList& items, Kinds& kinds) {
        RemoveMissing(items);
        for (const auto& stack : items) kinds[stack->Type].push_back(stack.get());
    };
    const auto sortAll = [](Kinds& kinds) {
        for (auto& entry : kinds.lists) SortKind(entry.second);
    };
    for (const auto& [type, held] : offered) {
        if (!takes(type)) continue;  // no room for it
        const int slots = maxSlots(to.size());
        if (!indexed) {
            index(to, mine);
            indexed = true;
        }
        std::vector<InventoryItem*>& room = mine[type];
        const std::int64_t free =
            static_cast<std::int64_t>(slots) - static_cast<std::int64_t>(to.size());
        // Fractions stay behind, and the move is capped by the room that is left now. The amount
        // comes from this offered stack, but the units come from the kind's smallest stacks.
        // Offering 50 and 10 with room for 55 first empties the 10 and cuts the 50 to 10, then
        // takes 5 more and leaves 5.
        const int amount = std::min(static_cast<int>(std::trunc(held)),
                                    OverflowSpace(room, type, maxAmount, free));
        if (amount <= 0) continue;

        // `from` is indexed at the first real move, so a call that moves nothing does not even
        // clear its missing entries.
        if (!deducted) index(from, theirs);
        std::vector<InventoryItem*>& source = theirs[type];
        const std::size_t gone = TakeSmallestFirst(source, amount);
        emptied.insert(emptied.end(), source.begin(), source.begin() + static_cast<long>(gone));
        source.erase(source.begin(), source.begin() + static_cast<long>(gone));
        if (!deducted) {
            // The first change puts all kinds in order; later steps disturb one kind, so sorting
            // that one is enough.
            sortAll(theirs);
            deducted = true;
        } else {
            SortKind(source);
        }

        const std::int64_t left = FillStacks(room, type, amount, maxAmount);
        NewStacks(type, left, maxAmount, maxSlots(to.size()) - static_cast<int>(to.size()),
                  [&](std::shared_ptr<InventoryItem> stack) {
                      // The raw pointer has to be taken before the move, which leaves `stack`
                      // empty.
                      room.push_back(stack.get());
                      to.push_back(std::move(stack));
                  });
        if (!added) {
            sortAll(mine);
            added = true;
        } else {
            // FillStacks tops up in list order, so the kind must be in goods order again before
            // its next stack arrives.
            SortKind(room);
        }
    }
    if (deducted) {
        // Sorting the pointers allows a binary search per stack, so one pass over `from` removes
        // them all. Until then `from` owns them, so no new stack can have received the same
        // address.
        std::sort(emptied.begin(), emptied.end());
        std::erase_if(from, [&](const auto& stack) {
            return std::binary_search(emptied.begin(), emptied.end(), stack.get());
        });
        Sort(from);
    }
    if (added) Sort(to);
    return added || deducted;
}

float InventoryBehaviour::GetInventoryAmount(InventoryItemList& inventory, ItemType itemType) {
    RemoveMissing(inventory);
    float amount = 0.0f;
    for (const auto& stack : inventory) {
        // Adds up all stacks of the kind, so it suits both rules; a kind that is not held gives 0.
        if (stack->Type == itemType) amount += stack->Amount;
    }
    return amount;
}

InventoryItemList InventoryBehaviour::GetItemValues(InventoryItemList& inventory) {
    RemoveMissing(inventory);
    InventoryItemList sums;
    for (const auto& stack : inventory) {
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&](const auto& sum) { return sum->Type == stack->Type; });
        if (it == sums.end()) {
            // The sums are new records, so changing them leaves the inventory alone. Kinds appear
            // in the order in which they are first met.
            sums.push_back(std::make_shared<InventoryItem>(stack->Type, stack->Amount));
        } else {
            (*it)->Amount += stack->Amount;
        }
    }
    return sums;
}

int InventoryBehaviour::GetSlotCountNeeded(InventoryItemList& items, float stackSize) {
    RemoveMissing(items);
    const bool holdsGoods = std::any_of(items.begin(), items.end(),
                                        [](const auto& stack) { return stack->Amount > 0.0f; });
    // Written as a negated test so that not-a-number is caught as well as 0 and below.
    if (!(stackSize > 0.0f)) {
        engine::Log::Error("GetSlotCountNeeded: a stack size of " + std::to_string(stackSize) +
                           " holds no goods");
        // With goods to store the answer is the largest int, which reads as "does not fit" when
        // compared with a slot count; without goods no slot is needed.
        return holdsGoods ? std::numeric_limits<int>::max() : 0;
    }
    std::int64_t slots = 0;
    for (const auto& stack : items) {
        if (stack->Amount > 0.0f) {
            // Stacks are rounded up one by one and not merged first: at size 50, stacks of 120 and
            // 20 need 3 + 1 = 4 slots.
            slots += static_cast<std::int64_t>(
                std::ceil(static_cast<double>(stack->Amount) / static_cast<double>(stackSize)));
        }
    }
    return ClampToInt(slots);
}

void InventoryBehaviour::HandleWeightChange(InventoryItemList& inventory, int maxAmount,
                                            bool overflow, int maxSlots) {
    RemoveMissing(inventory);
    // The copied list keeps the old records alive while the inventory is emptied and built again.
    const InventoryItemList old = inventory;
    inventory.clear();
    for (const auto& stack : old) {
        // Adding the amounts afresh applies the new size: with overflow and enough slots, 80 at
        // size 50 becomes 50 and 30. Without overflow it is capped at 50. Fractions are cut off.
        AddInventoryItem(inventory, stack->Type, Trunc(stack->Amount), maxAmount, overflow,
                         maxSlots);
    }
}

InventoryItemList InventoryBehaviour::EmptyHubInventory() {
    InventoryItemList list;
    // Starts at 1, so the kind with the value 0 gets no stack; COUNT is the end mark and gets none
    // either.
    for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
        list.push_back(std::make_shared<InventoryItem>(static_cast<ItemType>(t), 0.0f));
    }
    return list;
}

InventoryItemList& InventoryBehaviour::RepairWarehouseInventory(InventoryItemList& inventory) {
    RemoveMissing(inventory);
    for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
        const auto type = static_cast<ItemType>(t);
        // Adds a stack of 0 for a kind that has none. Existing stacks keep their amounts, and
        // several stacks of one kind are not merged.
        if (std::none_of(inventory.begin(), inventory.end(),
                         [&](const auto& e) { return e->Type == type; })) {
            inventory.push_back(std::make_shared<InventoryItem>(type, 0.0f));
        }
    }
    Sort(inventory);
    // Returns the caller's own list, not a copy.
    return inventory;
}
