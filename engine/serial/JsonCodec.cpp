/*
 * Turns JSON text into a flat array of nodes and back into compact text. JsonDoc::Parse hands the
 * text to Parser, a recursive descent that checks the whole grammar, converts numbers at once and
 * leaves strings as pointers into the text with a flag for escapes. Nodes stand in text order and
 * carry the index where their contents end, so JsonValue moves through a container by jumping from
 * `end` to `end`. Escapes are resolved later, when a string is fetched or compared. DumpTo walks
 * the same nodes and writes them through JsonOut, which escapes strings afresh.
 */
#include "engine/serial/JsonCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Utf8.h"

namespace engine::serial {

namespace {

// Bytes a string writes as they are: printable ASCII other than the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    // The array starts all false, so control characters and bytes from 0x80 up stay false; 0x7F
    // counts as plain. Both the parser and JsonOut::String skim plain runs with this table and
    // look closer at the first byte that is not.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// Gives 0 to 15, or -1 for a character that is no hex digit, as 0 is itself a digit value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits at `p` (which has at least four bytes), or -1.
int Hex4(const char* p) {
    // For "00e9" the value runs 0, 0, 14, 233. Four digits give at most 0xFFFF, so no valid result
    // can be mistaken for -1.
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = HexDigit(p[k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Resolves the escapes of a string that the parser accepted.
void Unescape(const char* p, std::size_t size, std::string& out) {
    // No bounds or digits are checked here: Parser::String has already made sure that each
    // backslash has a valid escape behind it. The reserve is enough for the whole result, since an
    // escape is longer as written than decoded (two bytes to one, six to at most three, a pair of
    // twelve to four).
    out.clear();
    out.reserve(size);
    const char* end = p + size;
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\') ++p;
        out.append(run, static_cast<std::size_t>(p - run));
        if (p == end) break;
        const char e = p[1];
        p += 2;
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // p has passed the backslash and the 'u' and stands on the first hex digit.
                std::uint32_t cp = static_cast<std::uint32_t>(Hex4(p));
                p += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // Parser::Escape accepted this high half only with a low half right behind it,
                    // so p is at the second backslash and p + 2 at its digits.
                    const auto low = static_cast<std::uint32_t>(Hex4(p + 2));
                    p += 6;
                    // For D83D DE00: 0x3D shifted by 10 is 0xF400, the low half adds 0x200, and
                    // with 0x10000 the code point is 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                utf8::Append(out, cp);
                break;
            }
            default:
                out += e;
                break;  // '"', '\\', '/'
        }
    }
}

// Each parsing method reads on from p_ and returns false once error_ is set, so callers just pass
// the false upwards. A container's node is added before its contents and closed after them, which
// gives the order that JsonValue relies on.
class Parser {
public:
    Parser(std::string_view text, std::vector<JsonNode>& nodes)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), nodes_(nodes) {}

    bool Run(std::string* error) {
        // A byte order mark may lead the text.
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        bool ok = Value(0);
        if (ok) {
            // The text must hold one value and nothing but white space after it: "1 2" fails at
            // byte 3.
            SkipSpace();
            if (p_ != end_) ok = Fail();
        }
        if (!ok && error != nullptr) *error = std::move(error_);
        return ok;
    }

private:
    bool Fail() {
        // Positions count from 1 and from the start of the text, a byte order mark included.
        // Callers leave p_ where the problem shows; at the end of the text this names the byte
        // after the last.
        error_ = "syntax error at byte " + std::to_string(p_ - begin_ + 1);
        return false;
    }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    std::uint32_t Add(JsonKind kind) {
        // The result is an index because a later emplace_back may move the whole array and leave
        // references dangling. It fits 32 bits: a node takes at least one byte of text, and Parse
        // limits the text's length.
        nodes_.emplace_back().kind = kind;
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    void Close(std::uint32_t index, std::uint32_t size) {
        // Must run after the contents have been added, as `end` is taken from the current node
        // count. For [1,2] the array is node 0 and its items 1 and 2, so its end is 3.
        nodes_[index].size = size;
        nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word) {
            // Steps over the part that does match, so that the error names the first wrong byte:
            // "trux" is reported at byte 4.
            while (p_ < end_ && !word.empty() && *p_ == word.front()) {
                ++p_;
                word.remove_prefix(1);
            }
            return Fail();
        }
        p_ += word.size();
        return true;
    }

