/*
 * Implements a calendar date and time as a count of 100-nanosecond ticks since 0001-01-01, packed
 * with a kind into one 64-bit value. Calendar fields are not stored: getters divide the ticks and,
 * for year, month and day, go through FromDayNumber, while constructors and the parser go the
 * other way through DayNumber. Conversions between local and UTC ask OffsetAtUtc or OffsetAtLocal,
 * depending on which side is known. The clock and the fixed zone offset are process-wide, guarded
 * by one mutex, and replace the system's when set. Arithmetic that leaves the valid range throws,
 * while zone conversions and the clock clamp.
 */
#include "engine/core/DateTime.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Set in ToBinary's result for local times; TryFromBinary uses it to pick the decoding.
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
// Added to a negative UTC count so that ToBinary can store it. It lies well above the ticks of
// year 9999, so shifted counts and ordinary ones stay apart.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Guards g_clock and g_fixedOffset. It is not recursive, so it must not be held while calling a
// clock or another function here that locks it.
std::mutex g_clockMutex;
DateTime::Clock g_clock;
std::optional<TimeSpan> g_fixedOffset;

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's algorithms).
std::int64_t DayNumber(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the end, so January and February
    // belong to the year before. An era is 400 years or 146097 days. For 1970-01-01: y = 1969, era
    // = 4, yoe = 369, doy = 306, doe = 135080, and 4 * 146097 + 135080 - 719468 is 0, leaving
    // 719162.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // With months numbered from March as 0, (153 * m + 2) / 5 is the count of days before month m:
    // 0, 31, 61, 92 and so on.
    std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kDaysTo1970;
}

Civil FromDayNumber(std::int64_t dayNumber) {
    std::int64_t z = dayNumber - kDaysTo1970 + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Leap days are taken out of doe before dividing by 365. For doe = 135080 that is (135080 - 92
    // + 3 - 0) / 365 = 369.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula in DayNumber: doy = 306 gives mp = 10, d = 1 and m = 1, and the
    // year then moves on by one because January closes a March-based year.
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

std::int64_t DateToTicks(int year, int month, int day) {
    // DaysInMonth throws by itself on a bad month, so it is asked last, once year and month are
    // known to be good.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw std::out_of_range("DateTime: the year, month and day do not form a valid date");
    }
    return DayNumber(year, month, day) * kTicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("DateTime: the hour, minute and second are out of range");
    }
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) *
           TimeSpan::TicksPerSecond;
}

std::int64_t SystemUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

// Rounds toward minus infinity where C++ division rounds toward zero. An instant one tick before
// 1970 must fall in second -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Offset of the local zone at an instant given as UTC ticks.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    {
        std::lock_guard lock(g_clockMutex);
        if (g_fixedOffset) return g_fixedOffset->Ticks();
    }
    std::time_t t = static_cast<std::time_t>(
        FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Offset of the local zone at a wall-clock time given as local ticks.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    {
        std::lock_guard lock(g_clockMutex);
        if (g_fixedOffset) return g_fixedOffset->Ticks();
    }
    std::int64_t days = localTicks / kTicksPerDay;
    Civil c = FromDayNumber(days);
    std::int64_t secs = (localTicks % kTicksPerDay) / TimeSpan::TicksPerSecond;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = static_cast<int>(secs / 3600);
    tm.tm_min = static_cast<int>(secs / 60 % 60);
    tm.tm_sec = static_cast<int>(secs % 60);
    // -1 leaves it to mktime to decide whether daylight saving applies at that wall-clock time.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // mktime reports failure as -1; the offset is then looked up as if the local ticks were UTC.
    if (t == static_cast<std::time_t>(-1)) return OffsetAtUtc(localTicks);
    std::int64_t utcTicks =
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(t) * TimeSpan::TicksPerSecond;
    // Ticks below a second are dropped from the local side because utcTicks holds whole seconds;
    // otherwise the fraction would end up in the offset.
    return (localTicks / TimeSpan::TicksPerSecond) * TimeSpan::TicksPerSecond - utcTicks;
}

