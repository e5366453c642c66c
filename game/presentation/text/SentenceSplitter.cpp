/*
 * Decodes UTF-8 to code points, finds sentence ends by index and encodes the chosen ranges back to
 * UTF-8. Split tries the full-width rule and then the ". ! ?" rule at each position; both helpers
 * return one past the closing mark, with 0 meaning no sentence starts there. RemoveTags and
 * HasFullWidthStop are independent single passes, and no state is kept between calls.
 */
#include "game/presentation/text/SentenceSplitter.h"

#include <cstddef>

#include "engine/ui/RichText.h"
#include "game/presentation/text/CodePoints.h"

namespace Quorvale::UI {

namespace {

bool IsFullWidthStop(char32_t c) {
    return c == U'。' || c == U'？' || c == U'！';
}

bool IsStop(char32_t c) {
    return c == U'.' || c == U'!' || c == U'?';
}

std::string Encode(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end; ++i) out += engine::RichText::Encode(text[i]);
    return out;
}

// The end (one past the mark) of a full-width sentence that starts at `p`, or 0.
std::size_t FullWidthSentenceEnd(const std::u32string& text, std::size_t p) {
    // The first character is not checked, so a leading blank stays in the sentence and a lone mark
    // counts as one.
    for (std::size_t q = p; q < text.size() && text[q] != U'\n'; ++q) {
        if (IsFullWidthStop(text[q])) return q + 1;
    }
    return 0;
}

// The end (one past the mark) of a sentence that starts at `p` and ends with ". ! ?" before a
// blank or the end, or 0.
std::size_t SentenceEnd(const std::u32string& text, std::size_t p) {
    if (p >= text.size() || CodePoints::IsBlank(text[p])) return 0;
    for (std::size_t q = p + 1; q < text.size() && text[q] != U'\n'; ++q) {
        // The mark must be at least two places after the start: "Hi." ends at 3, while "A." alone
        // gives 0.
        if (q < p + 2 || !IsStop(text[q])) continue;
        if (q + 1 == text.size() || CodePoints::IsBlank(text[q + 1])) return q + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::string> SentenceSplitter::Split(std::string_view utf8) {
    const std::u32string text = engine::RichText::Decode(utf8);
    std::vector<std::string> sentences;
    std::size_t tail = 0;  // where the text after the last sentence begins
    for (std::size_t p = 0; p < text.size();) {
        // Because this rule goes first, "Hi. 你好。" is one sentence ending at 7, not split after
        // "Hi.".
        std::size_t end = FullWidthSentenceEnd(text, p);
        if (end == 0) end = SentenceEnd(text, p);
        if (end == 0) {
            ++p;
            continue;
        }
        sentences.push_back(Encode(text, p, end));
        // Only a found sentence moves tail; p runs on alone in search of the next. For "Hi. Yes"
        // tail stays at 3 while p reaches the end, and the remainder is then trimmed to "Yes".
        p = tail = end;
    }
    if (sentences.empty()) return sentences;
    std::size_t begin = tail;
    std::size_t end = text.size();
    while (begin < end && CodePoints::IsBlank(text[begin])) ++begin;
    while (end > begin && CodePoints::IsBlank(text[end - 1])) --end;
    if (begin < end) sentences.push_back(Encode(text, begin, end));
    return sentences;
}

bool SentenceSplitter::HasFullWidthStop(std::string_view utf8) {
    for (char32_t c : engine::RichText::Decode(utf8)) {
        if (IsFullWidthStop(c)) return true;
    }
    return false;
}

std::string SentenceSplitter::RemoveTags(std::string_view utf8) {
    const std::u32string text = engine::RichText::Decode(utf8);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != U'>' && text[j] != U'\n') ++j;
            // A "<" with no ">" before the line break or the end of the text is kept as ordinary
            // text.
            if (j < text.size() && text[j] == U'>') {
                // Lands on the ">", and the loop's own increment steps past it, so "a<b>c" becomes
                // "ac".
                i = j;
                continue;
            }
        }
        out += engine::RichText::Encode(text[i]);
    }
    return out;
}

}  // namespace Quorvale::UI
