/*
 * Holds the leaf reads that turn one JSON value into a bool, number, string, vector, rotation or
 * colour, and the reports for values that do not fit. The templates in the header walk lists, maps
 * and records, keep a Scope open for the step they are in, and end here for plain values. The
 * reads write `out` only after the value has passed its checks, so a refused value leaves the
 * caller's default in place. A refusal passes through Error, directly or by way of Mismatch, which
 * needs the path still open at that moment to name the right field.
 */
#include "engine/core/JsonRecord.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

// Words the "found" half of a mismatch message. The library keeps signed and unsigned integers
// apart, but a content author sees one kind, so both share a phrase.
const char* KindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a whole number";
        case nlohmann::json::value_t::number_float:
            return "a real number";
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

}  // namespace

// Logs and counts but does not stop the read: the caller returns false and later fields are still
// tried. The count rises even when the log drops the line.
void JsonReader::Error(std::string_view problem) {
    ++errors_;
    Log::Error(source_ + ": field '" + FieldPath() + "': " + std::string(problem) +
               "; default kept");
}

std::string JsonReader::FieldPath() const {
    std::string out;
    for (const Segment& s : path_) {
        // Index segments carry their own brackets and take no dot: "guns", "[2]", "calibre" join
        // as "guns", then "guns[2]", then "guns[2].calibre".
        if (!s.index && !out.empty()) out += '.';
        out += s.text;
    }
    return out;
}

// Gives a pointer into `object`, so it holds only while that document lives unchanged. A value
// that is not an object counts as having no members. A member written as null is present, and gets
// a pointer to the null value.
const nlohmann::json* JsonReader::Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    if (it == object.end()) return nullptr;
    return &*it;
}

bool JsonReader::IsNull(const nlohmann::json& value) {
    return value.is_null();
}

bool JsonReader::IsArray(const nlohmann::json& value) {
    return value.is_array();
}

bool JsonReader::IsObject(const nlohmann::json& value) {
    return value.is_object();
}

// Points at the text inside `value` without copying it; null tells the caller that the value is of
// another kind.
const std::string* JsonReader::String(const nlohmann::json& value) {
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

std::size_t JsonReader::Size(const nlohmann::json& array) {
    return array.size();
}

// The index is not checked, so callers must keep it below Size(array).
const nlohmann::json& JsonReader::At(const nlohmann::json& array, std::size_t index) {
    return array[index];
}

// The plain function pointer and `context` stand in for a capturing lambda: the caller packs its
// state in a struct and casts it back inside `visit`.
void JsonReader::ForEachMember(const nlohmann::json& object, void* context,
                               void (*visit)(void* context, const std::string& key,
                                             const nlohmann::json& value)) {
    for (auto it = object.begin(); it != object.end(); ++it) visit(context, it.key(), it.value());
}

// The result is always false, so a reader can report and fail in one return statement.
bool JsonReader::Mismatch(std::string_view expected, const nlohmann::json& found) {
    Error("expected " + std::string(expected) + ", found " + KindName(found));
    return false;
}

bool JsonReader::ReadBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return Mismatch("true or false", value);
    out = value.get<bool>();
    return true;
}

bool JsonReader::ReadInteger(const nlohmann::json& value, std::int64_t& out, std::int64_t lo,
                             std::int64_t hi) {
    // This test must come first, because is_number_integer() is also true for unsigned values.
    // Read as int64, a number above the int64 maximum would turn negative. Only the upper bound
    // matters here: for a uint8_t field `hi` is 255, so 255 is stored and 256 is refused.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) {
            Error("the number " + std::to_string(v) + " is out of range");
            return false;
        }
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) {
            Error("the number " + std::to_string(v) + " is out of range");
            return false;
        }
        out = v;
        return true;
    }
    if (value.is_number_float()) {
        // A whole value written with a decimal point (3.0) is accepted.
        double d = value.get<double>();
        // A fraction fails the floor test: 3.5 becomes 3 and no longer matches.
        if (std::floor(d) == d && d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) {
            out = static_cast<std::int64_t>(d);
            return true;
        }
        Error("expected a whole number, found " + value.dump());
        return false;
    }
    return Mismatch("a whole number", value);
}

