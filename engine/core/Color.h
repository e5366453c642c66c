/*
 * Defines a float colour for arithmetic and an 8-bit one for compact storage, each convertible to
 * the other without a cast. Float results are not clamped, so sums and products may leave 0..1;
 * the range is enforced on the way to Color32. Alpha takes part in the operators and in Lerp like
 * the other channels.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Color32;

// Linear RGBA colour, components 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0): TryParseHtmlString gives that for the name "yellow", so the two differ.
    static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    friend constexpr Color operator*(float f, const Color& c) { return c * f; }
    // Equality is whatever Vector4 defines, reached through the conversion below.
    bool operator==(const Color& o) const { return Vector4(*this) == Vector4(o); }
    bool operator!=(const Color& o) const { return !(*this == o); }
    operator Vector4() const { return {r, g, b, a}; }  // NOLINT(google-explicit-constructor)

    // Holds t in 0..1, so the result stays between x and y. LerpUnclamped goes beyond them: t = 2
    // from 0 to 0.4 gives 0.8.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // The weights add up to 1, so white gives 1 and a grey keeps its own level. Alpha is ignored.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, cyan, blue, darkblue,
    // lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange, brown,
    // maroon, green, olive, navy, teal, aqua, magenta). False leaves `out` unchanged.
    static bool TryParseHtmlString(std::string_view text, Color& out);
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Loses range and precision: a channel of 1.5 becomes 255 and comes back as 1.
    Color32(const Color& c)  // NOLINT(google-explicit-constructor)
        : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
    operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;

private:
    static std::uint8_t Channel(float f) {
        // The clamp must come before the cast, because converting a float outside the byte's range
        // is undefined. Rounding instead of truncating lets a byte survive the trip to float and
        // back; 0.2 gives 51.
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
    }
};

}  // namespace engine
