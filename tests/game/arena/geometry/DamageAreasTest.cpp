// The firing cone's shares on fixed placements in 32-bit floats: the cases of a target's
// triangles, the shelter of coasts and nearer ships, and headings along the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/arena/geometry/DamageAreas.h"

namespace damage_areas_test {
namespace {

using namespace Tindrel::Arena;
namespace U = Tindrel::Arena::AreaUtility;

// The shooter at the origin (or `at`) with `heading`, its starboard cone 20 long along the ship
// (half-length 10) and 100 out. Targets are placed in the shooter's frame: `out` from its centre
// line, `along` towards its bow, turned `turn` degrees from its heading.
struct Shot {
    float heading = 0.0f;
    Int2 at;
    Int2 cone{10, 100};
    std::vector<DamageCandidate> candidates;

    Int2 Place(float out, float along) const {
        Int2 f, r;
        U::GetForwardAndRightDirection(heading, 1, 1, f, r);
        return at + r * out + f * along;
    }
    Shot& Add(float out, float along, Int2 size, float turn = 0.0f, const char* id = "t") {
        DamageCandidate c;
        c.ID = id;
        c.center = Place(out, along);
        c.heading = heading + turn;
        c.shipSize = size;
        candidates.push_back(c);
        return *this;
    }
};

const std::vector<DamageArea>& Fire(DamageAreaCalculator& calc, const Shot& s) {
    return calc.CalculateDamage(s.at, s.heading, s.cone, s.candidates, true);
}

// Open water round a diamond island at 25 to 37 out and 6 either side of the beam (along
// values 4 to 16 of the cone above), triangulated as a ring inside a rectangle.
SeaArea DiamondIsland() {
    const WalkableMesh mesh{
        {0, 4, 1, 4, 5, 1, 1, 5, 2, 5, 6, 2, 2, 6, 3, 6, 7, 3, 3, 7, 0, 7, 4, 0},
        {{25, 0, 0},
         {31, 0, -6},
         {37, 0, 0},
         {31, 0, 6},
         {-50, 0, -60},
         {150, 0, -60},
         {150, 0, 60},
         {-50, 0, 60}}};
    SeaArea area;
    GenerateArea(area, mesh, false);
    return area;
}

TEST(DamageAreas, AbreastTargetsShareHalfTheWidthAndFallOffWithDistance) {
    const struct {
        float nearSide;
        float width, height;
    } cases[] = {{50, 0.5f, 0.75f}, {0.5f, 0.5f, 0.999975f}, {90, 0.5f, 0.19f}};
    for (const auto& c : cases) {
        DamageAreaCalculator calc;
        Shot s;
        s.Add(c.nearSide + 2, 0, {2, 5});
        const auto& result = Fire(calc, s);
        ASSERT_EQ(result.size(), 1u) << c.nearSide;
        EXPECT_EQ(result[0].triangles.size(), 2u);
        EXPECT_NEAR(result[0].WidthPercentage, c.width, 1e-5f) << c.nearSide;
        EXPECT_NEAR(result[0].HeightPercentage, c.height, 1e-5f) << c.nearSide;
        // Ties for the closest corner: the port quarter (corner 0) is taken.
        EXPECT_EQ(result[0].triangles[0].a, s.Place(c.nearSide, -5));
    }
    // A near side at the hull gives H = 1.
    DamageAreaCalculator calc;
    Shot s;
    s.Add(2, 0, {2, 5});
    ASSERT_EQ(Fire(calc, s).size(), 1u);
    EXPECT_FLOAT_EQ(calc.DamageData[0].HeightPercentage, 1.0f);
}

TEST(DamageAreas, EachCaseOfATargetsCornersGivesItsTriangles) {
    const struct {
        const char* name;
        float out, along, turn;
        Int2 size;
        std::size_t triangles;  // 0: no entry
        float width, height;    // -1: only finite and within 0 to 1
    } cases[] = {
        {"A: all inside", 52, 0, 0, {2, 5}, 2, 0.5f, 0.75f},
        {"A: clipped at the far side", 98, 0, 0, {2, 5}, 2, 0.5f, 1 - 0.96f * 0.96f},
        {"A: straddling an end", 52, 8, 0, {2, 5}, 2, -1, 0.75f},
        {"B: a neighbour inside", 30, 11, 90, {2, 5}, 1, 0.05f, 0.9375f},
        {"C: only the far corner inside", 2, 9, 95, {2, 5}, 1, -1, -1},
        {"D: sides through both ends", 50, 0, 0, {2, 30}, 1, 1.0f, 1 - 0.48f * 0.48f},
        {"beyond the far side", 110, 0, 0, {2, 5}, 0, 0, 0},
        {"beyond an end", 50, 20, 0, {2, 5}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DamageAreaCalculator calc;
        Shot s;
        s.Add(c.out, c.along, c.size, c.turn);
        const auto& result = Fire(calc, s);
        if (c.triangles == 0) {
            EXPECT_TRUE(result.empty());
            continue;
        }
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].triangles.size(), c.triangles);
        const float w = result[0].WidthPercentage, h = result[0].HeightPercentage;
        EXPECT_TRUE(w >= 0 && w <= 1 && h >= 0 && h <= 1) << w << " " << h;
        if (c.width >= 0) {
            EXPECT_NEAR(w, c.width, 1e-4f);
        }
        if (c.height >= 0) {
            EXPECT_NEAR(h, c.height, 1e-4f);
        }
    }
}

TEST(DamageAreas, TheShooterAndDeadShipsAreSkippedAndBadCandidatesIgnored) {
    DamageAreaCalculator calc;
    Shot s;
    s.Add(52, 0, {2, 5}, 0, "shooter").Add(52, 0, {2, 5}, 0, "dead").Add(52, 0, {2, 5}, 0, "dying");
    s.Add(NAN, 0, {2, 5}, 0, "nan").Add(52, 0, {INFINITY, 5}, 0, "huge");
    s.candidates[0].shooter = true;
    s.candidates[1].dead = true;
    const auto& result = Fire(calc, s);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].ID, "dying");
    EXPECT_EQ(result[0].candidate, 2);
}

