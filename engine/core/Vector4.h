/*
 * A four-component float vector with componentwise arithmetic, whose length, dot product and
 * equality take in all four components. It converts implicitly to and from Vector3, which lets it
 * stand in where three components are wanted.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w is 0 unless given, so a Vector4 sent through Vector3 and back has its w reset to 0.
    constexpr Vector4(const Vector3& v, float w_ = 0.0f)
        : x(v.x), y(v.y), z(v.z), w(w_) {}                    // NOLINT
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // Index 3 is w, and so is every value outside 0..2.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        float m = Magnitude();
        // At a length of 1e-5 or less the result is zero, which avoids dividing by a length near
        // zero.
        return m > 1e-5f ? *this / m : Zero();
    }

    constexpr Vector4 operator+(const Vector4& o) const {
        return {x + o.x, y + o.y, z + o.z, w + o.w};
    }
    constexpr Vector4 operator-(const Vector4& o) const {
        return {x - o.x, y - o.y, z - o.z, w - o.w};
    }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
    constexpr Vector4 operator/(float f) const { return {x / f, y / f, z / f, w / f}; }
    friend constexpr Vector4 operator*(float f, const Vector4& v) { return v * f; }
    // Approximate: the two may lie about 1e-5 apart over all components together, so a larger
    // difference in w alone makes them unequal.
    bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector4& o) const { return !(*this == o); }

    static float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * Mathf::Clamp01(t);
    }
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

}  // namespace engine
