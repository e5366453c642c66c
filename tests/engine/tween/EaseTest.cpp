#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace ease_test {

using engine::tween::Ease;
using engine::tween::EaseFunctions;

namespace {

struct EaseCase {
    Ease ease;
    float t;  // of a duration of 1
    double expected;
};

// Values worked out by hand (and for the elastic ones in double precision) from the standard
// equations with the default overshoot 1.70158 and the default periods.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3},
    {Ease::Unset, 0.5f, 0.75},  // the default ease is OutQuad
    {Ease::InQuad, 0.5f, 0.25},
    {Ease::OutQuad, 0.5f, 0.75},
    {Ease::InOutQuad, 0.25f, 0.125},
    {Ease::InOutQuad, 0.75f, 0.875},
    {Ease::InCubic, 0.5f, 0.125},
    {Ease::OutCubic, 0.5f, 0.875},
    {Ease::InOutCubic, 0.75f, 0.9375},
    {Ease::InQuart, 0.5f, 0.0625},
    {Ease::OutQuart, 0.5f, 0.9375},
    {Ease::InOutQuart, 0.25f, 0.03125},
    {Ease::InQuint, 0.5f, 0.03125},
    {Ease::OutQuint, 0.5f, 0.96875},
    {Ease::InOutQuint, 0.75f, 0.984375},
    {Ease::InSine, 0.5f, 1.0 - std::cos(M_PI / 4.0)},
    {Ease::OutSine, 0.5f, std::sin(M_PI / 4.0)},
    {Ease::InOutSine, 0.25f, 0.5 * (1.0 - std::cos(M_PI / 4.0))},
    {Ease::InExpo, 0.5f, 0.03125},
    {Ease::OutExpo, 0.5f, 0.96875},
    {Ease::InOutExpo, 0.25f, 0.015625},
    {Ease::InCirc, 0.5f, 1.0 - std::sqrt(0.75)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.25f, 0.5 * (1.0 - std::sqrt(0.75))},
    {Ease::InBack, 0.5f, -0.0876975},
    {Ease::OutBack, 0.5f, 1.0876975},
    {Ease::InOutBack, 0.25f, -0.0996818},
    {Ease::OutBounce, 0.5f, 0.765625},
    {Ease::InBounce, 0.5f, 0.234375},
    {Ease::InOutBounce, 0.25f, 0.1171875},
    {Ease::OutBounce, 0.2f, 7.5625 * 0.04},
    {Ease::OutBounce, 0.95f, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
    {Ease::InElastic, 0.5f, -0.05288374},
    {Ease::OutElastic, 0.5f, 0.97836626},
    {Ease::InOutElastic, 0.25f, 0.02579667},
    {Ease::InOutElastic, 0.75f, 1.00185778},
};

TEST(EaseTest, MatchesTheStandardEquationsAtSamplePoints) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)) + " at " +
                     std::to_string(c.t));
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t, 1.0f), c.expected, 2e-6);
        // The same shape over another duration.
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t * 4.0f, 4.0f), c.expected, 2e-5);
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Unset); e < static_cast<int>(Ease::Custom); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 0.0f, 2.0f), 0.0, 1e-5);
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 2.0f, 2.0f), 1.0, 1e-5);
    }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodAreHonoured) {
    // A larger overshoot dips further below 0 for InBack.
    EXPECT_LT(EaseFunctions::Evaluate(Ease::InBack, 0.3f, 1.0f, 3.0f),
              EaseFunctions::Evaluate(Ease::InBack, 0.3f, 1.0f));
    // An amplitude below 1 counts as 1, with the quarter-period shift.
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.5f), 1.015625, 1e-5);
    // A zero duration is already at the end.
    EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

TEST(EaseTest, CurveEaseAndNames) {
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_NEAR(EaseFunctions::Evaluate(curve, 1.0f, 4.0f), 0.5, 1e-5);
    EXPECT_EQ(engine::EnumFromName<Ease>("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(engine::EnumFromName<Ease>("Wobbly"), std::nullopt);
}

}  // namespace
}  // namespace ease_test
