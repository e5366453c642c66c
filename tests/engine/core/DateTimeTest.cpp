/*
 * Checks dates and time spans against known tick counts, calendar results and text forms, mostly
 * by converting a value one way and back again. The date tests share a fixture, because the local
 * zone and the clock are static state of DateTime: it pins the zone before each test and puts both
 * back afterwards. Expected local hours are therefore always two ahead of UTC, whatever machine
 * runs the tests. The time span tests need neither and use no fixture.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine::date_time_test {
namespace {

// Fixes the local zone at +02:00 and restores the system zone and clock afterwards.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { DateTime::SetFixedLocalOffset(TimeSpan::FromHours(2)); }
    // Runs even after a failed assertion, so no later test inherits the zone or the clock. The
    // clock set below captures a local variable of its test by reference, and must not be called
    // once that test has ended.
    void TearDown() override {
        DateTime::SetFixedLocalOffset(std::nullopt);
        DateTime::SetClock(nullptr);
    }
};

struct KnownDate {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST_F(DateTimeTest, TicksAndPartsOfKnownDates) {
    // A tick is 100 ns counted from the start of year 1, so a millisecond is 10,000 ticks. The
    // last row therefore lies 9,999 ticks below the maximum, and 29 February 2024 is day 31 + 29 =
    // 60.
    const KnownDate cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000, DayOfWeek::Saturday, 1},
        {2024, 2, 29, 13, 45, 30, 250, 638'448'111'302'500'000, DayOfWeek::Thursday, 60},
        {2023, 12, 31, 23, 59, 59, 999, 638'396'639'999'990'000, DayOfWeek::Sunday, 365},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(d.Ticks(), c.ticks) << c.year;
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.year;
    }
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
    // 2023 is no leap year; a day that the month lacks is refused rather than carried into March.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST_F(DateTimeTest, KindBitsRoundTripThroughStoredForms) {
    const std::int64_t ticks = DateTime(2021, 3, 7, 14, 5, 9).Ticks();
    DateTime utc(ticks, DateTimeKind::Utc);
    // The top two bits hold the kind and the lower 62 the ticks: bit 62 marks UTC, and an
    // unspecified value has neither bit set, so its data equals its ticks.
    EXPECT_EQ(utc.DateData(), static_cast<std::uint64_t>(ticks) | (1ull << 62));
    EXPECT_EQ(utc.ToBinary(), static_cast<std::int64_t>(utc.DateData()));
    EXPECT_EQ(DateTime(ticks).DateData(), static_cast<std::uint64_t>(ticks));

    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime d(ticks, kind);
        DateTime raw = DateTime::FromDateData(d.DateData());
        EXPECT_EQ(raw.Ticks(), ticks);
        EXPECT_EQ(raw.Kind(), kind);
        // The binary form of a local value passes through UTC, so getting the same ticks back
        // depends on the zone staying the same between the two calls.
        DateTime bin = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(bin.Ticks(), ticks);
        EXPECT_EQ(bin.Kind(), kind);
    }
    // A local value is stored as its UTC ticks with the local flag.
    DateTime local(ticks, DateTimeKind::Local);
    // 14:05:09 at +02:00 is written as the ticks of 12:05:09 with bit 63 set.
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()),
              static_cast<std::uint64_t>(ticks - TimeSpan::FromHours(2).Ticks()) | (1ull << 63));
    // Stored values beyond the last date are refused, not wrapped.
    DateTime out;
    EXPECT_FALSE(
        DateTime::TryFromDateData(static_cast<std::uint64_t>(DateTime::MaxTicks) + 1, out));
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1, out));
    // The shift leaves the 62 tick bits all set and no kind bit, a count well above MaxTicks.
    EXPECT_THROW(DateTime::FromDateData(~0ull >> 2), std::invalid_argument);
}

TEST_F(DateTimeTest, ZoneConversionAndInjectedClock) {
    DateTime noonUtc(2022, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    // Now and Today derive from this same clock: 12:00 UTC becomes 14:00 local, and Today is
    // midnight of that local day.
    DateTime::SetClock([&] { return noonUtc; });
    EXPECT_EQ(DateTime::UtcNow(), noonUtc);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Hour(), 14);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2022, 6, 1));

    EXPECT_EQ(noonUtc.ToLocalTime().ToUniversalTime(), noonUtc);
    // Unspecified counts as local going to UTC, and as UTC going to local.
    DateTime plain(2022, 6, 1, 12, 0, 0);
    // At +02:00, noon read as local is 10:00 UTC, and noon read as UTC is 14:00 local.
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(plain.ToLocalTime().Hour(), 14);
    // Clamped at the ends instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    // Two hours past the last date would leave the valid range, so the result stays at the
    // maximum. Plain arithmetic throws there instead, as the arithmetic test checks.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, ArithmeticFollowsTheCalendar) {
    DateTime jan31(2024, 1, 31, 8, 0, 0);
    // A day that the target month lacks becomes that month's last day: 31 January goes to 29
    // February in 2024, and two months back to 30 November.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // One and a half days are 36 hours, from 08:00 on the 31st to 20:00 on the 1st.
    EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 1, 20, 0, 0));
    EXPECT_EQ(jan31.AddMilliseconds(0.6).Millisecond(), 1);  // nearest millisecond
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(jan31.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(jan31.TimeOfDay(), TimeSpan::FromHours(8));
    EXPECT_TRUE(DateTime(2000, 1, 1) < DateTime(2000, 1, 2));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(100, DateTimeKind::Utc), DateTime(100, DateTimeKind::Local));
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
}

struct TextCase {
    DateTime value;
    const char* format;
    const char* expected;
};

TEST_F(DateTimeTest, InvariantTextForms) {
    // The added ticks are 0.1234567 s, with no zero among the digits, so a lost or cut digit shows
    // in the text.
    const std::int64_t t = DateTime(2021, 3, 7, 14, 5, 9).Ticks() + 1'234'567;
    // "fff" cuts the fraction to 123, while "FFF" drops trailing zeros and, with nothing left, the
    // point before them too. A lone "d" is the short date, but within a longer pattern it is the
    // day number.
    const TextCase cases[] = {
        {DateTime(t), "", "03/07/2021 14:05:09"},
        {DateTime(t, DateTimeKind::Utc), "o", "2021-03-07T14:05:09.1234567Z"},
        {DateTime(t), "o", "2021-03-07T14:05:09.1234567"},
        {DateTime(t, DateTimeKind::Local), "o", "2021-03-07T14:05:09.1234567+02:00"},
        {DateTime(t), "yyyy-MM-dd", "2021-03-07"},
        {DateTime(t), "dd/MM/yyyy", "07/03/2021"},
        {DateTime(t), "d", "03/07/2021"},
        {DateTime(t), "s", "2021-03-07T14:05:09"},
        {DateTime(t), "h:mm tt", "2:05 PM"},
        {DateTime(t), "ddd, dd MMM yy", "Sun, 07 Mar 21"},
        {DateTime(t), "HH:mm:ss.fff", "14:05:09.123"},
        {DateTime(2021, 3, 7, 1, 2, 3), "HH:mm:ss.FFF", "01:02:03"},
        {DateTime(t), "'Day' d", "Day 7"},
    };
    for (const auto& c : cases) {
        // An empty format in the table selects the ToString overload without arguments.
        EXPECT_EQ(c.format[0] == '\0' ? c.value.ToString() : c.value.ToString(c.format), c.expected)
            << c.format;
    }
    EXPECT_THROW(DateTime(t).ToString("Q"), std::invalid_argument);
}

TEST_F(DateTimeTest, ParsesTheStoredFormsBack) {
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
        // The extra ticks use all seven fraction digits, so the text must carry full tick
        // precision to come back equal.
        DateTime d(DateTime(2021, 3, 7, 14, 5, 9).Ticks() + 1'234'567, kind);
        DateTime back = DateTime::Parse(d.ToString("o"), DateTimeStyles::RoundtripKind);
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    // Slashed dates are read month first: this is 7 March, and 13/01/2021 in the list below fails
    // for having month 13.
    DateTime general = DateTime::Parse("03/07/2021 14:05:09");
    EXPECT_EQ(general, DateTime(2021, 3, 7, 14, 5, 9));
    EXPECT_EQ(DateTime::Parse("2021-03-07"), DateTime(2021, 3, 7));
    EXPECT_EQ(DateTime::Parse("3/7/2021 2:05:09 PM"), DateTime(2021, 3, 7, 14, 5, 9));
    // Without RoundtripKind a zone marker gives local time, as the original's Parse does.
    DateTime local = DateTime::Parse("2021-03-07T12:00:00Z");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 14);
    // 12:00 at +05:00 is 07:00 UTC, which is 09:00 in the fixed zone; an explicit offset is
    // converted to local time even with RoundtripKind.
    EXPECT_EQ(DateTime::Parse("2021-03-07T12:00:00+05:00", DateTimeStyles::RoundtripKind).Hour(),
              9);

    const char* bad[] = {"",
                         "abc",
                         "2021-13-01",
                         "02/30/2021",
                         "2021-02-29",
                         "2021-01-01T25:00:00",
                         "2021-01-01 junk",
                         "13/01/2021",
                         "0000-01-01",
                         "2021-01-01T10:00:00+99:00"};
    for (const char* text : bad) {
        // Starts at a recognisable value to show that a failed TryParse leaves its output
        // untouched.
        DateTime out(5);
        EXPECT_FALSE(DateTime::TryParse(text, out)) << text;
        EXPECT_EQ(out.Ticks(), 5) << text;
    }
    EXPECT_THROW(DateTime::Parse("nonsense"), std::invalid_argument);
}

TEST(TimeSpanTest, PartsTotalsAndRounding) {
    TimeSpan s(1, 2, 3, 4, 500);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 500);
    // One day and two hours make 26 hours; the 4.5 is the seconds with their 500 milliseconds.
    EXPECT_DOUBLE_EQ(s.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    // Negating a span negates its parts as well, so -26 hours and a bit reads as -1 day and -2
    // hours.
    EXPECT_EQ((-s).Hours(), -2);
    // Fractions round to the nearest whole millisecond, with halves going away from zero on both
    // sides.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5), TimeSpan::FromMilliseconds(3));
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5), TimeSpan::FromMilliseconds(-3));
    EXPECT_EQ(TimeSpan::FromHours(1.5), TimeSpan(1, 30, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
}

TEST(TimeSpanTest, ConstantTextFormRoundTrips) {
    // Days and the fraction appear only when they are not zero, and the fraction then has seven
    // digits: 123 ticks give .0000123.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(0, 0, 5), "00:00:05"},
        {-TimeSpan(0, 0, 1), "-00:00:01"},
        {TimeSpan(123), "00:00:00.0000123"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        // MinValue is one tick larger in size than MaxValue, as the last digits 5808 and 5807
        // show, so it has no positive counterpart. Only its text is checked here.
        if (span != TimeSpan::MinValue()) {
            EXPECT_EQ(TimeSpan::Parse(text), span) << text;
        }
    }
    // The number of parts decides their meaning: one is days, two are hours and minutes, four are
    // days to seconds. Spaces around the text are ignored.
    EXPECT_EQ(TimeSpan::Parse(" 3 "), TimeSpan::FromDays(3));
    EXPECT_EQ(TimeSpan::Parse("12:30"), TimeSpan(12, 30, 0));
    EXPECT_EQ(TimeSpan::Parse("1:02:03:04"), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromMilliseconds(1500));
    // Hours stop at 23, minutes and seconds at 59, and the fraction at seven digits. The last
    // entry has valid parts but exceeds the longest span, which ends at 02:48:05 on that day
    // count.
    for (const char* bad : {"", "abc", "24:00:00", "1:60", "00:00:60", "1.", "00:00:00.12345678",
                            "99999999.00:00:00", "10675199.23:59:59"}) {
        TimeSpan out(7);
        EXPECT_FALSE(TimeSpan::TryParse(bad, out)) << bad;
        EXPECT_EQ(out.Ticks(), 7);
    }
}

}  // namespace
}  // namespace engine::date_time_test
