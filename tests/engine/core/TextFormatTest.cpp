/*
 * Pins down how numbers, flags and dates become text and how text is read back, mostly through
 * tables of input and exact expected output. Formatting a single value throws on a format that
 * does not suit its type, while composite formatting logs an error and leaves the placeholder as
 * written. The TryParse functions report failure by their result, and the Parse functions throw.
 * The last check joins both halves by writing a float and reading the same value back.
 */
#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::text_format_test {
namespace {

// The value is kept as a double for both kinds; isFloat decides whether it is narrowed before
// formatting.
struct RealCase {
    double value;
    bool isFloat;
    const char* format;
    const char* expected;
};

TEST(TextFormatTest, RealNumbersAsTheOriginalPlatformWritesThem) {
    const RealCase cases[] = {
        // Default text: 7 significant digits for float, 15 for double.
        {1.5, false, "", "1.5"},
        {2.0, false, "", "2"},
        {0.1, true, "", "0.1"},
        {1.0 / 3.0, true, "", "0.3333333"},
        {1.0 / 3.0, false, "", "0.333333333333333"},
        {1e20, false, "", "1E+20"},
        {1.5e-7, false, "", "1.5E-07"},
        {-0.0, false, "", "0"},
        {-12.25, false, "", "-12.25"},
        {123456789.0, true, "", "1.234568E+08"},
        {0.1, false, "R", "0.1"},
        {0.1f, false, "R", "0.10000000149011612"},
        // Fixed decimals round halves away from zero on the significant digits.
        {2.675, false, "F2", "2.68"},
        {0.125, false, "F2", "0.13"},
        {2.5, false, "F0", "3"},
        {-2.5, false, "F0", "-3"},
        {1.005, true, "F2", "1.01"},
        {-0.001, false, "F2", "0.00"},
        {3.0, false, "F", "3.00"},
        {2.25, true, "F1", "2.3"},
        {0.25, false, "0.0", "0.3"},
        {1.0, false, "0.00", "1.00"},
        {1.0, false, "0.##", "1"},
        {0.5, false, "#.##", ".5"},
        {1234.5, false, "N1", "1,234.5"},
        {1234.5, false, "#,0.00", "1,234.50"},
        {1234567.4, false, "#,0", "1,234,567"},
        {0.5, false, "P0", "50 %"},
        {0.1234, false, "P1", "12.3 %"},
        {0.5, false, "0%", "50%"},
        {7.6, false, "00", "08"},
        {1234567.0, false, "#,##0,", "1,235"},  // a trailing comma scales by 1000
        {std::numeric_limits<double>::quiet_NaN(), false, "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), false, "", "-Infinity"},
    };
    for (const auto& c : cases) {
        // The cast picks the overload and with it the digit count: 1.0 / 3.0 gives 0.3333333 as a
        // float and 0.333333333333333 as a double.
        std::string got = c.isFloat ? TextFormat::ToString(static_cast<float>(c.value), c.format)
                                    : TextFormat::ToString(c.value, c.format);
        EXPECT_EQ(got, c.expected) << c.value << " \"" << c.format << "\"";
    }
    // D is for whole numbers only, so a real number with it throws instead of falling back to the
    // default text.
    EXPECT_THROW(TextFormat::ToString(1.5, "D2"), std::invalid_argument);
}

struct WholeCase {
    long long value;
    const char* format;
    const char* expected;
};

TEST(TextFormatTest, WholeNumbers) {
    // Padding counts digits and not the sign, so -7 with D2 is "-07", and a number longer than the
    // width is never cut. Sections split by semicolons serve positive, negative and zero in turn;
    // a negative section supplies its own sign, as in "(5)" for -5.
    const WholeCase cases[] = {
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {-1234, "#,0", "-1,234"},
        {999, "#,0", "999"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {5, "00", "05"},
        {123, "00", "123"},
        {7, "000", "007"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {12345, "D2", "12345"},
        {255, "X2", "FF"},
        {10, "x", "a"},
        {5, "0", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;zero", "zero"},
        {42, "", "42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::ToString(c.value, c.format), c.expected)
            << c.value << " \"" << c.format << "\"";
    }
    // The literal is an int, unlike the long long values in the table, so the pattern has eight
    // hex digits and not sixteen.
    EXPECT_EQ(TextFormat::ToString(-1, "X"), "FFFFFFFF");  // the 32-bit pattern
    EXPECT_EQ(TextFormat::ToString(true), "True");
    EXPECT_EQ(TextFormat::ToString(false), "False");
}

TEST(TextFormatTest, CompositeFormatting) {
    EXPECT_EQ(TextFormat::Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(TextFormat::Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(TextFormat::Format("{1:D2}:{0:D2}", 9, 4), "04:09");
    EXPECT_EQ(TextFormat::Format("{0:00}:{1:000}", 3, 45), "03:045");
    EXPECT_EQ(TextFormat::Format("#{0:X2}{1:X2}{2:X2}", 255, 0, 16), "#FF0010");
    // A positive width aligns right and a negative one left: 42 in 5 places gets three spaces
    // before it, "a" in 3 places gets two after.
    EXPECT_EQ(TextFormat::Format("[{0,5}|{1,-3}]", 42, "a"), "[   42|a  ]");
    // Doubled braces stand for one literal brace, so the outer pairs print as braces and the inner
    // one is the placeholder.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", true), "{True}");
    EXPECT_EQ(TextFormat::Format("{0:F1} kn, {1}", 2.25f, std::string("fast")), "2.3 kn, fast");
    EXPECT_EQ(TextFormat::Format("{0:yyyy-MM-dd}", DateTime(2020, 5, 6)), "2020-05-06");

    LogCapture log;
    // An index with no argument does not stop the rest: {0} is still filled in and {2} stays as it
    // was written.
    EXPECT_EQ(TextFormat::Format("{0} and {2}", 1), "1 and {2}");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "{2}"));
    EXPECT_EQ(TextFormat::Format("{0:Q} {x} {1", 1), "{0:Q} {x} {1");
    // One error for {2} above, then three from the last call: an unfit format, a name instead of
    // an index, and a brace that is not closed.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST(TextFormatTest, ParsesInvariantNumbers) {
    const std::pair<const char*, int> goodInts[] = {{"42", 42},
                                                    {" 42 ", 42},
                                                    {"-0", 0},
                                                    {"+7", 7},
                                                    {"-2147483648", INT32_MIN},
                                                    {"2147483647", INT32_MAX}};
    for (auto [text, expected] : goodInts) {
        int out = 0;
        EXPECT_TRUE(TextFormat::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, expected) << text;
    }
    // Both values just past the int range are refused, not wrapped or clamped. Grouping commas are
    // refused too, though the real number parsers accept them.
    for (const char* text : {"", " ", "2147483648", "-2147483649", "4x", "1.0", "1,000", "--1"}) {
        // Starts at 9 so that the check below shows a failed parse leaves the caller's value
        // alone.
        int out = 9;
        EXPECT_FALSE(TextFormat::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, 9);
    }
    // 1e-50 is too small for a float and reads as 0 with success; too large a value, such as 1e39
    // below, is a failure instead.
    const std::pair<const char*, double> goodReals[] = {
        {"1.5", 1.5}, {" -1e3 ", -1000.0}, {"1,234.5", 1234.5}, {".5", 0.5},
        {"5.", 5.0},  {"+2.5E-1", 0.25},   {"1e-50", 0.0}};
    for (auto [text, expected] : goodReals) {
        float out = 0;
        EXPECT_TRUE(TextFormat::TryParseFloat(text, out)) << text;
        EXPECT_FLOAT_EQ(out, static_cast<float>(expected)) << text;
    }
    float inf = 0;
    // Infinity is accepted when spelled out, but not as the outcome of a number that overflows.
    EXPECT_TRUE(TextFormat::TryParseFloat("-Infinity", inf));
    EXPECT_TRUE(std::isinf(inf) && inf < 0);
    for (const char* text : {"", "abc", "1e39", "1.2.3", ",5", "1e", "0x10", "1,5e"}) {
        float out = 3;
        EXPECT_FALSE(TextFormat::TryParseFloat(text, out)) << text;
        EXPECT_EQ(out, 3.0f);
    }
    double big = 0;
    // The text refused as a float fits a double, so the range check follows the target type.
    EXPECT_TRUE(TextFormat::TryParseDouble("1e39", big));
    bool flag = false;
    EXPECT_TRUE(TextFormat::TryParseBool(" true ", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(TextFormat::TryParseBool("yes", flag));
    EXPECT_THROW(TextFormat::ParseInt("x"), std::invalid_argument);
    // R writes enough digits for the float to come back exactly, hence the plain equality.
    EXPECT_EQ(TextFormat::ParseFloat(TextFormat::ToString(0.1f, "R")), 0.1f);
}

}  // namespace
}  // namespace engine::text_format_test
