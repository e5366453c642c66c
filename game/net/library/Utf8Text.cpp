#include "game/net/library/Utf8Text.h"

namespace Tindrel::Networking::Utf8Text {

namespace {

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Decoded DecodeOne(std::span<const std::uint8_t> bytes) {
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return {lead, 1, true};

    std::size_t need = 0;
    char32_t cp = 0;
    // The allowed range of the second byte narrows for some leads (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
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
        return {ReplacementCharacter, 1, false};
    }

    std::size_t used = 1;
    for (std::size_t i = 0; i < need; ++i) {
        if (used >= bytes.size()) return {ReplacementCharacter, used, false};
        const std::uint8_t b = bytes[used];
        const bool inRange = i == 0 ? (b >= low && b <= high) : IsContinuation(b);
        if (!inRange) return {ReplacementCharacter, used, false};
        cp = (cp << 6) | (b & 0x3F);
        ++used;
    }
    return {cp, used, true};
}

std::string Sanitized(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Decoded d = DecodeOne(bytes.subspan(i));
        if (d.wellFormed) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), d.length);
        } else {
            out.append(ReplacementBytes);
        }
        i += d.length;
    }
    return out;
}

std::int32_t Utf16Length(std::string_view text) {
    const auto bytes = AsBytes(text);
    std::int32_t units = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Decoded d = DecodeOne(bytes.subspan(i));
        units += d.codePoint > 0xFFFF ? 2 : 1;
        i += d.length;
    }
    return units;
}

}  // namespace Tindrel::Networking::Utf8Text
