#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/RecordFields.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/Nrbf.h"

// The field and enum declarations (SALTREIGN_RECORD, SALTREIGN_RECORD_DERIVED, SALTREIGN_FIELDS,
// SALTREIGN_MEMBERWISE, SALTREIGN_ENUM) are in engine/core/RecordFields.h, shared with the
// content reader; this header adds what the serialisers need to walk them.

namespace engine::serial {

using engine::EnumFromName;
using engine::EnumName;
using engine::EnumTraits;
using engine::NamedEnum;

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

}  // namespace engine::serial
