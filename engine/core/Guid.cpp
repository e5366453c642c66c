/*
 * Builds a random version 4 GUID as 36 characters of lowercase hex and dashes, from four 32-bit
 * draws.
 */
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>

#include "engine/core/Random.h"

namespace engine {

std::string Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t draw = Random::NextUInt();
        for (std::size_t b = 0; b < 4; ++b) {
            // Lowest byte first: a draw of 0x11223344 is stored as 44, 33, 22, 11.
            bytes[i + b] = static_cast<std::uint8_t>(draw >> (8 * b));
        }
    }
    // Keeps the low four bits: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace engine
