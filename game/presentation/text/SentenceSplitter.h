#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvale::UI {

// Cuts dialogue text into sentences for the dialogue box, one line each. A sentence is either
// a stretch that ends with a full-width stop, question or exclamation mark (。？！), or a
// stretch that starts with a non-blank, holds at least one more character and ends with ".",
// "!" or "?" followed by a blank or the end of the text. Sentences never cross a line break;
// the earliest, shortest one is taken at each place, a full-width one first. Works on
// characters (code points), not bytes.
class SentenceSplitter {
public:
    // The sentences of `text` in order, and after them the text that follows the last sentence
    // end (its blanks trimmed) when it is not blank. Empty when `text` has no sentence end.
    static std::vector<std::string> Split(std::string_view text);
    // Whether `text` holds a sentence closed by a full-width mark (。？！).
    static bool HasFullWidthStop(std::string_view text);
    // `text` with every tag (from "<" to the next ">" on the same line) removed.
    static std::string RemoveTags(std::string_view text);
};

}  // namespace Quorvale::UI