TEST(DamageAreas, NearerShipsBlockTrimAndSplitLaterListedTargets) {
    const struct {
        const char* name;
        float nearAlong, nearHalf;  // the nearer ship at 30 out
        float width;                // of the target at 60 out, along 5 to 15
        std::size_t pieces;
    } cases[] = {
        {"covered", 0, 8, 0.0f, 2},
        {"covered within the tolerance", -0.0025f, 4.9975f, 0.0f, 2},
        {"just short of the tolerance", -0.025f, 4.975f, 0.0025f, 2},
        {"left end trimmed", 5, 4, 0.3f, 2},
        {"middle split", 0, 2, 0.3f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DamageAreaCalculator calc;
        Shot s;
        s.Add(32, c.nearAlong, {2, c.nearHalf}, 0, "near").Add(62, 0, {2, 5}, 0, "far");
        const auto& result = Fire(calc, s);
        ASSERT_EQ(result.size(), 2u);
        EXPECT_NEAR(result[1].WidthPercentage, c.width, 2e-4f);
        EXPECT_NEAR(result[1].HeightPercentage, 1 - 0.6f * 0.6f, 1e-4f) << "H of the near edge";
        EXPECT_EQ(result[1].triangles.size(), c.pieces);
        // The nearer ship is never compared with the later one.
        EXPECT_NEAR(result[0].WidthPercentage, c.nearHalf / 10, 1e-4f);
    }
    // Listed the other way round, the farther ship comes first and is not sheltered.
    DamageAreaCalculator calc;
    Shot s;
    s.Add(62, 0, {2, 5}, 0, "far").Add(32, 0, {2, 8}, 0, "near");
    const auto& result = Fire(calc, s);
    EXPECT_NEAR(result[0].WidthPercentage, 0.5f, 1e-5f);
    EXPECT_NEAR(result[1].WidthPercentage, 0.8f, 1e-5f);
}

TEST(DamageAreas, AnIslandInsideTheConeSheltersTheShipsBehindIt) {
    const SeaArea area = DiamondIsland();
    ASSERT_TRUE(area.Valid());
    ASSERT_EQ(area.Edge.size(), 8u);
    const struct {
        const char* name;
        float out, along;
        float width;
    } cases[] = {
        {"behind it", 62, 0, 0.0f},
        {"half behind it", 62, -4, 0.15f},  // along 9 to 19; the island ends at 16
        {"in front of it", 15, 0, 0.5f},
        {"mostly beside it", 62, 10.5f, 0.2f},  // along 0 to 4.5 in the cone; the island from 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DamageAreaCalculator calc;
        calc.SetArea(&area, 0);
        Shot s;
        s.Add(c.out, c.along, {2, 5});
        const auto& result = Fire(calc, s);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_FALSE(calc.EdgeData.empty()) << "the island's coast is found";
        EXPECT_NEAR(result[0].WidthPercentage, c.width, 2e-3f);
    }
    // A cone that does not reach its start triangle's sides finds no coast.
    DamageAreaCalculator calc;
    calc.SetArea(&area, 0);
    Shot s;
    s.heading = 180;  // firing towards -x, away from the island and short of the border
    s.cone = {10, 40};
    s.Add(32, 0, {2, 5});
    Fire(calc, s);
    EXPECT_TRUE(calc.EdgeData.empty());
    EXPECT_EQ(calc.calculatedNeighbours.size(), 1u);
    EXPECT_NEAR(calc.DamageData[0].WidthPercentage, 0.5f, 1e-5f);
}

TEST(DamageAreas, TheCoastSearchStartsFromTheShootersOwnTriangle) {
    // The stored start triangle lies far from the shooter: the search still begins where the
    // shooter is, so the island shelters there too.
    const SeaArea area = DiamondIsland();
    int far = -1;
    for (const auto& t : area.Triangles)
        if (!U::ContainsPoint(area, t.Index, {0, 0})) far = t.Index;
    ASSERT_GE(far, 0);
    DamageAreaCalculator calc;
    calc.SetArea(&area, far);
    Shot s;
    s.Add(62, 0, {2, 5});
    EXPECT_NEAR(Fire(calc, s)[0].WidthPercentage, 0.0f, 2e-3f);
}

TEST(DamageAreas, TheCoastWalkEndsAtBrokenChains) {
    const struct {
        const char* name;
        int predecessor;  // of the island's first edge
    } cases[] = {{"no predecessor", -1}, {"a chain that misses its start", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeaArea area = DiamondIsland();
        // The island's edges come first (the ring's inner sides): point edge 0 back into a loop
        // of edges 1 and 2 only, or nowhere.
        area.Edge[0].Neighbours[0] = c.predecessor;
        for (auto& e : area.Edge)
            if (c.predecessor == 1 && e.Neighbours[0] == 0) e.Neighbours[0] = 1;
        DamageAreaCalculator calc;
        calc.SetArea(&area, 0);
        Shot s;
        s.Add(62, 0, {2, 5});
        const auto& result = Fire(calc, s);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_TRUE(std::isfinite(result[0].WidthPercentage));
    }
}

TEST(DamageAreas, TwoCallsInARowShareOneList) {
    DamageAreaCalculator calc;
    Shot first;
    first.Add(52, 0, {2, 5}, 0, "first");
    const auto& a = Fire(calc, first);
    Shot second;
    second.Add(72, 0, {2, 5}, 0, "second").Add(30, 0, {2, 5}, 0, "third");
    Fire(calc, second);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].ID, "second");
    EXPECT_NEAR(a[0].HeightPercentage, 1 - 0.7f * 0.7f, 1e-5f);
}

