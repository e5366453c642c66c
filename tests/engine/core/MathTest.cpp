/*
 * Fixes the conventions of the maths types with worked values: rotation order, turning direction,
 * rounding, wrapping and what degenerate input gives. Most tests run tables of input and expected
 * output, compared within a tolerance where floats round. Rotations are often checked by what they
 * do to a direction, since different Euler angles can describe the same turn. The smoothing tests
 * feed position and velocity back in frame after frame, as a game loop would.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::math_test {
namespace {

// Compares each component by itself, so the tolerance is absolute and does not grow with the
// vector's length.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Measures the short way round the circle: 359.99 and 0 differ by 0.01, not by 359.99.
float AngleDiff(float a, float b) {
    return Mathf::Abs(Mathf::DeltaAngle(a, b));
}

TEST(Math, EulerRoundTripsAndAxisConventions) {
    struct Case {
        Vector3 euler;
    };
    // Pitches stay within 90 degrees of level (350 is -10, 300 is -60). Past that, another set of
    // angles describes the same rotation, and the round trip would not return the ones put in.
    const Case cases[] = {{{0, 0, 0}},      {{30, 0, 0}},     {{0, 45, 0}},   {{0, 0, 60}},
                          {{10, 20, 30}},   {{350, 270, 15}}, {{80, 190, 5}}, {{300, 45, 300}},
                          {{0, 359.5f, 0}}, {{89, 10, 20}}};
    for (const auto& c : cases) {
        Vector3 back = Quaternion::Euler(c.euler).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            EXPECT_LT(AngleDiff(back[i], c.euler[i]), 1e-2f)
                << c.euler.x << "," << c.euler.y << "," << c.euler.z << " axis " << i;
        }
    }
    // Looking straight down folds z into y but keeps the same rotation.
    Quaternion down = Quaternion::Euler(90, 30, 20);
    // At a pitch of 90 the y and z turns share one axis: y 30 with z 20 is the same rotation as y
    // 10 with z 0. So the rotation is compared, not y and z.
    Vector3 e = down.EulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-2f);
    EXPECT_TRUE(Quaternion::Euler(e) == down);

    // z, then x, then y: a yaw of 90 turns forward to the right; a pitch of 90 turns it down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // The pitch acts first: up turns to forward, and the yaw then takes that to the right. The
    // other way round, the yaw would leave up alone and the pitch would end at forward.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Up(),
               Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * Vector3::Up()));
    Quaternion composed =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0) * Quaternion::Euler(0, 0, 15);
    // Products apply from right to left, so z stands last in the product although it turns first.
    EXPECT_TRUE(composed == Quaternion::Euler(25, 40, 15));
}

TEST(Math, LookRotationTable) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 expectEuler;
    };
    // The row with (1, 0, 1) is not of unit length, which is why the check below normalises. In
    // the last row up points right, a roll of 270 rather than 90.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}},    {{1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 180, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 270, 0}},
        {{0, -1, 0}, {0, 0, 1}, {90, 0, 0}},  {{1, 0, 1}, {0, 1, 0}, {0, 45, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
        // The direction check above cannot see a roll about forward; comparing whole rotations
        // does.
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(c.expectEuler)), 1e-2f)
            << c.forward.x << "," << c.forward.y << "," << c.forward.z;
    }
    // A zero vector has no direction to face, so the answer is no rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
    // Up parallel to forward still faces forward.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(),
               Vector3::Up());
}

TEST(Math, SignedAnglesAndRotationHelpers) {
    struct Case {
        Vector3 from, to, axis;
        float expect;
    };
    // Turning from right towards forward goes left about up, hence -45 in the fifth row; flipping
    // the axis, as in the last row, flips the sign.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90.0f},  // turning right about up is positive
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, -90.0f},
        {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, 180.0f},  // sign(0) is +1
        {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 0.0f},
        {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}, -45.0f},
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, -90.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expect, 1e-3f);
    }
    // In the plane, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-3f);

    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), {0, 0, 1});
    // Opposite directions leave the turning axis open, so the test asks just where the vector ends
    // up.
    ExpectNear(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3(0, 0, 1), {0, 0, -1});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 120, 0)), 120.0f,
                1e-2f);
    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_TRUE(half == Quaternion::Euler(0, 45, 0));
    // The last argument is a limit in degrees: 30 of the 90 are turned.
    Quaternion step =
        Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_TRUE(step == Quaternion::Euler(0, 30, 0));
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::Identity());
    // A vector this short counts as having no direction and gives zero instead of being scaled up.
    EXPECT_EQ(Vector3(0, 0, 1e-6f).Normalized(), Vector3::Zero());
}

TEST(Math, MathfTable) {
    struct RoundCase {
        float in;
        int out;
    };
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    for (auto c : {RoundCase{0.5f, 0},
                   {1.5f, 2},
                   {2.5f, 2},
                   {3.5f, 4},
                   {-0.5f, 0},
                   {-1.5f, -2},
                   {-2.5f, -2},
                   {2.4f, 2},
                   {2.6f, 3},
                   {-2.6f, -3}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // A half turn comes out as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360, left unwrapped.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Unlike fmod, which would give -1, the result stays between 0 and the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    // Up to 3 and one back down makes 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The sum rounds to the very next float after 1.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    float vel = 0.0f;
    float v = 0.0f;
    // SmoothDamp keeps its speed in vel between calls. 300 frames are 10 s, many times the 0.3 s
    // smoothing time.
    for (int i = 0; i < 300; ++i)
        v = Mathf::SmoothDamp(v, 10.0f, vel, 0.3f, Mathf::Infinity, 1.0f / 30.0f);
    EXPECT_NEAR(v, 10.0f, 1e-3f);
    float n = Mathf::PerlinNoise(3.7f, 1.2f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
    EXPECT_FLOAT_EQ(n, Mathf::PerlinNoise(3.7f, 1.2f));
}

// A cap applied to each axis by itself would let the diagonal target reach about 2.83 instead of
// 2, well outside the tolerance.
TEST(Math, VectorSmoothDampCapsTheSpeedAsAWhole) {
    const Vector3 targets[] = {{100, 0, 0}, {100, 100, 0}, {-60, 80, 40}};
    for (const Vector3& target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y << "," << target.z);
        Vector3 v;
        Vector3 vel;
        // In 2 s at a speed of 2 it covers about 4 units, so targets 100 or more away are still
        // far off.
        for (int i = 0; i < 60; ++i) {
            v = Vector3::SmoothDamp(v, target, vel, 0.5f, 2.0f, 1.0f / 30.0f);
        }
        // Far from the target the speed settles at the cap, heading straight for it.
        EXPECT_NEAR(vel.Magnitude(), 2.0f, 0.1f);
        EXPECT_NEAR(Vector3::Angle(vel, target), 0.0f, 0.5f);
        // Another 100 s at speed 2 is enough for 200 units; the farthest target is about 141 away.
        for (int i = 0; i < 3000; ++i) {
            v = Vector3::SmoothDamp(v, target, vel, 0.5f, 2.0f, 1.0f / 30.0f);
        }
        EXPECT_NEAR(Vector3::Distance(v, target), 0.0f, 1e-3f);
    }
    Vector2 flat;
    Vector2 flatVel;
    for (int i = 0; i < 60; ++i) {
        flat = Vector2::SmoothDamp(flat, {100, 100}, flatVel, 0.5f, 2.0f, 1.0f / 30.0f);
    }
    EXPECT_NEAR(flatVel.Magnitude(), 2.0f, 0.1f);
}

TEST(Math, MatricesAndShapes) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
    // A direction is scaled and rotated but not moved.
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    EXPECT_TRUE((m * Matrix4x4::Identity()) == m);

    Rect r(0, 0, 10, 5);
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles that merely
    // touch do not overlap.
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));

    // Centre and size, so the box runs from -1 to 1; taking in x = 3 stretches that side alone.
    // The ray from x = -5 then meets the face at -1 after 4.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.max(), {3, 1, 1});
    float d = 0;
    EXPECT_TRUE(b.IntersectRay({-5, 0, 0}, {1, 0, 0}, d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay({-5, 5, 0}, {1, 0, 0}, d));

    Color c;
    // Alpha comes last: 80 in hexadecimal is 128.
    EXPECT_TRUE(Color::TryParseHtmlString("#FF000080", c));
    EXPECT_EQ(Color32(c), Color32(255, 0, 0, 128));
    EXPECT_TRUE(Color::TryParseHtmlString("orange", c));
    EXPECT_EQ(Color32(c), Color32(255, 165, 0, 255));
    EXPECT_FALSE(Color::TryParseHtmlString("#12345", c));
    // Channels are clamped, then rounded: 0.5 is 127.5 and gives 128, 1.5 gives 255 and -1 gives
    // 0.
    EXPECT_EQ(Color32(Color(0.5f, 1.5f, -1, 1)), Color32(128, 255, 0, 255));
}

}  // namespace
}  // namespace engine::math_test
