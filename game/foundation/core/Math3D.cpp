/*
 * Solves vector geometry with dot and cross products, on top of a few local helpers. The clamped
 * segment projection feeds the polyline and triangle-edge searches, and the line intersection
 * supplies the plane point found from three corners. Input conventions differ: some functions
 * normalise a direction themselves, while others use it as given and yield true distances only for
 * unit vectors. Several functions clear their output references before reading their inputs, so an
 * output must not be the same object as an input.
 */
#include "game/foundation/core/Math3D.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

Vector3 Unit(const Vector3& v) {
    return v.Normalized();
}
float Dot(const Vector3& a, const Vector3& b) {
    return Vector3::Dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3::Cross(a, b);
}
float Clamp(float x, float lo, float hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

// The dot products both closest-point forms start from.
struct TwoLineTerms {
    // Callers unpack these by position with structured bindings, so reordering the fields would
    // silently swap their values.
    float a, b, e, d, c, f;
};
TwoLineTerms Terms(const Vector3& linePoint1, const Vector3& lineVec1, const Vector3& linePoint2,
                   const Vector3& lineVec2) {
    TwoLineTerms k{};
    k.a = Dot(lineVec1, lineVec1);
    k.b = Dot(lineVec1, lineVec2);
    k.e = Dot(lineVec2, lineVec2);
    // Equals the squared length of the cross product of the two directions, so it is zero for
    // parallel lines. Directions (1,0,0) and (1,1,0) give 1 * 2 - 1 * 1 = 1.
    k.d = k.a * k.e - k.b * k.b;
    const Vector3 r = linePoint1 - linePoint2;
    k.c = Dot(lineVec1, r);
    k.f = Dot(lineVec2, r);
    return k;
}

}  // namespace

