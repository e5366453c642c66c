#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// One character of a text after its rich-text tags were applied.
struct StyledChar {
    char32_t codePoint = 0;
    int sourceIndex = 0;  // byte offset in the source text
    bool bold = false;
    bool italic = false;
    int size = 0;  // font size; 0 = the text's own
    Color color;   // the text's colour unless a colour tag set one
};

// The interface's rich-text subset: <b>, <i>, <size=N>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA>
// and <color=name>. A tag counts only when it pairs up with its end tag, properly nested;
// anything else (unknown tags, unpaired or crossed tags, bad values) stays as plain text.
// Characters coloured with alpha 0 are invisible but keep their place.
class RichText {
public:
    // The characters of `text` (UTF-8) with styles; tags are applied when `rich` is set.
    static std::vector<StyledChar> Parse(std::string_view text, bool rich, Color baseColor);
    // The text as shown (tags that apply removed).
    static std::string StripTags(std::string_view text);

    // UTF-8 helpers.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(char32_t codePoint);
};

}  // namespace engine
