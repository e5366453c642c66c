#pragma once

#include <array>
#include <vector>

#include "game/arena/geometry/Int2.h"

namespace Tindrel::Arena {

struct SeaArea;

// The plane geometry every damage-area computation shares: side values, points in triangles and
// rectangles, line crossings, and the firing cone's and a ship's rectangles.
//
// A side value measures a point against a line: the cross product of the line's direction and
// the point's offset over the line's length, signed by the line's x extent (0 counted as +).
// For one line its sign tells the side and its magnitude the perpendicular distance, so ratios
// of side values against the same line are ratios of distances; a line of every heading gives a
// finite value (a line of no length gives 0).
namespace AreaUtility {

using Rect = std::array<Int2, 4>;

float CheckPointAgainstLine(Int2 a, Int2 b, Int2 point);
// Points on the sides p0-p1 and p0-p2 are outside, points on p1-p2 inside.
bool TriangleContainsPoint(Int2 p0, Int2 p1, Int2 p2, Int2 p);
bool ContainsPoint(const SeaArea& area, int triangle, Int2 point);
bool TriangleContainsPoint(const Triangle& triangle, Int2 p);
// Inside the triangle (points[0], points[1], points[2]) or (points[1], points[3], points[2]).
bool RectangleContainsPoint(const Rect& points, Int2 p);

// The crossing of the line through a along dir1 with the line through b along dir2; false (and
// `out` = a) when the lines are parallel or nearly so (or a direction has no length).
bool LinesMeet(Int2 a, Int2 b, Int2 dir1, Int2 dir2, Int2& out);
Int2 GetPointOfIntersection(Int2 a, Int2 b, Int2 dir1, Int2 dir2);
// Whether p lies on the segment from a towards b (rounded directions agree and p is nearer
// than b); a itself is not on it.
bool IsPointOnLine(Int2 a, Int2 b, Int2 p);
// Whether segments a-b and x-y cross; `intersection` receives the crossing of the two lines.
// Near-parallel segments do not cross.
bool DoLinesCross(Int2 a, Int2 b, Int2 x, Int2 y, Int2& intersection);
bool DoLinesCross(Int2 a, Int2 b, Int2 x, Int2 y);

// A heading in degrees about the vertical axis: forward and right, scaled.
void GetForwardAndRightDirection(float yRot, float forwardModifier, float rightModifier,
                                 Int2& forward, Int2& right);
// The firing cone beside a ship at `center` with heading `heading`: `coneSize.x` its half-length
// along the ship, `coneSize.z` its reach. c0-c2 is the inner side on the centre line, c1-c3 the
// far side; seen from the ship looking out, c0 is at the left end.
Rect GetConePoints(Int2 center, float heading, Int2 coneSize, bool isRight);
Rect GetConePoints(Int2 center, Int2 forward, Int2 right, bool isRight);
// A ship's footprint: `shipSize.x` its half-width, `shipSize.z` its half-length; port quarter,
// port bow, starboard bow, starboard quarter.
Rect GetPlayerPoints(Int2 center, float heading, Int2 shipSize);
Rect GetPlayerPoints(Int2 center, Int2 forward, Int2 right);

// Corners a and b and the corner where the line through a along dir1 meets the line through b
// along dir2.
Triangle CreateTriangle(Int2 a, Int2 b, Int2 dir1, Int2 dir2);
// The cone's along value A (against its end c0-c1) and out value D (against its inner side
// c0-c2) of a point.
float Along(const Rect& cone, Int2 p);
float Out(const Rect& cone, Int2 p);
// Where the footprint side closestPoint-neighbour enters the cone through its ends: the nearer
// crossing and the other crossing, or the far side's line when only one end is crossed.
bool GetIntersectionPointsOfLineThroughCone(Int2 closestPoint, Int2 neighbour, const Rect& cone,
                                            Int2 playerForward, Int2& adjacentNode,
                                            Int2& otherPoint);
// The crossings of segment point0-point1 with the cone's sides, in the order end c0-c1, far
// side c1-c3, end c2-c3, inner side c0-c2.
bool GetIntersectionsOfConeWithLine(Int2 point0, Int2 point1, const Rect& cone,
                                    std::vector<Int2>& intersections);
// The same for side `line` (0, 1 or 2) of a sea triangle.
bool GetIntersectionsOfConeWithTriangle(const SeaArea& area, const Rect& cone, int triangle,
                                        int line, std::vector<Int2>& intersections);
// Both ends of that side lie inside the cone.
bool DoesConeAbsorbLineOfTriangle(const SeaArea& area, const Rect& cone, int triangle, int line);

}  // namespace AreaUtility
}  // namespace Tindrel::Arena