Vector3 Math3D::RandomVector(const Vector3& min, const Vector3& max) {
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

Vector3 Math3D::RandomVector(float min, float max) {
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return {x, y, z};
}

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The curve
// starts at p0 and ends at p3, while p1 and p2 only pull it towards them.
Vector3 Math3D::CubicInterpolate(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                 const Vector3& p3, float t) {
    const float u = 1.0f - t;
    Vector3 result = Vector3::Zero();
    result += std::pow(u, 3.0f) * p0;
    result += 3.0f * std::pow(u, 2.0f) * t * p1;
    result += 3.0f * u * std::pow(t, 2.0f) * p2;
    result += std::pow(t, 3.0f) * p3;
    return result;
}

float Math3D::CubicInterpolate(float p0, float p1, float p2, float p3, float t) {
    const float u = 1.0f - t;
    float result = 0.0f;
    result += std::pow(u, 3.0f) * p0;
    result += 3.0f * std::pow(u, 2.0f) * t * p1;
    result += 3.0f * u * std::pow(t, 2.0f) * p2;
    result += std::pow(t, 3.0f) * p3;
    return result;
}

Vector3 Math3D::ProjectPointOnLineClamp(const Vector3& lineA, const Vector3& lineB,
                                        const Vector3& point) {
    const Vector3 d = lineB - lineA;
    const Vector3 u = Unit(d);
    // Because u has unit length, s is a distance from lineA and can be clamped to the segment's
    // length. From (0,0,0) to (4,0,0), the point (6,3,0) gives s = 6, clamped to 4, which is
    // lineB. If both ends coincide, u is zero and the result is lineA.
    const float s = Clamp(Dot(u, point - lineA), 0.0f, d.Magnitude());
    return lineA + u * s;
}

Vector3 Math3D::ProjectPointOnLine(const Vector3& lineA, const Vector3& lineB,
                                   const Vector3& point) {
    const Vector3 u = Unit(lineB - lineA);
    return lineA + u * Dot(u, point - lineA);
}

// lineVec must have unit length. It enters the product twice, so a vector of length 2 would scale
// the offset by 4.
Vector3 Math3D::ProjectNormalOnLine(const Vector3& linePoint, const Vector3& lineVec,
                                    const Vector3& point) {
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Math3D::LineInfo Math3D::ProjectPointOnLines(const Vector3& point,
                                             const std::vector<Vector3>& list) {
    LineInfo info;
    float best = std::numeric_limits<float>::max();
    // Writing i + 1 < size avoids the unsigned wrap that size - 1 would cause on an empty list.
    // With fewer than two points the loop is skipped and the default LineInfo comes back, whose
    // lineNumber 0 looks like the first segment.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const Vector3 q = ProjectPointOnLineClamp(list[i], list[i + 1], point);
        const float e = (q - point).SqrMagnitude();
        // The strict comparison keeps the earlier segment on a tie, as at a shared corner.
        if (e < best) {
            info.collision = q;
            info.lineNumber = static_cast<int>(i);
            info.lineNormal = Unit(list[i + 1] - list[i]);
            best = e;
        }
    }
    return info;
}

// Gives the nearest point on the outline even when the point lies inside the triangle;
// ClosestPtPointTriangle can return interior points.
Vector3 Math3D::ProjectPointOnTriangleEdge(const Vector3& point, const Vector3& A, const Vector3& B,
                                           const Vector3& C) {
    const Vector3 candidates[] = {ProjectPointOnLineClamp(A, B, point),
                                  ProjectPointOnLineClamp(B, C, point),
                                  ProjectPointOnLineClamp(C, A, point)};
    Vector3 best = candidates[0];
    float bestDistance = (best - point).SqrMagnitude();
    for (int i = 1; i < 3; ++i) {
        const float d = (candidates[i] - point).SqrMagnitude();
        if (d < bestDistance) {
            best = candidates[i];
            bestDistance = d;
        }
    }
    return best;
}

// Tests the corner and edge regions in turn, returning at the first that holds the point; what
// remains projects into the interior. Later tests rely on the earlier ones having failed.
Vector3 Math3D::ClosestPtPointTriangle(const Vector3& p, const Vector3& a, const Vector3& b,
                                       const Vector3& c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const float d1 = Dot(ab, p - a);
    const float d2 = Dot(ac, p - a);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const float d3 = Dot(ab, p - b);
    const float d4 = Dot(ac, p - b);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of corner c; when it is not positive, the point lies beyond edge
    // ab. d1 - d3 equals the squared length of ab, so the quotient is the fraction along the edge.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const float d5 = Dot(ab, p - c);
    const float d6 = Dot(ac, p - c);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Scales the three corner weights to add up to 1. With a (0,0,0), b (4,0,0), c (0,4,0) and p
    // (1,1,5), va, vb and vc are 128, 64 and 64, giving (1,1,0).
    const float k = 1.0f / (va + vb + vc);
    return a + ab * (vb * k) + ac * (vc * k);
}

bool Math3D::PointInTriangle(const Vector3& point, const Vector3& A, const Vector3& B,
                             const Vector3& C) {
    const Vector3 c1 = Cross(B - A, point - A);
    const Vector3 c2 = Cross(A - C, point - C);
    const Vector3 c3 = Cross(C - B, point - B);
    // Reversing the corner order flips this normal together with the three edge products, so
    // winding does not matter. Points on an edge give a zero product and count as outside, as does
    // everything for a triangle without area.
    const Vector3 n = Cross(A - B, A - C);
    const bool in1 = Dot(c1, n) > 0.0f;
    const bool in2 = Dot(c2, n) > 0.0f;
    const bool in3 = Dot(c3, n) > 0.0f;
    return in1 && in2 && in3;
}

// Positive on the side the normal points to. The result is a true distance only for a unit normal.
float Math3D::SignedDistancePlanePoint(const Vector3& planeNormal, const Vector3& planePoint,
                                       const Vector3& point) {
    return Dot(planeNormal, point - planePoint);
}

Vector3 Math3D::ProjectPointOnPlane(const Vector3& planeNormal, const Vector3& planePoint,
                                    const Vector3& point) {
    // The negated distance moves the point back against the normal; planeNormal must have unit
    // length for the step to land on the plane.
    const float distance = -SignedDistancePlanePoint(planeNormal, planePoint, point);
    return point + SetVectorLength(planeNormal, distance);
}

Vector3 Math3D::ProjectVectorOnPlane(const Vector3& planeNormal, const Vector3& vector) {
    return vector - planeNormal * Dot(vector, planeNormal);
}

bool Math3D::PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVec,
                                    const Vector3& plane1Normal, const Vector3& plane1Position,
                                    const Vector3& plane2Normal, const Vector3& plane2Position) {
    linePoint = Vector3::Zero();
    lineVec = Vector3::Zero();
    lineVec = Cross(plane1Normal, plane2Normal);
    // v lies in plane 2 at right angles to the common line, so walking along it from
    // plane2Position reaches plane 1 at a point on both planes.
    const Vector3 v = Cross(plane2Normal, lineVec);
    const float den = Dot(plane1Normal, v);
    // den is the squared length of lineVec. For unit normals the limit rejects planes less than
    // about 4.4 degrees apart; lineVec then still holds the cross product, while linePoint stays
    // zero.
    if (std::fabs(den) > 0.006f) {
        const Vector3 offset = plane1Position - plane2Position;
        linePoint = plane2Position + v * (Dot(plane1Normal, offset) / den);
        return true;
    }
    return false;
}

