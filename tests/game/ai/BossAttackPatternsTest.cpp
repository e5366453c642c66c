// The boss attack patterns: where they put their attack objects, how those move, and when the
// pattern hands back (real time, so also while the game is paused).
#include <cmath>

#include "BossTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "game/ai/bosses/BossAttackPatterns.h"

namespace boss_attack_patterns_test {
namespace {

using namespace Quorvale::Saltreign::Bosses;
using bosstest::Marker;

// Runs three boss attack patterns against a still target on the harness clock and checks
// positions, life times and the moment of the hand-back. A test builds a target and a pattern,
// calls AttackTarget with a counting callback, then steps time to just before and just after the
// expected moments. The attack objects are Marker instances, which record the life time of each
// Spawn. Because the counter lives in the fixture, a late or repeated hand-back shows up in it as
// well.
class BossAttackPatternsTest : public bosstest::BossTest {
protected:
    // AttackObj has to be set before AttackTarget is called; the Marker template stands in for the
    // real attack object, so the tests can read back what the pattern did to it.
    template <class P>
    P* Pattern() {
        auto* go = engine::GameObject::Create("Pattern");
        auto* pattern = go->AddComponent<P>();
        pattern->AttackObj = engine::Templates::Find(bosstest::kMarker);
        return pattern;
    }
    engine::GameObject* Target(engine::Vector3 at, float yaw) {
        auto* go = engine::GameObject::Create("Target");
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        return go;
    }
    // Compass bearing in degrees, 0 along +z and 90 along +x, matching a yaw angle. From the
    // origin to (-1, 0, 0) atan2 gives -90, which is lifted to 270 so that it can be compared with
    // eulerAngles.
    static float Bearing(const engine::Vector3& from, const engine::Vector3& to) {
        const float degrees = std::atan2(to.x - from.x, to.z - from.z) / engine::Mathf::Deg2Rad;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
    // The vectors are taken by value, so flattening them leaves the caller's positions alone.
    // Height differences do not count.
    static float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
        a.y = b.y = 0.0f;
        return engine::Vector3::Distance(a, b);
    }
    int callbacks = 0;
    // The closure counts on the fixture through `this`; a second call would raise the count to 2
    // and fail the tests.
    BossBattleManager::AttackDone Callback() {
        return [this] { ++callbacks; };
    }
};

TEST_F(BossAttackPatternsTest, ConvergingRingPlacesThreeAt120DegreesAndClosesToAQuarter) {
    const engine::Vector3 centre{100.0f, 0.0f, 50.0f};
    engine::GameObject* target = Target(centre, 30.0f);
    auto* pattern = Pattern<BossAttackPattern1>();
    pattern->AttackTarget(target, 3, 3.0f, Callback());
    ASSERT_EQ(pattern->AttackObjects.size(), 3u);
    // The extra -90 degrees turns the circle's +x onto the target's forward, so object 0 lies
    // straight ahead. With yaw 30 that is 250 * (0.5, 0.866) from the centre, about (225, 0,
    // 266.5).
    const engine::Quaternion frame =
        target->transform()->rotation() * engine::Quaternion::Euler(0.0f, -90.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* object = pattern->AttackObjects[static_cast<std::size_t>(i)].Get();
        const float a = 2.0f * engine::Mathf::PI / 3.0f * static_cast<float>(i);
        const engine::Vector3 expected =
            centre + frame * (engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * 250.0f);
        EXPECT_NEAR(engine::Vector3::Distance(object->transform()->position(), expected), 0.0f,
                    1e-2f);
        EXPECT_EQ(object->transform()->parent(), nullptr) << "detached";
        // With yaw 30 the three facings are 210, 90 and 330 degrees, well away from the jump
        // between 360 and 0, so a plain difference is enough.
        EXPECT_NEAR(Bearing(object->transform()->position(), centre),
                    object->transform()->eulerAngles().y, 0.05f)
            << "faces the target";
        // Comparing the whole vector also proves that each object was raised exactly once.
        EXPECT_EQ(object->GetComponent<Marker>()->lifeTimes, std::vector<float>{5.0f});
    }
    // One tenth past the 3 s run, so the last movement frame is surely done; 250 / 4 = 62.5.
    engine.StepSeconds(3.1f);
    for (const auto& object : pattern->AttackObjects)
        EXPECT_NEAR(FlatDistance(object->transform()->position(), centre), 62.5f, 0.01f);
    engine.StepSeconds(5.7f);  // 8.8 s
    EXPECT_EQ(callbacks, 0);
    // The two checks at 8.8 s and 9.2 s bracket the hand-back.
    engine.StepSeconds(0.4f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(pattern->gameObject()->activeSelf());
    EXPECT_FALSE(pattern->AttackObjects[0]->activeSelf()) << "switching off takes them along";

    // A second attack reuses the three inactive objects.
    pattern->gameObject()->SetActive(true);
    pattern->AttackTarget(target, 3, 3.0f, Callback());
    // Still 3 and not 6: the list is not extended when its objects can be used again.
    EXPECT_EQ(pattern->AttackObjects.size(), 3u);
    EXPECT_TRUE(pattern->AttackObjects[2]->activeSelf());
}

TEST_F(BossAttackPatternsTest, ClosingSpiralStartsEightAt45DegreesAndEndsTurnedBy150At75) {
    const engine::Vector3 centre{-40.0f, 0.0f, 20.0f};
    engine::GameObject* target = Target(centre, 0.0f);
    auto* pattern = Pattern<BossAttackPattern2>();
    pattern->AttackTarget(target, 8, 10.0f, Callback());
    ASSERT_EQ(pattern->AttackObjects.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 p =
            pattern->AttackObjects[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_NEAR(FlatDistance(p, centre), 250.0f, 0.01f);
        EXPECT_NEAR(std::fmod(Bearing(centre, p) + 360.0f, 360.0f),
                    std::fmod(45.0f * static_cast<float>(i), 360.0f), 0.05f);
    }
    engine.StepSeconds(10.05f);
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 p =
            pattern->AttackObjects[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_NEAR(FlatDistance(p, centre), 75.0f, 0.01f);
        // Wrapped into one turn: object 5 starts at 225 and ends at 375, that is 15 degrees.
        const float expected = std::fmod(45.0f * static_cast<float>(i) + 150.0f, 360.0f);
        EXPECT_NEAR(std::fmod(Bearing(centre, p), 360.0f), expected, 0.05f);
    }
    // 2 s delay, 10 s sweep, 4 s, 2 s hand-back.
    engine.StepSeconds(7.8f);
    EXPECT_EQ(callbacks, 0);
    // From 17.85 s to 18.15 s after the call, which brackets the sum of 18 s.
    engine.StepSeconds(0.3f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(BossAttackPatternsTest, ScatteredStrikesRunOnRealTimeAndHandBackAfter22Seconds) {
    engine::GameObject* target = Target({0.0f, 0.0f, 0.0f}, 90.0f);
    auto* pattern = Pattern<BossAttackPattern3>();
    // With the scale at 0 scaled time stands still, so strikes can only come from real time. The
    // fixture's destructor puts the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    pattern->AttackTarget(target, 10, 1.5f, Callback());
    struct Moment {
        float at;  // seconds after the call
        std::size_t strikes;
        int callbacks;
    };
    // The first strike comes at 1 s and the others 1.5 s apart, so the tenth falls at 1 + 9 * 1.5
    // = 14.5 s. The rows sit just before and just after such a moment.
    const Moment moments[] = {{0.95f, 0, 0}, {1.05f, 1, 0},  {2.45f, 1, 0},  {2.6f, 2, 0},
                              {14.4f, 9, 0}, {14.6f, 10, 0}, {21.9f, 10, 0}, {22.1f, 10, 1}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        // The table holds absolute times, so only the difference to the previous row is stepped.
        engine.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(pattern->AttackObjects.size(), m.strikes) << m.at;
        EXPECT_EQ(callbacks, m.callbacks) << m.at;
    }
    // Each strike lands halfway between the target and a point near 100 ahead of it.
    const engine::Vector3 ahead = target->transform()->forward() * 50.0f;
    for (const auto& object : pattern->AttackObjects) {
        // The limit is the corner of a square reaching 125 to each side along x and z: 125 *
        // 1.4143 is about 176.8.
        EXPECT_LE(FlatDistance(object->transform()->position(), ahead), 125.0f * 1.4143f);
        EXPECT_EQ(object->GetComponent<Marker>()->lifeTimes, std::vector<float>{3.0f});
    }
}

TEST_F(BossAttackPatternsTest, APatternSwitchedOffEarlyNeverCallsBack) {
    engine::GameObject* target = Target({}, 0.0f);
    auto* pattern = Pattern<BossAttackPattern3>();
    pattern->AttackTarget(target, 10, 1.5f, Callback());
    engine.StepSeconds(3.0f);
    pattern->gameObject()->SetActive(false);
    // Checked without a step in between: switching off itself must clear the tweens, not a later
    // frame.
    EXPECT_TRUE(pattern->_tentacleTweens.empty());
    // Well past the 22 s at which an undisturbed run of ten strikes hands back.
    engine.StepSeconds(30.0f);
    EXPECT_EQ(callbacks, 0);
    // Strikes at 1 s and 2.5 s came before the switch-off at 3 s.
    EXPECT_EQ(pattern->AttackObjects.size(), 2u) << "no strike after the switch-off";
}

}  // namespace
}  // namespace boss_attack_patterns_test
