/*
 * Checks the life of tweens and sequences: delay, loops, clocks, pausing, killing and the order of
 * callbacks. Tweens made by the fixture's FloatTween all read and write its one value, and Record
 * notes their callbacks in calls, so a test can compare both after stepping the engine. A tween
 * takes its start value when it starts to run and not when it is made, so what value holds at that
 * moment matters. Tweens placed in a sequence are then driven and killed by that sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

using namespace engine;
using namespace engine::tween;

namespace {

// Frames of 1/32 s: sums of them are exact in floating point.
constexpr float kFrame = 1.0f / 32.0f;

class TweenTest : public ::testing::Test {
protected:
    EngineTestHarness engine{kFrame};
    float value = 0.0f;
    std::vector<std::string> calls;

    // Linear ease keeps the expected numbers simple: a tween from 0 to 1 over one second has a
    // value equal to its elapsed time.
    Tween FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    // Sets the four callbacks on the tween behind the handle. They append to the shared list, so a
    // test that records a second tween clears the list first.
    void Record(Tween& t) {
        t.OnStart([this] { calls.push_back("start"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
    // Rounds to the nearest whole frame, so 0.75 s is 24 steps.
    void Seconds(float s) { engine.Step(static_cast<int>(s / kFrame + 0.5f)); }
};

TEST_F(TweenTest, RunsForItsDurationThenCompletesAndDies) {
    Tween t = FloatTween(1.0f, 1.0f);
    Record(t);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    // A dead handle ignores everything.
    t.Kill(true);
    t.Play();
    // Still the four calls from before: neither the kill nor the play added a second "complete" or
    // "kill".
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndStartIsCalledAfterIt) {
    value = 3.0f;
    Tween t = FloatTween(5.0f, 1.0f).SetDelay(0.5f);
    Record(t);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(calls.empty());
    // The start value is read when the delay ends, not when the tween was made.
    value = 1.0f;
    // The first half of this time uses up the rest of the delay. The other 0.25 s runs from the
    // new start 1 towards 5: 1 + 4 * 0.25 = 2.
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 2.0f);
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopKindsEndWhereTheyShould) {
    struct Case {
        LoopType type;
        float at1_25;
        float end;
    };
    // After 1.25 s the second loop is a quarter done: Restart is at 0.25 again, Yoyo is on its way
    // back at 0.75, and Incremental builds on the first loop with 1.25.
    for (const Case& c : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f},
                          Case{LoopType::Incremental, 1.25f, 2.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Needed before each case, because the new tween takes its start from value, where the
        // previous case left its end.
        value = 0.0f;
        calls.clear();
        Tween t = FloatTween(1.0f, 1.0f).SetLoops(2, c.type);
        Record(t);
        Seconds(1.25f);
        EXPECT_FLOAT_EQ(value, c.at1_25);
        EXPECT_EQ(t.CompletedLoops(), 1);
        Seconds(0.75f);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndIgnoreComplete) {
    Tween t = FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Record(t);
    // This is 20.5 loops of 0.5 s. After 20 whole loops a yoyo is going forward again, so the half
    // loop leaves it at 0.5.
    Seconds(10.25f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    // With endless loops there is no end to jump to, so the tween stays alive and its loop count
    // stays the same.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 20);
}

TEST_F(TweenTest, ClocksAtTimeScaleZeroAndOne) {
    struct Case {
        float timeScale;
        bool unscaled;
        float expected;  // after 0.5 s of real time
    };
    // The delay runs on the same clock as the tween. At time scale 0.5, 0.75 s of real time is
    // 0.375 s of game time; less the delay of 0.25 that leaves 0.125. At scale 0 the scaled tween
    // does not get past its delay.
    for (const Case& c : {Case{1.0f, false, 0.5f}, Case{1.0f, true, 0.5f}, Case{0.0f, false, 0.0f},
                          Case{0.0f, true, 0.5f}, Case{0.5f, false, 0.125f}}) {
        SCOPED_TRACE(std::to_string(c.timeScale) + (c.unscaled ? " unscaled" : " scaled"));
        Time::SetTimeScale(c.timeScale);
        value = 0.0f;
        Tween t = FloatTween(1.0f, 1.0f).SetDelay(0.25f).SetUpdate(c.unscaled);
        Seconds(0.75f);
        EXPECT_FLOAT_EQ(value, c.expected);
        // The tween is only half done here and would go on writing value during the next case.
        t.Kill();
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    Tween a = FloatTween(1.0f, 1.0f);
    Record(a);
    Seconds(0.25f);
    // A plain kill leaves value where it was and calls neither "step" nor "complete".
    a.Kill();
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "kill"}));

    calls.clear();
    Tween b = FloatTween(2.0f, 1.0f);
    Record(b);
    b.Kill(true);  // before it ever ran: it starts, jumps to the end and completes
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    // Time goes on after the kill to show that nothing writes value any more.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, RewindPausesAtTheStartAndPlayGoesOn) {
    value = 1.0f;
    Tween t = FloatTween(3.0f, 1.0f);
    Seconds(0.5f);
    // Puts the start value 1 back at once and pauses, so the half second that follows must change
    // nothing.
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Play goes on from the start: half of the way from 1 to 3 is 2.
    t.Play();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    t.Pause();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartWithoutCompleting) {
    // Without this the tween would die on completing, and there would be nothing left to play
    // backwards.
    Tween t = FloatTween(1.0f, 1.0f).SetAutoKill(false);
    Record(t);
    Seconds(1.0f);
    EXPECT_TRUE(t.IsComplete());
    t.PlayBackwards();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    // Longer than the 0.75 s left, so the tween reaches its start on the way. It then pauses but
    // stays alive, and "complete" is still counted once, from the forward run.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 1);
}

TEST_F(TweenTest, TheLaterTweenOnAPropertyWinsEachStep) {
    // Both tweens write the same value in each step. The one made second writes last, so its
    // result is what remains.
    FloatTween(10.0f, 1.0f);
    FloatTween(-10.0f, 1.0f);
    Seconds(0.5f);
    EXPECT_LT(value, 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, -10.0f);
}

TEST_F(TweenTest, SpeedBasedAndRelative) {
    GameObject* go = GameObject::Create("Mover");
    go->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    // With speed and relative set, the 5 is a speed and the target an offset: from x = 2 it
    // travels 10 units to 12, taking 2 s, and is at 7 after the first second.
    Tween t = Move(go->transform(), {10.0f, 0.0f, 0.0f}, 5.0f)  // 5 units per second
                  .SetRelative()
                  .SetSpeedBased()
                  .SetEase(Ease::Linear);
    Seconds(1.0f);
    EXPECT_NEAR(go->transform()->position().x, 7.0f, 1e-4f);
    // The duration is now the time worked out from distance and speed, no longer the 5 that was
    // passed in.
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    Seconds(1.0f);
    EXPECT_NEAR(go->transform()->position().x, 12.0f, 1e-4f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween a1 = Move(a->transform(), Vector3::One(), 1.0f);
    Tween a2 = Scale(a->transform(), 2.0f, 1.0f);
    Tween b1 = Move(b->transform(), Vector3::One(), 1.0f);
    // No key was set by hand: Move and Scale use the transform they change as the key.
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());

    bool called = false;
    Tween call = Tweens::DelayedCall(0.25f, [&] { called = true; });
    EXPECT_EQ(Tweens::KillAll(), 2);  // the move of B and the delayed call
    Seconds(1.0f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// A kill by target finds the tweens by the key they hold at the time: a key given again
// replaces the old one, a tween in a sequence is its sequence's to kill, and the tweens die in
// the order they were made whatever order their keys were given in.
TEST_F(TweenTest, AKillByTargetGoesByTheKeyEachTweenHoldsNow) {
    int first = 0, second = 0, moved = 0, nested = 0;
    Tween a = FloatTween(1.0f, 1.0f).OnKill([&] { calls.push_back("a"); });
    Tween b = FloatTween(1.0f, 1.0f).OnKill([&] { calls.push_back("b"); });
    // Given to b before a, the reverse of the order in which they were made, so the check of calls
    // can tell the two orders apart.
    b.SetId(&first);
    a.SetId(&first);
    // The second key replaces the first, so the kill by first must count two tweens and pass over
    // this one.
    Tween c = FloatTween(1.0f, 1.0f).SetId(&first).SetId(&moved);
    Tween inSequence = FloatTween(1.0f, 1.0f).SetId(&nested);
    Sequence s = Tweens::NewSequence();
    s.Append(inSequence);
    engine.Step();  // the manager's list drops the tween the sequence took

    // This key was not given to any tween, so nothing is found.
    EXPECT_EQ(Tweens::Kill(&second), 0);
    // The nested tween does hold this key, but it belongs to the sequence, so it is neither
    // counted nor killed.
    EXPECT_EQ(Tweens::Kill(&nested), 0);
    EXPECT_TRUE(inSequence.IsActive());
    EXPECT_EQ(Tweens::Kill(&first), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&moved));
    EXPECT_EQ(Tweens::Kill(&moved), 1);
    EXPECT_FALSE(Tweens::IsTweening(&moved));
    s.Kill();
}

TEST_F(TweenTest, DelayedCallsRunOnRealTimeByDefaultAndOnGameTimeWhenAsked) {
    Time::SetTimeScale(0.0f);
    int realtime = 0, gametime = 0;
    Tweens::DelayedCall(0.5f, [&] { ++realtime; });
    // The last argument picks the clock: false makes the call wait on game time, which stands
    // still while the time scale is 0.
    Tweens::DelayedCall(
        0.5f, [&] { ++gametime; }, false);
    Seconds(0.5f);
    EXPECT_EQ(realtime, 1);
    EXPECT_EQ(gametime, 0);
    Time::SetTimeScale(1.0f);
    // Game time starts to move only now, so the waiting call runs half a second in. The real-time
    // call has already run and must not run again.
    Seconds(1.0f);
    EXPECT_EQ(realtime, 1);
    EXPECT_EQ(gametime, 1);
}

TEST_F(TweenTest, ATweenDiesSafelyWithItsTarget) {
    GameObject* go = GameObject::Create("Doomed");
    bool killed = false;
    Tween t = Move(go->transform(), Vector3::One(), 1.0f).OnKill([&] { killed = true; });
    Sequence s = Tweens::NewSequence();
    GameObject* other = GameObject::Create("Other");
    // The first half second moves the object that will be destroyed, the second half the one that
    // stays.
    s.Append(Move(go->transform(), Vector3::One(), 0.5f))
        .Append(Move(other->transform(), {2, 0, 0}, 0.5f));
    Seconds(0.25f);
    // Falls in the middle of the sequence's first part, while the separate tween is running on the
    // same transform too.
    Object::DestroyImmediate(go);
    Seconds(1.0f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
    // The sequence goes on without the dead part.
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(other->transform()->position().x, 2.0f);
}

TEST_F(TweenTest, SequenceTimelineEndsWhenAndWhereItShould) {
    GameObject* go = GameObject::Create("Seq");
    Transform* tr = go->transform();
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    // The first move takes 0 to 1 with the float tween joined at its start, the pause lasts until
    // 1.5, the callback sits there, and the second move ends at 2.5. The prepended 0.25 shifts it
    // all, giving 2.75 with the callback at 1.75.
    s.Append(Move(tr, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(FloatTween(1.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++callbacks; })
        .Append(Move(tr, {1, 1, 0}, 1.0f).SetEase(Ease::Linear))
        .PrependInterval(0.25f);
    // The plain handle refers to the same sequence, so the calls recorded are those of the
    // sequence as a whole and not one set for each part.
    Tween handle = s;
    Record(handle);
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
    // Half a second into the shifted timeline: the move is halfway and the joined tween has just
    // ended.
    Seconds(0.75f);
    EXPECT_NEAR(tr->position().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Seconds(1.0f);  // 1.75: the callback point
    EXPECT_EQ(callbacks, 1);
    Seconds(0.5f);  // the second move starts where the first ended
    EXPECT_NEAR(tr->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(tr->position().y, 0.5f, 1e-5f);
    Seconds(0.5f);
    EXPECT_NEAR(tr->position().y, 1.0f, 1e-5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}))
        << ::testing::PrintToString(calls);
}

TEST_F(TweenTest, RestartingSequenceLoopsRunTheirCallbacksEachTime) {
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    // The callback sits a quarter second into each loop of 0.5 s, so it is due at 0.25, 0.75 and
    // 1.25 s. The first check comes on the third of these, before the sequence ends at 1.5.
    s.Append(FloatTween(1.0f, 0.5f)).InsertCallback(0.25f, [&] { ++callbacks; }).SetLoops(3);
    Seconds(1.25f);
    EXPECT_EQ(callbacks, 3);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequenceComesBack) {
    Sequence s = Tweens::NewSequence();
    // The second tween starts from the 1 that the first one leaves, so the way out is 0 to 1 to 3.
    s.Append(FloatTween(1.0f, 0.5f)).Append(FloatTween(3.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    // Going back, 0.75 s undoes all of the second tween and half of the first, which leaves 0.5.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweens) {
    bool nestedKilled = false;
    Tween nested = FloatTween(1.0f, 1.0f).OnKill([&] { nestedKilled = true; });
    Sequence s = Tweens::NewSequence();
    s.Append(nested);
    nested.Kill();  // nested tweens belong to their sequence
    EXPECT_TRUE(nested.IsActive());
    Seconds(0.25f);
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_FALSE(nestedKilled);  // only the sequence's own OnKill runs
    // Value stays at the 0.25 it had when the sequence was killed, so the nested tween no longer
    // runs on its own either.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

}  // namespace
}  // namespace tween_test