bool Math3D::LinePlaneIntersection(Vector3& intersection, const Vector3& linePoint,
                                   const Vector3& lineVec, const Vector3& planeNormal,
                                   const Vector3& planePoint) {
    intersection = Vector3::Zero();
    const float num = Dot(planePoint - linePoint, planeNormal);
    const float den = Dot(lineVec, planeNormal);
    if (den == 0.0f) return false;
    // lineVec must have unit length, because num / den is used as a distance along it. A negative
    // value gives a hit behind linePoint.
    intersection = linePoint + SetVectorLength(lineVec, num / den);
    return true;
}

bool Math3D::LineLineIntersection(Vector3& intersection, const Vector3& linePoint1,
                                  const Vector3& lineVec1, const Vector3& linePoint2,
                                  const Vector3& lineVec2) {
    intersection = Vector3::Zero();
    const Vector3 w = linePoint2 - linePoint1;
    const Vector3 c12 = Cross(lineVec1, lineVec2);
    const Vector3 c32 = Cross(w, lineVec2);
    // This triple product is zero when both lines share a plane. It grows with the lengths of the
    // vectors, while the limit below is fixed.
    const float planar = Dot(w, c12);
    if (planar >= 0.00001f || planar <= -0.00001f) return false;
    const float s = Dot(c32, c12) / c12.SqrMagnitude();
    // Parallel lines in one plane make s zero divided by zero; the NaN fails both comparisons and
    // leads to false. Only the first line is bounded, the second runs on in both directions.
    if (s >= 0.0f && s <= 1.0f) {
        intersection = linePoint1 + lineVec1 * s;
        return true;
    }
    return false;
}

bool Math3D::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                     const Vector3& linePoint1, const Vector3& lineVec1,
                                     const Vector3& linePoint2, const Vector3& lineVec2) {
    closestPointLine1 = Vector3::Zero();
    closestPointLine2 = Vector3::Zero();
    const auto [a, b, e, d, c, f] = Terms(linePoint1, lineVec1, linePoint2, lineVec2);
    if (d == 0.0f) return false;
    // s and t count multiples of the direction vectors, not distances, so the vectors need not be
    // normalised.
    const float s = (b * f - c * e) / d;
    const float t = (a * f - c * b) / d;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

bool Math3D::ClosestPointsOnTwoLines2(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                      const Vector3& linePoint1, const Vector3& lineVec1,
                                      const Vector3& linePoint2, const Vector3& lineVec2,
                                      float length) {
    const float k = Dot(lineVec1, lineVec2);
    // This short form of the determinant holds only when both direction vectors have unit length.
    const float den = 1.0f - k * k;
    const Vector3 r = linePoint1 - linePoint2;
    const float b = Dot(lineVec1, r);
    const float e = Dot(lineVec2, r);
    engine::Log::Debug(std::to_string(e));
    const float t = (e - k * b) / den;
    // For exactly parallel lines den is zero, and the resulting NaN or infinity fails this test,
    // so the other branch handles them.
    if (t < length && t > 0.5f) {
        const float s = (b + (k * e - b) / den) - b;
        closestPointLine1 = linePoint1 + lineVec1 * s;
        closestPointLine2 = linePoint2 + lineVec2 * t;
    } else {
        closestPointLine2 = linePoint2 + lineVec2 * length;
        closestPointLine1 = ProjectNormalOnLine(linePoint1, lineVec1, closestPointLine2);
    }
    return true;
}

bool Math3D::ClosestPointsOnTwoLines3(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                      const Vector3& linePoint1, const Vector3& lineVec1,
                                      const Vector3& linePoint2, const Vector3& lineVec2) {
    closestPointLine1 = Vector3::Zero();
    closestPointLine2 = Vector3::Zero();
    const auto [a, b, e, d, c, f] = Terms(linePoint1, lineVec1, linePoint2, lineVec2);
    const float g = c + (b * f - e * c) / d;
    engine::Log::Debug(std::to_string(g));
    closestPointLine1 = linePoint1 + lineVec1 * (Clamp(g, -10.0f, 10.0f) - e * c);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - b * c) / d);
    return true;
}

