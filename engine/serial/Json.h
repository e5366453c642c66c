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

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/serial/Fields.h"
#include "engine/serial/NrbfCodec.h"
#include "engine/serial/TypeRegistry.h"

// Records <-> JSON (member order kept). Records are objects of their fields; "$type" names a
// record's class where the mode asks for it; enums are numbers; Dictionary is an array of
// {"Key","Value"}; engine values are objects of their member names; none is null; non-finite
// numbers are the texts "NaN", "Infinity", "-Infinity". Reading is tolerant: a member that
// does not convert is logged and keeps its default, the rest is read.
namespace engine::serial {

using Json = nlohmann::ordered_json;

enum class TypeNameHandling { Auto, All };

inline constexpr std::string_view kJsonErrorPrefix = "<Color=Red>Json serialize error:</Color> ";

struct JsonWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonContext {
    TypeNameHandling mode = TypeNameHandling::Auto;
    std::string path;  // of the member being read, for messages
    int errors = 0;

    void Error(const std::string& message) {
        ++errors;
        Log::Error(std::string(kJsonErrorPrefix) + message +
                   (path.empty() ? "" : ", path '" + path + "'"));
    }
};

namespace json_detail {

// Floats go through their shortest text so that 0.1f is written as 0.1.
inline double FloatForJson(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), f);
    return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

template <typename F>
Json NumberToJson(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if constexpr (std::is_same_v<F, float>)
        return FloatForJson(v);
    else
        return v;
}

std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);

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

template <typename T>
void Write(const T& v, Json& out, JsonContext& ctx);

struct WriteVisitor {
    Json& out;
    JsonContext& ctx;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        Json value;
        Write(field, value, ctx);
        out[std::string(name)] = std::move(value);
    }
};

template <typename T>
void WriteFields(const T& record, Json& out, JsonContext& ctx) {
    WriteVisitor visitor{out, ctx};
    VisitFields(const_cast<T&>(record), visitor);
}

template <typename T>
void WriteRecord(const T& record, Json& out, JsonContext& ctx, bool withType) {
    out = Json::object();
    if constexpr (NamedRecord<T>) {
        if (withType || ctx.mode == TypeNameHandling::All) out["$type"] = TypeName<T>();
    }
    WriteFields(record, out, ctx);
}

template <typename T>
void Write(const T& v, Json& out, JsonContext& ctx) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!v) {
            out = nullptr;
            return;
        }
        if constexpr (std::is_polymorphic_v<E>) {
            if (typeid(*v) != typeid(E)) {
                // Mode Auto names the class only where it differs from the declared one.
                const TypeInfo* info = TypeRegistry::Instance().FindByType(typeid(*v));
                if (!info || !info->writeJson)
                    throw JsonWriteError(std::string("an unregistered class ") + typeid(*v).name());
                out = Json::object();
                out["$type"] = info->name;
                info->writeJson(dynamic_cast<const void*>(v.get()), out, ctx);
                return;
            }
        }
        Write(*v, out, ctx);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        throw JsonWriteError("a binary object value has no JSON form");
    } else if constexpr (Scalar<T>) {
        out = ScalarTraits<T>::ToText(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = v;
    } else if constexpr (std::is_floating_point_v<T>) {
        out = NumberToJson(v);
    } else if constexpr (kIsNumber<T>) {
        out = v;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = v;
    } else if constexpr (kIsBytes<T>) {
        out = Base64Encode(v);
    } else if constexpr (IsVector<T>::value) {
        Json items = Json::array();
        for (const auto& e : v) {
            Json item;
            Write(e, item, ctx);
            items.push_back(std::move(item));
        }
        if (ctx.mode == TypeNameHandling::All) {
            out = Json::object();
            out["$type"] = TypeName<T>();
            out["$values"] = std::move(items);
        } else {
            out = std::move(items);
        }
    } else if constexpr (IsDictionary<T>::value) {
        out = Json::array();
        for (const auto& [key, value] : v) {
            Json entry = Json::object();
            Write(key, entry["Key"], ctx);
            Write(value, entry["Value"], ctx);
            out.push_back(std::move(entry));
        }
    } else {
        static_assert(Record<T>, "this type has no JSON form");
        WriteRecord(v, out, ctx, false);
    }
}

