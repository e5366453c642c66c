/*
 * Evaluates curves and gradients at chosen times and compares the results with values worked out
 * by hand. A table drives the plain curve cases, while weighted tangents, key editing and gradient
 * blending build their own small inputs. The JSON tests pass a parsed document through a
 * JsonReader into a default-made curve or gradient, then check both the result and the reader's
 * error count. Each test makes its own objects, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::curve_test {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// The curve is the line value = time on 0 to 1, so an expected value outside that range is simply
// the wrapped time: 1.25 gives 0.25 when looped and 0.75 when ping-ponged.
AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    c.SetPreWrapMode(pre);
    c.SetPostWrapMode(post);
    return c;
}

TEST(CurveTest, EvaluatesKnownValues) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent on either side of a segment turns it into a step: the value stays 1
    // until time 1, where it becomes 5.
    AnimationCurve stepped({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    AnimationCurve threeKeys({Keyframe(2, 4), Keyframe(0, 0), Keyframe(1, 2)});  // unsorted
    // Ease cases follow 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625. The scaled one
    // has t = 0.5 / 2 = 0.25, hence 10 + 10 * 0.15625 = 11.5625.
    const CurveCase cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5.0f},
        {"linear quarter", AnimationCurve::Linear(0, 0, 1, 10), 0.25f, 2.5f},
        {"linear shifted", AnimationCurve::Linear(2, 10, 4, 0), 3.0f, 5.0f},
        {"clamped before", AnimationCurve::Linear(0, 0, 1, 10), -3.0f, 0.0f},
        {"clamped after", AnimationCurve::Linear(0, 0, 1, 10), 9.0f, 10.0f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease scaled", AnimationCurve::EaseInOut(0, 10, 2, 20), 0.5f, 11.5625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"stepped holds left key", stepped, 0.99f, 1.0f},
        {"stepped at right key", stepped, 1.0f, 5.0f},
        {"keys sorted", threeKeys, 1.5f, 3.0f},
        {"single key", AnimationCurve({Keyframe(1, 7)}), -5.0f, 7.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"loop after", Wrapped(WrapMode::Clamp, WrapMode::Loop), 1.25f, 0.25f},
        {"ping-pong after", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"loop before", Wrapped(WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"ping-pong before", Wrapped(WrapMode::PingPong, WrapMode::Clamp), -0.25f, 0.25f},
        {"clamp forever after", Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), 3.0f,
         1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(CurveTest, WeightedKeysBendTheSegmentInTime) {
    // Tangents along the straight line keep every weighted Bezier on that line, so this checks
    // that the time parameter is solved correctly.
    Keyframe a(0, 0, 1, 1), b(1, 1, 1, 1);
    // The weights put both inner control points at time 0.1 (0 + 0.1 and 1 - 0.9). Using the time
    // directly as the Bezier parameter would give 0.2 at time 0.5, so the curve must first solve
    // for the parameter.
    a.weightedMode = WeightedMode::Out;
    a.outWeight = 0.1f;
    b.weightedMode = WeightedMode::In;
    b.inWeight = 0.9f;
    AnimationCurve line({a, b});
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-4f);

    // Flat tangents with heavy weights ease harder than the plain Hermite.
    Keyframe c(0, 0), d(1, 1);
    c.weightedMode = WeightedMode::Both;
    d.weightedMode = WeightedMode::Both;
    c.outWeight = 0.9f;
    d.inWeight = 0.9f;
    // With control times 0.9 and 0.1 the weighted curve has only reached about 0.037 at time 0.25,
    // against 0.15625 for the plain ease.
    EXPECT_LT(AnimationCurve({c, d}).Evaluate(0.25f),
              AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f));
    // Weights of one third are the plain Hermite.
    c.outWeight = d.inWeight = 1.0f / 3.0f;
    // Weights of a third space the control points evenly, which makes time equal to the Bezier
    // parameter.
    EXPECT_NEAR(AnimationCurve({c, d}).Evaluate(0.25f), 0.15625f, 1e-5f);
}

TEST(CurveTest, KeysAreAddedMovedAndRemovedInTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);  // a key already stands there
    EXPECT_EQ(curve.length(), 3);
    // The slope is (2 - 0) / (2 - 0) = 1, taken across the keys at times 0 and 2.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.0f);  // slope between its neighbours
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);

    // Moved past the last key, it becomes the last key.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3.0f, 1.0f)), 2);
    // MoveKey returns the index after sorting, so a caller must go on with that index and not the
    // one it passed in.
    EXPECT_FLOAT_EQ(curve[2].time, 3.0f);
    // Onto another key's time: keeps its old time.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(0.0f, 4.0f)), 2);
    // Time 0 belongs to key 0, so only the value 4 is taken over; two keys never share a time
    // here.
    EXPECT_FLOAT_EQ(curve[2].time, 3.0f);
    EXPECT_FLOAT_EQ(curve[2].value, 4.0f);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    EXPECT_THROW(curve.MoveKey(-1, Keyframe()), std::out_of_range);
}

TEST(CurveTest, ReadsFromJsonAndKeepsDefaultsOfDamagedMembers) {
    LogCapture log;
    auto json = nlohmann::json::parse(R"({
        "keys": [{"time": 0, "value": 0, "outTangent": 2},
                 {"time": 1, "value": 2, "inTangent": "steep", "outTangent": "Infinity"}],
        "preWrapMode": "PingPong", "postWrapMode": 2})");
    AnimationCurve curve;
    JsonReader reader("curves.json");
    reader.Read(json, curve);
    // Stops the test here on a wrong length, because the checks below index key 1.
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.preWrapMode(), WrapMode::PingPong);
    // Wrap modes are read by name or by number; 2 stands for Loop.
    EXPECT_EQ(curve.postWrapMode(), WrapMode::Loop);
    // "steep" is no number, so this member alone keeps its default of 0, while the text "Infinity"
    // is accepted as a float.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.0f);
    EXPECT_TRUE(std::isinf(curve[1].outTangent));
    EXPECT_EQ(reader.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "curves.json: field 'keys[1].inTangent'"));
}

TEST(CurveTest, GradientBlendsAndHoldsFixedKeys) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());

    // Both colour keys are given in reverse time order. Once sorted, red fades to blue while alpha
    // falls from 1 to 0, so each checked channel is 0.5 halfway.
    g.SetKeys({{Color::Blue(), 1.0f}, {Color::Red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-6f);
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));

    g.SetMode(GradientMode::Fixed);
    g.SetColorKeys({{Color::Red(), 0.5f}, {Color::Blue(), 1.0f}});
    g.SetAlphaKeys({{1.0f, 1.0f}});
    EXPECT_EQ(g.Evaluate(0.25f), Color::Red());
    EXPECT_EQ(g.Evaluate(0.5f), Color::Red());  // a key's colour holds up to its own time
    // Fixed mode takes the first key at or after the asked time: 0.75 is past red's 0.5, so blue's
    // key at 1 answers.
    EXPECT_EQ(g.Evaluate(0.75f), Color::Blue());
}

TEST(CurveTest, GradientReadsFromJson) {
    auto json = nlohmann::json::parse(R"({"mode": "Fixed",
        "colorKeys": [{"color": "#00FF00", "time": 0.2}, {"color": [1, 0, 0], "time": 0.9}],
        "alphaKeys": [{"alpha": 0.5, "time": 0}]})");
    Gradient g;
    JsonReader reader("ramp.json");
    reader.Read(json, g);
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_EQ(g.mode(), GradientMode::Fixed);
    // Time 0.5 is past green's key at 0.2, so red's key at 0.9 applies; the single alpha key holds
    // 0.5 on both sides of its time.
    EXPECT_EQ(g.Evaluate(0.5f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(g.Evaluate(0.1f), Color(0, 1, 0, 0.5f));
}

}  // namespace
}  // namespace engine::curve_test
