// The enabled-member list: removal in any order leaves every slot index true, so a member that
// left can join again (the last member used to keep its old index when it left, and could then
// never be added back).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EnabledList.h"

namespace enabled_list_test {
namespace {

struct Member {
    int id = 0;
    engine::EnabledSlot slot;
};

TEST(EnabledListTest, MembersThatLeftInAnyOrderCanJoinAgain) {
    const std::vector<std::vector<int>> orders = {{2, 1, 0}, {0, 1, 2}, {1, 2, 0}, {2}, {0}};
    for (const auto& order : orders) {
        std::vector<Member> members(3);
        engine::EnabledList<Member> list;
        for (int i = 0; i < 3; ++i) {
            members[static_cast<std::size_t>(i)].id = i;
            list.Add(&members[static_cast<std::size_t>(i)],
                     members[static_cast<std::size_t>(i)].slot);
        }
        auto slotOf = [](Member& m) -> engine::EnabledSlot& { return m.slot; };
        for (int i : order) {
            Member& m = members[static_cast<std::size_t>(i)];
            list.Remove(m.slot, slotOf);
            EXPECT_FALSE(m.slot.in()) << "member " << i;
        }
        for (int i : order) {
            Member& m = members[static_cast<std::size_t>(i)];
            list.Add(&m, m.slot);
        }
        ASSERT_EQ(list.items().size(), 3u);
        for (std::size_t k = 0; k < list.items().size(); ++k) {
            EXPECT_EQ(list.items()[k]->slot.index, static_cast<int>(k));
        }
    }
}

}  // namespace
}  // namespace enabled_list_test
