// The debug drawing of boxes and box casts (UtilityFunctions), through its line sink.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/foundation/core/UtilityFunctions.h"

namespace debug_draw_test {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using Quorvale::Utility::UtilityFunctions;

namespace {

// One segment as the debug sink received it; the colour passed along with it is dropped.
struct Line {
    Vector3 from;
    Vector3 to;
};

// Collects the drawn segments in `lines` in the order they arrive. A test that draws several
// shapes clears the vector in between, because the box check counts what it is given.
class DebugBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is static and captures this fixture, so TearDown has to take it out again; left
        // in place, a later draw would write into a destroyed vector.
        UtilityFunctions::SetDebugLineSink(
            [this](const Vector3& a, const Vector3& b, const Color&) {
                lines.push_back({a, b});
            });
    }
    void TearDown() override { UtilityFunctions::SetDebugLineSink(nullptr); }
    // Every line of the box drawn at `centre`, unrotated, is one of its twelve edges.
    static void ExpectBoxEdges(const std::vector<Line>& box, const Vector3& centre,
                               const Vector3& h) {
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_EQ(box.size(), 12u);
        std::vector<float> lengths;
        for (const Line& line : box) {
            // Both ends of an edge are corners. For centre (5, 0, 0) and h (1, 2, 3), x must be 4
            // or 6, y ±2 and z ±3.
            for (const Vector3& p : {line.from, line.to}) {
                const Vector3 d = p - centre;
                EXPECT_NEAR(std::abs(d.x), h.x, 1e-4f);
                EXPECT_NEAR(std::abs(d.y), h.y, 1e-4f);
                EXPECT_NEAR(std::abs(d.z), h.z, 1e-4f);
            }
            lengths.push_back((line.to - line.from).Magnitude());
        }
        // Four edges along each axis.
        for (float edge : {2 * h.x, 2 * h.y, 2 * h.z}) {
            // The corner check alone would accept diagonals, so the lengths are counted too: h (1,
            // 2, 3) needs four each of 2, 4 and 6. The three components of h must differ, or two
            // axes would fall into one count of eight.
            EXPECT_EQ(std::count_if(lengths.begin(), lengths.end(),
                                    [&](float l) { return std::abs(l - edge) < 1e-4f; }),
                      4)
                << edge;
        }
    }
    std::vector<Line> lines;
};

TEST_F(DebugBoxTest, BoxesAndCastsDrawTheirEdges) {
    const Vector3 h(1, 2, 3);
    UtilityFunctions::DrawBox(Vector3(5, 0, 0), h, Quaternion::Identity(), Color::Green());
    ExpectBoxEdges(lines, Vector3(5, 0, 0), h);

    lines.clear();
    UtilityFunctions::DrawBoxCastBox(Vector3::Zero(), h, Quaternion::Identity(), Vector3(0, 0, 4),
                                     10.0f, Color::Green());
    // The cast draws eight lines joining matching corners, then twelve for the start box and
    // twelve for the end box. The slices below rely on that order and on this count.
    ASSERT_EQ(lines.size(), 8u + 24u);
    for (int i = 0; i < 8; ++i) {
        // The direction (0, 0, 4) has length 4; unnormalised, the distance 10 would give 40 along
        // z.
        EXPECT_EQ(lines[i].to - lines[i].from, Vector3(0, 0, 10)) << i;  // direction normalised
    }
    ExpectBoxEdges({lines.begin() + 8, lines.begin() + 20}, Vector3::Zero(), h);
    ExpectBoxEdges({lines.begin() + 20, lines.end()}, Vector3(0, 0, 10), h);

    lines.clear();
    UtilityFunctions::DrawBoxCastOnHit(Vector3(1, 1, 1), h, Quaternion::Identity(),
                                       Vector3(2, 0, 0), 3.0f, Color::Red());
    // The centre moves 3 along the unit direction (1, 0, 0), from (1, 1, 1) to (4, 1, 1), and one
    // box is drawn there.
    ExpectBoxEdges(lines, Vector3(4, 1, 1), h);

    // A rotated box keeps its edge lengths.
    lines.clear();
    UtilityFunctions::DrawBox(Vector3::Zero(), Vector3(1, 1, 1), Quaternion::Euler(0, 45, 0),
                              Color::Green());
    ASSERT_EQ(lines.size(), 12u);
    // ExpectBoxEdges doesn't fit here, since turned corners no longer lie at ±h on the axes. With
    // half extents of 1, each edge is still 2 long.
    for (const Line& line : lines) EXPECT_NEAR((line.to - line.from).Magnitude(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace debug_draw_test