TEST(DamageAreas, HeadingsAlongTheAxesGiveFiniteSharesThatAgreeWithTheirNeighbours) {
    const SeaArea area = DiamondIsland();
    std::vector<float> reference;
    for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        for (float off : {0.0f, 0.01f, -0.01f}) {
            SCOPED_TRACE(heading + off);
            DamageAreaCalculator calc;
            Shot s;
            s.heading = heading + off;
            // Far out on open water (the island lies behind the cone at every heading but 0).
            s.at = {heading == 0.0f ? 0.0f : -400.0f, 0};
            calc.SetArea(heading == 0.0f ? &area : nullptr, 0);
            s.Add(32, 5, {2, 4}, 0, "near").Add(62, 0, {2, 5}, 0, "far");
            s.Add(52, 0, {2, 30}, 0, "long").Add(30, 11, {2, 5}, 90, "across");
            const auto& result = Fire(calc, s);
            std::vector<float> shares;
            for (const auto& r : result) {
                EXPECT_TRUE(std::isfinite(r.WidthPercentage) && std::isfinite(r.HeightPercentage));
                shares.push_back(r.WidthPercentage);
                shares.push_back(r.HeightPercentage);
            }
            if (heading != 0.0f) {
                if (reference.empty()) reference = shares;
                ASSERT_EQ(shares.size(), reference.size());
                for (std::size_t i = 0; i < shares.size(); ++i)
                    EXPECT_NEAR(shares[i], reference[i], 2e-3f) << i;
            }
        }
    }
}

TEST(DamageAreas, SharesStayWithinZeroAndOneOverASweepOfPlacements) {
    const SeaArea area = DiamondIsland();
    DamageAreaCalculator calc;
    calc.SetArea(&area, 0);
    for (float turn = 0; turn < 360; turn += 37) {
        for (float out = -10; out <= 110; out += 13) {
            for (float along = -20; along <= 20; along += 7) {
                Shot s;
                s.heading = 3;
                s.Add(20, 2, {2, 6}, turn * 0.5f).Add(out, along, {3, 12}, turn);
                for (const auto& r : Fire(calc, s)) {
                    ASSERT_TRUE(r.WidthPercentage >= 0 && r.WidthPercentage <= 1) << out << along;
                    ASSERT_TRUE(r.HeightPercentage >= 0 && r.HeightPercentage <= 1) << out << along;
                }
            }
        }
    }
}

}  // namespace
}  // namespace damage_areas_test
