/*
 * Wraps the engine's UTF-8 decoder for the byte spans of peer messages, so that decoding one code
 * point, repairing a text and counting its UTF-16 units all follow the engine's rules.
 */
#include "game/net/library/Utf8Text.h"

#include "engine/core/Utf8.h"

namespace Tindrel::Networking::Utf8Text {

namespace {

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Decoded DecodeOne(std::span<const std::uint8_t> bytes) {
    const engine::utf8::Decoded d = engine::utf8::Decode(AsText(bytes));
    return {d.codePoint, d.length, d.wellFormed};
}

std::string Sanitized(std::span<const std::uint8_t> bytes) {
    return engine::utf8::Repaired(AsText(bytes), ReplacementBytes,
                                  engine::utf8::Repair::EachIllFormedPart);
}

std::int32_t Utf16Length(std::string_view text) {
    std::int32_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const engine::utf8::Decoded d = engine::utf8::Decode(text, i);
        // For the bytes 61 F0 9F 98 80 the loop adds 1, then 2 for U+1F600, and returns 3.
        units += d.codePoint > 0xFFFF ? 2 : 1;
        i += d.length;
    }
    return units;
}

}  // namespace Tindrel::Networking::Utf8Text