struct PathScope {
    JsonContext& ctx;
    std::size_t size;
    PathScope(JsonContext& c, std::string_view part) : ctx(c), size(c.path.size()) {
        if (!ctx.path.empty() && part.front() != '[') ctx.path += '.';
        ctx.path += part;
    }
    ~PathScope() { ctx.path.resize(size); }
};

template <typename T>
bool Read(const Json& j, T& out, JsonContext& ctx);

struct ReadVisitor {
    const Json& object;
    JsonContext& ctx;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        auto it = object.find(name);
        if (it == object.end()) return;
        PathScope scope(ctx, name);
        F value = field;
        if (Read(*it, value, ctx)) field = std::move(value);
    }
};

template <typename T>
void ReadFields(const Json& j, T& record, JsonContext& ctx) {
    ReadVisitor visitor{j, ctx};
    VisitFields(record, visitor);
}

inline std::string_view KindOf(const Json& j) {
    return j.type_name();
}

template <typename T>
bool ReadInteger(const Json& j, T& out, JsonContext& ctx) {
    using U = typename IntegerOf<T>::type;
    bool ok = false;
    U value{};
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        ok = u <= static_cast<std::uint64_t>(std::numeric_limits<U>::max());
        value = static_cast<U>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<U>)
            ok = i >= std::numeric_limits<U>::min() && i <= std::numeric_limits<U>::max();
        else
            ok = i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<U>::max();
        value = static_cast<U>(i);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        ok = std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<U>::min()) &&
             d <= static_cast<double>(std::numeric_limits<U>::max());
        if (ok) value = static_cast<U>(d);
    } else if constexpr (NamedEnum<T>) {
        if (j.is_string()) {
            if (auto e = EnumFromName<T>(j.get_ref<const std::string&>())) {
                out = *e;
                return true;
            }
        }
    }
    if (!ok) {
        ctx.Error("could not convert " + j.dump() + " to an integer");
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <typename T>
bool Read(const Json& j, T& out, JsonContext& ctx) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if constexpr (NamedRecord<E>) {
            if (j.is_object()) {
                auto type = j.find("$type");
                if (type != j.end() && type->is_string() &&
                    StripAssembly(type->get_ref<const std::string&>()) != E::kSerialName) {
                    const std::string& name = type->get_ref<const std::string&>();
                    const TypeInfo* info = TypeRegistry::Instance().FindByName(name);
                    if (!info || !info->readJson) {
                        ctx.Error("unknown type \"" + name + "\"");
                        return false;
                    }
                    auto up = info->upcast.find(typeid(E));
                    if (up == info->upcast.end()) {
                        ctx.Error("type \"" + name + "\" is not a " + std::string(E::kSerialName));
                        return false;
                    }
                    std::shared_ptr<void> made = info->create();
                    info->readJson(made.get(), j, ctx);
                    out = std::static_pointer_cast<E>(up->second(made));
                    return true;
                }
            }
        }
        auto made = std::make_shared<E>();
        if (!Read(j, *made, ctx)) return false;
        out = std::move(made);
        return true;
    } else if constexpr (std::is_same_v<T, Boxed>) {
        ctx.Error("a binary object value has no JSON form");
        return false;
    } else if constexpr (Scalar<T>) {
        if (j.is_string() && ScalarTraits<T>::FromText(j.get_ref<const std::string&>(), out))
            return true;
        ctx.Error("could not convert " + j.dump() + " to a date or time");
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            ctx.Error("could not convert " + j.dump() + " to a boolean");
            return false;
        }
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            out = static_cast<T>(j.get<double>());
            return true;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s == "NaN")
                out = std::numeric_limits<T>::quiet_NaN();
            else if (s == "Infinity")
                out = std::numeric_limits<T>::infinity();
            else if (s == "-Infinity")
                out = -std::numeric_limits<T>::infinity();
            else {
                ctx.Error("could not convert " + j.dump() + " to a number");
                return false;
            }
            return true;
        }
        ctx.Error("could not convert " + j.dump() + " to a number");
        return false;
    } else if constexpr (kIsNumber<T> || std::is_enum_v<T>) {
        return ReadInteger(j, out, ctx);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) return true;
        if (!j.is_string()) {
            ctx.Error("could not convert " + j.dump() + " to a text");
            return false;
        }
        out = j.get<std::string>();
        return true;
    } else if constexpr (kIsBytes<T>) {
        if (j.is_string() && Base64Decode(j.get_ref<const std::string&>(), out)) return true;
        ctx.Error("could not convert " + j.dump() + " to bytes");
        return false;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        const Json* items = &j;
        if (j.is_object()) {
            auto values = j.find("$values");
            if (values != j.end()) items = &*values;
        }
        if (items->is_null()) return true;
        if (!items->is_array()) {
            ctx.Error("expected an array, found " + std::string(KindOf(j)));
            return false;
        }
        T result;
        result.reserve(items->size());
        std::size_t index = 0;
        for (const Json& item : *items) {
            PathScope scope(ctx, "[" + std::to_string(index++) + "]");
            E element{};
            if (Read(item, element, ctx)) result.push_back(std::move(element));
        }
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
        std::size_t index = 0;
        for (const Json& entry : j) {
            PathScope scope(ctx, "[" + std::to_string(index++) + "]");
            auto key = entry.is_object() ? entry.find("Key") : entry.end();
            if (!entry.is_object() || key == entry.end()) {
                ctx.Error("a dictionary entry without a Key");
                continue;
            }
            K k{};
            if (!Read(*key, k, ctx)) continue;
            if (result.ContainsKey(k)) {
                Log::Warning("Ignore pair with repeat key: " + key->dump());
                continue;
            }
            M m{};
            auto value = entry.find("Value");
            if (value != entry.end() && !Read(*value, m, ctx)) continue;
            result.TryAdd(k, std::move(m));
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
            auto type = j.find("$type");
            if (type != j.end() && type->is_string() &&
                StripAssembly(type->get_ref<const std::string&>()) != T::kSerialName) {
                ctx.Error("type \"" + type->get<std::string>() + "\" where a " +
                          std::string(T::kSerialName) + " was expected");
                return false;
            }
        }
        ReadFields(j, out, ctx);
        return true;
    }
}

}  // namespace json_detail

