/*
 * Checks the values held by the devtools attributes: palette colours, constructor defaults and
 * number ranges. No engine is set up; the tests build attributes directly or call their static
 * colour lookups, and ExpectColor compares colours channel by channel. The drawing test depends on
 * the shared random generator, so it sets the seed first.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/foundation/devtools/attributes/BarAttribute.h"
#include "game/foundation/devtools/attributes/HighlightAttribute.h"
#include "game/foundation/devtools/attributes/InspectorMethodAttribute.h"
#include "game/foundation/devtools/attributes/RangedValues.h"

namespace attributes_test {
namespace {

// Fractions such as 87 / 255 are rounded floats, so the channels are compared with GoogleTest's
// float tolerance instead of exactly.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(AttributesTest, PalettesGiveTheirColoursAndTransparentBlackOutsideThem) {
    using B = BarAttribute::BarColor;
    using H = HighlightAttribute::HighlightColor;
    // The bar's Green is dark; the highlight's Green is the bar's Lime.
    ExpectColor(BarAttribute::GetConcreteColor(B::Green),
                {87 / 255.0f, 116 / 255.0f, 48 / 255.0f, 1});
    ExpectColor(BarAttribute::GetConcreteColor(B::Lime), {0, 1, 0, 1});
    ExpectColor(HighlightAttribute::GetConcreteColor(H::Green), {0, 1, 0, 1});
    ExpectColor(BarAttribute::GetConcreteColor(B::Orange), {1, 128 / 255.0f, 0, 1});
    ExpectColor(HighlightAttribute::GetConcreteColor(H::Grey), {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(HighlightAttribute::GetConcreteColor(H::Black), {0, 0, 0, 1});
    // Alpha tells this fallback from the palette's real Black, which has the same zero channels
    // but alpha 1.
    ExpectColor(BarAttribute::GetConcreteColor(static_cast<B>(14)), {0, 0, 0, 0});
    ExpectColor(HighlightAttribute::GetConcreteColor(static_cast<H>(-1)), {0, 0, 0, 0});
}

TEST(AttributesTest, HighlightTextIsWhiteOnlyOnDarkBackgrounds) {
    using H = HighlightAttribute::HighlightColor;
    for (int key = 0; key <= 12; ++key) {
        H h = static_cast<H>(key);
        bool dark = h == H::Blue || h == H::Purple || h == H::Gray || h == H::Grey || h == H::Black;
        // A failure is reported inside ExpectColor, so the trace supplies the key that caused it.
        SCOPED_TRACE(key);
        ExpectColor(HighlightAttribute::TextColorToUse(h),
                    dark ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    }
}

TEST(AttributesTest, BarAndMethodAttributesFillTheirDefaults) {
    BarAttribute fixed(100, BarAttribute::BarColor::Red);
    EXPECT_TRUE(fixed.UsingStaticMaxValue());
    EXPECT_EQ(fixed.staticMaxValue, 100.0f);
    BarAttribute named(std::string("example2Max"), BarAttribute::BarColor::Orange);
    EXPECT_FALSE(named.UsingStaticMaxValue());
    EXPECT_EQ(named.staticMaxValue, 0.0f);
    EXPECT_EQ(named.maxValueName, "example2Max");

    InspectorMethodAttribute bare("MethodThree");
    EXPECT_EQ(bare.buttonName, "MethodThree");
    EXPECT_FALSE(bare.useValue);
    EXPECT_EQ(bare.flags, 20);
    InspectorMethodAttribute withValue("MethodOne", true);
    EXPECT_EQ(withValue.buttonName, "MethodOne");
    EXPECT_TRUE(withValue.useValue);
    // A string literal converts to bool more readily than to std::string, so this also checks that
    // a label is not taken for the useValue argument.
    InspectorMethodAttribute labelled("MethodTwo", "Method 2 - String Parameter");
    EXPECT_EQ(labelled.buttonName, "Method 2 - String Parameter");
    EXPECT_FALSE(labelled.useValue);
}

TEST(AttributesTest, RangedValuesDrawWithinTheirRangeAndDescribeThemselves) {
    EXPECT_EQ(RangedInt(0, 100).ToString(), "[Class: RangedInt, Min: 0, Max: 100]");
    EXPECT_EQ(RangedFloat().ToString(), "[Class: RangedFloat, Min: 0, Max: 1]");
    EXPECT_EQ(RangedFloat(0.5f, 2.25f).ToString(), "[Class: RangedFloat, Min: 0.5, Max: 2.25]");
    engine::Random::InitState(7);
    RangedInt dice(1, 7);
    RangedFloat spread(-2.0f, 3.0f);
    for (int i = 0; i < 200; ++i) {
        // Reading a range as a number makes a draw, so the result is stored and both bounds look
        // at the same one.
        int d = dice;
        float s = spread;
        EXPECT_GE(d, 1);
        EXPECT_LT(d, 7);  // the whole-number form excludes its maximum
        EXPECT_GE(s, -2.0f);
        EXPECT_LE(s, 3.0f);
    }
}

TEST(AttributesTest, RangeLimitsAcceptOnlyUpwardRangesInside) {
    // A range passes when its minimum is not above its maximum and both lie within the limits,
    // ends included: 40 to 40 passes, 60 to 40 does not, and -1 and 101 miss by one.
    RangedIntAttribute limits(0, 100, RangeDisplayType::EditableRanges);
    EXPECT_TRUE(limits.Accepts(RangedInt(0, 100)));
    EXPECT_TRUE(limits.Accepts(RangedInt(40, 40)));
    EXPECT_FALSE(limits.Accepts(RangedInt(60, 40)));
    EXPECT_FALSE(limits.Accepts(RangedInt(-1, 40)));
    EXPECT_FALSE(limits.Accepts(RangedInt(0, 101)));
    RangedFloatAttribute unit(0.0f, 1.0f);
    EXPECT_EQ(unit.rangeDisplayType, RangeDisplayType::LockedRanges);
    EXPECT_TRUE(unit.Accepts(RangedFloat()));
    EXPECT_FALSE(unit.Accepts(RangedFloat(0.5f, 1.5f)));
}

}  // namespace
}  // namespace attributes_test
