#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

// One argument of TextFormat::Format: a number, a bool, a text or a date. It refers to texts,
// so it lives only as long as the call it is made for.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T v) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            int_ = v;
        } else {
            kind_ = Kind::UInt;
            uint_ = v;
        }
        bytes_ = sizeof(T);
    }
    FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}                      // NOLINT
    FormatArg(char v) : kind_(Kind::Char), int_(v) {}                              // NOLINT
    FormatArg(float v) : kind_(Kind::Float), float_(v) {}                          // NOLINT
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}                       // NOLINT
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}                 // NOLINT
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}               // NOLINT
    FormatArg(const char* v) : kind_(Kind::Text), text_(v != nullptr ? v : "") {}  // NOLINT
    FormatArg(const DateTime& v) : kind_(Kind::Date), date_(v) {}                  // NOLINT

    // The argument as text in the given format (empty: its default text). Throws
    // std::invalid_argument on a format that does not apply to it.
    std::string ToString(std::string_view format) const;

private:
    enum class Kind : std::uint8_t { Int, UInt, Bool, Char, Float, Double, Text, Date };

    Kind kind_ = Kind::Int;
    std::size_t bytes_ = 8;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    float float_ = 0.0f;
    double double_ = 0.0;
    std::string_view text_;
    DateTime date_;
};

// Numbers and values as text, the way the original platform writes them with the invariant
// culture: "True"/"False", "." as the decimal point, "," between thousands.
//
// Formats (the letter may be followed by a precision): "D"n zero-padded whole numbers, "F"n
// fixed decimals, "N"n fixed with thousands separators, "P"n percent ("50.00 %", the invariant
// culture's layout), "X"n hexadecimal, "G"n general, "R" round trip. Anything else is a custom
// pattern of "0", "#", ".", ",", "%", quoted literals and ";" sections ("#,0", "00", "0.00").
// Rounding halves away from zero, on the value's 15 significant digits (7 for a float), as
// the original platform does: 2.675.ToString("F2") is "2.68", 0.125 "F2" is "0.13".
// Default text of a float uses 7 significant digits, of a double 15 ("G"): 1.5 -> "1.5",
// 2 -> "2", 0.1f -> "0.1", 1/3f -> "0.3333333", 1e20 -> "1E+20".
class TextFormat {
public:
    static std::string ToString(bool value) { return value ? "True" : "False"; }

    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        ToString(T value, std::string_view format = {}) {
        if constexpr (std::is_signed_v<T>) {
            return FormatInteger(static_cast<std::int64_t>(value), sizeof(T), format);
        } else {
            return FormatUnsigned(static_cast<std::uint64_t>(value), sizeof(T), format);
        }
    }
    static std::string ToString(float value, std::string_view format = {});
    static std::string ToString(double value, std::string_view format = {});

    // Composite formatting: "{index}" or "{index[,alignment][:format]}", "{{" and "}}" for
    // braces. A placeholder that is malformed or names a missing argument is logged and left
    // in the text as written; a format that does not apply to its argument likewise.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return FormatList(pattern, {FormatArg(args)...});
    }
    static std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

    // Invariant reading. Whole numbers: optional spaces and sign, then digits. Reals also take
    // "," between thousands, a decimal point, an exponent, "Infinity", "-Infinity", "NaN".
    // Try* never throw and leave `out` alone on failure (overflow included); Parse* throw
    // std::invalid_argument.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseLong(std::string_view text, std::int64_t& out);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);
    // "True"/"False" in any letter case, spaces around allowed.
    static bool TryParseBool(std::string_view text, bool& out);
    static int ParseInt(std::string_view text);
    static std::int64_t ParseLong(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);

private:
    friend class FormatArg;
    static std::string FormatInteger(std::int64_t value, std::size_t bytes,
                                     std::string_view format);
    static std::string FormatUnsigned(std::uint64_t value, std::size_t bytes,
                                      std::string_view format);
};

}  // namespace engine
