#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace Tindrel::Networking {

// The UTF-8 rules of peer messages. A text is a run of code points; a byte sequence that is not
// well-formed UTF-8 stands for one replacement character U+FFFD per maximal ill-formed part
// (a lead byte and the continuation bytes that could still have completed it).
namespace Utf8Text {

inline constexpr char32_t ReplacementCharacter = engine::utf8::kReplacementCharacter;
inline constexpr std::string_view ReplacementBytes = engine::utf8::kReplacementBytes;

// One code point at the start of `bytes` (which must not be empty): the code point, or U+FFFD
// for an ill-formed part, and the number of bytes it takes (at least 1, never past the end).
struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;
};
Decoded DecodeOne(std::span<const std::uint8_t> bytes);

// `bytes` as well-formed UTF-8: ill-formed parts become U+FFFD (EF BF BD).
std::string Sanitized(std::span<const std::uint8_t> bytes);

// The number of UTF-16 code units of the text `bytes` stands for (two for a code point above
// U+FFFF, one otherwise, one per replacement character).
std::int32_t Utf16Length(std::string_view text);

}  // namespace Utf8Text

}  // namespace Tindrel::Networking
