#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The JSON text of the save form, written and read without a document of the JSON library:
// `JsonOut` appends compact text to one string, `JsonDoc` parses text into one flat array of
// values that point into the text. Both keep the JSON library's forms exactly: the same
// escapes, the same shortest number texts, the same strict checks of UTF-8 and grammar and
// the same depth limit (kMaxJsonDepth) on reading.
namespace engine::serial {

struct JsonWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Compact JSON text. Members and elements are written in order: `Key` before each member of
// an object, `Element` before each element of an array (each writes the comma it needs).
class JsonOut {
public:
    std::string text;

    void BeginObject() { text += '{'; }
    void EndObject() { text += '}'; }
    void BeginArray() { text += '['; }
    void EndArray() { text += ']'; }
    void Key(std::string_view name) {
        Separate('{');
        String(name);
        text += ':';
    }
    void Element() { Separate('['); }

    void Null() { text.append("null", 4); }
    void Bool(bool value) {
        if (value)
            text.append("true", 4);
        else
            text.append("false", 5);
    }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // A finite number in its shortest text, with ".0" where it has no fraction ("1.0").
    void Double(double value);
    // Quoted and escaped; throws JsonWriteError for text that is not UTF-8.
    void String(std::string_view value);

private:
    void Separate(char open) {
        if (text.back() != open) text += ',';
    }
};

enum class JsonKind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

// One value of a parsed text. Containers are followed by their contents (an object by a key
// string and a value per member) and know where they end.
struct JsonNode {
    enum NumberForm : std::uint8_t { kUnsigned, kSigned, kFloat };

    JsonKind kind = JsonKind::Null;
    // Boolean: its value; Number: its NumberForm; String: whether it holds escapes.
    std::uint8_t flags = 0;
    std::uint32_t size = 0;  // String: bytes between the quotes; Array/Object: entries
    std::uint32_t end = 0;   // the index after this value and its contents
    union {
        const char* text = nullptr;  // String: the bytes between the quotes, as written
        std::uint64_t u;
        std::int64_t i;
        double d;
    };
};

class JsonValue;

// A parsed JSON text. The text must outlive the document.
class JsonDoc {
public:
    // False, with the reason ("syntax error at byte 12", "nesting deeper than 256 levels"),
    // when the text is not JSON. The reason names a position, never the text itself.
    bool Parse(std::string_view text, std::string* error = nullptr);
    JsonValue Root() const;

private:
    std::vector<JsonNode> nodes_;
};

// A value of a JsonDoc, by position: cheap to copy, valid while the document is.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const JsonNode* nodes, std::uint32_t index) : nodes_(nodes), index_(index) {}

    // False for a member that Find did not find.
    bool valid() const { return nodes_ != nullptr; }
    JsonKind kind() const { return Node().kind; }
    bool is_null() const { return kind() == JsonKind::Null; }
    bool is_boolean() const { return kind() == JsonKind::Boolean; }
    bool is_number() const { return kind() == JsonKind::Number; }
    bool is_number_unsigned() const { return is_number() && Node().flags == JsonNode::kUnsigned; }
    bool is_number_integer() const { return is_number() && Node().flags != JsonNode::kFloat; }
    bool is_number_float() const { return is_number() && Node().flags == JsonNode::kFloat; }
    bool is_string() const { return kind() == JsonKind::String; }
    bool is_array() const { return kind() == JsonKind::Array; }
    bool is_object() const { return kind() == JsonKind::Object; }
    // "null", "boolean", "number", "string", "array", "object".
    std::string_view type_name() const;

    bool GetBool() const { return Node().flags != 0; }
    std::uint64_t GetUnsigned() const { return Node().u; }
    // An integer of either form; a float as it converts.
    std::int64_t GetInteger() const;
    // Any number as a double.
    double GetDouble() const;

    // The text of a string, escapes resolved.
    std::string GetString() const;
    void GetString(std::string& out) const;
    // Whether the string's text is `text`.
    bool StringEquals(std::string_view text) const;

    // Entries of an array or members of an object.
    std::size_t size() const { return Node().size; }
    // The member named `name` (the last of that name); !valid() when there is none or this is
    // not an object.
    JsonValue Find(std::string_view name) const;

    // The compact text of the value as the JSON library prints it, for messages.
    std::string Dump() const;

    // The elements of an array.
    class Elements {
    public:
        // Enough of an iterator for a range-for loop.
        class Iterator {
        public:
            using value_type = JsonValue;
            using pointer = const JsonValue*;
            using reference = JsonValue;
            Iterator(const JsonNode* nodes, std::uint32_t index) : nodes_(nodes), index_(index) {}
            JsonValue operator*() const { return {nodes_, index_}; }
            Iterator& operator++() {
                index_ = nodes_[index_].end;
                return *this;
            }
            bool operator==(const Iterator& o) const { return index_ == o.index_; }
            bool operator!=(const Iterator& o) const { return index_ != o.index_; }

        private:
            const JsonNode* nodes_;
            std::uint32_t index_;
        };
        Elements(const JsonNode* nodes, std::uint32_t first, std::uint32_t end)
            : nodes_(nodes), first_(first), end_(end) {}
        using iterator = Iterator;
        Iterator begin() const { return {nodes_, first_}; }
        Iterator end() const { return {nodes_, end_}; }

    private:
        const JsonNode* nodes_;
        std::uint32_t first_;
        std::uint32_t end_;
    };
    Elements elements() const { return {nodes_, index_ + 1, Node().end}; }

private:
    const JsonNode& Node() const { return nodes_[index_]; }
    void DumpTo(JsonOut& out) const;

    const JsonNode* nodes_ = nullptr;
    std::uint32_t index_ = 0;
};

inline JsonValue JsonDoc::Root() const {
    return {nodes_.data(), 0};
}

}  // namespace engine::serial
