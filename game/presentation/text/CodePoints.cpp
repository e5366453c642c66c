/*
 * Measures and cuts UTF-8 text by characters. An index is first turned into a byte offset by
 * walking from the start of the text, so a call costs more the further in the index lies.
 */
#include "game/presentation/text/CodePoints.h"

#include <cstddef>

namespace Quorvale::UI {

namespace {

// Continuation bytes have the bit form 10xxxxxx; the mask keeps the top two bits.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of character `index` (the text's size when it has no such character).
std::size_t ByteOffset(std::string_view text, int index) {
    std::size_t pos = 0;
    // Each round steps over one lead byte and its continuation bytes: in "aéb", index 2 moves pos
    // from 0 to 1 to 3.
    for (int seen = 0; pos < text.size() && seen < index; ++seen) {
        ++pos;
        while (pos < text.size() && IsContinuation(text[pos])) ++pos;
    }
    return pos;
}

}  // namespace

int CodePoints::Length(std::string_view text) {
    int count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

std::string CodePoints::Left(std::string_view text, int count) {
    if (count <= 0) return {};
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string CodePoints::From(std::string_view text, int start) {
    if (start <= 0) return std::string(text);
    return std::string(text.substr(ByteOffset(text, start)));
}

char32_t CodePoints::At(std::string_view text, int index) {
    if (index < 0) return 0;
    const std::size_t pos = ByteOffset(text, index);
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte tells how many bytes follow. For E2 82 AC it is 2, and the value grows from
    // 0x2 to 0x82 to 0x20AC.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3   ? lead & 0x07
                  : extra == 2 ? lead & 0x0F
                  : extra == 1 ? lead & 0x1F
                               : lead;
    // The size check ends the loop when the text breaks off inside a character.
    for (std::size_t i = pos + 1; extra > 0 && i < text.size(); ++i, --extra) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return cp;
}

bool CodePoints::IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
           c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace Quorvale::UI
