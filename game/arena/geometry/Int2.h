#pragma once

#include <cmath>
#include <string>

namespace Tindrel::Arena {

// A point or direction in the arena's horizontal plane (x and z; height is ignored).
struct Int2 {
    float x = 0.0f;
    float z = 0.0f;

    constexpr Int2() = default;
    constexpr Int2(float x_, float z_) : x(x_), z(z_) {}

    friend constexpr bool operator==(Int2 a, Int2 b) { return a.x == b.x && a.z == b.z; }
    friend constexpr bool operator!=(Int2 a, Int2 b) { return !(a == b); }
    friend constexpr Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.z + b.z}; }
    friend constexpr Int2 operator-(Int2 a, Int2 b) { return {a.x - b.x, a.z - b.z}; }
    friend constexpr Int2 operator*(Int2 a, float k) { return {a.x * k, a.z * k}; }
    constexpr Int2 operator-() const { return {-x, -z}; }

    float sqrMagnitude() const { return x * x + z * z; }
    float magnitude() const { return std::sqrt(x * x + z * z); }
    // The unit direction rounded to hundredths (halves to even); (0, 0) for a vector of length
    // 0.00001 or less. Two directions that agree to two decimals compare equal.
    Int2 normalized() const {
        const float m = magnitude();
        if (m <= 0.00001f) return {};
        return {std::nearbyint(x / m * 100.0f) / 100.0f, std::nearbyint(z / m * 100.0f) / 100.0f};
    }
    bool finite() const { return std::isfinite(x) && std::isfinite(z); }
    std::string ToString() const;
};

// A covered or sheltering piece of a firing cone: corners a and b and the corner c that lies
// level with a (same distance out from the firing ship) and abreast of b (same distance along
// it). The measured fields are the magnitudes of the cone's along value A and out value D.
struct Triangle {
    Int2 a, b, c;
    float aA = -1.0f;  // |A(a)|
    float cA = -1.0f;  // |A(c)|
    float bD = -1.0f;  // |D(b)|
    float cD = -1.0f;  // |D(c)|: the piece's near distance
    bool Blocked = false;
    bool IsALeftOfC = false;  // aA < cA

    Int2 LeftPoint() const { return IsALeftOfC ? a : c; }
    Int2 RightPoint() const { return IsALeftOfC ? c : a; }
    float LeftA() const { return IsALeftOfC ? aA : cA; }
    float RightA() const { return IsALeftOfC ? cA : aA; }
    void SetLeftPoint(Int2 p) { (IsALeftOfC ? a : c) = p; }
    void SetRightPoint(Int2 p) { (IsALeftOfC ? c : a) = p; }
    void SetLeftA(float v) { (IsALeftOfC ? aA : cA) = v; }
    void SetRightA(float v) { (IsALeftOfC ? cA : aA) = v; }
};

}  // namespace Tindrel::Arena
