// The sea area's plane geometry and its generation from a walkable mesh, on fixed vectors in
// 32-bit floats.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/testing/TempFolder.h"
#include "game/arena/geometry/AreaUtility.h"
#include "game/arena/geometry/SeaArea.h"

namespace sea_area_test {
namespace {

using namespace Tindrel::Arena;
namespace U = Tindrel::Arena::AreaUtility;

TEST(SeaAreaGeometry, DirectionsRoundToHundredthsWithHalvesToEven) {
    const struct {
        Int2 v, rounded;
    } cases[] = {
        {{3, 4}, {0.6f, 0.8f}}, {{0, 0}, {0, 0}},         {{0.000005f, 0}, {0, 0}},
        {{-2, 0}, {-1, 0}},     {{1, 1}, {0.71f, 0.71f}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.normalized(), c.rounded) << c.v.ToString();

    // Mesh coordinates: 0.125 becomes 0.12 and 0.375 becomes 0.38.
    WalkableMesh mesh{{0, 1, 2}, {{0.125f, 0, 0}, {0.375f, 0, -1}, {0, 0, 1}}};
    SeaArea area;
    GenerateArea(area, mesh, false);
    ASSERT_EQ(area.Nodes.size(), 3u);
    EXPECT_FLOAT_EQ(area.Nodes[0].x, 0.12f);
    EXPECT_FLOAT_EQ(area.Nodes[1].x, 0.38f);
    EXPECT_FLOAT_EQ(area.Nodes[1].z, -1.0f);
    // Z-up export: the plane z is minus the vertex's y.
    GenerateArea(area, WalkableMesh{{0, 1, 2}, {{0, 2, 7}, {1, 0, 7}, {0, 0, 7}}}, true);
    EXPECT_FLOAT_EQ(area.Nodes[0].z, -2.0f);
}

TEST(SeaAreaGeometry, SideValuesKeepTheirSignsAndStayFiniteOnEveryHeading) {
    const struct {
        Int2 a, b, p;
        float value;
    } cases[] = {
        {{0, 0}, {10, 0}, {3, 2}, 2},    // above a line along x
        {{0, 0}, {10, 0}, {3, -2}, -2},  // below it
        {{10, 0}, {0, 0}, {3, 2}, 2},    // the order of the ends does not matter
        {{0, 0}, {0, 10}, {2, 3}, -2},   // a line along z: finite, its x extent counted +
        {{0, 0}, {0, -10}, {2, 3}, 2},
        {{0, 0}, {3, 4}, {4, -3}, -5},  // the perpendicular distance
        {{1, 1}, {1, 1}, {5, 5}, 0},    // a line of no length
    };
    for (const auto& c : cases) {
        const float v = U::CheckPointAgainstLine(c.a, c.b, c.p);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, c.value, 1e-5f) << c.a.ToString() << c.b.ToString() << c.p.ToString();
    }
}

TEST(SeaAreaGeometry, PointsOnEachSideOfATriangle) {
    const Int2 p0{0, 0}, p1{10, 0}, p2{0, 10};
    const struct {
        Int2 p;
        bool inside;
    } cases[] = {
        {{2, 2}, true},   // inside
        {{5, 0}, false},  // on side p0-p1
        {{0, 5}, false},  // on side p0-p2
        {{5, 5}, true},   // on side p1-p2
        {{8, 8}, false},  // beyond p1-p2
        {{-1, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U::TriangleContainsPoint(p0, p1, p2, c.p), c.inside) << c.p.ToString();
        // The winding does not matter.
        EXPECT_EQ(U::TriangleContainsPoint(p0, p2, p1, c.p), c.inside) << c.p.ToString();
    }
}

TEST(SeaAreaGeometry, SegmentsAndCrossings) {
    const Int2 a{0, 0}, b{10, 0};
    EXPECT_FALSE(U::IsPointOnLine(a, b, a));
    EXPECT_TRUE(U::IsPointOnLine(a, b, {5, 0}));
    EXPECT_FALSE(U::IsPointOnLine(a, b, {12, 0}));  // beyond b on the same ray
    EXPECT_FALSE(U::IsPointOnLine(a, b, {-5, 0}));  // behind a
    EXPECT_FALSE(U::IsPointOnLine(a, b, b));

    Int2 at;
    EXPECT_TRUE(U::DoLinesCross({0, -5}, {0, 5}, {-5, 1}, {5, 1}, at));  // a segment along z
    EXPECT_NEAR(at.x, 0.0f, 1e-6f);
    EXPECT_NEAR(at.z, 1.0f, 1e-6f);
    EXPECT_FALSE(U::DoLinesCross({0, 0}, {10, 0}, {0, 1}, {10, 1.0000001f}, at));  // parallel
    EXPECT_FALSE(U::DoLinesCross({0, 0}, {4, 0}, {5, -1}, {5, 1}, at));  // short of the crossing
    EXPECT_NEAR(at.x, 5.0f, 1e-5f) << "the crossing of the two lines is still given";
    // Vertical directions meet finitely.
    const Int2 p = U::GetPointOfIntersection({3, 0}, {0, 7}, {0, 1}, {1, 0});
    EXPECT_NEAR(p.x, 3.0f, 1e-6f);
    EXPECT_NEAR(p.z, 7.0f, 1e-6f);
}

TEST(SeaAreaGeneration, OneTriangleGivesThreeEdgesChainedIntoALoop) {
    SeaArea area;
    GenerateArea(area, WalkableMesh{{0, 1, 2}, {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}}, false);
    ASSERT_EQ(area.Triangles.size(), 1u);
    EXPECT_EQ(area.Triangles[0].LinedNeighbours, (std::array<int, 3>{-1, -2, -3}));
    ASSERT_EQ(area.Edge.size(), 3u);
    const std::array<std::array<int, 2>, 3> ends{{{0, 1}, {1, 2}, {2, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(area.Edge[i].Nodes, ends[i]);
        EXPECT_EQ(area.Edge[i].Triangle, 0);
        // The water lies on the side of the third corner.
        const Int2 third = area.NodeAt(area.Triangles[0].Nodes[(i + 2) % 3]);
        EXPECT_EQ(
            area.Edge[i].AccessibleSide,
            U::CheckPointAgainstLine(area.NodeAt(ends[i][0]), area.NodeAt(ends[i][1]), third) >= 0
                ? 1.0f
                : -1.0f);
    }
    EXPECT_EQ(area.Edge[0].Neighbours, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(area.Edge[1].Neighbours, (std::array<int, 2>{0, 2}));
    EXPECT_TRUE(area.Valid());
}

TEST(SeaAreaGeneration, DuplicatedVerticesMergeAndMakeNeighbours) {
    // Two triangles of a square, each with its own copies of the shared corners (one copy off by
    // less than a hundredth).
    const WalkableMesh mesh{
        {0, 1, 2, 3, 4, 5},
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 0}, {10.001f, 0, 10}, {0, 0, 10}}};
    SeaArea area;
    engine::LogCapture log;
    GenerateArea(area, mesh, false);
    EXPECT_EQ(area.Nodes.size(), 4u);
    EXPECT_EQ(area.Triangles[1].Nodes, (std::array<int, 3>{0, 2, 3}));
    EXPECT_EQ(area.Triangles[0].LinedNeighbours[2], 1);  // side 2-0 of the first
    EXPECT_EQ(area.Triangles[1].LinedNeighbours[0], 0);  // side 0-1 of the second
    EXPECT_EQ(area.Edge.size(), 4u);
    EXPECT_EQ(area.Triangles[0].LinedNeighbours[0], -1) << "the first edge is reachable";
    EXPECT_FALSE(log.Contains("Something went terrible wrong"));
    EXPECT_TRUE(area.Valid());
}

TEST(SeaAreaGeneration, BrokenChainsAndBadFilesAreLoggedAndRefused) {
    // A mesh index past the vertex list gives no area.
    engine::LogCapture log;
    SeaArea area;
    GenerateArea(area, WalkableMesh{{0, 1, 7}, {{0, 0, 0}, {1, 0, 0}}}, false);
    EXPECT_TRUE(area.Triangles.empty());
    EXPECT_TRUE(log.Contains("walkable mesh names vertex 7"));

    // The stored form reads back; one that names a node it lacks is refused.
    ArenaSeaArea stored;
    GenerateArea(stored.Walkable, WalkableMesh{{0, 1, 2}, {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}},
                 false);
    stored.TriangleContainingPlayer = stored.Walkable.Triangles[0];
    const auto back = SeaAreaFromJson(ToJson(stored));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Walkable.Edge[2].Neighbours, stored.Walkable.Edge[2].Neighbours);
    EXPECT_EQ(back->TriangleContainingPlayer.Index, 0);

    auto bad = ToJson(stored);
    bad["Walkable"]["Triangles"][0]["Nodes"][1] = 99;
    EXPECT_FALSE(SeaAreaFromJson(bad));
    EXPECT_TRUE(log.Contains("names nodes, triangles or edges it does not have"));
    EXPECT_FALSE(SeaAreaFromJson(nlohmann::json{{"Walkable", 3}}));
    EXPECT_FALSE(LoadSeaArea("/nonexistent/area.json"));

    // A valid area reads from its file; followed by more than a file the game reads may hold,
    // it is refused.
    engine::TempFolder dir{"area"};
    const std::string file = (dir.path() / "area.json").string();
    std::ofstream(file) << ToJson(stored).dump();
    EXPECT_TRUE(LoadSeaArea(file));
    std::ofstream(file, std::ios::app) << std::string(engine::kMaxReadFileBytes, ' ');
    EXPECT_FALSE(LoadSeaArea(file));
    EXPECT_TRUE(log.Contains("more than"));
}

TEST(SeaAreaGeneration, TrackingWalksToNeighboursAndSearchesFromScratchOnlyWhenLost) {
    ArenaSeaArea area;
    GenerateArea(area.Walkable,
                 WalkableMesh{{0, 1, 2, 0, 2, 3}, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}},
                 false);
    Int2 last;
    engine::LogCapture log;
    TrackPosition(area, {8, 2}, last);
    EXPECT_TRUE(area.PlayerInTriangle);
    EXPECT_EQ(area.TriangleContainingPlayer.Index, 0);
    EXPECT_EQ(log.Entries().size(), 1u);
    TrackPosition(area, {2, 8}, last);  // across the shared side: no search from scratch
    EXPECT_EQ(area.TriangleContainingPlayer.Index, 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    TrackPosition(area, {20, 20}, last);  // off the water
    EXPECT_FALSE(area.PlayerInTriangle);
    EXPECT_EQ(area.TriangleContainingPlayer.Index, 1);
    TrackPosition(area, {21, 20}, last);
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains("Trying to find triangle from <color=red>scratch!</color>"));
    EXPECT_EQ(FindTriangle(area.Walkable, 0, {2, 8}), 1);
    EXPECT_EQ(FindTriangle(area.Walkable, 0, {20, 8}), -1);
}

}  // namespace
}  // namespace sea_area_test
