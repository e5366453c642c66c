#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t {
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

// How text with a zone marker is read. None: a "Z" or an offset gives local time (kind Local),
// as the original platform's plain Parse does. RoundtripKind: "Z" gives kind Utc, no marker
// gives Unspecified, an offset gives Local.
enum class DateTimeStyles : std::uint8_t { None = 0, RoundtripKind = 1 };

// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian),
// with its kind kept in the top two bits of the stored 64-bit value, as the original platform
// stores it. Comparison and subtraction look at the ticks only, never at the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Argument checks throw std::out_of_range, as in the original.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    // The current time. The clock gives UTC; tests replace it (an empty function restores the
    // system clock). Now is UtcNow in the local zone, Today its date.
    using Clock = std::function<DateTime()>;
    static void SetClock(Clock utcNow);
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    // The local zone is the system's. Tests may fix its offset (e.g. zero to force UTC);
    // nullopt goes back to the system zone.
    static void SetFixedLocalOffset(std::optional<TimeSpan> offset);
    // Offset of local time from UTC at the given instant (taken as UTC).
    static TimeSpan LocalUtcOffset(const DateTime& utc);

    std::int64_t Ticks() const { return static_cast<std::int64_t>(data_ & kTicksMask); }
    DateTimeKind Kind() const;
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) {
        return DateTime(value.Ticks(), kind);
    }

    // The 64-bit form of the original's binary conversion: UTC and unspecified values as ticks
    // with the kind bits; local values as their UTC ticks with the local flag, so that they
    // come back in the reader's zone. FromBinary throws std::invalid_argument on bad input.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);
    static bool TryFromBinary(std::int64_t data, DateTime& out);
    // The raw stored value (ticks | kind << 62), as binary object files hold it.
    std::uint64_t DateData() const { return data_; }
    static bool TryFromDateData(std::uint64_t data, DateTime& out);
    static DateTime FromDateData(std::uint64_t data);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Results outside MinValue..MaxValue throw std::out_of_range. The double forms round to
    // the nearest millisecond, as the original does.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(const DateTime& other) const;
    DateTime Subtract(TimeSpan value) const;

    DateTime operator+(TimeSpan t) const { return Add(t); }
    DateTime operator-(TimeSpan t) const { return Subtract(t); }
    TimeSpan operator-(const DateTime& o) const { return Subtract(o); }
    bool operator==(const DateTime& o) const { return Ticks() == o.Ticks(); }
    auto operator<=>(const DateTime& o) const { return Ticks() <=> o.Ticks(); }
    static int Compare(const DateTime& a, const DateTime& b) {
        return a.Ticks() < b.Ticks() ? -1 : (a.Ticks() > b.Ticks() ? 1 : 0);
    }

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime, as in the
    // original. Results are clamped to the representable range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Invariant text. ToString() is "MM/dd/yyyy HH:mm:ss". The format is one standard letter
    // (d D f F g G m o r s t T u y) or a custom pattern (yyyy MM dd HH hh mm ss fffffff tt K
    // zzz, quoted literals); an unknown standard letter throws std::invalid_argument.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Reads the invariant forms: ISO "yyyy-MM-dd[Thh:mm[:ss[.fffffff]]][Z|+hh:mm]" (also with
    // a space for the T) and "M/d/yyyy[ H:mm[:ss[.fffffff]][ AM|PM]]". TryParse never throws;
    // Parse throws std::invalid_argument.
    static bool TryParse(std::string_view text, DateTime& out,
                         DateTimeStyles styles = DateTimeStyles::None);
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);

private:
    static constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    static constexpr std::uint64_t kKindShift = 62;

    struct Unchecked {};
    constexpr DateTime(std::uint64_t data, Unchecked) : data_(data) {}
    static DateTime Make(std::int64_t ticks, DateTimeKind kind) {
        return DateTime(
            static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << kKindShift),
            Unchecked{});
    }
    DateTime AddScaled(double value, double scale) const;

    std::uint64_t data_ = 0;
};

}  // namespace engine
