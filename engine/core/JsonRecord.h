#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;

class JsonReader;

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedRecord : std::false_type {};
template <typename T>
requires std::derived_from<T, ContentRecord>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {
};

// The largest value of a whole-number type that an int64 holds.
template <typename T>
constexpr std::int64_t MaxAsInt64() {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        return std::numeric_limits<std::int64_t>::max();
    } else {
        return static_cast<std::int64_t>(std::numeric_limits<T>::max());
    }
}

// The asset at a content path, for record fields that refer to other records by path
// (implemented by Resources).
std::shared_ptr<ContentRecord> LoadReferencedRecord(const std::string& path);

// The record type registry behind Resources (implemented there).
using RecordReader =
    std::function<std::shared_ptr<ContentRecord>(const nlohmann::json&, JsonReader&)>;
void RegisterRecordReader(const std::string& typeName, std::type_index type, RecordReader reader);

template <typename T>
void RegisterRecordType(std::string_view typeName);

// Registers T once under its own type name (kSerialName), when it declares one and can be
// made.
template <typename T>
void EnsureRecordTypeRegistered() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (requires { T::kSerialName; }) {
            static const bool registered = [] {
                RegisterRecordType<T>(T::kSerialName);
                return true;
            }();
            (void)registered;
        }
    }
}
}  // namespace detail

// Reads JSON values into C++ fields, tolerantly: a member that is absent keeps its default
// quietly; a member of the wrong kind is logged, naming the source file and the field path,
// and keeps its default. The values it knows: bool, whole numbers (range-checked), float and
// double (also "Infinity", "-Infinity", "NaN" as text), std::string, enums (numbers, or names
// where the enum declares them with SALTREIGN_ENUM), std::vector, std::map<std::string, T>,
// std::optional, engine math values by member name ({"x":..} or [x, y, z]; colours also as
// "#RRGGBB"), records and nested structs whose fields are declared with the macros of
// engine/core/RecordFields.h, std::shared_ptr<Record> given as the referred asset's path, and
// any type with a `bool ReadJson(const nlohmann::json&, JsonReader&)` member that reads itself.
// A record whose content form is not one member per field reads itself with a
// `void ReadFields(const nlohmann::json&, JsonReader&)` member (and names its type with a
// `static constexpr std::string_view kSerialName`).
class JsonReader {
public:
    explicit JsonReader(std::string source) : source_(std::move(source)) {}

    const std::string& Source() const { return source_; }
    // Problems logged so far.
    int ErrorCount() const { return errors_; }

    template <typename T>
    void Field(const nlohmann::json& object, std::string_view key, T& out) {
        const nlohmann::json* member = Member(object, key);
        if (member == nullptr) return;
        Scope scope(*this, std::string(key), false);
        Read(*member, out);
    }

    // Reads `value` into `out`; false (with a log line) when it does not fit. Scalars are left
    // untouched on failure; records keep whatever members did read.
    template <typename T>
    bool Read(const nlohmann::json& value, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            return ReadBool(value, out);
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(value, out);
        } else if constexpr (std::is_integral_v<T>) {
            std::int64_t v = 0;
            if (!ReadInteger(value, v, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                             detail::MaxAsInt64<T>())) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadFloat(value, out);
        } else if constexpr (std::is_same_v<T, double>) {
            return ReadDouble(value, out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString(value, out);
        } else if constexpr (detail::IsVector<T>::value) {
            if (!IsArray(value)) return Mismatch("a list", value);
            const std::size_t size = Size(value);
            T result;
            result.resize(size);
            for (std::size_t i = 0; i < size; ++i) {
                Scope scope(*this, "[" + std::to_string(i) + "]", true);
                if constexpr (std::is_same_v<T, std::vector<bool>>) {
                    bool item = false;  // a list of flags packs its entries
                    Read(At(value, i), item);
                    result[i] = item;
                } else {
                    Read(At(value, i), result[i]);
                }
            }
            out = std::move(result);
            return true;
        } else if constexpr (detail::IsStringMap<T>::value) {
            if (!IsObject(value)) return Mismatch("an object", value);
            struct Entries {
                JsonReader& reader;
                T result;
            } entries{*this, {}};
            ForEachMember(value, &entries,
                          [](void* context, const std::string& key, const nlohmann::json& item) {
                              auto& self = *static_cast<Entries*>(context);
                              Scope scope(self.reader, key, false);
                              typename T::mapped_type read{};
                              if (self.reader.Read(item, read)) {
                                  self.result.emplace(key, std::move(read));
                              }
                          });
            out = std::move(entries.result);
            return true;
        } else if constexpr (detail::IsOptional<T>::value) {
            if (IsNull(value)) {
                out.reset();
                return true;
            }
            typename T::value_type item{};
            if (!Read(value, item)) return false;
            out = std::move(item);
            return true;
        } else if constexpr (detail::IsSharedRecord<T>::value) {
            using Record = typename T::element_type;
            if (IsNull(value)) {
                out.reset();
                return true;
            }
            const std::string* path = String(value);
            if (path == nullptr) return Mismatch("an asset path", value);
            detail::EnsureRecordTypeRegistered<Record>();
            auto record = std::dynamic_pointer_cast<Record>(detail::LoadReferencedRecord(*path));
            if (!record) {
                Error("no asset of the right type at \"" + *path + "\"");
                return false;
            }
            out = std::move(record);
            return true;
        } else if constexpr (requires(T & t, const nlohmann::json& j, JsonReader& r) {
                                 { t.ReadJson(j, r) } -> std::same_as<bool>;
                             }) {
            // Values that read themselves from any JSON form (e.g. an asset path as text).
            return out.ReadJson(value, *this);
        } else if constexpr (requires(T & t, const nlohmann::json& j, JsonReader& r) {
                                 t.ReadFields(j, r);
                             }) {
            if (!IsObject(value)) return Mismatch("an object", value);
            out.ReadFields(value, *this);
            return true;
        } else if constexpr (requires(T & t, FieldVisitor & v) { t.Visit(v); }) {
            // Records whose fields are declared with SALTREIGN_RECORD and its kin.
            if (!IsObject(value)) return Mismatch("an object", value);
            FieldVisitor visitor{*this, value};
            out.Visit(visitor);
            return true;
        } else {
            return ReadValue(value, out);
        }
    }

