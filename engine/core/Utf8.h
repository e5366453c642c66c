#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as every text of the game, its saves and its peers is held: well-formed means no stray
// or missing continuation byte, no overlong form, no surrogate and nothing past U+10FFFF.
namespace engine::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// One code point at byte `at` of `text` (which must lie inside it): the code point and the
// bytes it takes, or, for an ill-formed sequence, U+FFFD and the length of its maximal
// ill-formed part (a lead byte and the continuation bytes that could still have completed it;
// at least 1, never past the end).
struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;
};
Decoded Decode(std::string_view text, std::size_t at = 0);

// The length of the well-formed sequence at byte `at`, or 0 where none starts there.
inline std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const Decoded d = Decode(text, at);
    return d.wellFormed ? d.length : 0;
}

// The byte where `text` stops being well-formed, or npos.
std::size_t FirstBad(std::string_view text);
inline bool IsValid(std::string_view text) {
    return FirstBad(text) == std::string_view::npos;
}

// Appends the bytes of code point `cp` (below U+110000).
void Append(std::string& out, char32_t cp);

// `text` made well-formed: each ill-formed byte, or each maximal ill-formed part, becomes
// `replacement`; well-formed text comes back unchanged.
enum class Repair { EachByte, EachIllFormedPart };
std::string Repaired(std::string_view text, std::string_view replacement, Repair how);

}  // namespace engine::utf8
