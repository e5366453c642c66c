#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

// Stateless 3D geometry: random vectors, cubic Bezier interpolation, projections onto lines,
// polylines, planes and triangles, intersections and closest points of lines and planes,
// signed distances and angles, angle wrapping and horizontal distances. Single precision;
// unit(v) is zero for vectors shorter than 0.00001. Degenerate inputs give false with zeroed
// outputs, the zero vector, or a non-number where a division by zero cannot be avoided.
class Math3D {
public:
    Math3D() = delete;

    // The nearest point on a polyline: the point, the direction of its segment and the index
    // of that segment's first point.
    class LineInfo {
    public:
        engine::Vector3 collision;
        engine::Vector3 lineNormal;
        int lineNumber = 0;
    };

    // Each component drawn from the engine's random source in the order x, y, z.
    static engine::Vector3 RandomVector(const engine::Vector3& min, const engine::Vector3& max);
    static engine::Vector3 RandomVector(float min, float max);

    // The cubic Bezier point at t (not clamped).
    static engine::Vector3 CubicInterpolate(const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, const engine::Vector3& p3,
                                            float t);
    static float CubicInterpolate(float p0, float p1, float p2, float p3, float t);

    static engine::Vector3 ProjectPointOnLineClamp(const engine::Vector3& lineA,
                                                   const engine::Vector3& lineB,
                                                   const engine::Vector3& point);
    static engine::Vector3 ProjectPointOnLine(const engine::Vector3& lineA,
                                              const engine::Vector3& lineB,
                                              const engine::Vector3& point);
    static engine::Vector3 ProjectNormalOnLine(const engine::Vector3& linePoint,
                                               const engine::Vector3& lineVec,
                                               const engine::Vector3& point);
    static LineInfo ProjectPointOnLines(const engine::Vector3& point,
                                        const std::vector<engine::Vector3>& list);
    static engine::Vector3 ProjectPointOnTriangleEdge(const engine::Vector3& point,
                                                      const engine::Vector3& A,
                                                      const engine::Vector3& B,
                                                      const engine::Vector3& C);
    static engine::Vector3 ClosestPtPointTriangle(const engine::Vector3& p,
                                                  const engine::Vector3& a,
                                                  const engine::Vector3& b,
                                                  const engine::Vector3& c);
    // Strictly inside (the point's projection onto the triangle's plane).
    static bool PointInTriangle(const engine::Vector3& point, const engine::Vector3& A,
                                const engine::Vector3& B, const engine::Vector3& C);

    static engine::Vector3 ProjectPointOnPlane(const engine::Vector3& planeNormal,
                                               const engine::Vector3& planePoint,
                                               const engine::Vector3& point);
    static engine::Vector3 ProjectVectorOnPlane(const engine::Vector3& planeNormal,
                                                const engine::Vector3& vector);
    static float SignedDistancePlanePoint(const engine::Vector3& planeNormal,
                                          const engine::Vector3& planePoint,
                                          const engine::Vector3& point);

    static bool PlanePlaneIntersection(engine::Vector3& linePoint, engine::Vector3& lineVec,
                                       const engine::Vector3& plane1Normal,
                                       const engine::Vector3& plane1Position,
                                       const engine::Vector3& plane2Normal,
                                       const engine::Vector3& plane2Position);
    static bool LinePlaneIntersection(engine::Vector3& intersection,
                                      const engine::Vector3& linePoint,
                                      const engine::Vector3& lineVec,
                                      const engine::Vector3& planeNormal,
                                      const engine::Vector3& planePoint);
    // The meeting point must lie on the segment linePoint1 .. linePoint1 + lineVec1.
    static bool LineLineIntersection(engine::Vector3& intersection,
                                     const engine::Vector3& linePoint1,
                                     const engine::Vector3& lineVec1,
                                     const engine::Vector3& linePoint2,
                                     const engine::Vector3& lineVec2);
    static bool ClosestPointsOnTwoLines(engine::Vector3& closestPointLine1,
                                        engine::Vector3& closestPointLine2,
                                        const engine::Vector3& linePoint1,
                                        const engine::Vector3& lineVec1,
                                        const engine::Vector3& linePoint2,
                                        const engine::Vector3& lineVec2);
    static bool ClosestPointsOnTwoLines2(engine::Vector3& closestPointLine1,
                                         engine::Vector3& closestPointLine2,
                                         const engine::Vector3& linePoint1,
                                         const engine::Vector3& lineVec1,
                                         const engine::Vector3& linePoint2,
                                         const engine::Vector3& lineVec2, float length);
    static bool ClosestPointsOnTwoLines3(engine::Vector3& closestPointLine1,
                                         engine::Vector3& closestPointLine2,
                                         const engine::Vector3& linePoint1,
                                         const engine::Vector3& lineVec1,
                                         const engine::Vector3& linePoint2,
                                         const engine::Vector3& lineVec2);
    static void PlaneFrom3Points(engine::Vector3& planeNormal, engine::Vector3& planePoint,
                                 const engine::Vector3& pointA, const engine::Vector3& pointB,
                                 const engine::Vector3& pointC);

    static engine::Vector3 SetVectorLength(const engine::Vector3& vector, float size);
    static engine::Vector3 AddVectorLength(const engine::Vector3& vector, float size);
    // A^-1 * B.
    static engine::Quaternion SubtractRotation(const engine::Quaternion& B,
                                               const engine::Quaternion& A);
    static float SignedDotProduct(const engine::Vector3& vectorA, const engine::Vector3& vectorB,
                                  const engine::Vector3& normal);
    // Radians.
    static float AngleVectorPlane(const engine::Vector3& vector, const engine::Vector3& normal);
    static float DotProductAngle(const engine::Vector3& vec1, const engine::Vector3& vec2);
    // Degrees wrapped by 360 (a negative whole turn gives 360).
    static float NormaliseAngle(float angle);
    static engine::Vector3 NormaliseAngle(const engine::Vector3& eulerAngles);
    // Over x and z.
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);
    // The single-vector forms measure over x and y.
    static float DistanceXZ(const engine::Vector3& vect);
    static float MagnitudeXZ(const engine::Vector3& a);
};
