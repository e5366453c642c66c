/*
 * Builds the firing cone's and the ship's rectangles from a heading, then tests points and
 * segments against them. Containment comes down to one triangle test, and crossings go through
 * LinesMeet, which treats lines as endless, before IsPointOnLine limits them to the segments. No
 * state is kept between calls, but the corner order of a Rect matters to nearly everything that
 * takes one.
 */
#include "game/arena/geometry/AreaUtility.h"

#include <cmath>

#include "game/arena/geometry/SeaArea.h"

namespace Tindrel::Arena {

std::string Int2::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

namespace AreaUtility {

float CheckPointAgainstLine(Int2 a, Int2 b, Int2 point) {
    const Int2 d = b - a;
    const float length = d.magnitude();
    if (!(length > 0.0f)) return 0.0f;
    // For the line (0,0)-(4,0) and the point (1,3) the cross product is 12 and the result 3.
    // Swapping a and b gives 3 again because the sign follows d.x; only on a line with d.x = 0
    // does the swap flip the sign.
    const float cross = d.x * (point.z - a.z) - d.z * (point.x - a.x);
    return (d.x >= 0.0f ? cross : -cross) / length;
}

bool TriangleContainsPoint(Int2 p0, Int2 p1, Int2 p2, Int2 p) {
    // s and t are the weights of p1 and p2, scaled by twice the triangle's signed area. For (0,0),
    // (4,0), (0,4) and the point (1,1), s = 4, t = 4 and area = 16, so the point is inside.
    float s = p0.z * p2.x - p0.x * p2.z + (p2.z - p0.z) * p.x + (p0.x - p2.x) * p.z;
    float t = p0.x * p1.z - p0.z * p1.x + (p0.z - p1.z) * p.x + (p1.x - p0.x) * p.z;
    if ((s < 0.0f) != (t < 0.0f)) return false;
    float area = -p1.z * p2.x + p0.z * (p2.x - p1.x) + p0.x * (p1.z - p2.z) + p1.x * p2.z;
    // Corners listed the other way round make all three values negative; flipping them lets one
    // comparison serve both windings. A triangle without area contains no point.
    if (area < 0.0f) {
        s = -s;
        t = -t;
        area = -area;
    }
    return s > 0.0f && t > 0.0f && s + t <= area;
}

bool ContainsPoint(const SeaArea& area, int triangle, Int2 point) {
    const auto& nodes = area.Triangles[static_cast<std::size_t>(triangle)].Nodes;
    return TriangleContainsPoint(area.NodeAt(nodes[0]), area.NodeAt(nodes[1]),
                                 area.NodeAt(nodes[2]), point);
}

bool TriangleContainsPoint(const Triangle& triangle, Int2 p) {
    return TriangleContainsPoint(triangle.a, triangle.b, triangle.c, p);
}

bool RectangleContainsPoint(const Rect& points, Int2 p) {
    // The two triangles share the diagonal points[1]-points[2], so the corners must come in the
    // cone's order. GetPlayerPoints lists its corners around the outline instead, and its result
    // does not fit here.
    return TriangleContainsPoint(points[0], points[1], points[2], p) ||
           TriangleContainsPoint(points[1], points[3], points[2], p);
}

bool LinesMeet(Int2 a, Int2 b, Int2 dir1, Int2 dir2, Int2& out) {
    // Set first so that every failing return leaves a usable point, which GetPointOfIntersection
    // passes on without reporting the failure.
    out = a;
    const float denom = dir1.x * dir2.z - dir1.z * dir2.x;
    const float scale = dir1.magnitude() * dir2.magnitude();
    // Lines within about 0.00006 degrees of parallel do not meet.
    if (!(scale > 0.0f) || !(std::abs(denom) > scale * 1e-6f)) return false;
    const Int2 ab = b - a;
    // t counts lengths of dir1 from a. With a = (0,0), dir1 = (1,0), b = (4,-2) and dir2 = (0,1),
    // t is 4 and the lines meet at (4,0).
    const float t = (ab.x * dir2.z - ab.z * dir2.x) / denom;
    const Int2 p = a + dir1 * t;
    if (!p.finite()) return false;
    out = p;
    return true;
}

Int2 GetPointOfIntersection(Int2 a, Int2 b, Int2 dir1, Int2 dir2) {
    Int2 out;
    LinesMeet(a, b, dir1, dir2, out);
    return out;
}

bool IsPointOnLine(Int2 a, Int2 b, Int2 p) {
    return (a - b).normalized() == (a - p).normalized() &&
           (a - p).sqrMagnitude() < (a - b).sqrMagnitude();
}

bool DoLinesCross(Int2 a, Int2 b, Int2 x, Int2 y, Int2& intersection) {
    // The crossing is written before the segment checks, so on a false result it may lie outside
    // both segments.
    if (!LinesMeet(a, x, b - a, y - x, intersection)) return false;
    return IsPointOnLine(a, b, intersection) && IsPointOnLine(x, y, intersection);
}

bool DoLinesCross(Int2 a, Int2 b, Int2 x, Int2 y) {
    Int2 ignored;
    return DoLinesCross(a, b, x, y, ignored);
}

void GetForwardAndRightDirection(float yRot, float forwardModifier, float rightModifier,
                                 Int2& forward, Int2& right) {
    const float half = yRot * 0.017453292f * 0.5f;
    const float s = std::sin(half);
    const float k = std::cos(half);
    // The half-angle formulas give cosine and sine of the full heading. Heading 0 points forward
    // along +z and right along +x; heading 90 turns forward to +x and right to -z.
    const float cosine = 1.0f - 2.0f * s * s;
    const float sine = 2.0f * s * k;
    forward = {sine * forwardModifier, cosine * forwardModifier};
    right = {cosine * rightModifier, -sine * rightModifier};
}

Rect GetConePoints(Int2 center, float heading, Int2 coneSize, bool isRight) {
    Int2 forward, right;
    // A cone's x runs along the ship and its z outwards, whereas GetPlayerPoints takes z along the
    // ship and x across it.
    GetForwardAndRightDirection(heading, coneSize.x, coneSize.z, forward, right);
    return GetConePoints(center, forward, right, isRight);
}

Rect GetConePoints(Int2 center, Int2 forward, Int2 right, bool isRight) {
    Rect c;
    // At center (0,0), heading 0 and coneSize (2,10), the right cone is (0,2), (10,2), (0,-2),
    // (10,-2). The left cone is the same shape turned half a circle, not mirrored, so both keep
    // the same winding.
    if (isRight) {
        c[0] = center + forward;
        c[1] = c[0] + right;
        c[2] = center - forward;
        c[3] = c[2] + right;
    } else {
        c[0] = center - forward;
        c[1] = c[0] - right;
        c[2] = center + forward;
        c[3] = c[2] - right;
    }
    return c;
}

Rect GetPlayerPoints(Int2 center, float heading, Int2 shipSize) {
    Int2 forward, right;
    GetForwardAndRightDirection(heading, shipSize.z, shipSize.x, forward, right);
    return GetPlayerPoints(center, forward, right);
}

Rect GetPlayerPoints(Int2 center, Int2 forward, Int2 right) {
    return {center - right - forward, center - right + forward, center + right + forward,
            center + right - forward};
}

Triangle CreateTriangle(Int2 a, Int2 b, Int2 dir1, Int2 dir2) {
    Triangle t;
    t.a = a;
    t.b = b;
    // If the directions are parallel, c falls on a and the triangle contains no point.
    t.c = GetPointOfIntersection(a, b, dir1, dir2);
    return t;
}

float Along(const Rect& cone, Int2 p) {
    return CheckPointAgainstLine(cone[0], cone[1], p);
}

float Out(const Rect& cone, Int2 p) {
    return CheckPointAgainstLine(cone[0], cone[2], p);
}

bool GetIntersectionPointsOfLineThroughCone(Int2 closestPoint, Int2 neighbour, const Rect& cone,
                                            Int2 playerForward, Int2& adjacentNode,
                                            Int2& otherPoint) {
    Int2 x, y;
    const bool hasX = DoLinesCross(closestPoint, neighbour, cone[0], cone[1], x);
    const bool hasY = DoLinesCross(closestPoint, neighbour, cone[2], cone[3], y);
    if (hasX && hasY) {
        // Magnitudes are compared because the sign of a side value changes with the cone's
        // heading.
        const bool xNearer = std::abs(Out(cone, x)) <= std::abs(Out(cone, y));
        adjacentNode = xNearer ? x : y;
        otherPoint = xNearer ? y : x;
        return true;
    }
    if (!hasX && !hasY) return false;
    adjacentNode = hasX ? x : y;
    // The footprint side is extended past the end it crossed until it meets the far side's line
    // through cone[1], so this point may lie beyond neighbour. playerForward must run parallel to
    // c1-c3; its length and sign do not matter.
    otherPoint =
        GetPointOfIntersection(adjacentNode, cone[1], adjacentNode - closestPoint, -playerForward);
    return true;
}

bool GetIntersectionsOfConeWithLine(Int2 point0, Int2 point1, const Rect& cone,
                                    std::vector<Int2>& intersections) {
    // The list is appended to, not cleared, so the result tells only whether this call added a
    // crossing.
    const std::size_t before = intersections.size();
    const std::array<std::array<int, 2>, 4> sides{{{0, 1}, {1, 3}, {2, 3}, {0, 2}}};
    for (const auto& side : sides) {
        Int2 at;
        if (DoLinesCross(point0, point1, cone[static_cast<std::size_t>(side[0])],
                         cone[static_cast<std::size_t>(side[1])], at))
            intersections.push_back(at);
    }
    return intersections.size() > before;
}

bool GetIntersectionsOfConeWithTriangle(const SeaArea& area, const Rect& cone, int triangle,
                                        int line, std::vector<Int2>& intersections) {
    const auto& nodes = area.Triangles[static_cast<std::size_t>(triangle)].Nodes;
    // Side 2 wraps round, from node 2 back to node 0.
    return GetIntersectionsOfConeWithLine(
        area.NodeAt(nodes[static_cast<std::size_t>(line)]),
        area.NodeAt(nodes[static_cast<std::size_t>((line + 1) % 3)]), cone, intersections);
}

bool DoesConeAbsorbLineOfTriangle(const SeaArea& area, const Rect& cone, int triangle, int line) {
    const auto& nodes = area.Triangles[static_cast<std::size_t>(triangle)].Nodes;
    // A rectangle is convex, so with both ends inside the whole side is inside.
    return RectangleContainsPoint(cone, area.NodeAt(nodes[static_cast<std::size_t>(line)])) &&
           RectangleContainsPoint(cone,
                                  area.NodeAt(nodes[static_cast<std::size_t>((line + 1) % 3)]));
}

}  // namespace AreaUtility
}  // namespace Tindrel::Arena
