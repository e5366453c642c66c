#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// How a record lists its fields, once, for everything that reads or writes it: the content
// reader (engine::JsonReader, behind Resources) and the serialisers of engine/serial (JSON, XML
// and the binary object format).
//
//   struct QualityData {
//       int Level = 2;
//       std::string Name;
//       SALTREIGN_RECORD("Quorvale.QualityData", Level, Name)
//   };
//
// The fields are listed in declaration order; each is read from and written to the member of
// the same name. The name is the record's full class name in the original code (namespace, '+'
// for a nested class): the binary format writes it, JSON's "$type" spells it (also in content
// files), XML uses its last part as the root element. A record that derives from another
// record lists only its own fields with SALTREIGN_RECORD_DERIVED(name, Base, fields...); a
// struct without a name of its own (nested values) uses SALTREIGN_FIELDS(fields...). A record
// saved with the member-by-member form of the save file and the cloud record (members holding
// none are left out) adds SALTREIGN_MEMBERWISE.
//
// Enums that files spell by name declare their names once, at global scope (the values may be
// written without their enum's name):
//
//   SALTREIGN_ENUM(Quorvale::Cloud::DataType, "Quorvale.Cloud.DataType",
//                  {ByteArray, "ByteArray"}, {Object, "Object"}, ...)
//
// A value may have several names (the first is the one written); engine::EnumName and
// engine::EnumFromName look them up.

#define SALTREIGN_PARENS_ ()
#define SALTREIGN_EXPAND_(...) \
    SALTREIGN_EXPAND3_(SALTREIGN_EXPAND3_(SALTREIGN_EXPAND3_(SALTREIGN_EXPAND3_(__VA_ARGS__))))
#define SALTREIGN_EXPAND3_(...) \
    SALTREIGN_EXPAND2_(SALTREIGN_EXPAND2_(SALTREIGN_EXPAND2_(SALTREIGN_EXPAND2_(__VA_ARGS__))))
#define SALTREIGN_EXPAND2_(...) \
    SALTREIGN_EXPAND1_(SALTREIGN_EXPAND1_(SALTREIGN_EXPAND1_(SALTREIGN_EXPAND1_(__VA_ARGS__))))
#define SALTREIGN_EXPAND1_(...) __VA_ARGS__
// Applies `macro` to each argument (up to 64).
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
    struct engine::EnumTraits<E> {                                                 \
        using enum E;                                                              \
        static constexpr std::string_view kSerialName = fullName;                  \
        static constexpr std::pair<E, std::string_view> kValues[] = {__VA_ARGS__}; \
    };

namespace engine {

// Specialised by SALTREIGN_ENUM.
template <typename E>
struct EnumTraits;

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumTraits<T>::kSerialName;
};

// The value's (first) name; none when the enum has no name for it.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& [v, name] : EnumTraits<E>::kValues)
        if (v == value) return name;
    return std::nullopt;
}
// The value of a name; none for a name the enum does not have.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [v, name] : EnumTraits<E>::kValues)
        if (name == text) return v;
    return std::nullopt;
}

}  // namespace engine
