/*
 * Builds, combines, prints and reads time spans held as one signed 64-bit tick count. The
 * component constructors go through SpanToTicks, and the factories that take a double go through
 * Interval, which rounds to whole milliseconds; both check the range before multiplying up to
 * ticks. Sums and differences use checked built-ins, so a result that does not fit throws instead
 * of wrapping. TryParse walks the text with one position that ReadNumber advances, and Parse is
 * the throwing wrapper around it.
 */
#include "engine/core/TimeSpan.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// Only the total counts, so components may be negative or beyond their usual range: 90 minutes
// gives the same ticks as 1 hour 30 minutes.
std::int64_t SpanToTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                         std::int64_t seconds, std::int64_t milliseconds) {
    // Work in milliseconds first; the components are ints, so this cannot overflow int64
    // before the range check below.
    long double totalMs = static_cast<long double>(days) * 86'400'000.0L + hours * 3'600'000.0L +
                          minutes * 60'000.0L + seconds * 1000.0L + milliseconds;
    long double limit = static_cast<long double>(INT64_MAX) / TimeSpan::TicksPerMillisecond;
    if (totalMs > limit || totalMs < -limit) {
        throw std::out_of_range("TimeSpan: the components give a span that is too long");
    }
    // Worked out again in integers, so the result is exact whatever the width of long double.
    std::int64_t ms = ((days * 24 + hours) * 60 + minutes) * 60'000 + seconds * 1000 + milliseconds;
    return ms * TimeSpan::TicksPerMillisecond;
}

// Rounds half away from zero by adding half a millisecond with the value's sign and letting the
// cast truncate: 1.5 ms becomes 2.0 and gives 2, -1.5 gives -2, and 1.4 becomes 1.9 and gives 1.
TimeSpan Interval(double value, double scale) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: the value is not a number");
    double ms = value * scale;
    ms += value >= 0 ? 0.5 : -0.5;
    constexpr double kMaxMs = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, which is undefined for a double outside int64. Infinities end
    // here too.
    if (ms > kMaxMs || ms < -kMaxMs) throw std::overflow_error("TimeSpan: the value is too long");
    return TimeSpan(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

// Reads a run of digits; false when there is none or it overflows `max`.
bool ReadNumber(std::string_view text, std::size_t& pos, std::int64_t max, std::int64_t& out,
                int* digitCount = nullptr) {
    std::size_t start = pos;
    std::int64_t value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        // Checked after each digit, so value stays small enough that the next multiplication
        // cannot overflow. On this failure out keeps its old value.
        if (value > max) return false;
        ++pos;
    }
    if (digitCount != nullptr) *digitCount = static_cast<int>(pos - start);
    out = value;
    return pos > start;
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(SpanToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(SpanToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

double TimeSpan::TotalMilliseconds() const {
    // The original clamps to the representable whole-millisecond range.
    double ms = static_cast<double>(ticks_) / TicksPerMillisecond;
    constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    if (ms > kMax) return kMax;
    if (ms < -kMax) return -kMax;
    return ms;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan: the sum is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan: the difference is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // The range holds one more negative value than positive ones, so INT64_MIN has no counterpart.
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: the minimum cannot be negated");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

// A span of 1 day, 2 hours, 3 minutes and 4.5 seconds prints as 1.02:03:04.5000000. Days and
// fraction are left out when zero.
std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints too.
    std::uint64_t magnitude = ticks_ < 0 ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1
                                         : static_cast<std::uint64_t>(ticks_);
    constexpr auto kDay = static_cast<std::uint64_t>(TicksPerDay);
    std::uint64_t days = magnitude / kDay;
    std::uint64_t rest = magnitude % kDay;
    unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);
    std::string out = ticks_ < 0 ? "-" : "";
    char buf[64];
    if (days != 0) {
        std::snprintf(buf, sizeof buf, "%llu.", static_cast<unsigned long long>(days));
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", hours, minutes, seconds);
    out += buf;
    if (fraction != 0) {
        // Padded to seven digits because a second has 10,000,000 ticks: 5 ticks print as .0000005.
        std::snprintf(buf, sizeof buf, ".%07u", fraction);
        out += buf;
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    std::size_t end = text.size();
    while (end > pos && IsSpace(text[end - 1])) --end;
    text = text.substr(0, end);
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    constexpr std::int64_t kMaxDays = 10'675'199;  // whole days that fit in the tick range
    std::int64_t first = 0;
    // This number may turn out to be days or hours, so it gets the wider limit; hours are held to
    // 23 further down.
    if (!ReadNumber(text, pos, kMaxDays, first)) return false;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;  // a lone number counts days
    } else {
        bool hadDays = false;
        if (text[pos] == '.') {
            days = first;
            hadDays = true;
            ++pos;
            if (!ReadNumber(text, pos, 23, hours)) return false;
        } else {
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return false;
        ++pos;
        if (!ReadNumber(text, pos, 59, minutes)) return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            std::int64_t third = 0;
            if (!ReadNumber(text, pos, 59, third)) return false;
            // A third colon shows that the numbers read so far were each one unit larger. For
            // 1:02:03:04, hours=1, minutes=2 and third=3 become days=1, hours=2 and minutes=3,
            // then seconds reads 4.
            if (!hadDays && pos < text.size() && text[pos] == ':') {
                // d:hh:mm:ss
                days = hours;
                hours = minutes;
                minutes = third;
                ++pos;
                if (!ReadNumber(text, pos, 59, seconds)) return false;
            } else {
                seconds = third;
            }
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                // The digit count is checked as well as the value, since eight zeros would pass
                // the limit.
                if (!ReadNumber(text, pos, 9'999'999, fraction, &digits) || digits > 7)
                    return false;
                // Scales to seven places, which are ticks: .5 reads as 5 with one digit and
                // becomes 5,000,000, half a second.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        // Catches hours that the earlier limits let through, as in 24:00 or 1:30:00:00, and any
        // text left over.
        if (hours > 23 || pos != text.size()) return false;
        if (days > kMaxDays) return false;
    }
    std::int64_t secondsTotal = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    std::int64_t ticks = 0;
    // The day limit alone is not enough: the tick range ends less than three hours into day
    // 10,675,199.
    if (__builtin_mul_overflow(secondsTotal, TicksPerSecond, &ticks) ||
        __builtin_add_overflow(ticks, fraction, &ticks)) {
        return false;
    }
    // The only write to out, so a failed parse leaves it as it was.
    out = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) {
        throw std::invalid_argument("TimeSpan: cannot read \"" + std::string(text) + "\"");
    }
    return result;
}

}  // namespace engine