    // Logs a problem with the field being read; the field keeps its default.
    void Error(std::string_view problem);
    // The path of the field being read, e.g. "guns[2].calibre".
    std::string FieldPath() const;

private:
    struct FieldVisitor {
        JsonReader& reader;
        const nlohmann::json& object;
        template <typename F>
        void operator()(std::string_view name, F& field) {
            reader.Field(object, name, field);
        }
    };
    class Scope {
    public:
        Scope(JsonReader& reader, std::string segment, bool index) : reader_(reader) {
            reader_.path_.push_back({std::move(segment), index});
        }
        ~Scope() { reader_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReader& reader_;
    };
    struct Segment {
        std::string text;
        bool index;
    };

    // The JSON value's questions, asked out of line so that this header needs only the
    // library's declarations.
    static const nlohmann::json* Member(const nlohmann::json& object, std::string_view key);
    static bool IsNull(const nlohmann::json& value);
    static bool IsArray(const nlohmann::json& value);
    static bool IsObject(const nlohmann::json& value);
    static const std::string* String(const nlohmann::json& value);
    static std::size_t Size(const nlohmann::json& array);
    static const nlohmann::json& At(const nlohmann::json& array, std::size_t index);
    static void ForEachMember(const nlohmann::json& object, void* context,
                              void (*visit)(void* context, const std::string& key,
                                            const nlohmann::json& value));

    bool Mismatch(std::string_view expected, const nlohmann::json& found);
    bool ReadBool(const nlohmann::json& value, bool& out);
    bool ReadInteger(const nlohmann::json& value, std::int64_t& out, std::int64_t lo,
                     std::int64_t hi);
    bool ReadFloat(const nlohmann::json& value, float& out);
    bool ReadDouble(const nlohmann::json& value, double& out);
    bool ReadString(const nlohmann::json& value, std::string& out);
    bool ReadValue(const nlohmann::json& value, Vector2& out);
    bool ReadValue(const nlohmann::json& value, Vector3& out);
    bool ReadValue(const nlohmann::json& value, Vector4& out);
    bool ReadValue(const nlohmann::json& value, Quaternion& out);
    bool ReadValue(const nlohmann::json& value, Color& out);
    bool ReadComponents(const nlohmann::json& value, const char* const* names, float* out,
                        int count, int required);

    template <typename E>
    bool ReadEnum(const nlohmann::json& value, E& out) {
        if constexpr (NamedEnum<E>) {
            if (const std::string* text = String(value)) {
                if (std::optional<E> parsed = EnumFromName<E>(*text)) {
                    out = *parsed;
                    return true;
                }
                Error("unknown name \"" + *text + "\"");
                return false;
            }
        }
        using U = std::underlying_type_t<E>;
        std::int64_t v = 0;
        if (!ReadInteger(value, v, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                         detail::MaxAsInt64<U>())) {
            return false;
        }
        out = static_cast<E>(v);
        return true;
    }

    std::string source_;
    std::vector<Segment> path_;
    int errors_ = 0;
};

namespace detail {
template <typename T>
void RegisterRecordType(std::string_view typeName) {
    static_assert(std::is_base_of_v<ContentRecord, T>, "records derive from ContentRecord");
    RegisterRecordReader(
        std::string(typeName), std::type_index(typeid(T)),
        [](const nlohmann::json& json, JsonReader& reader) -> std::shared_ptr<ContentRecord> {
            auto record = std::make_shared<T>();
            reader.Read(json, *record);
            return record;
        });
}
}  // namespace detail

}  // namespace engine
