/*
 * Converts colours between RGB and HSV and reads them from HTML-style text. The parser takes one
 * of two paths: text starting with '#' is folded digit by digit into one 32-bit RGBA number, while
 * other text is lowercased and looked up in a fixed table of such numbers. Both paths end in
 * FromRgba, which splits the number into bytes and lets Color32 convert to the float colour.
 */
#include "engine/core/Color.h"

#include <cctype>
#include <string>

namespace engine {

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float d = mx - mn;
    v = mx;
    // Black has a maximum of 0, so the test avoids 0 / 0 and gives it saturation 0.
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hh;
    // Hue is counted in sixths of the circle, starting from the largest channel. For (1, 0, 0.5)
    // red leads and hh = -0.5, which becomes -0.083 and then wraps to 0.917.
    if (mx == c.r) {
        hh = (c.g - c.b) / d;
    } else if (mx == c.g) {
        hh = 2.0f + (c.b - c.r) / d;
    } else {
        hh = 4.0f + (c.r - c.g) / d;
    }
    hh /= 6.0f;
    if (hh < 0.0f) hh += 1.0f;
    h = hh;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Repeat wraps the hue into one turn, so 1.25 acts as 0.25. With h = 0.5 and s = v = 1, hh is
    // 3, f is 0 and case 3 gives (0, 1, 1), cyan.
    float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
    int i = static_cast<int>(std::floor(hh));
    float f = hh - static_cast<float>(i);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    std::uint32_t rgba;
};

constexpr NamedColor kNames[] = {
    {"red", 0xff0000ff},      {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff}, {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},    {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"gray", 0x808080ff},     {"black", 0x000000ff},     {"orange", 0xffa500ff},
    {"brown", 0xa52a2aff},    {"maroon", 0x800000ff},    {"green", 0x008000ff},
    {"olive", 0x808000ff},    {"navy", 0x000080ff},      {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},     {"magenta", 0xff00ffff},
};

Color FromRgba(std::uint32_t v) {
    return Color32(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

}  // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& n : kNames) {
            if (lower == n.name) {
                out = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    // Checked before any folding, since a -1 from HexDigit cast to unsigned would set every bit.
    for (char c : hex) {
        if (HexDigit(c) < 0) return false;
    }
    std::uint32_t v = 0;
    if (hex.size() == 3 || hex.size() == 4) {
        // Multiplying by 17 doubles the digit: 'a' is 10 and gives 170, or 0xaa.
        for (char c : hex) v = (v << 8) | static_cast<std::uint32_t>(HexDigit(c) * 17);
        if (hex.size() == 3) v = (v << 8) | 0xff;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (char c : hex) v = (v << 4) | static_cast<std::uint32_t>(HexDigit(c));
        if (hex.size() == 6) v = (v << 8) | 0xff;
    } else {
        return false;
    }
    out = FromRgba(v);
    return true;
}

}  // namespace engine