// The JSON value of a record; throws JsonWriteError for data that has no JSON form.
template <typename T>
Json ToJson(const T& value, TypeNameHandling mode = TypeNameHandling::Auto) {
    JsonContext ctx;
    ctx.mode = mode;
    Json out;
    json_detail::Write(value, out, ctx);
    return out;
}

// Reads into `out` (keeping defaults where members are missing or damaged). False when the
// value as a whole is not of the right shape.
template <typename T>
bool FromJson(const Json& j, T& out, TypeNameHandling mode = TypeNameHandling::Auto) {
    JsonContext ctx;
    ctx.mode = mode;
    return json_detail::Read(j, out, ctx);
}

// Compact JSON text; "" with a log line when the record cannot be written whole.
template <typename T>
std::string ToJsonText(const T& value, TypeNameHandling mode = TypeNameHandling::Auto) {
    try {
        return ToJson(value, mode).dump();
    } catch (const std::exception& e) {
        Log::Error(std::string(kJsonErrorPrefix) + e.what());
        return {};
    }
}

// Parses JSON text into a new T; none for "" or text that is not JSON of a T.
template <typename T>
std::shared_ptr<T> FromJsonText(std::string_view text,
                                TypeNameHandling mode = TypeNameHandling::Auto) {
    if (text.empty()) return nullptr;
    std::string problem;
    std::optional<Json> parsed = ParseJsonText<Json>(text, &problem);
    if (!parsed) {
        Log::Error(std::string(kJsonErrorPrefix) + "the text is damaged: " + problem);
        return nullptr;
    }
    const Json j = std::move(*parsed);
    if (j.is_null()) return nullptr;
    if constexpr (IsSharedPtr<T>::value) {
        T out;
        JsonContext ctx;
        ctx.mode = mode;
        if (!json_detail::Read(j, out, ctx)) return nullptr;
        return std::make_shared<T>(std::move(out));
    } else {
        auto out = std::make_shared<T>();
        if (!FromJson(j, *out, mode)) return nullptr;
        return out;
    }
}

}  // namespace engine::serial