    // `depth` is the number of containers open around this value. The first byte picks the method;
    // whatever fits no other case goes to Number, which refuses it if it starts no number.
    bool Value(int depth) {
        SkipSpace();
        if (p_ == end_) return Fail();
        switch (*p_) {
            case '{':
                return Container(depth + 1, true);
            case '[':
                return Container(depth + 1, false);
            case '"':
                return String();
            case 't':
            case 'f': {
                const bool value = *p_ == 't';
                if (!Literal(value ? "true" : "false")) return false;
                const std::uint32_t at = Add(JsonKind::Boolean);
                nodes_[at].flags = value ? 1 : 0;
                Close(at, 0);
                return true;
            }
            case 'n': {
                if (!Literal("null")) return false;
                Close(Add(JsonKind::Null), 0);
                return true;
            }
            default:
                return Number();
        }
    }

    bool Deeper(int depth) {
        // The outermost container has depth 1, so exactly kMaxJsonDepth levels pass. The limit
        // also bounds the recursion between Value and Container.
        if (depth <= kMaxJsonDepth) return true;
        error_ = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }

    // An object (a key, a colon and a value per member) or an array.
    bool Container(int depth, bool object) {
        if (!Deeper(depth)) return false;
        const std::uint32_t at = Add(object ? JsonKind::Object : JsonKind::Array);
        const char close = object ? '}' : ']';
        ++p_;
        SkipSpace();
        std::uint32_t entries = 0;
        // An empty container is accepted here alone. After a comma the loop demands another entry,
        // so "[1,]" and a trailing comma in an object both fail.
        if (p_ < end_ && *p_ == close) {
            ++p_;
            Close(at, 0);
            return true;
        }
        for (;;) {
            // The key becomes an ordinary String node right before its value, so the value of the
            // key at index k is at k + 1. For {"a":[1]} the nodes are object, key, array, number,
            // with ends 4, 2, 4, 4.
            if (object) {
                SkipSpace();
                if (p_ == end_ || *p_ != '"') return Fail();
                if (!String()) return false;
                SkipSpace();
                if (p_ == end_ || *p_ != ':') return Fail();
                ++p_;
            }
            if (!Value(depth)) return false;
            ++entries;
            SkipSpace();
            if (p_ == end_) return Fail();
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != close) return Fail();
            ++p_;
            Close(at, entries);
            return true;
        }
    }

    // Checks the string without copying it: the node keeps a pointer to the first byte after the
    // opening quote and the length as written.
    bool String() {
        ++p_;  // the opening quote
        const char* start = p_;
        bool escaped = false;
        for (;;) {
            while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return Fail();
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c == '\\') {
                escaped = true;
                if (end_ - p_ < 2) return Fail();
                const char e = p_[1];
                if (e == 'u') {
                    if (!Escape()) return false;
                    continue;
                }
                if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                    e != 'r' && e != 't') {
                    // Moves onto the letter after the backslash, so that the error points at it
                    // and not at the backslash.
                    ++p_;
                    return Fail();
                }
                p_ += 2;
                continue;
            }
            // Control characters must be escaped in JSON. What remains after this line is a byte
            // of 0x80 or more, the start of a UTF-8 sequence or a stray byte.
            if (c < 0x20) return Fail();
            const std::size_t n =
                utf8::SequenceLength({begin_, static_cast<std::size_t>(end_ - begin_)},
                                     static_cast<std::size_t>(p_ - begin_));
            if (n == 0) return Fail();
            p_ += n;
        }
        const std::uint32_t at = Add(JsonKind::String);
        // The reference holds because no further node is added before the method returns.
        JsonNode& node = nodes_[at];
        node.flags = escaped ? 1 : 0;
        node.text = start;
        node.size = static_cast<std::uint32_t>(p_ - start);
        node.end = at + 1;
        ++p_;  // the closing quote
        return true;
    }

    // A \uXXXX escape at p_, with its low half where it is the high half of a pair.
    bool Escape() {
        // Six bytes are the backslash, the 'u' and four digits.
        if (end_ - p_ < 6) return Fail();
        const int cp = Hex4(p_ + 2);
        if (cp < 0) return Fail();
        p_ += 6;
        // A low half with no high half before it stands for no character.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return Fail();
            const int low = Hex4(p_ + 2);
            // The lower bound also catches the -1 that Hex4 gives for bad digits.
            if (low < 0xDC00 || low > 0xDFFF) return Fail();
            p_ += 6;
        }
        return true;
    }

    // Takes one digit or more. It sets no error itself: p_ stays on the offending byte and the
    // caller calls Fail.
    bool Digits() {
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return true;
    }

    bool Number() {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_) return Fail();
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // stumbles over the 1.
        if (*p_ == '0') {
            ++p_;
        } else if (!Digits()) {
            return Fail();
        }
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (!Digits()) return Fail();
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) return Fail();
        }
        const std::uint32_t at = Add(JsonKind::Number);
        JsonNode& node = nodes_[at];
        node.end = at + 1;
        // Without a minus sign the unsigned form is tried, even for values that would fit a signed
        // one; with it, the signed form. 18446744073709551615 still fits, while one more falls
        // through to the double below.
        if (integral) {
            if (*start != '-') {
                if (std::from_chars(start, p_, node.u).ec == std::errc()) {
                    node.flags = JsonNode::kUnsigned;
                    return true;
                }
            } else if (std::from_chars(start, p_, node.i).ec == std::errc()) {
                node.flags = JsonNode::kSigned;
                return true;
            }
        }
        // Too large for an integer, or with a fraction or an exponent.
        node.flags = JsonNode::kFloat;
        const auto parsed = std::from_chars(start, p_, node.d);
        if (parsed.ec == std::errc()) return true;
        // Out of range: what the C library makes of it; an overflow is an error.
        const std::string digits(start, p_);
        // strtod needs a terminated string, hence the copy. "1e-999" comes back as a finite value
        // near or at zero and is accepted; "1e999" comes back infinite and is refused.
        node.d = std::strtod(digits.c_str(), nullptr);
        if (std::isfinite(node.d)) return true;
        error_ = "number overflow at byte " + std::to_string(start - begin_ + 1);
        return false;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    std::vector<JsonNode>& nodes_;
    std::string error_;
};

}  // namespace