bool JsonReader::ReadDouble(const nlohmann::json& value, double& out) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    // JSON has no literals for these three values, so they come as text. The match is exact,
    // including case; other text falls through to the mismatch.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity") {
            out = HUGE_VAL;
            return true;
        }
        if (text == "-Infinity") {
            out = -HUGE_VAL;
            return true;
        }
        if (text == "NaN") {
            out = std::nan("");
            return true;
        }
    }
    return Mismatch("a number", value);
}

bool JsonReader::ReadFloat(const nlohmann::json& value, float& out) {
    double d = 0;
    if (!ReadDouble(value, d)) return false;
    // Only finite numbers are held to the float range, so infinities and NaN read from text still
    // pass. 1e39 is refused because the largest float is about 3.4e38, and the cast below could
    // not represent it.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        Error("the number " + value.dump() + " is too large");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonReader::ReadString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return Mismatch("text", value);
    out = value.get<std::string>();
    return true;
}

// Shared by the vector, rotation and colour reads. `names` and `out` must hold `count` entries,
// and `count` may be at most 4, the size of the local buffer. `required` is the shortest list
// accepted; it does not apply to the object form, where any component may be absent.
bool JsonReader::ReadComponents(const nlohmann::json& value, const char* const* names, float* out,
                                int count, int required) {
    float result[4];
    // Starting from the current values lets left-out components keep them: [1, 2] read into a
    // Vector3 of (0, 0, 9) gives (1, 2, 9).
    for (int i = 0; i < count; ++i) result[i] = out[i];
    if (value.is_array()) {
        if (static_cast<int>(value.size()) < required || static_cast<int>(value.size()) > count) {
            Error("expected " + std::to_string(required) + " to " + std::to_string(count) +
                  " numbers, found " + std::to_string(value.size()));
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The scope adds the entry to the path while ReadFloat runs, so a bad second number is
            // reported under "[1]".
            Scope scope(*this, "[" + std::to_string(i) + "]", true);
            if (!ReadFloat(value[i], result[i])) return false;
        }
    } else if (value.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = value.find(names[i]);
            // Names missing from the object are skipped quietly, and members with other names are
            // never looked at.
            if (it == value.end()) continue;
            Scope scope(*this, names[i], false);
            if (!ReadFloat(*it, result[i])) return false;
        }
    } else {
        return Mismatch("an object or a list of numbers", value);
    }
    // Copied back only when every component has read, so a bad third number does not leave the
    // first two changed.
    for (int i = 0; i < count; ++i) out[i] = result[i];
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, Vector2& out) {
    static const char* const kNames[] = {"x", "y"};
    float c[2] = {out.x, out.y};
    if (!ReadComponents(value, kNames, c, 2, 2)) return false;
    out = Vector2(c[0], c[1]);
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, Vector3& out) {
    static const char* const kNames[] = {"x", "y", "z"};
    float c[3] = {out.x, out.y, out.z};
    // Two numbers are enough in list form; z then keeps its value.
    if (!ReadComponents(value, kNames, c, 3, 2)) return false;
    out = Vector3(c[0], c[1], c[2]);
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, Vector4& out) {
    static const char* const kNames[] = {"x", "y", "z", "w"};
    float c[4] = {out.x, out.y, out.z, out.w};
    if (!ReadComponents(value, kNames, c, 4, 2)) return false;
    out = Vector4(c[0], c[1], c[2], c[3]);
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, Quaternion& out) {
    static const char* const kNames[] = {"x", "y", "z", "w"};
    float c[4] = {out.x, out.y, out.z, out.w};
    // The list form needs all four numbers, while the object form may still name fewer.
    if (!ReadComponents(value, kNames, c, 4, 4)) return false;
    out = Quaternion(c[0], c[1], c[2], c[3]);
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        // Parsed into a separate colour so that a failed parse cannot disturb `out`.
        Color parsed;
        if (Color::TryParseHtmlString(value.get<std::string>(), parsed)) {
            out = parsed;
            return true;
        }
        Error("\"" + value.get<std::string>() + "\" is not a colour");
        return false;
    }
    static const char* const kNames[] = {"r", "g", "b", "a"};
    float c[4] = {out.r, out.g, out.b, out.a};
    // Alpha may be left out of a list: [1, 0, 0] sets r, g and b and keeps the present a.
    if (!ReadComponents(value, kNames, c, 4, 3)) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace engine
