#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serial/Dictionary.h"
#include "engine/serial/Nrbf.h"

// How a record lists its fields for every serialiser (JSON, XML and the binary object format).
//
//   struct QualityData {
//       int Level = 2;
//       std::string Name;
//       SALTREIGN_RECORD("Quorvale.QualityData", Level, Name)
//   };
//
// The name is the record's full class name in the original code (namespace, '+' for a nested
// class): the binary format writes it, JSON's "$type" spells it, XML uses its last part as the
// root element. The fields are listed in declaration order. A record that derives from another
// record lists its base with SALTREIGN_RECORD_DERIVED(name, Base, fields...); a record saved
// with the member-by-member form of the save file and the cloud record (members holding none
// are left out) adds SALTREIGN_MEMBERWISE. Enums that the formats write by name declare their
// names with SALTREIGN_ENUM at global scope.

#define SALTREIGN_PARENS_ ()
#define SALTREIGN_EXPAND_(...) \
    SALTREIGN_EXPAND3_(SALTREIGN_EXPAND3_(SALTREIGN_EXPAND3_(__VA_ARGS__)))
#define SALTREIGN_EXPAND3_(...) \
    SALTREIGN_EXPAND2_(SALTREIGN_EXPAND2_(SALTREIGN_EXPAND2_(__VA_ARGS__)))
#define SALTREIGN_EXPAND2_(...) \
    SALTREIGN_EXPAND1_(SALTREIGN_EXPAND1_(SALTREIGN_EXPAND1_(__VA_ARGS__)))
#define SALTREIGN_EXPAND1_(...) __VA_ARGS__
#define SALTREIGN_FOR_EACH_(macro, ...) \
    __VA_OPT__(SALTREIGN_EXPAND_(SALTREIGN_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define SALTREIGN_FOR_EACH_HELPER_(macro, a1, ...) \
    macro(a1) __VA_OPT__(SALTREIGN_FOR_EACH_AGAIN_ SALTREIGN_PARENS_(macro, __VA_ARGS__))
#define SALTREIGN_FOR_EACH_AGAIN_() SALTREIGN_FOR_EACH_HELPER_
#define SALTREIGN_FIELD_(f) visitor_(#f, f);

#define SALTREIGN_FIELDS(...)                              \
    template <typename SaltreignVisitor_>                  \
    void Visit(SaltreignVisitor_& visitor_) {              \
        SALTREIGN_FOR_EACH_(SALTREIGN_FIELD_, __VA_ARGS__) \
    }

#define SALTREIGN_RECORD(fullName, ...)                       \
    static constexpr std::string_view kSerialName = fullName; \
    SALTREIGN_FIELDS(__VA_ARGS__)

#define SALTREIGN_RECORD_DERIVED(fullName, Base, ...)         \
    static constexpr std::string_view kSerialName = fullName; \
    template <typename SaltreignVisitor_>                     \
    void Visit(SaltreignVisitor_& visitor_) {                 \
        Base::Visit(visitor_);                                \
        SALTREIGN_FOR_EACH_(SALTREIGN_FIELD_, __VA_ARGS__)    \
    }

#define SALTREIGN_MEMBERWISE static constexpr bool kMemberwise = true;

#define SALTREIGN_ENUM(E, fullName, ...)                                           \
    template <>                                                                    \
    struct engine::serial::EnumTraits<E> {                                         \
        static constexpr std::string_view kSerialName = fullName;                  \
        static constexpr std::pair<E, std::string_view> kValues[] = {__VA_ARGS__}; \
    };

namespace engine::serial {

// Specialised by SALTREIGN_ENUM.
template <typename E>
struct EnumTraits;

// Engine value types (vectors, colours...) list their members here (see EngineValues.h).
template <typename T>
struct ExternalFields;

// A scalar with its own forms in each format (DateTime, TimeSpan; see CoreTypes.h):
//   static constexpr nrbf::PrimitiveType kPrimitive;
//   static constexpr std::string_view kXmlName;
//   static std::int64_t ToRaw(const T&);  static bool FromRaw(std::int64_t, T&);
//   static std::string ToText(const T&);  static bool FromText(std::string_view, T&);
template <typename T>
struct ScalarTraits;

// A value of any class the binary object format can hold, kept as its object graph (the
// save file's "ObjectValues"). Decode it into a record with `Unbox<T>` (NrbfCodec.h).
using Boxed = nrbf::ValuePtr;

struct FieldProbe {
    template <typename F>
    void operator()(std::string_view, F&) {}
};

template <typename T>
concept HasFields = requires(T& t, FieldProbe& p) {
    t.Visit(p);
};
template <typename T>
concept HasExternalFields = requires(T& t, FieldProbe& p) {
    ExternalFields<T>::Visit(t, p);
};
template <typename T>
concept Record = HasFields<T> || HasExternalFields<T>;
template <typename T>
concept NamedRecord = HasFields<T> && requires {
    T::kSerialName;
};
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumTraits<T>::kSerialName;
};
template <typename T>
concept Scalar = requires {
    ScalarTraits<T>::kPrimitive;
};
template <typename T>
concept Memberwise = requires {
    requires T::kMemberwise;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsDictionary : std::false_type {};
template <typename K, typename V>
struct IsDictionary<Dictionary<K, V>> : std::true_type {
    using Key = K;
    using Mapped = V;
};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// `Boxed` is a graph, not a nullable record.
template <>
struct IsSharedPtr<nrbf::ValuePtr> : std::false_type {};

// The integer type of an integer or an enum.
template <typename T, bool = std::is_enum_v<T>>
struct IntegerOf {
    using type = T;
};
template <typename T>
struct IntegerOf<T, true> {
    using type = std::underlying_type_t<T>;
};

template <typename T>
inline constexpr bool kIsBytes = std::is_same_v<T, std::vector<std::uint8_t>>;
template <typename T>
inline constexpr bool kIsNumber =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

// Visits the fields of any record, own or external.
template <typename T, typename V>
void VisitFields(T& record, V& visitor) {
    if constexpr (HasFields<T>)
        record.Visit(visitor);
    else
        ExternalFields<T>::Visit(record, visitor);
}

// The last part of a class name: "Quorvale.Cloud.SaveInfo" -> "SaveInfo",
// "SecurePlayerPrefs+SaveData" -> "SaveData".
constexpr std::string_view ShortName(std::string_view fullName) {
    std::size_t cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

template <typename E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& [v, name] : EnumTraits<E>::kValues)
        if (v == value) return name;
    return std::nullopt;
}
template <typename E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [v, name] : EnumTraits<E>::kValues)
        if (name == text) return v;
    return std::nullopt;
}

}  // namespace engine::serial
