/*
 * Builds, converts and interpolates rotations, and also holds the two Vector3 functions that turn
 * directions by way of quaternions. The builders lean on each other: LookRotation ends in
 * FromMatrix or FromToRotation, and FromToRotation in AngleAxis. The interpolating functions share
 * SlerpUnclamped and LerpUnclamped, which normalize their result. Angle and the slerps take the
 * dot product as a cosine, so they expect unit quaternions.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/detail/RotationColumns.h"

namespace engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Maps any finite angle into [0, 360): -90 becomes 270. The last test is needed because a double
// just under 360 can round up to 360.0f.
float WrapDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    if (r >= 360.0) r -= 360.0;
    float f = static_cast<float>(r);
    return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix (column vectors) -> quaternion.
Quaternion FromMatrix(double m00, double m01, double m02, double m10, double m11, double m12,
                      double m20, double m21, double m22) {
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch solves for a component that is well away from zero, and s is four times that
    // component, so the divisions stay stable. Half a turn about x has the diagonal (1, -1, -1):
    // the trace is -1, the second branch gives s = 4 and qx = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                            static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

// Euler(0, 90, 0) gives about (0, 0.707, 0, 0.707). Angles are not wrapped first: Euler(0, 360, 0)
// gives w = -1, the same rotation as identity but unequal to it under ==.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // Qy * Qx * Qz, expanded.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
            static_cast<float>(qw)};
}

// Reads the angles from entries of the rotation matrix, where r12 is -sin(x). As asin yields only
// -90..90, other triples come back in an equivalent form: (100, 0, 0) returns as (80, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalize(*this);
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    double r12 = 2.0 * (qy * qz - qw * qx);
    double ex, ey, ez;
    // Within about 0.06 degrees of vertical, cos(x) is almost zero and both atan2 calls would work
    // on rounding noise. The limit also keeps the asin argument in range.
    if (std::fabs(r12) < 0.9999995) {
        double r10 = 2.0 * (qx * qy + qw * qz);
        double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        double r02 = 2.0 * (qx * qz + qw * qy);
        double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        ex = std::asin(-r12);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: z is folded into y.
        double r20 = 2.0 * (qx * qz - qw * qy);
        double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        ex = r12 < 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        ey = std::atan2(-r20, r00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    // An axis without a direction gives no rotation.
    if (n.SqrMagnitude() == 0.0f) return Identity();
    double half = angleDeg * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Rounding can push w just past 1, which would make acos and the square root below return NaN.
    // A negative w gives an angle above 180: w = -0.5 yields 240.
    double w = std::fmin(1.0, std::fmax(-1.0, static_cast<double>(q.w)));
    angleDeg = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    // s is the sine of half the angle. Near zero the axis is undefined, so a fixed one is returned
    // instead of dividing.
    if (s < 1e-6) {
        axis = Vector3::Right();
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s),
                       static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // The cross product also vanishes when `up` is zero, so that case takes this path too.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r.Normalize();
    // Already unit length, since f and r are unit and perpendicular. `up` therefore only sets the
    // roll and need not be perpendicular to `forward`.
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are right, up, forward.
    return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float d = Vector3::Dot(a, b);
    // Directions less than about 0.08 degrees apart count as equal; their cross product would be
    // too short to give a reliable axis.
    if (d > 1.0f - 1e-6f) return Identity();
    if (d < -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // `from` lies along the x axis, so crossing with Right gave nothing usable; Up is then
        // perpendicular to it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(Vector3::Angle(a, b), Vector3::Cross(a, b));
}

// Divides by the squared length, so the result is also right for a quaternion that is not unit
// length: (0, 0, 0, 2) inverts to w = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
    // Rotations less than about 0.16 degrees apart report exactly 0, which RotateTowards relies
    // on.
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(d) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1.17549435e-38f) return Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    double d = Dot(a, b);
    // Flipping b's sign keeps its rotation but makes the blend take the shorter arc.
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // For nearly equal rotations sin(theta) approaches zero, so plain linear weights are used.
    // This also catches a dot product rounded above 1, for which acos would return NaN.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(
        {static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
         static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends the components in a straight line and renormalizes. It takes the shorter arc like
// SlerpUnclamped, but the turning speed is not constant over t.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

// Sums the rotation's three columns weighted by p's components, which takes fewer operations than
// two quaternion products.
Vector3 Quaternion::operator*(const Vector3& p) const {
    const detail::RotationColumns c = detail::ColumnsOf(*this);
    return {c.x.x * p.x + c.y.x * p.y + c.z.x * p.z, c.x.y * p.x + c.y.y * p.y + c.z.y * p.z,
            c.x.z * p.x + c.y.z * p.y + c.z.z * p.z};
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadians,
                               float maxMagnitude) {
    float curMag = current.Magnitude();
    float tgtMag = target.Magnitude();
    // A vector of almost no length has no direction to turn, so it moves in a straight line and
    // maxRadians plays no part.
    if (curMag < 1e-6f || tgtMag < 1e-6f) return MoveTowards(current, target, maxMagnitude);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    float newMag = Mathf::MoveTowards(curMag, tgtMag, maxMagnitude);
    if (angle < 1e-6f) return target.Normalized() * newMag;
    // Direction and length advance separately, each with its own limit; step is the share of the
    // remaining angle covered by this call.
    float step = Mathf::Min(1.0f, maxRadians / angle);
    Vector3 dir = Quaternion::SlerpUnclamped(Quaternion::Identity(),
                                             Quaternion::FromToRotation(current, target), step) *
                  current.Normalized();
    return dir * newMag;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float magA = a.Magnitude();
    float magB = b.Magnitude();
    if (magA < 1e-6f || magB < 1e-6f) return Lerp(a, b, t);
    Vector3 dir =
        Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::FromToRotation(a, b), t) *
        (a / magA);
    // Length is interpolated apart from direction: from length 2 to 4 at t = 0.5 the result has
    // length 3, where a straight Lerp would cut the corner and come out shorter.
    return dir * Mathf::LerpUnclamped(magA, magB, t);
}

}  // namespace engine