void Math3D::PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, const Vector3& pointA,
                              const Vector3& pointB, const Vector3& pointC) {
    planeNormal = Vector3::Zero();
    planePoint = Vector3::Zero();
    const Vector3 ab = pointB - pointA;
    const Vector3 ac = pointC - pointA;
    // The direction follows the order of the corners: swapping pointB and pointC reverses it.
    // Corners on one line give a zero normal.
    planeNormal = Unit(Cross(ab, ac));
    const Vector3 m1 = pointA + ab / 2.0f;
    const Vector3 m2 = pointA + ac / 2.0f;
    // Two medians meet at the centroid, one third of the way from an edge midpoint to the opposite
    // corner, which is within the range LineLineIntersection accepts. Corners (0,0,0), (3,0,0) and
    // (0,3,0) give (1,1,0).
    LineLineIntersection(planePoint, m1, pointC - m1, m2, pointB - m2);
}

// A negative size reverses the direction, which ProjectPointOnPlane relies on. A zero vector stays
// zero.
Vector3 Math3D::SetVectorLength(const Vector3& vector, float size) {
    return Unit(vector) * size;
}

Vector3 Math3D::AddVectorLength(const Vector3& vector, float size) {
    // (3,4,0) with size 5 gets length 10 and becomes (6,8,0). A negative size larger than the
    // length turns the vector round.
    const float m = vector.Magnitude() + size;
    return Vector3::Scale(Unit(vector), Vector3(m, m, m));
}

Quaternion Math3D::SubtractRotation(const Quaternion& B, const Quaternion& A) {
    // The order matters: A multiplied by this result gives B back, so the difference is expressed
    // in A's own frame.
    return Quaternion::Inverse(A) * B;
}

float Math3D::SignedDotProduct(const Vector3& vectorA, const Vector3& vectorB,
                               const Vector3& normal) {
    // For a unit normal at right angles to vectorA, the cross product is vectorA turned a quarter
    // turn about it, so the sign tells on which side vectorB lies.
    return Dot(Cross(normal, vectorA), vectorB);
}

float Math3D::AngleVectorPlane(const Vector3& vector, const Vector3& normal) {
    const float dot = Dot(vector, normal);
    const double angle = std::acos(static_cast<double>(dot));
    // Subtracting from a quarter turn changes the angle to the normal into the angle to the plane:
    // zero within the plane, positive on the normal's side. Both inputs must have unit length.
    return 1.5707964f - static_cast<float>(angle);
}

float Math3D::DotProductAngle(const Vector3& vec1, const Vector3& vec2) {
    double dot = static_cast<double>(Dot(vec1, vec2));
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    if (dot < -1.0) dot = -1.0;
    if (dot > 1.0) dot = 1.0;
    return static_cast<float>(std::acos(dot));
}

float Math3D::NormaliseAngle(float angle) {
    // fmod keeps the sign of its first argument, so negatives are wrapped by magnitude and then
    // subtracted: -450 gives 360 - 90 = 270.
    if (angle < 0.0f) return 360.0f - std::fmod(std::fabs(angle), 360.0f);
    return std::fmod(angle, 360.0f);
}

Vector3 Math3D::NormaliseAngle(const Vector3& eulerAngles) {
    return {NormaliseAngle(eulerAngles.x), NormaliseAngle(eulerAngles.y),
            NormaliseAngle(eulerAngles.z)};
}

float Math3D::DistanceXZ(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float Math3D::DistanceXZ(const Vector3& vect) {
    return MagnitudeXZ(vect);
}

float Math3D::MagnitudeXZ(const Vector3& a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
