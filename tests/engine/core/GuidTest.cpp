/*
 * Pins the text form of new identifiers and their dependence on the seeded random generator: a
 * seed set again replays the same sequence.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace engine::guid_test {
namespace {

// Leaves out A to F on purpose, so an upper-case digit fails the test.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

TEST(GuidTest, TextIsHyphenatedLowerCaseVersionFour) {
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        const std::string id = Guid::NewGuid();
        ASSERT_EQ(id.size(), 36u) << id;
        for (std::size_t c = 0; c < id.size(); ++c) {
            if (c == 8 || c == 13 || c == 18 || c == 23) {
                EXPECT_EQ(id[c], '-') << id;
            } else {
                EXPECT_TRUE(IsHex(id[c])) << id;
            }
        }
        // Index 14 opens the third group and holds the version; index 19 opens the fourth, where
        // the variant bits 10 allow only 8, 9, a or b.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    }
}

TEST(GuidTest, TheSameSeedGivesTheSameIdentifiersAndDrawsDiffer) {
    Random::InitState(77);
    const std::string first = Guid::NewGuid();
    const std::string second = Guid::NewGuid();
    Random::InitState(77);
    EXPECT_EQ(Guid::NewGuid(), first);
    EXPECT_EQ(Guid::NewGuid(), second);
    EXPECT_NE(first, second);

    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Guid::NewGuid());
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace engine::guid_test
