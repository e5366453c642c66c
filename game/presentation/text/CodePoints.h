#pragma once

#include <string>
#include <string_view>

namespace Quorvale::UI {

// UTF-8 text measured and cut in characters (code points), the unit of the rich-text reader's
// tag positions and of the dialogue box's typing steps.
struct CodePoints {
    // The number of characters of `text`.
    static int Length(std::string_view text);
    // The first `count` characters (the whole text when it has fewer; "" for count <= 0).
    static std::string Left(std::string_view text, int count);
    // The characters from `start` on ("" when start is at or past the end; the whole text for
    // start <= 0).
    static std::string From(std::string_view text, int start);
    // The character at `index`, 0 when there is none.
    static char32_t At(std::string_view text, int index);
    // Whether `c` is white space (the blanks, tabs and line breaks of Unicode).
    static bool IsBlank(char32_t c);
};

}  // namespace Quorvale::UI