void JsonOut::Int(std::int64_t value) {
    // The longest text, that of the lowest 64-bit value, has 20 characters, so to_chars cannot run
    // out of room and its error code needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value);
    text.append(buf, r.ptr);
}

void JsonOut::UInt(std::uint64_t value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value);
    text.append(buf, r.ptr);
}

void JsonOut::Double(double value) {
    char buf[64];
    // The library's own routine writes no terminator; the pointer it returns marks the end of the
    // text.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof(buf), value);
    text.append(buf, end);
}

void JsonOut::String(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Plain runs are appended in one piece and other bytes are handled singly. If the check below
    // throws, `text` keeps the opening quote and what was written so far, so the output is not
    // usable after that.
    text += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const auto* end = p + value.size();
    while (p < end) {
        const auto* run = p;
        while (p < end && kPlain[*p]) ++p;
        text.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        const unsigned char c = *p;
        if (c >= 0x80) {
            const std::size_t n = utf8::SequenceLength(
                value,
                static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(value.data())));
            if (n == 0) {
                char hex[8];
                std::snprintf(hex, sizeof(hex), "%02X", c);
                throw JsonWriteError(
                    "invalid UTF-8 byte at index " +
                    std::to_string(p - reinterpret_cast<const unsigned char*>(value.data())) +
                    ": 0x" + hex);
            }
            text.append(reinterpret_cast<const char*>(p), n);
            p += n;
            continue;
        }
        ++p;
        switch (c) {
            case '"':
                text.append("\\\"", 2);
                break;
            case '\\':
                text.append("\\\\", 2);
                break;
            case '\b':
                text.append("\\b", 2);
                break;
            case '\f':
                text.append("\\f", 2);
                break;
            case '\n':
                text.append("\\n", 2);
                break;
            case '\r':
                text.append("\\r", 2);
                break;
            case '\t':
                text.append("\\t", 2);
                break;
            default: {
                const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                text.append(escape, 6);
                break;
            }
        }
    }
    text += '"';
}

bool JsonDoc::Parse(std::string_view text, std::string* error) {
    // Replaces the nodes of an earlier Parse, so a JsonValue taken from that one must no longer be
    // used.
    nodes_.clear();
    // Node indexes and string sizes are 32 bits wide; keeping the text below that limit keeps both
    // in range.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
        if (error != nullptr) *error = "text too long";
        return false;
    }
    // About one value per eight bytes of a save's text.
    nodes_.reserve(text.size() / 8 + 4);
    Parser parser(text, nodes_);
    if (parser.Run(error)) return true;
    // Containers left open have no proper `end`, so nothing of a failed parse is kept. Root is
    // meaningful only after Parse returned true.
    nodes_.clear();
    return false;
}

