/*
 * Decodes, checks, repairs and writes UTF-8. Decode is the one place that knows what is
 * well-formed; FirstBad and Repaired step through a text by the length it returns, which is at
 * least 1, so both loops end. Append goes the other way, turning a code point into one to four
 * bytes without checking it.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine::utf8 {

Decoded Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t need = 0;
    char32_t cp = 0;
    // The allowed range of the second byte narrows for some leads (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out since they could only begin overlong forms; they fall to the last
    // branch along with stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacementCharacter, 1, false};
    }

    std::size_t used = 1;
    for (std::size_t i = 0; i < need; ++i) {
        if (at + used >= text.size()) return {kReplacementCharacter, used, false};
        const auto b = static_cast<std::uint8_t>(text[at + used]);
        const bool inRange = i == 0 ? (b >= low && b <= high) : (b & 0xC0) == 0x80;
        // The offending byte is not counted, so the next decode starts on it: in E2 82 41 the bad
        // part is two bytes long and the 41 survives as 'A'.
        if (!inRange) return {kReplacementCharacter, used, false};
        // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++used;
    }
    return {cp, used, true};
}

std::size_t FirstBad(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = Decode(text, i);
        if (!d.wellFormed) return i;
        i += d.length;
    }
    return std::string_view::npos;
}

std::string Repaired(std::string_view text, std::string_view replacement, Repair how) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = Decode(text, i);
        if (d.wellFormed) {
            out.append(text.substr(i, d.length));
            i += d.length;
        } else {
            out.append(replacement);
            // Going by bytes, a cut-off E2 82 gives two replacements, as the 82 left over is
            // ill-formed by itself; going by parts it gives one.
            i += how == Repair::EachByte ? 1 : d.length;
        }
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::utf8
