#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/serial/Fields.h"

// DateTime and TimeSpan in every format: in binary object data as the platform's primitives
// (DateTime as ticks with the kind in the top two bits, TimeSpan as ticks), in JSON and XML as
// text (DateTime round-trip "o" form, TimeSpan "c" form "[-][d.]hh:mm:ss[.fffffff]").
template <>
struct engine::serial::ScalarTraits<engine::DateTime> {
    static constexpr nrbf::PrimitiveType kPrimitive = nrbf::PrimitiveType::DateTime;
    static constexpr std::string_view kXmlName = "dateTime";
    static std::int64_t ToRaw(const engine::DateTime& v) {
        return static_cast<std::int64_t>(v.DateData());
    }
    static bool FromRaw(std::int64_t raw, engine::DateTime& out) {
        return engine::DateTime::TryFromDateData(static_cast<std::uint64_t>(raw), out);
    }
    static std::string ToText(const engine::DateTime& v) { return v.ToString("o"); }
    static bool FromText(std::string_view text, engine::DateTime& out) {
        return engine::DateTime::TryParse(text, out, engine::DateTimeStyles::RoundtripKind);
    }
};

template <>
struct engine::serial::ScalarTraits<engine::TimeSpan> {
    static constexpr nrbf::PrimitiveType kPrimitive = nrbf::PrimitiveType::TimeSpan;
    static constexpr std::string_view kXmlName = "TimeSpan";
    static std::int64_t ToRaw(const engine::TimeSpan& v) { return v.Ticks(); }
    static bool FromRaw(std::int64_t raw, engine::TimeSpan& out) {
        out = engine::TimeSpan(raw);
        return true;
    }
    static std::string ToText(const engine::TimeSpan& v) { return v.ToString(); }
    // The original platform's XML serializer writes a time span as an empty element; that
    // reads as zero.
    static bool FromText(std::string_view text, engine::TimeSpan& out) {
        if (text.empty()) {
            out = engine::TimeSpan();
            return true;
        }
        return engine::TimeSpan::TryParse(text, out);
    }
};
