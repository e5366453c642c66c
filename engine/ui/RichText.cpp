/*
 * Turns UTF-8 text with a small set of tags into styled characters, or into the same text without
 * those tags. FindTags scans for well-formed tags and keeps those that pair up, in text order;
 * Parse and StripTags then walk text and tags side by side. Because the kept tags nest properly,
 * Parse can hold the current style on a simple stack. Whatever FindTags does not return is treated
 * as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

struct Tag {
    std::size_t begin = 0;  // byte offset of '<'
    std::size_t end = 0;    // one past '>'
    std::string name;       // lower case
    std::string value;
    bool closing = false;
    // Index of the matching tag, -1 while unpaired. Erasing the unpaired tags shifts the indices,
    // so afterwards only the sign still means something.
    int partner = -1;
};

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of
// multi-byte characters stay intact.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool ValidValue(const Tag& t) {
    if (t.name == "b" || t.name == "i") return t.value.empty();
    if (t.name == "size") {
        if (t.value.empty()) return false;
        char* end = nullptr;
        const long v = std::strtol(t.value.c_str(), &end, 10);
        // The whole value must be a number from 1 to 9999: "12px" stops at 'p' and is refused.
        // Parse relies on this when it calls atoi.
        return *end == '\0' && v > 0 && v < 10000;
    }
    if (t.name == "color") {
        Color c;
        return Color::TryParseHtmlString(t.value, c);
    }
    return false;
}

// Finds the tags of the subset in `text`, paired up.
std::vector<Tag> FindTags(std::string_view text) {
    std::vector<Tag> tags;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        const std::size_t nextOpen = text.find('<', i + 1);
        // Another '<' before the '>' makes this one plain text, and the scan restarts at the later
        // one: in "1 < 2 <b>" the first '<' is dropped and the tag is still found.
        if (nextOpen != std::string_view::npos && nextOpen < close) {
            i = nextOpen;
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        Tag t;
        t.begin = i;
        t.end = close + 1;
        if (!body.empty() && body.front() == '/') {
            t.closing = true;
            t.name = Lower(body.substr(1));
        } else {
            const std::size_t eq = body.find('=');
            t.name = Lower(body.substr(0, eq));
            if (eq != std::string_view::npos) {
                std::string_view v = body.substr(eq + 1);
                // Quotes are removed only as a matching pair, and the length check stops a lone
                // quote from counting as both ends.
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') &&
                    v.back() == v.front())
                    v = v.substr(1, v.size() - 2);
                t.value = std::string(v);
            }
        }
        const bool known = t.name == "b" || t.name == "i" || t.name == "size" || t.name == "color";
        if (known && (t.closing || ValidValue(t))) tags.push_back(std::move(t));
        i = close + 1;
    }
    // Pair start and end tags, properly nested: an end tag closes the innermost open tag of
    // its name only when that tag is the innermost of all.
    std::vector<int> open;
    // In "<b><i>x</b></i>" the </b> meets an innermost <i> and is ignored, then </i> closes <i>,
    // so only the italic pair applies. An opening tag without an end likewise keeps the tags
    // around it from pairing.
    for (int k = 0; k < static_cast<int>(tags.size()); ++k) {
        Tag& t = tags[static_cast<std::size_t>(k)];
        if (!t.closing) {
            open.push_back(k);
            continue;
        }
        if (!open.empty() && tags[static_cast<std::size_t>(open.back())].name == t.name) {
            t.partner = open.back();
            tags[static_cast<std::size_t>(open.back())].partner = k;
            open.pop_back();
        }
    }
    std::erase_if(tags, [](const Tag& t) { return t.partner < 0; });
    return tags;
}

// Decodes the character at i, which must be inside the text, and returns its length in bytes. A
// bad lead byte, a cut-off sequence or a wrong continuation byte gives U+FFFD and a length of 1,
// so callers move on and retry at the next byte. Example: E2 82 AC builds 0x2, 0x82, then 0x20AC.
std::size_t DecodeOne(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 1;
    if (b < 0x80) {
        cp = b;
    } else if ((b >> 5) == 0x6) {
        cp = b & 0x1F;
        len = 2;
    } else if ((b >> 4) == 0xE) {
        cp = b & 0x0F;
        len = 3;
    } else if ((b >> 3) == 0x1E) {
        cp = b & 0x07;
        len = 4;
    } else {
        cp = 0xFFFD;
        return 1;
    }
    if (i + static_cast<std::size_t>(len) > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((c >> 6) != 0x2) {
            cp = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    return static_cast<std::size_t>(len);
}

struct Style {
    bool bold = false;
    bool italic = false;
    int size = 0;
    Color color;
};

}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view text, bool rich, Color baseColor) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    const std::vector<Tag> tags = rich ? FindTags(text) : std::vector<Tag>{};
    // The bottom entry is the text's own style and is not popped; size 0 there means that no size
    // tag applies.
    std::vector<Style> stack{Style{false, false, 0, baseColor}};
    std::size_t nextTag = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (nextTag < tags.size() && tags[nextTag].begin == i) {
            const Tag& t = tags[nextTag++];
            if (t.closing) {
                if (stack.size() > 1) stack.pop_back();
            } else {
                // Starts from the enclosing style, so nested tags add up and popping restores what
                // held before.
                Style s = stack.back();
                if (t.name == "b") s.bold = true;
                if (t.name == "i") s.italic = true;
                if (t.name == "size") s.size = std::atoi(t.value.c_str());
                if (t.name == "color") Color::TryParseHtmlString(t.value, s.color);
                stack.push_back(s);
            }
            i = t.end;
            continue;
        }
        StyledChar c;
        // Offsets count the tag bytes: in "<b>hi</b>" the 'h' has 3 and the 'i' has 4.
        c.sourceIndex = static_cast<int>(i);
        i += DecodeOne(text, i, c.codePoint);
        const Style& s = stack.back();
        c.bold = s.bold;
        c.italic = s.italic;
        c.size = s.size;
        c.color = s.color;
        out.push_back(c);
    }
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    for (const Tag& t : FindTags(text)) {
        // Copies the stretch between the previous tag and this one; the text after the last tag
        // follows below the loop.
        out.append(text.substr(i, t.begin - i));
        i = t.end;
    }
    out.append(text.substr(i));
    return out;
}

std::u32string RichText::Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += DecodeOne(utf8, i, cp);
        out.push_back(cp);
    }
    return out;
}

std::string RichText::Encode(char32_t cp) {
    std::string out;
    utf8::Append(out, cp);
    return out;
}

}  // namespace engine
