// The goods rules on small lists: adds in both modes, deducts, space, slot counts, re-stacking,
// the warehouse repair and the stored XML form.
#include "game/items/goods/InventoryBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"

namespace inventory_behaviour_test {
namespace {

using Stacks = std::vector<std::pair<ItemType, float>>;

// Allocates a new stack for each pair, in the given order and without merging equal kinds. Lists
// made by separate calls share no stacks, so changing one leaves the others alone.
InventoryItemList Make(const Stacks& stacks) {
    InventoryItemList list;
    for (const auto& [type, amount] : stacks) {
        list.push_back(std::make_shared<InventoryItem>(type, amount));
    }
    return list;
}

// Copies kinds and amounts out by value, because comparing the lists themselves would compare
// pointers. Each entry is dereferenced, so the list must hold no missing ones.
Stacks Read(const InventoryItemList& list) {
    Stacks out;
    for (const auto& stack : list) out.emplace_back(stack->Type, stack->Amount);
    return out;
}

// One add: the list before, the arguments, and the expected list and results. With overflow a kind
// may spread over several stacks, limited by slots; without it a kind has one stack capped at
// stackSize, and the cases pass 0 slots without being refused. Left is the part that found no
// place, and success means that it is 0.
struct AddCase {
    const char* name;
    Stacks before;
    ItemType type;
    int amount;
    int stackSize;
    bool overflow;
    int slots;
    Stacks after;
    bool success;
    int left;
};

TEST(InventoryBehaviourTest, AddFollowsTheStackRulesOfBothModes) {
    const ItemType L = ItemType::Lumber, S = ItemType::Stone, T = ItemType::Tar;
    // Two cases traced. Adding 250 stone with 4 slots, 2 of them taken: two new stacks hold 100
    // each, 50 is left over, and the list ends up sorted by kind with tar last. Adding 10 to a
    // lumber stack of 150: the stack is cut to 100 and its excess of 50 joins the 10 in a new
    // stack of 60.
    const std::vector<AddCase> cases = {
        {"fills the stacks in list order",
         {{L, 90}, {L, 50}},
         L,
         30,
         100,
         true,
         10,
         {{L, 100}, {L, 70}},
         true,
         0},
        {"full stacks and no free slot",
         {{L, 100}, {L, 100}},
         L,
         30,
         100,
         true,
         2,
         {{L, 100}, {L, 100}},
         false,
         30},
        {"new stacks sorted in by kind",
         {{T, 5}, {L, 10}},
         S,
         250,
         100,
         true,
         4,
         {{L, 10}, {S, 100}, {S, 100}, {T, 5}},
         false,
         50},
        {"adding 0 makes no stack", {{L, 10}}, S, 0, 100, true, 5, {{L, 10}}, true, 0},
        {"an oversized stack gives its excess back",
         {{L, 150}},
         L,
         10,
         100,
         true,
         3,
         {{L, 100}, {L, 60}},
         true,
         0},
        {"a stack size of 0 makes no empty stacks", {}, L, 10, 0, true, 5, {}, false, 10},
        {"single stack within the cap",
         {{L, 10}, {S, 5}},
         S,
         20,
         50,
         false,
         0,
         {{L, 10}, {S, 25}},
         true,
         0},
        {"single stack over the cap", {{L, 40}}, L, 30, 50, false, 0, {{L, 50}}, false, 20},
        {"single stack appends an absent kind at the end",
         {{T, 1}},
         L,
         70,
         50,
         false,
         0,
         {{T, 1}, {L, 50}},
         false,
         20},
    };
    for (const auto& c : cases) {
        InventoryItemList list = Make(c.before);
        list.insert(list.begin(), nullptr);  // missing entries are dropped first
        // Both results start with values that no case expects, so an add that forgets to write
        // them fails.
        bool success = !c.success;
        int left = -1;
        InventoryBehaviour::AddInventoryItem(list, c.type, c.amount, c.stackSize, c.overflow,
                                             c.slots, success, left);
        EXPECT_EQ(Read(list), c.after) << c.name;
        EXPECT_EQ(success, c.success) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
    }
}

TEST(InventoryBehaviourTest, DeductTakesTheSmallestStacksFirstOrStopsAtZero) {
    const ItemType L = ItemType::Lumber, S = ItemType::Stone;
    // For 120 lumber the stack of 30 is emptied first and removed, then the other 90 come out of
    // one of the full stacks, leaving 10. Of the two equal stacks the later one is cut.
    InventoryItemList cargo = Make({{L, 100}, {L, 30}, {L, 100}, {S, 4}});
    InventoryBehaviour::DeductInventoryItem(cargo, L, 120, true);
    EXPECT_EQ(Read(cargo), (Stacks{{L, 100}, {L, 10}, {S, 4}}));
    // Asking for more than is held takes the remaining 110 and stops there. The emptied stacks go
    // and the stone is not touched.
    InventoryBehaviour::DeductInventoryItem(cargo, L, 1000, true);
    EXPECT_EQ(Read(cargo), (Stacks{{S, 4}}));

    InventoryItemList hub = Make({{L, 5}, {S, 4}});
    // In single-stack mode 5 - 9 stops at 0, and the empty stack keeps its place in the list.
    InventoryBehaviour::DeductInventoryItem(hub, L, 9, false);
    EXPECT_EQ(Read(hub), (Stacks{{L, 0}, {S, 4}}));
    // Deducting a kind that is absent changes nothing and adds no stack for it.
    InventoryBehaviour::DeductInventoryItem(hub, ItemType::Silk, 9, false);
    EXPECT_EQ(Read(hub), (Stacks{{L, 0}, {S, 4}}));
}

TEST(InventoryBehaviourTest, SpaceAmountsAndSums) {
    const ItemType L = ItemType::Lumber, S = ItemType::Stone;
    InventoryItemList cargo = Make({{L, 70}, {L, 100}, {S, 20}});
    // Two free slots give 200, and the stack of 70 can take 30 more: 230 in all. The stone counts
    // just as a used slot.
    EXPECT_EQ(InventoryBehaviour::GetAvailableSpaceLeft(cargo, L, true, 100, 5), 230);
    // One stack too many counts as -100, plus the same 30 of top-up room. The result is not raised
    // to 0, so a caller must treat a negative value as no room.
    EXPECT_EQ(InventoryBehaviour::GetAvailableSpaceLeft(cargo, L, true, 100, 2), -70)
        << "more stacks than slots";
    InventoryItemList hub = Make({{L, 30}});
    // The single-stack room is the cap less what is held, 50 - 30; the slot count of 0 plays no
    // part.
    EXPECT_EQ(InventoryBehaviour::GetAvailableSpaceLeft(hub, L, false, 50, 0), 20);
    EXPECT_FLOAT_EQ(InventoryBehaviour::GetInventoryAmount(cargo, L), 170.0f);
    EXPECT_FLOAT_EQ(InventoryBehaviour::GetInventoryAmount(cargo, ItemType::Tar), 0.0f);
    InventoryItemList mixed = Make({{S, 2}, {L, 3}, {S, 5}});
    // Equal kinds are summed in the order in which they first appear, so stone with 2 + 5 stays
    // ahead of lumber, even though lumber sorts first elsewhere.
    EXPECT_EQ(Read(InventoryBehaviour::GetItemValues(mixed)), (Stacks{{S, 7}, {L, 3}}));
    EXPECT_EQ(Read(mixed), (Stacks{{S, 2}, {L, 3}, {S, 5}})) << "the input stays";
}

TEST(InventoryBehaviourTest, SlotCountsAndAStackSizeThatHoldsNothing) {
    InventoryItemList list =
        Make({{ItemType::Lumber, 250}, {ItemType::Stone, 100}, {ItemType::Tar, 0}});
    // Each stack is rounded up by itself: 250 needs 3 slots, 100 needs 1 and the empty tar stack
    // none.
    EXPECT_EQ(InventoryBehaviour::GetSlotCountNeeded(list, 100.0f), 4);
    // A stack size below one still works: 250 / 0.5 + 100 / 0.5 = 500 + 200.
    EXPECT_EQ(InventoryBehaviour::GetSlotCountNeeded(list, 0.5f), 700);
    // A ship without data gives a stack size of 0: refused at once, never a loop.
    for (float size : {0.0f, -3.0f}) {
        // INT_MAX exceeds any real slot limit, so a check of slots needed against slots available
        // refuses the goods.
        EXPECT_EQ(InventoryBehaviour::GetSlotCountNeeded(list, size), INT_MAX) << size;
        InventoryItemList empty;
        // With nothing to store the answer is 0, whatever the stack size.
        EXPECT_EQ(InventoryBehaviour::GetSlotCountNeeded(empty, size), 0) << size;
    }
}

TEST(InventoryBehaviourTest, WeightChangeRestacksAndDropsWhatNoLongerFits) {
    const ItemType L = ItemType::Lumber, S = ItemType::Stone;
    InventoryItemList cargo = Make({{L, 100}, {S, 60}});
    // With stacks of 50 the lumber splits into two, and the stone gets the third and last slot.
    // The 10 stone above 50 are lost: the call has no result that reports them.
    InventoryBehaviour::HandleWeightChange(cargo, 50, true, 3);
    EXPECT_EQ(Read(cargo), (Stacks{{L, 50}, {L, 50}, {S, 50}}));
}

TEST(InventoryBehaviourTest, WarehouseRepairCompletesEveryKindInOrder) {
    InventoryItemList hub = Make({{ItemType::Tar, 40}});
    InventoryBehaviour::RepairWarehouseInventory(hub);
    // Stops the test on a wrong size, because the loop below indexes all twenty entries.
    ASSERT_EQ(hub.size(), 20u);
    // Kinds are numbered from 1, so kind t sits at index t - 1. Tar moves from the front to its
    // own place and keeps its 40; the kinds that were absent come in at 0.
    for (int t = 1; t <= 20; ++t) {
        EXPECT_EQ(hub[static_cast<std::size_t>(t - 1)]->Type, static_cast<ItemType>(t));
        EXPECT_FLOAT_EQ(hub[static_cast<std::size_t>(t - 1)]->Amount,
                        static_cast<ItemType>(t) == ItemType::Tar ? 40.0f : 0.0f);
    }
    EXPECT_EQ(Read(InventoryBehaviour::EmptyHubInventory()).size(), 20u);
}

TEST(InventoryBehaviourTest, StoredTextIsAnArrayOfInventoryItemReadLeniently) {
    using Quorvale::Serialize::SerializeToString;
    // A whole and a fractional amount, to show that 12 is written without decimals and 0.5 keeps
    // its fraction. Kinds are stored by name, not by number.
    const InventoryItemList list = Make({{ItemType::Lumber, 12}, {ItemType::SaltedMeat, 0.5f}});
    const std::string text = SerializeToString::XmlSerializeToString(list);
    // Searching for fragments leaves the declaration, the attributes and the white space of the
    // written text open.
    for (const char* part :
         {"<ArrayOfInventoryItem", "<InventoryItem>", "<Type>Lumber</Type>", "<Amount>12</Amount>",
          "<Type>SaltedMeat</Type>", "<Amount>0.5</Amount>"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
    // Compares the first occurrence of each tag, which is enough because both belong to the first
    // item.
    EXPECT_LT(text.find("<Type>"), text.find("<Amount>")) << "Type before Amount";

    // Any declaration, indentation and namespace attributes read.
    const std::string written =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
        "<ArrayOfInventoryItem xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
        "  <InventoryItem>\r\n    <Type>Rum</Type>\r\n    <Amount>3</Amount>\r\n"
        "  </InventoryItem>\r\n"
        "  <InventoryItem><Type>Silk</Type><Amount>1.25</Amount></InventoryItem>\r\n"
        "</ArrayOfInventoryItem>";
    auto read = SerializeToString::XmlDeserializeFromString<InventoryItemList>(written);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Read(*read), (Stacks{{ItemType::Rum, 3}, {ItemType::Silk, 1.25f}}));
    // Text that cannot be parsed gives a null pointer, not an empty list, so callers must test the
    // result before using it.
    EXPECT_EQ(SerializeToString::XmlDeserializeFromString<InventoryItemList>("not xml"), nullptr);
}

// The take-all of two overflow lists in one pass ends where its single moves, one stack after
// another, end: on lists in and out of goods order, with fractions, missing entries, gold,
// full cargo and a slot limit that grows with the list.
TEST(InventoryBehaviourTest, TakeAllEndsWhereItsSingleMovesEnd) {
    // A fixed seed repeats the same 300 rounds on each run, so the round number in a failure
    // message can be reproduced. Adding or removing a draw changes the data of the rounds after
    // it.
    std::mt19937 random(7);
    // Gives 0 to below - 1. The argument must be above 0, since it is the divisor.
    const auto pick = [&](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    // The filter for what may be moved. The step version honours it by giving refused kinds no
    // room, and TakeAll receives it as an argument.
    const auto goods = [](ItemType type) { return type != ItemType::None; };
    // About one entry in twelve is missing and about a third of the others carry half a unit.
    // Drawing from just five kinds makes repeats common, and amounts up to 59.5 often exceed the
    // stack size, which is at most 34.
    const auto list = [&](int stacks) {
        InventoryItemList items;
        for (int i = 0; i < stacks; ++i) {
            if (pick(12) == 0) {
                items.push_back(nullptr);
                continue;
            }
            const float amount = static_cast<float>(pick(60)) + (pick(3) == 0 ? 0.5f : 0.0f);
            items.push_back(
                std::make_shared<InventoryItem>(static_cast<ItemType>(pick(5)), amount));
        }
        return items;
    };
    for (int round = 0; round < 300; ++round) {
        const int stackSize = 5 + pick(30);
        const int cells = pick(12);
        const bool growing = pick(2) == 0;
        // The limit is a function of the list's length because it may grow with it: with 4 cells
        // and 9 stacks the growing form gives 9, the fixed one 4.
        const auto slots = [cells, growing](std::size_t stacks) {
            return growing ? std::max(cells, static_cast<int>(stacks)) : cells;
        };
        const InventoryItemList from = list(pick(25));
        const InventoryItemList to = list(pick(10));
        // Copies the stacks as well as the list. Copying the pointers alone would let the step
        // version alter the input of the TakeAll run. Missing entries stay missing, in the same
        // places.
        const auto copy = [](const InventoryItemList& items) {
            InventoryItemList out;
            for (const auto& s : items)
                out.push_back(s ? std::make_shared<InventoryItem>(*s) : nullptr);
            return out;
        };
        InventoryItemList stepFrom = copy(from);
        InventoryItemList stepTo = copy(to);
        // The offers are noted before anything moves, because deducting takes the smallest stacks
        // first and removes emptied ones, which would upset a loop over the list itself.
        std::vector<std::pair<ItemType, float>> offered;
        for (const auto& s : stepFrom) {
            if (s) offered.emplace_back(s->Type, s->Amount);
        }
        for (const auto& [type, held] : offered) {
            // Asked again for each offer with the current list and slot limit, since every move
            // before it may have filled or added stacks.
            const int room = goods(type) ? InventoryBehaviour::GetAvailableSpaceLeft(
                                               stepTo, type, true, stackSize, slots(stepTo.size()))
                                         : 0;
            // Whole units move and the fraction stays: 7.5 held with room for 20 moves 7, with
            // room for 3 it moves 3. A negative room ends in the skip below.
            const int amount = std::min(static_cast<int>(std::trunc(held)), room);
            if (amount <= 0) continue;
            // The amount is already limited to the room, so what is taken out here fits in the add
            // that follows.
            InventoryBehaviour::DeductInventoryItem(stepFrom, type, amount, true);
            InventoryBehaviour::AddInventoryItem(stepTo, type, amount, stackSize, true,
                                                 slots(stepTo.size()));
        }
        InventoryItemList passFrom = copy(from);
        InventoryItemList passTo = copy(to);
        // Gets the slot function itself rather than a number, so the limit can follow the list as
        // it grows during the pass.
        InventoryBehaviour::TakeAll(passFrom, passTo, stackSize, slots, goods);
        // Unlike Read, this accepts missing entries and marks them with COUNT and -1, an amount no
        // generated stack has. Both runs must therefore agree on where missing entries remain,
        // too.
        const auto values = [](const InventoryItemList& items) {
            Stacks out;
            for (const auto& s : items)
                out.emplace_back(s ? s->Type : ItemType::COUNT, s ? s->Amount : -1.0f);
            return out;
        };
        ASSERT_EQ(values(passFrom), values(stepFrom)) << "round " << round;
        ASSERT_EQ(values(passTo), values(stepTo)) << "round " << round;
    }
}

}  // namespace
}  // namespace inventory_behaviour_test
