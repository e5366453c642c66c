/*
 * Write and Read each choose a branch by the static type at compile time and recurse into elements
 * and, through VisitFields and a visitor, into record members. One JsonContext goes along with a
 * top-level call and carries the mode, the path for messages and the error count. The two
 * directions fail differently: writing throws and gives no partial result, while reading logs and
 * carries on wherever a default or a skipped element will do. The entry points at the end wrap
 * this for documents and for text.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/serial/Fields.h"
#include "engine/serial/JsonCodec.h"
#include "engine/serial/NrbfCodec.h"
#include "engine/serial/TypeRegistry.h"

// Records <-> JSON (member order kept). Records are objects of their fields; "$type" names a
// record's class where the mode asks for it; enums are numbers; Dictionary is an array of
// {"Key","Value"}; engine values are objects of their member names; none is null; non-finite
// numbers are the texts "NaN", "Infinity", "-Infinity". Reading is tolerant: a member that
// does not convert is logged and keeps its default, the rest is read. The text is written and
// read directly (JsonCodec.h); the JSON library's documents (ToJson, FromJson) go through it.
namespace engine::serial {

using Json = nlohmann::ordered_json;

// Auto writes "$type" only where a pointer holds another class than its declared one. All also
// names every named record and wraps lists as {"$type","$values"}. Read does not consult the mode
// and accepts both shapes.
enum class TypeNameHandling { Auto, All };

inline constexpr std::string_view kJsonErrorPrefix = "<Color=Red>Json serialize error:</Color> ";

struct JsonContext {
    TypeNameHandling mode = TypeNameHandling::Auto;
    // The member being read, for messages: a name, or an index where the name is empty.
    struct PathPart {
        // A view, not a copy: the name must outlive the part, which holds for field names given as
        // literals.
        std::string_view name;
        std::size_t index = 0;
    };
    std::vector<PathPart> path;
    // Also counts failures that Read survives by keeping a default or dropping an element, which
    // its return value does not show.
    int errors = 0;

    // "Items[2].Name".
    std::string PathText() const {
        std::string text;
        for (const PathPart& part : path) {
            if (part.name.empty()) {
                text += '[' + std::to_string(part.index) + ']';
            } else {
                if (!text.empty()) text += '.';
                text += part.name;
            }
        }
        return text;
    }
    void Error(const std::string& message) {
        ++errors;
        const std::string at = PathText();
        Log::Error(std::string(kJsonErrorPrefix) + message +
                   (at.empty() ? "" : ", path '" + at + "'"));
    }
};

namespace json_detail {

// Floats go through their shortest text so that 0.1f is written as 0.1.
inline double FloatForJson(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// JSON has no number form for NaN and the infinities, so they leave as texts, which the
// floating-point branch of Read turns back.
template <typename F>
void WriteNumber(F v, JsonOut& out) {
    if (std::isnan(v))
        out.String("NaN");
    else if (std::isinf(v))
        out.String(v > 0 ? "Infinity" : "-Infinity");
    else if constexpr (std::is_same_v<F, float>)
        out.Double(FloatForJson(v));
    else
        out.Double(static_cast<double>(v));
}

std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
// Leaves `out` unchanged when it returns false.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);

// Builds the class name for a list's "$type", recursing into the element and looking through
// shared pointers: a vector of strings gives "System.Collections.Generic.List`1[[System.String]]".
// Types without a name of their own, such as Dictionary, fall back to "System.Object".
template <typename T>
std::string TypeName() {
    if constexpr (IsSharedPtr<T>::value)
        return TypeName<typename IsSharedPtr<T>::Element>();
    else if constexpr (NamedRecord<T>)
        return std::string(T::kSerialName);
    else if constexpr (IsVector<T>::value)
        return "System.Collections.Generic.List`1[[" + TypeName<typename IsVector<T>::Element>() +
               "]]";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else if constexpr (NamedEnum<T>)
        return std::string(EnumTraits<T>::kSerialName);
    else if constexpr (nrbf_detail::kIsPrimitive<T>)
        return std::string(nrbf::PrimitiveTypeName(nrbf_detail::PrimitiveOf<T>()));
    else
        return "System.Object";
}

// Declared ahead because WriteVisitor calls it, while its definition needs WriteVisitor for
// records.
template <typename T>
void Write(const T& v, JsonOut& out, JsonContext& ctx);

struct WriteVisitor {
    JsonOut& out;
    JsonContext& ctx;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        out.Key(name);
        Write(field, out, ctx);
    }
};

// The members of a record, without the braces around them.
template <typename T>
void WriteFields(const T& record, JsonOut& out, JsonContext& ctx) {
    WriteVisitor visitor{out, ctx};
    // Visit takes a mutable record because reading shares it. The cast is sound as WriteVisitor
    // passes the fields on as const and changes none.
    VisitFields(const_cast<T&>(record), visitor);
}

template <typename T>
void WriteRecord(const T& record, JsonOut& out, JsonContext& ctx) {
    out.BeginObject();
    if constexpr (NamedRecord<T>) {
        // "$type" comes before the members, and unnamed records and engine values never get one.
        if (ctx.mode == TypeNameHandling::All) {
            out.Key("$type");
            out.String(T::kSerialName);
        }
    }
    WriteFields(record, out, ctx);
    out.EndObject();
}

template <typename T>
void Write(const T& v, JsonOut& out, JsonContext& ctx) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!v) {
            out.Null();
            return;
        }
        if constexpr (std::is_polymorphic_v<E>) {
            // The static type would write only the base's members, so an object of a derived class
            // goes to the writer registered for its real class. A class without one throws, as its
            // own members would otherwise be lost silently.
            if (typeid(*v) != typeid(E)) {
                // Mode Auto names the class only where it differs from the declared one.
                const TypeInfo* info = TypeRegistry::Instance().FindByType(typeid(*v));
                if (!info || !info->writeJson)
                    throw JsonWriteError(std::string("an unregistered class ") + typeid(*v).name());
                out.BeginObject();
                out.Key("$type");
                out.String(info->name);
                // The cast to const void* yields the start of the complete object, which can
                // differ from the address of its E part. The braces and "$type" are written here,
                // so the registered writer has to add members only.
                info->writeJson(dynamic_cast<const void*>(v.get()), out, ctx);
                out.EndObject();
                return;
            }
        }
        Write(*v, out, ctx);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        // Boxed is a shared pointer too, but IsSharedPtr is specialised to false for it, so it
        // gets here instead of being followed as a nullable record.
        throw JsonWriteError("a binary object value has no JSON form");
    } else if constexpr (Scalar<T>) {
        out.String(ScalarTraits<T>::ToText(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteNumber(v, out);
    } else if constexpr (kIsNumber<T>) {
        if constexpr (std::is_signed_v<T>)
            out.Int(v);
        else
            out.UInt(v);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>)
            out.Int(static_cast<U>(v));
        else
            out.UInt(static_cast<U>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The order of the branches matters below: a byte vector is also a vector and must be
        // caught by kIsBytes first, or it would become an array of numbers.
        out.String(v);
    } else if constexpr (kIsBytes<T>) {
        out.String(Base64Encode(v));
    } else if constexpr (IsVector<T>::value) {
        const bool named = ctx.mode == TypeNameHandling::All;
        if (named) {
            out.BeginObject();
            out.Key("$type");
            out.String(TypeName<T>());
            out.Key("$values");
        }
        out.BeginArray();
        for (const auto& e : v) {
            out.Element();
            Write(e, out, ctx);
        }
        out.EndArray();
        if (named) out.EndObject();
    } else if constexpr (IsDictionary<T>::value) {
        // Pairs go out in insertion order and keep the array form in both modes, so keys of any
        // writable type work, not just texts.
        out.BeginArray();
        for (const auto& [key, value] : v) {
            out.Element();
            out.BeginObject();
            out.Key("Key");
            Write(key, out, ctx);
            out.Key("Value");
            Write(value, out, ctx);
            out.EndObject();
        }
        out.EndArray();
    } else {
        static_assert(Record<T>, "this type has no JSON form");
        WriteRecord(v, out, ctx);
    }
}

// Adds one part to the path for as long as it lives, so the early returns and `continue`s in Read
// all restore the path. Copying is deleted because a second destructor would pop a part that is
// not its own.
struct PathScope {
    JsonContext& ctx;
    PathScope(JsonContext& c, std::string_view name) : ctx(c) { ctx.path.push_back({name, 0}); }
    PathScope(JsonContext& c, std::size_t index) : ctx(c) { ctx.path.push_back({{}, index}); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;
    ~PathScope() { ctx.path.pop_back(); }
};

template <typename T>
bool Read(const JsonValue& j, T& out, JsonContext& ctx);

// Whether Read of a T changes its target only when it succeeds (or, for a record, reads it
// member by member): such fields are read in place, the others through a copy.
template <typename T>
inline constexpr bool kReadsInPlace = IsSharedPtr<T>::value || IsVector<T>::value ||
                                      IsDictionary<T>::value ||
                                      (Record<T> && !Scalar<T> && !std::is_same_v<T, Boxed>);

struct ReadVisitor {
    const JsonValue& object;
    JsonContext& ctx;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        const JsonValue member = object.Find(name);
        // A missing member is no error: the field keeps its value and nothing is logged.
        if (!member.valid()) return;
        PathScope scope(ctx, name);
        if constexpr (kReadsInPlace<F>) {
            Read(member, field, ctx);
        } else {
            // The copy starts from the current value, not from a blank one, because Read of a null
            // text succeeds without touching its target, and assigning back must then keep the
            // default.
            F value = field;
            if (Read(member, value, ctx)) field = std::move(value);
        }
    }
};

// The record's fields drive the walk, so members of the JSON object that match no field are
// ignored without a message.
template <typename T>
void ReadFields(const JsonValue& j, T& record, JsonContext& ctx) {
    ReadVisitor visitor{j, ctx};
    VisitFields(record, visitor);
}

inline std::string_view KindOf(const JsonValue& j) {
    return j.type_name();
}

// Takes a number only if it fits the target type: 300 into an 8-bit unsigned field is an error and
// is not cut down to 44. Enums are checked against the range of their underlying type, not against
// their declared values.
template <typename T>
bool ReadInteger(const JsonValue& j, T& out, JsonContext& ctx) {
    using U = typename IntegerOf<T>::type;
    bool ok = false;
    U value{};
    if (j.is_number_unsigned()) {
        auto u = j.GetUnsigned();
        ok = u <= static_cast<std::uint64_t>(std::numeric_limits<U>::max());
        value = static_cast<U>(u);
    } else if (j.is_number_integer()) {
        auto i = j.GetInteger();
        if constexpr (std::is_signed_v<U>)
            ok = i >= std::numeric_limits<U>::min() && i <= std::numeric_limits<U>::max();
        else
            ok = i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<U>::max();
        value = static_cast<U>(i);
    } else if (j.is_number_float()) {
        double d = j.GetDouble();
        ok = std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<U>::min()) &&
             d <= static_cast<double>(std::numeric_limits<U>::max());
        if (ok) value = static_cast<U>(d);
    } else if constexpr (NamedEnum<T>) {
        // Writing uses numbers for enums, but a named enum is also accepted by name. A text that
        // is no known name falls through to the error below.
        if (j.is_string()) {
            if (auto e = EnumFromName<T>(j.GetString())) {
                out = *e;
                return true;
            }
        }
    }
    if (!ok) {
        ctx.Error("could not convert " + j.Dump() + " to an integer");
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <typename T>
bool Read(const JsonValue& j, T& out, JsonContext& ctx) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (j.is_null()) {
            // Null clears a pointer, unlike null for a text, list or dictionary, which leaves the
            // target as it was.
            out = nullptr;
            return true;
        }
        if constexpr (NamedRecord<E>) {
            if (j.is_object()) {
                const JsonValue type = j.Find("$type");
                // The raw comparison settles the usual case without building a string. Only a
                // different text is compared again after StripAssembly, and only if that differs
                // too is the registry asked.
                if (type.valid() && type.is_string() && !type.StringEquals(E::kSerialName)) {
                    const std::string name = type.GetString();
                    if (StripAssembly(name) != E::kSerialName) {
                        const TypeInfo* info = TypeRegistry::Instance().FindByName(name);
                        if (!info || !info->readJson) {
                            ctx.Error("unknown type \"" + name + "\"");
                            return false;
                        }
                        // The registered class must list E among its bases. Otherwise the object
                        // is refused, since treating its address as an E would be undefined.
                        auto up = info->upcast.find(typeid(E));
                        if (up == info->upcast.end()) {
                            ctx.Error("type \"" + name + "\" is not a " +
                                      std::string(E::kSerialName));
                            return false;
                        }
                        std::shared_ptr<void> made = info->create();
                        info->readJson(made.get(), j, ctx);
                        // `made` holds the address of the derived object as void. The registered
                        // upcast turns that into the address of its E part, after which the static
                        // cast to E is valid.
                        out = std::static_pointer_cast<E>(up->second(made));
                        return true;
                    }
                }
            }
        }
        // Builds a new object instead of filling the old one, so members missing from the JSON get
        // the defaults of E, not values from the object the pointer held before. On failure the
        // old pointer stays.
        auto made = std::make_shared<E>();
        if (!Read(j, *made, ctx)) return false;
        out = std::move(made);
        return true;
    } else if constexpr (std::is_same_v<T, Boxed>) {
        ctx.Error("a binary object value has no JSON form");
        return false;
    } else if constexpr (Scalar<T>) {
        if (j.is_string() && ScalarTraits<T>::FromText(j.GetString(), out)) return true;
        ctx.Error("could not convert " + j.Dump() + " to a date or time");
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Strict: the numbers 0 and 1 are not taken as booleans.
        if (!j.is_boolean()) {
            ctx.Error("could not convert " + j.Dump() + " to a boolean");
            return false;
        }
        out = j.GetBool();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            out = static_cast<T>(j.GetDouble());
            return true;
        }
        if (j.is_string()) {
            if (j.StringEquals("NaN"))
                out = std::numeric_limits<T>::quiet_NaN();
            else if (j.StringEquals("Infinity"))
                out = std::numeric_limits<T>::infinity();
            else if (j.StringEquals("-Infinity"))
                out = -std::numeric_limits<T>::infinity();
            else {
                ctx.Error("could not convert " + j.Dump() + " to a number");
                return false;
            }
            return true;
        }
        ctx.Error("could not convert " + j.Dump() + " to a number");
        return false;
    } else if constexpr (kIsNumber<T> || std::is_enum_v<T>) {
        return ReadInteger(j, out, ctx);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Counts as success but leaves `out` alone, so a null member keeps its default and a null
        // list element becomes an empty text.
        if (j.is_null()) return true;
        if (!j.is_string()) {
            ctx.Error("could not convert " + j.Dump() + " to a text");
            return false;
        }
        j.GetString(out);
        return true;
    } else if constexpr (kIsBytes<T>) {
        if (j.is_string() && Base64Decode(j.GetString(), out)) return true;
        ctx.Error("could not convert " + j.Dump() + " to bytes");
        return false;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        JsonValue items = j;
        if (j.is_object()) {
            const JsonValue values = j.Find("$values");
            // Unwraps the list form of mode All. The "$type" beside it is not checked, as the
            // element type is already fixed by T.
            if (values.valid()) items = values;
        }
        if (items.is_null()) return true;
        if (!items.is_array()) {
            ctx.Error("expected an array, found " + std::string(KindOf(j)));
            return false;
        }
        T result;
        result.reserve(items.size());
        std::size_t index = 0;
        for (const JsonValue item : items.elements()) {
            PathScope scope(ctx, index++);
            E element{};
            // An element that fails is left out and later ones move up: [1,"x",3] read as integers
            // gives {1,3}, with the error at path [1] because the index counts source positions.
            if (Read(item, element, ctx)) result.push_back(std::move(element));
        }
        // Assigned only at the end, so a value that is not a list leaves the target with its
        // default, as kReadsInPlace requires.
        out = std::move(result);
        return true;
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename IsDictionary<T>::Key;
        using M = typename IsDictionary<T>::Mapped;
        if (j.is_null()) return true;
        if (!j.is_array()) {
            ctx.Error("expected an array of Key/Value pairs, found " + std::string(KindOf(j)));
            return false;
        }
        T result;
        result.reserve(j.size());
        std::size_t index = 0;
        for (const JsonValue entry : j.elements()) {
            PathScope scope(ctx, index++);
            const JsonValue key = entry.Find("Key");
            if (!key.valid()) {
                ctx.Error("a dictionary entry without a Key");
                continue;
            }
            K k{};
            if (!Read(key, k, ctx)) continue;
            // The first pair with a key wins and later ones are only warned about, unlike
            // Dictionary's initializer list, where the last value wins.
            if (result.ContainsKey(k)) {
                Log::Warning("Ignore pair with repeat key: " + key.Dump());
                continue;
            }
            M m{};
            const JsonValue value = entry.Find("Value");
            // A pair without a "Value" is kept with a default M, but one whose value fails to
            // convert is dropped whole.
            if (value.valid() && !Read(value, m, ctx)) continue;
            result.TryAdd(std::move(k), std::move(m));
        }
        out = std::move(result);
        return true;
    } else {
        static_assert(Record<T>, "this type has no JSON form");
        if (!j.is_object()) {
            ctx.Error("expected an object, found " + std::string(KindOf(j)));
            return false;
        }
        if constexpr (NamedRecord<T>) {
            const JsonValue type = j.Find("$type");
            if (type.valid() && type.is_string() && !type.StringEquals(T::kSerialName)) {
                const std::string name = type.GetString();
                // A record held by value cannot become another class, so a foreign "$type" is an
                // error here, where a shared pointer would look it up in the registry.
                if (StripAssembly(name) != T::kSerialName) {
                    ctx.Error("type \"" + name + "\" where a " + std::string(T::kSerialName) +
                              " was expected");
                    return false;
                }
            }
        }
        ReadFields(j, out, ctx);
        // True even if single members failed: those were logged and kept their defaults, so false
        // means only a wrong shape or class.
        return true;
    }
}

// The compact JSON text of a value; throws JsonWriteError for data that has no JSON form.
template <typename T>
std::string WriteText(const T& value, TypeNameHandling mode) {
    JsonContext ctx;
    ctx.mode = mode;
    JsonOut out;
    out.text.reserve(256);
    Write(value, out, ctx);
    // The explicit move is needed because a member of a local object is not moved from by itself
    // on return.
    return std::move(out.text);
}

// Parses `text` into `doc`; false, with the error logged, when it is damaged.
inline bool ParseText(std::string_view text, JsonDoc& doc) {
    std::string problem;
    if (doc.Parse(text, &problem)) return true;
    Log::Error(std::string(kJsonErrorPrefix) + "the text is damaged: " + problem);
    return false;
}

}  // namespace json_detail

// The JSON value of a record; throws JsonWriteError for data that has no JSON form.
template <typename T>
Json ToJson(const T& value, TypeNameHandling mode = TypeNameHandling::Auto) {
    // Goes through text, so the document has exactly the content that ToJsonText gives.
    return Json::parse(json_detail::WriteText(value, mode));
}

// Reads into `out` (keeping defaults where members are missing or damaged). False when the
// value as a whole is not of the right shape.
template <typename T>
bool FromJson(const Json& j, T& out, TypeNameHandling mode = TypeNameHandling::Auto) {
    const std::string text = DumpJsonText(j);
    JsonDoc doc;
    if (!json_detail::ParseText(text, doc)) return false;
    JsonContext ctx;
    ctx.mode = mode;
    // `out` is filled in place, so values the caller set beforehand serve as the defaults.
    return json_detail::Read(doc.Root(), out, ctx);
}

// Compact JSON text; "" with a log line when the record cannot be written whole.
template <typename T>
std::string ToJsonText(const T& value, TypeNameHandling mode = TypeNameHandling::Auto) {
    try {
        return json_detail::WriteText(value, mode);
    } catch (const std::exception& e) {
        // Unlike ToJson this does not throw for unwritable data. The empty text it returns reads
        // back as none through FromJsonText.
        Log::Error(std::string(kJsonErrorPrefix) + e.what());
        return {};
    }
}

// Parses JSON text into a new T; none for "" or text that is not JSON of a T.
template <typename T>
std::shared_ptr<T> FromJsonText(std::string_view text,
                                TypeNameHandling mode = TypeNameHandling::Auto) {
    if (text.empty()) return nullptr;
    JsonDoc doc;
    if (!json_detail::ParseText(text, doc)) return nullptr;
    const JsonValue j = doc.Root();
    // A root null means none for every T, so it is handled before Read, which would accept it for
    // pointers, texts, lists and dictionaries.
    if (j.is_null()) return nullptr;
    JsonContext ctx;
    ctx.mode = mode;
    // With a pointer as T the root's "$type" can select a derived class, and the result is a
    // pointer to that pointer. With a plain record as T another class is refused and the result is
    // none.
    if constexpr (IsSharedPtr<T>::value) {
        T out;
        if (!json_detail::Read(j, out, ctx)) return nullptr;
        return std::make_shared<T>(std::move(out));
    } else {
        auto out = std::make_shared<T>();
        if (!json_detail::Read(j, *out, ctx)) return nullptr;
        return out;
    }
}

}  // namespace engine::serial
