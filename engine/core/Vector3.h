/*
 * The float 3D vector with its geometry helpers, and a small integer counterpart. Vector2 and
 * Vector3 convert to each other implicitly, so the two mix in one expression; for + and - the left
 * operand decides the result type, and a Vector2 on the left drops the z of a Vector3 on the
 * right. The angle helpers work from Dot and Cross, and those that limit a length compare squares
 * before taking a root.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// Left-handed, y up, z forward, x right.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // The original converts freely between 2D and 3D vectors (z dropped or zero).
    constexpr Vector3(Vector2 v)
        : x(v.x), y(v.y), z(0.0f) {}                       // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    // Usable as the start value of a running Min. It does not equal itself under ==, since
    // infinity minus infinity is NaN.
    static constexpr Vector3 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero when shorter than 1e-5, as in the original.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
    friend constexpr Vector3 operator*(float f, const Vector3& v) { return v * f; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float f) { return *this = *this * f; }
    Vector3& operator/=(float f) { return *this = *this / f; }
    // Approximate equality, as the original's == (squared distance below 1e-10).
    bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    static float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Perpendicular to both inputs, and zero when they are parallel. Right cross Up gives Forward;
    // swapping the arguments flips the sign.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * Mathf::Clamp01(t);
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) {
        // Flips the part of `dir` along the normal and keeps the rest, which holds only for a
        // normal of unit length.
        return dir - 2.0f * Dot(normal, dir) * normal;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = onNormal.SqrMagnitude();
        // The limit is the smallest normal float, so a zero `onNormal` gives a zero result and is
        // never divided by.
        if (sq < 1.17549435e-38f) return Zero();
        // Dividing by the squared length means `onNormal` need not be normalized: (3, 4, 0) on (2,
        // 0, 0) has dot 6 over 4, and 1.5 times the normal is (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // What is left after taking out the part along the normal; with a zero normal `v` comes
        // back whole.
        return v - Project(v, planeNormal);
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.SqrMagnitude();
        // Only a vector longer than the limit is rescaled, so its length is above zero when it is
        // divided by.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float sq = d.SqrMagnitude();
        // Within reach the exact target is returned, so repeated steps end there and do not jitter
        // around it. With maxDelta 2, a target 5 away along x gives a step of 5 / 5 * 2 = 2.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        return current + d / std::sqrt(sq) * maxDelta;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees from `from` to `to`, positive when turning clockwise about `axis`
    // (seen looking down the axis, in this left-handed space).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // The axis supplies only the sign; the angle is not measured in the plane across it.
        // Forward to Right about Up has the cross product (0, 1, 0), whose dot with the axis is 1,
        // so +90; swapped, it is -90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // Eases toward `target` as a critically damped spring; the speed is capped as a whole.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime) {
        // `velocity` is the state carried from call to call: keep one variable per smoothed value
        // and pass it back each time.
        return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
    // Rotates `current` toward `target` by at most maxRadians of angle and maxMagnitude of length.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians,
                                 float maxMagnitude);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
};

// Compares exactly, unlike Vector3, and has no arithmetic of its own, so convert to Vector3 to add
// or scale.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr bool operator==(const Vector3Int&) const = default;
    operator Vector3() const {  // NOLINT(google-explicit-constructor)
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

}  // namespace engine