std::string_view JsonValue::type_name() const {
    switch (kind()) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Boolean:
            return "boolean";
        case JsonKind::Number:
            return "number";
        case JsonKind::String:
            return "string";
        case JsonKind::Array:
            return "array";
        case JsonKind::Object:
            return "object";
    }
    return "null";
}

std::int64_t JsonValue::GetInteger() const {
    const JsonNode& n = Node();
    // `flags` tells which member of the union was filled. An unsigned value above the signed range
    // wraps (2^64 - 1 gives -1), and a float loses its fraction (2.9 gives 2).
    if (n.flags == JsonNode::kSigned) return n.i;
    if (n.flags == JsonNode::kUnsigned) return static_cast<std::int64_t>(n.u);
    return static_cast<std::int64_t>(n.d);
}

double JsonValue::GetDouble() const {
    const JsonNode& n = Node();
    // Integers beyond 2^53 may be rounded, as a double cannot hold them all.
    if (n.flags == JsonNode::kSigned) return static_cast<double>(n.i);
    if (n.flags == JsonNode::kUnsigned) return static_cast<double>(n.u);
    return n.d;
}

std::string JsonValue::GetString() const {
    std::string out;
    GetString(out);
    return out;
}

void JsonValue::GetString(std::string& out) const {
    const JsonNode& n = Node();
    // Without escapes the bytes in the source text are already the value and are copied straight.
    if (n.flags == 0)
        out.assign(n.text, n.size);
    else
        Unescape(n.text, n.size, out);
}

bool JsonValue::StringEquals(std::string_view text) const {
    const JsonNode& n = Node();
    if (n.flags == 0) return std::string_view(n.text, n.size) == text;
    std::string plain;
    Unescape(n.text, n.size, plain);
    return plain == text;
}

JsonValue JsonValue::Find(std::string_view name) const {
    const JsonNode& object = Node();
    if (object.kind != JsonKind::Object) return {};
    JsonValue found;
    // From a key the next one is found at the end of its value, which skips nested contents: in
    // {"a":[1],"b":2} the first value, node 2, ends at 4, where "b" stands. The loop goes on after
    // a match so that the last member of that name wins.
    for (std::uint32_t key = index_ + 1; key < object.end; key = nodes_[key + 1].end) {
        if (JsonValue(nodes_, key).StringEquals(name)) found = JsonValue(nodes_, key + 1);
    }
    return found;
}

std::string JsonValue::Dump() const {
    JsonOut out;
    DumpTo(out);
    return std::move(out.text);
}

void JsonValue::DumpTo(JsonOut& out) const {
    const JsonNode& n = Node();
    switch (n.kind) {
        case JsonKind::Null:
            out.Null();
            break;
        case JsonKind::Boolean:
            out.Bool(n.flags != 0);
            break;
        case JsonKind::Number:
            if (n.flags == JsonNode::kUnsigned)
                out.UInt(n.u);
            else if (n.flags == JsonNode::kSigned)
                out.Int(n.i);
            else
                out.Double(n.d);
            break;
        case JsonKind::String:
            out.String(GetString());
            break;
        case JsonKind::Array:
            out.BeginArray();
            for (const JsonValue e : elements()) {
                out.Element();
                e.DumpTo(out);
            }
            out.EndArray();
            break;
        case JsonKind::Object:
            out.BeginObject();
            // A name given twice is printed once, where it came first, with its last value.
            for (std::uint32_t key = index_ + 1; key < n.end; key = nodes_[key + 1].end) {
                // Compares with the names before it, so the work grows with the square of the
                // member count. {"a":1,"b":2,"a":3} prints as {"a":3,"b":2}: the first "a" fetches
                // its value through Find, the second is skipped.
                const std::string name = JsonValue(nodes_, key).GetString();
                bool repeat = false;
                for (std::uint32_t k = index_ + 1; k < key && !repeat; k = nodes_[k + 1].end)
                    repeat = JsonValue(nodes_, k).StringEquals(name);
                if (repeat) continue;
                out.Key(name);
                Find(name).DumpTo(out);
            }
            out.EndObject();
            break;
    }
}

}  // namespace engine::serial