// Near either end of the calendar an offset can push a valid time past the limit: 0001-01-01 00:00
// at +02:00 is two hours before tick 0.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

void AppendPadded(std::string& out, long long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    out += buf;
}

// For an offset of +05:30, style 1 writes +5, 2 writes +05 and 3 writes +05:30. The sign is
// written first and the rest worked out from the absolute value, so -03:30 splits into 3 and 30.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int style) {
    out += offsetTicks < 0 ? '-' : '+';
    std::int64_t minutes =
        (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    if (style == 1) {
        AppendPadded(out, minutes / 60, 1);
    } else {
        AppendPadded(out, minutes / 60, 2);
        if (style >= 3) {
            out += ':';
            AppendPadded(out, minutes % 60, 2);
        }
    }
}

// Expands a one-letter format to a pattern for ToString's main loop; an empty result means the
// letter is unknown, and ToString throws. Separators in quotes are copied as they stand.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// ---- parsing ----

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // The '\0' at the end lets callers test the next character without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    }
    // Reads minDigits..maxDigits digits.
    bool Number(int minDigits, int maxDigits, int& out, int* count = nullptr) {
        // Stops after maxDigits even if more digits follow, so "0530" can be read as two pairs.
        // out is written even on failure. Callers ask for at most 4 digits, so value cannot
        // overflow.
        int n = 0;
        int value = 0;
        while (n < maxDigits && !AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (count != nullptr) *count = n;
        out = value;
        return n >= minDigits;
    }
};

// The defaults stand for the parts a text may leave out, so a date alone means midnight.
struct Parsed {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    bool utc = false;
    bool hasOffset = false;
    std::int64_t offsetTicks = 0;
};

// Reads h:mm with optional seconds, fraction and AM/PM. Fields are filled in without a range
// check, apart from the hour before AM/PM; TryParse checks them afterwards.
bool ParseTime(Cursor& c, Parsed& p, bool allowAmPm) {
    if (!c.Number(1, 2, p.hour) || !c.Take(':') || !c.Number(2, 2, p.minute)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, p.second)) return false;
        if (c.Take('.')) {
            int digits = 0;
            std::int64_t value = 0;
            while (!c.AtEnd() && std::isdigit(static_cast<unsigned char>(c.Peek()))) {
                // Digits past the seventh are consumed but dropped, since a tick is the smallest
                // unit. Shorter fractions are scaled up below: ".25" gives 25, then five times
                // ten, or 2,500,000 ticks.
                if (digits < 7) value = value * 10 + (c.Peek() - '0');
                ++digits;
                ++c.pos;
            }
            if (digits == 0) return false;
            for (int i = digits; i < 7; ++i) value *= 10;
            p.fraction = value;
        }
    }
    if (allowAmPm) {
        std::size_t save = c.pos;
        c.SkipSpaces();
        char a = static_cast<char>(std::toupper(static_cast<unsigned char>(c.Peek())));
        if ((a == 'A' || a == 'P') && c.pos + 1 < c.text.size() &&
            std::toupper(static_cast<unsigned char>(c.text[c.pos + 1])) == 'M') {
            c.pos += 2;
            if (p.hour < 1 || p.hour > 12) return false;
            // 12 AM is hour 0 and 12 PM is hour 12, hence the remainder before adding: 12 % 12 +
            // 12 = 12.
            p.hour = (p.hour % 12) + (a == 'P' ? 12 : 0);
        } else {
            // Without a marker the cursor returns to the end of the time, as if the spaces had not
            // been skipped.
            c.pos = save;
        }
    }
    return true;
}

bool ParseZone(Cursor& c, Parsed& p) {
    if (c.Take('Z') || c.Take('z')) {
        p.utc = true;
        return true;
    }
    char sign = c.Peek();
    // A missing zone is not an error; both flags stay false and TryParse makes the value
    // Unspecified.
    if (sign != '+' && sign != '-') return true;
    ++c.pos;
    int hours = 0, minutes = 0;
    if (!c.Number(2, 2, hours)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, minutes)) return false;
    } else {
        // Accepts +05 and +0530: the minimum of 0 digits makes the minutes optional when there is
        // no colon.
        c.Number(0, 2, minutes);
    }
    if (hours > 14 || minutes > 59) return false;
    p.hasOffset = true;
    p.offsetTicks = (hours * 60LL + minutes) * TimeSpan::TicksPerMinute * (sign == '-' ? -1 : 1);
    return true;
}

