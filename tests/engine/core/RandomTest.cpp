/*
 * Checks that the random source repeats exactly from a seed or a saved state, and that its ranges
 * and shapes keep to their limits. The generator is shared static state, so each test sets it
 * before drawing. Where chance would hardly ever reach an end value, a state that yields it is
 * searched for and put in place.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine::random_test {
namespace {

// Reseeds on each call, so what was drawn before has no effect on the result.
std::vector<int> Draws(int seed, int count) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndStateReplays) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));

    Random::InitState(7);
    // One draw first, so the saved state comes from the middle of a sequence.
    Random::Range(0, 10);
    Random::State saved = Random::state();
    // Braces evaluate from left to right, so both lists make their draws in the same order.
    std::vector<float> first = {Random::value(), Random::Range(-5.0f, 5.0f), Random::value()};
    Random::SetState(saved);
    std::vector<float> again = {Random::value(), Random::Range(-5.0f, 5.0f), Random::value()};
    EXPECT_EQ(first, again);
}

TEST(RandomTest, SeedingFollowsTheInitialiserStep) {
    Random::InitState(1);
    Random::State s = Random::state();
    EXPECT_EQ(s.s0, 1u);
    EXPECT_EQ(s.s1, 1812433254u);
    // Each word is the one before times 1812433253 plus 1, wrapping at 32 bits; 1 * 1812433253 + 1
    // gives s1.
    EXPECT_EQ(s.s2, 1812433254u * 1812433253u + 1u);
    EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);
}

struct IntRangeCase {
    int a;
    int b;
    int lo;  // smallest value allowed
    int hi;  // largest value allowed
    bool everyValueSeen;
};

// The widest case spans more values than an int can count, so computing its width in int would
// overflow.
TEST(RandomTest, WholeNumberRangeEnds) {
    const IntRangeCase cases[] = {
        {0, 3, 0, 2, true},  // maximum excluded
        {5, 5, 5, 5, true},  // equal bounds give the bound
        {0, 1, 0, 0, true},
        {-2, 2, -2, 1, true},
        {3, 0, 1, 3, true},  // reversed: (b, a]
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
    };
    Random::InitState(1234);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            seen.insert(v);
        }
        if (c.everyValueSeen) {
            // The values are distinct and within lo..hi, so reaching the full count means none was
            // missed.
            EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
        }
    }
}

// A state whose next draw has the 23 low bits all set (or all clear), found by search:
// with s1 = 1 and s2 = s3 = 0 the next draw is t ^ (t >> 8), t = s0 ^ (s0 << 11).
Random::State StateGivingLowBits(std::uint32_t wanted) {
    for (std::uint32_t s0 = 1; s0 < (1u << 28); ++s0) {
        std::uint32_t t = s0 ^ (s0 << 11);
        if (((t ^ (t >> 8)) & 0x7FFFFFu) == wanted) return {s0, 1, 0, 0};
    }
    // Marks the test failed without stopping it, as a function that returns a value cannot use the
    // ASSERT macros.
    ADD_FAILURE() << "no state found";
    return {};
}

TEST(RandomTest, RealRangeIncludesBothEnds) {
    const Random::State top = StateGivingLowBits(0x7FFFFFu);
    const Random::State bottom = StateGivingLowBits(0);
    const std::pair<float, float> ranges[] = {
        {0.0f, 1.0f}, {2.5f, 7.5f}, {0.1f, 0.7f}, {-3.0f, -1.0f}};
    // Low bits all set must give b and all clear must give a, compared exactly: rounding may not
    // miss an end or pass it.
    for (auto [a, b] : ranges) {
        Random::SetState(top);
        EXPECT_EQ(Random::Range(a, b), b);
        Random::SetState(bottom);
        EXPECT_EQ(Random::Range(a, b), a);
    }
    Random::SetState(top);
    EXPECT_EQ(Random::value(), 1.0f);
    // Reversed bounds stay inside them.
    Random::InitState(99);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(5.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 5.0f);
    }
}

TEST(RandomTest, ShapesStayOnOrInsideTheUnitShapes) {
    Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitSphere().SqrMagnitude(), 1.0f);
        // Scaling to unit length rounds, so these two allow a small error; the inside checks above
        // allow none.
        ASSERT_NEAR(Random::onUnitSphere().Magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine::random_test
