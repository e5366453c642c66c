/*
 * Checks the static Math3D helpers against results worked out by hand: cubic curves, projections,
 * triangles, planes, intersections, angles and seeded random vectors. Vectors are compared through
 * one shared helper with a small tolerance. The intersection functions return a bool and write
 * their points through output arguments, and the tests reuse those variables, so a check on an
 * output has to run before the next call overwrites it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/core/Math3D.h"

namespace math_3d_test {

using engine::Vector3;

namespace {

// The tolerance is absolute, not scaled to the size of the values, so it suits the small
// coordinates used here.
void ExpectNear(const Vector3& got, const Vector3& want, float eps = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

TEST(Math3DTest, CubicInterpolation) {
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 8};
    ExpectNear(Math3D::CubicInterpolate(p0, p1, p2, p3, 0.0f), p0);
    ExpectNear(Math3D::CubicInterpolate(p0, p1, p2, p3, 1.0f), p3);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, which gives (2, 1.5, 1) for these points.
    // The curve passes through p0 and p3 but is only pulled towards p1 and p2.
    ExpectNear(Math3D::CubicInterpolate(p0, p1, p2, p3, 0.5f), (p0 + 3 * p1 + 3 * p2 + p3) / 8);
    // t = 2 extrapolates: -1*p0 + 6*p1 - 12*p2 + 8*p3.
    EXPECT_FLOAT_EQ(Math3D::CubicInterpolate(0.0f, 1.0f, 3.0f, 4.0f, 2.0f), 6 - 36 + 32);
    EXPECT_FLOAT_EQ(Math3D::CubicInterpolate(10.0f, 140.0f, 20.0f, 20.0f, 0.0f), 10.0f);
}

// The cases cover a foot inside the segment, one before its start, one past its end, and a segment
// of zero length, which must give its own point rather than divide by zero.
TEST(Math3DTest, ProjectionsOntoSegmentsAndPolylines) {
    struct Case {
        Vector3 a, b, point, want;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {-5, 1, 0}, {0, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {15, 1, 0}, {10, 0, 0}},
        {{2, 2, 2}, {2, 2, 2}, {9, 9, 9}, {2, 2, 2}},
    };
    for (const Case& c : cases)
        ExpectNear(Math3D::ProjectPointOnLineClamp(c.a, c.b, c.point), c.want);
    // The same point as in the third case, but on an unbounded line: x stays 15 instead of being
    // clamped to 10.
    ExpectNear(Math3D::ProjectPointOnLine({0, 0, 0}, {1, 0, 0}, {15, 1, 0}), {15, 0, 0});

    // A point equally near both segments of a corner reports the first.
    const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Math3D::LineInfo info = Math3D::ProjectPointOnLines({9, 1, 0}, corner);
    EXPECT_EQ(info.lineNumber, 0);
    ExpectNear(info.collision, {9, 0, 0});
    ExpectNear(info.lineNormal, {1, 0, 0});
    Math3D::LineInfo single = Math3D::ProjectPointOnLines({1, 1, 1}, {{5, 5, 5}});
    EXPECT_EQ(single.lineNumber, 0);
    ExpectNear(single.collision, Vector3::Zero());

    // Equidistant from A->B and B->C: the point on A->B.
    ExpectNear(Math3D::ProjectPointOnTriangleEdge({9, 1, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}),
               {9, 0, 0});
}

TEST(Math3DTest, TrianglesAndPlanes) {
    const Vector3 A{0, 0, 0}, B{4, 0, 0}, C{0, 0, 4};
    EXPECT_TRUE(Math3D::PointInTriangle({1, 5, 1}, A, B, C));   // above the inside
    // The edges do not count as inside, and a triangle with two equal corners contains nothing.
    EXPECT_FALSE(Math3D::PointInTriangle({2, 0, 0}, A, B, C));  // on an edge
    EXPECT_FALSE(Math3D::PointInTriangle({1, 0, 1}, A, A, C));  // degenerate
    ExpectNear(Math3D::ClosestPtPointTriangle({1, 5, 1}, A, B, C), {1, 0, 1});
    ExpectNear(Math3D::ClosestPtPointTriangle({-3, 0, -3}, A, B, C), A);
    // (3, 0, 3) lies beyond the edge from B to C, where x + z = 4, so the nearest point is the
    // middle of that edge, (2, 0, 2).
    ExpectNear(Math3D::ClosestPtPointTriangle({3, 0, 3}, A, B, C), {2, 0, 2});

    // The sign follows the normal: the point's height -1 minus the plane's height 2 gives -3,
    // which means below the plane.
    EXPECT_FLOAT_EQ(Math3D::SignedDistancePlanePoint({0, 1, 0}, {0, 2, 0}, {5, -1, 5}), -3.0f);
    ExpectNear(Math3D::ProjectPointOnPlane({0, 1, 0}, {0, 2, 0}, {5, -1, 5}), {5, 2, 5});
    ExpectNear(Math3D::ProjectVectorOnPlane({0, 1, 0}, {3, 4, 5}), {3, 0, 5});

    Vector3 normal, point;
    // The corner order sets the direction of the normal: (3, 0, 0) cross (0, 0, 3) is (0, -9, 0),
    // so it points down. Swapping the last two corners would flip it. The point returned is the
    // mean of the corners.
    Math3D::PlaneFrom3Points(normal, point, {0, 0, 0}, {3, 0, 0}, {0, 0, 3});
    ExpectNear(normal, {0, -1, 0});
    ExpectNear(point, {1, 0, 1});
}

TEST(Math3DTest, Intersections) {
    Vector3 linePoint, lineVec;
    EXPECT_TRUE(Math3D::PlanePlaneIntersection(linePoint, lineVec, {0, 1, 0}, {0, 2, 0}, {1, 0, 0},
                                               {3, 0, 0}));
    // The planes y = 2 and x = 3 meet in a line along z, so any z is valid for the point and only
    // x and y are checked.
    EXPECT_NEAR(linePoint.x, 3.0f, 1e-5f);
    EXPECT_NEAR(linePoint.y, 2.0f, 1e-5f);
    // Normals 2 degrees apart: too close to parallel.
    const float r = 2.0f * 3.14159265f / 180.0f;
    EXPECT_FALSE(Math3D::PlanePlaneIntersection(linePoint, lineVec, {0, 1, 0}, {0, 0, 0},
                                                {std::sin(r), std::cos(r), 0}, {0, 1, 0}));
    // A failed call clears the point, so the 3 and 2 from the call above must not survive.
    ExpectNear(linePoint, Vector3::Zero());

    Vector3 hit;
    EXPECT_TRUE(Math3D::LinePlaneIntersection(hit, {0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}));
    ExpectNear(hit, {0, 1, 0});
    // num / den is taken as a length along the line whatever the direction's length.
    EXPECT_TRUE(Math3D::LinePlaneIntersection(hit, {0, 5, 0}, {0, -10, 0}, {0, 1, 0}, {0, 1, 0}));
    ExpectNear(hit, {0, 4.6f, 0});
    EXPECT_FALSE(Math3D::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}));

    // Second line crosses the first at s = 1 (true) and s = 1.2 (false).
    EXPECT_TRUE(Math3D::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {0, 1, 0}));
    ExpectNear(hit, {1, 0, 0});
    EXPECT_FALSE(Math3D::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {1.2f, -1, 0}, {0, 1, 0}));
    ExpectNear(hit, Vector3::Zero());
    // The second line passes the first at a distance of 0.001 in z, which is already too far apart
    // to count as a crossing.
    EXPECT_FALSE(
        Math3D::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0.5f, -1, 0.001f}, {0, 1, 0}));

    Vector3 c1, c2;
    EXPECT_TRUE(
        Math3D::ClosestPointsOnTwoLines(c1, c2, {0, 0, 0}, {1, 0, 0}, {2, 1, 3}, {0, 0, 1}));
    ExpectNear(c1, {2, 0, 0});
    // The second line starts at z = 3 and the answer lies at z = 0, so points behind a line's
    // start are allowed.
    ExpectNear(c2, {2, 1, 0});
    EXPECT_FALSE(
        Math3D::ClosestPointsOnTwoLines(c1, c2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
}

TEST(Math3DTest, LengthsAnglesAndDistances) {
    // A length that drops below zero reverses the vector: 3 - 5 = -2.
    ExpectNear(Math3D::AddVectorLength({3, 0, 0}, -5), {-2, 0, 0});
    ExpectNear(Math3D::SetVectorLength(Vector3::Zero(), 4), Vector3::Zero());
    ExpectNear(Math3D::SetVectorLength({0, 0, 2}, 4), {0, 0, 4});
    struct Angle {
        // Full turns are not symmetric: 360 becomes 0 but -360 becomes 360, so callers cannot rely
        // on a result below 360.
        float in, out;
    } angles[] = {{-360, 360}, {-30, 330}, {370, 10}, {360, 0}, {45, 45}};
    for (const Angle& a : angles) EXPECT_FLOAT_EQ(Math3D::NormaliseAngle(a.in), a.out) << a.in;
    ExpectNear(Math3D::NormaliseAngle(Vector3{-30, 370, 360}), {330, 10, 0});

    // Scaling a unit vector slightly up can push the dot product above 1, where acos returns NaN,
    // so the value has to be limited first.
    const Vector3 u = Vector3{0.6f, 0.8f, 0.0f}.Normalized();
    EXPECT_FALSE(std::isnan(Math3D::DotProductAngle(u * 1.0000001f, u * 1.0000001f)));
    EXPECT_FLOAT_EQ(Math3D::DotProductAngle(u * 1.0000001f, u * 1.0000001f), 0.0f);
    EXPECT_NEAR(Math3D::AngleVectorPlane({0, 1, 0}, {0, 1, 0}), 1.5707964f, 1e-6f);
    // The normal cross the first vector is (0, 0, -1), and its dot product with (0, 0, 1) is -1.
    EXPECT_FLOAT_EQ(Math3D::SignedDotProduct({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -1.0f);
    EXPECT_FLOAT_EQ(Math3D::DistanceXZ({0, 100, 0}, {3, -7, 4}), 5.0f);

    const engine::Quaternion a = engine::Quaternion::Euler(0, 30, 0);
    const engine::Quaternion b = engine::Quaternion::Euler(0, 100, 0);
    // Rotated vectors are compared, not the quaternions, because q and -q stand for the same
    // rotation.
    ExpectNear(Math3D::SubtractRotation(b, a) * Vector3{0, 0, 1},
               engine::Quaternion::Euler(0, 70, 0) * Vector3{0, 0, 1});
}

TEST(Math3DTest, RandomVectorsDrawXThenYThenZ) {
    engine::Random::InitState(7);
    const float x = engine::Random::Range(0.0f, 1.0f);
    const float y = engine::Random::Range(10.0f, 11.0f);
    const float z = engine::Random::Range(20.0f, 21.0f);
    // Seeding again with the same value replays the same sequence, so the components match only if
    // they are drawn in the order x, y, z.
    engine::Random::InitState(7);
    const Vector3 v = Math3D::RandomVector({0, 10, 20}, {1, 11, 21});
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

}  // namespace
}  // namespace math_3d_test