bool ParseText(std::string_view text, Parsed& p) {
    Cursor c{text};
    c.SkipSpaces();
    std::size_t start = c.pos;
    int first = 0, count = 0;
    if (!c.Number(1, 4, first, &count)) return false;
    // Four digits and a dash mean year first; anything else is rewound and read as month/day/year.
    bool iso = count == 4 && c.Peek() == '-';
    if (iso) {
        p.year = first;
        if (!c.Take('-') || !c.Number(1, 2, p.month) || !c.Take('-') || !c.Number(1, 2, p.day)) {
            return false;
        }
        // A space counts as a separator only when a digit follows, so that trailing spaces are
        // left to the final skip.
        if (c.Take('T') || (c.Peek() == ' ' && c.pos + 1 < text.size() &&
                            std::isdigit(static_cast<unsigned char>(text[c.pos + 1])))) {
            if (text[c.pos] == ' ') ++c.pos;
            if (!ParseTime(c, p, false)) return false;
        }
        if (!ParseZone(c, p)) return false;
    } else {
        c.pos = start;
        if (!c.Number(1, 2, p.month) || !c.Take('/') || !c.Number(1, 2, p.day) || !c.Take('/') ||
            !c.Number(4, 4, p.year)) {
            return false;
        }
        std::size_t save = c.pos;
        c.SkipSpaces();
        // A time is looked for only after a space; text that touches the year goes straight to
        // ParseZone.
        if (!c.AtEnd() && c.pos > save) {
            if (!ParseTime(c, p, true)) return false;
        }
        if (!ParseZone(c, p)) return false;
    }
    c.SkipSpaces();
    return c.AtEnd();
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    *this = Make(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(
          DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
              [millisecond] {
                  // The lambda runs on the spot, so the range check happens inside the delegation
                  // to the tick constructor.
                  if (millisecond < 0 || millisecond > 999) {
                      throw std::out_of_range("DateTime: millisecond out of range");
                  }
                  return static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
              }(),
          kind) {}

void DateTime::SetClock(Clock utcNow) {
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(utcNow);
}

DateTime DateTime::UtcNow() {
    Clock clock;
    {
        // The clock is copied here and called outside the lock, so it may itself use functions
        // that take the mutex.
        std::lock_guard lock(g_clockMutex);
        clock = g_clock;
    }
    std::int64_t ticks = clock ? clock().Ticks() : SystemUtcTicks();
    return Make(ClampTicks(ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetFixedLocalOffset(std::optional<TimeSpan> offset) {
    std::lock_guard lock(g_clockMutex);
    g_fixedOffset = offset;
}

TimeSpan DateTime::LocalUtcOffset(const DateTime& utc) {
    return TimeSpan(OffsetAtUtc(utc.Ticks()));
}

DateTimeKind DateTime::Kind() const {
    switch (data_ >> kKindShift) {
        case 0:
            return DateTimeKind::Unspecified;
        case 1:
            return DateTimeKind::Utc;
        default:
            return DateTimeKind::Local;  // 3 marks an ambiguous local hour
    }
}

// UTC and unspecified values are returned as stored. A local one is written as its UTC instant
// with the top bit set, so a reader in another zone gets the same moment in its own time.
std::int64_t DateTime::ToBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    std::int64_t ticks = Ticks() - OffsetAtLocal(Ticks());
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
}

bool DateTime::TryFromBinary(std::int64_t data, DateTime& out) {
    auto raw = static_cast<std::uint64_t>(data);
    if ((raw & kLocalMask) == 0) return TryFromDateData(raw, out);
    std::int64_t ticks = static_cast<std::int64_t>(raw & kTicksMask);
    // Undoes ToBinary's shift for counts that were negative; no valid date reaches this high.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    std::int64_t offset = OffsetAtUtc(ClampTicks(ticks));
    ticks += offset;
    // A reading zone behind the writing one can land before tick 0; a day is added so that the
    // time of day survives. UTC tick 0 read at -05:00 becomes 19:00 on 0001-01-01.
    if (ticks < 0) ticks += kTicksPerDay;
    if (ticks < 0 || ticks > MaxTicks) return false;
    out = Make(ticks, DateTimeKind::Local);
    return true;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    DateTime out;
    if (!TryFromBinary(data, out)) throw std::invalid_argument("DateTime: bad binary date value");
    return out;
}

bool DateTime::TryFromDateData(std::uint64_t data, DateTime& out) {
    // The tick part alone is checked; the kind bits are kept as given.
    if ((data & kTicksMask) > static_cast<std::uint64_t>(MaxTicks)) return false;
    out = DateTime(data, Unchecked{});
    return true;
}

DateTime DateTime::FromDateData(std::uint64_t data) {
    DateTime out;
    if (!TryFromDateData(data, out)) throw std::invalid_argument("DateTime: bad stored date value");
    return out;
}

int DateTime::Year() const {
    return FromDayNumber(Ticks() / kTicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(Ticks() / kTicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(Ticks() / kTicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000);
}
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((Ticks() / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    std::int64_t days = Ticks() / kTicksPerDay;
    return static_cast<int>(days - DayNumber(FromDayNumber(days).year, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return Make(Ticks() - Ticks() % kTicksPerDay, Kind());
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(Ticks() % kTicksPerDay);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    std::int64_t ticks = Ticks();
    // Compared by subtraction because ticks + value could overflow. ticks lies in 0..MaxTicks, so
    // neither MaxTicks - ticks nor -ticks can.
    if (value > MaxTicks - ticks || value < -ticks) {
        throw std::out_of_range("DateTime: the result is outside the representable dates");
    }
    return Make(ticks + value, Kind());
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::AddScaled(double value, double scale) const {
    // Rounds to whole milliseconds, halves away from zero, since the cast below truncates:
    // AddSeconds(0.0126) is 12.6 + 0.5 = 13.1, so 13 ms. Finer steps need AddTicks.
    double ms = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMs = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Written as a negated test so that NaN, which fails both comparisons, throws too; casting it
    // or a huge value to an integer would be undefined.
    if (!(ms > -kMaxMs && ms < kMaxMs)) {
        throw std::out_of_range("DateTime: the value added is out of range");
    }
    return AddTicks(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("DateTime: months out of range");
    Civil c = FromDayNumber(Ticks() / kTicksPerDay);
    // Months are counted from 0 so that they divide into years, rounding down for negatives.
    // January 2024 minus 1: index = -1, year = 2024 - 1 and month = -1 + 12 + 1 = 12.
    int index = c.month - 1 + months;
    int year = c.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - c.year) * 12 + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: the result is out of range");
    // The day is cut to the month's length: January 31 plus one month is the last day of February.
    int day = c.day > DaysInMonth(year, month) ? DaysInMonth(year, month) : c.day;
    return Make(DayNumber(year, month, day) * kTicksPerDay + Ticks() % kTicksPerDay, Kind());
}

DateTime DateTime::AddYears(int years) const {
    // This limit keeps years * 12 within what AddMonths accepts. From there comes the cut of 29
    // February to the 28th when the target year is not a leap year.
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
    return AddMonths(years * 12);
}

TimeSpan DateTime::Subtract(const DateTime& other) const {
    return TimeSpan(Ticks() - other.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range("DateTime: the result is out of range");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified value is taken as local here but as UTC in ToLocalTime. At +02:00, an
    // Unspecified 12:00 becomes 10:00 through this method and 14:00 through the other.
    if (Kind() == DateTimeKind::Utc) return *this;
    return Make(ClampTicks(Ticks() - OffsetAtLocal(Ticks())), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    return Make(ClampTicks(Ticks() + OffsetAtUtc(Ticks())), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    DateTime value = *this;
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) {
            throw std::invalid_argument("DateTime: unknown format \"" + std::string(format) + "\"");
        }
        // The RFC and universal sortable forms show UTC.
        if ((format[0] == 'r' || format[0] == 'R' || format[0] == 'u') &&
            Kind() == DateTimeKind::Local) {
            value = ToUniversalTime();
        }
        format = pattern;
    }
    // Taken from value, not *this, because the shift to UTC above may have changed the date.
    Civil c = FromDayNumber(value.Ticks() / kTicksPerDay);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        // n is the length of the run of equal letters, which picks the form: d, dd, ddd and dddd
        // differ.
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == ch) ++n;
        auto num = static_cast<int>(n);
        switch (ch) {
            case 'y':
                if (n <= 2) {
                    AppendPadded(out, c.year % 100, num);
                } else {
                    AppendPadded(out, c.year, num);
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, c.month, num);
                } else {
                    out += (n == 3 ? kMonthAbbrev : kMonthNames)[c.month - 1];
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, c.day, num);
                } else {
                    out += (n == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(value.DayOfWeek())];
                }
                break;
            case 'H':
                AppendPadded(out, value.Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h': {
                int h = value.Hour() % 12;
                AppendPadded(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                break;
            }
            case 'm':
                AppendPadded(out, value.Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, value.Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("DateTime: too many fraction digits");
                std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                // Cuts seven digits down to n without rounding: 1234567 with fff is divided four
                // times and leaves 123.
                for (std::size_t k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendPadded(digits, fraction, num);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With nothing to show, a decimal point just before goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const char* ampm = value.Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(1, ampm[0]) : std::string(ampm);
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, OffsetAtLocal(value.Ticks()), 3);
                }
                break;
            case 'z': {
                std::int64_t offset =
                    value.Kind() == DateTimeKind::Utc ? 0 : OffsetAtLocal(value.Ticks());
                AppendOffset(out, offset, n >= 3 ? 3 : num);
                break;
            }
            case '\'':
            case '"': {
                // A quoted literal; runs of the quote character are handled one by one.
                std::size_t j = i + 1;
                while (j < format.size() && format[j] != ch) {
                    // A backslash inside quotes makes the next character literal, so the quote
                    // itself can be written.
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    out += format[j];
                    ++j;
                }
                i = j < format.size() ? j + 1 : j;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            // A lone letter is looked up as a standard pattern, so "%d" is the way to ask for just
            // the day number.
            case '%':
                i += 1;
                continue;
            default:
                out.append(n, ch);
                break;
        }
        i += n;
    }
    return out;
}

bool DateTime::TryParse(std::string_view text, DateTime& out, DateTimeStyles styles) {
    Parsed p;
    if (!ParseText(text, p)) return false;
    // Year and month are tested before DaysInMonth is called, because it can throw on bad ones and
    // this function reports failure by returning false.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DaysInMonth(p.year, p.month) || p.hour > 23 || p.minute > 59 || p.second > 59) {
        return false;
    }
    std::int64_t ticks = DayNumber(p.year, p.month, p.day) * kTicksPerDay +
                         (p.hour * 3600LL + p.minute * 60 + p.second) * TimeSpan::TicksPerSecond +
                         p.fraction;
    if (p.utc || p.hasOffset) {
        // 12:00+02:00 is 10:00 UTC. The offset can carry a date near either limit out of range,
        // which is refused rather than clamped.
        std::int64_t utc = ticks - p.offsetTicks;
        if (utc < 0 || utc > MaxTicks) return false;
        // Text ending in Z stays UTC only with RoundtripKind. Text with a numeric offset becomes
        // local whatever the style.
        if (p.utc && styles == DateTimeStyles::RoundtripKind) {
            out = Make(utc, DateTimeKind::Utc);
        } else {
            out = Make(ClampTicks(utc + OffsetAtUtc(utc)), DateTimeKind::Local);
        }
        return true;
    }
    out = Make(ticks, DateTimeKind::Unspecified);
    return true;
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    DateTime out;
    if (!TryParse(text, out, styles)) {
        throw std::invalid_argument("DateTime: cannot read \"" + std::string(text) + "\"");
    }
    return out;
}

}  // namespace engine
