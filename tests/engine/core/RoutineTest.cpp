/*
 * Checks how coroutine routines started on a Behaviour, and calls delayed by time, advance with
 * the engine's frames. The tests start work on a Runner, drive frames with engine.Step, then
 * compare its steps log, whose entries end in the frame number, so order and timing are pinned
 * together. At the default frame time 30 steps make one second, so a 0.1 s wait ends on the third
 * frame. The ways to end a routine or call are checked through handles, pending queries and
 * RoutineScheduler::Count, and expected errors are read from a LogCapture created before the call
 * that logs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace routine_test {

using namespace engine;

namespace {

// A wait takes only predicates that own nothing: `this`, references, plain pointers and
// small values.
struct Probe {
    bool done = false;
    void Check() {
        // The assertions are evaluated while compiling, so Check needs no caller. This string
        // exists only to be captured by reference below.
        const std::string local;
        static_assert(OwningNothing<decltype([this] { return done; })>);
        static_assert(OwningNothing<decltype([&local] { return local.empty(); })>);
        static_assert(OwningNothing<decltype([p = &done, q = 1] { return *p && q > 0; })>);
        static_assert(!OwningNothing<decltype([s = std::string()] { return s.empty(); })>);
        static_assert(!OwningNothing<decltype([p = std::make_shared<bool>()] { return *p; })>);
        // Three plain pointers own nothing but are still refused, so the size of the captures
        // counts too; a pointer with an int passes above.
        static_assert(!OwningNothing<decltype([a = this, b = this, c = this] { return a; })>);
        static_assert(!OwningNothing<std::function<bool()>>);
    }
};

struct Runner : Behaviour {
    std::vector<std::string> steps;
    int fired = 0;
    bool flag = false;

    void Fire() { ++fired; }
    void Note(const std::string& s) {
        // The frame count is read when the routine reaches this call, so "begin@0" means it ran
        // before the first Step.
        steps.push_back(s + "@" + std::to_string(Time::frameCount()));
    }

    Routine Child() {
        Note("child-begin");
        co_await NextFrame();
        Note("child-end");
    }
    Routine Main() {
        Note("begin");
        co_await NextFrame();
        Note("after-frame");
        co_await Child();
        Note("after-child");
        co_await WaitUntil([this] { return flag; });
        Note("flag");
        co_await WaitForEndOfFrame();
        Note("eof");
        co_await WaitForFixedUpdate();
        Note("fixed");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        Note("game");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Note("real");
    }
    // The tag is taken by value because the coroutine keeps its own copy across waits. A reference
    // would dangle once the caller's temporary string was gone.
    Routine Forever(std::string tag) {
        for (;;) {
            co_await NextFrame();
            Note(tag);
        }
    }
    Routine Throws() {
        // Waiting first makes the exception leave the body during a later Step, not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Invoke and InvokeRepeating find the method by this string, so a name that was not
    // registered, such as "Missing", ends in a logged error.
    void SetUp() override { Messages::Register<Runner>("Fire", &Runner::Fire); }
    EngineTestHarness engine;
    Runner* MakeRunner() { return GameObject::Create("Runner")->AddComponent<Runner>(); }
};

TEST_F(RoutineTest, WaitsResumeAtTheirPointsOfTheFrame) {
    Runner* r = MakeRunner();
    Coroutine c = r->StartCoroutine(r->Main());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin@0"}));  // ran at once
    engine.Step();                                               // frame 1
    engine.Step();                                               // frame 2
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin@0", "after-frame@1", "child-begin@1",
                                                  "child-end@2", "after-child@2"}));
    // Frames 3 to 5 pass with flag still false, so the routine stays at WaitUntil and the log
    // keeps its five entries.
    engine.Step(3);
    EXPECT_EQ(r->steps.size(), 5u);
    r->flag = true;
    engine.Step();  // frame 6: the predicate holds, then end of frame in the same frame
    engine.Step();  // frame 7: the fixed step
    EXPECT_EQ(r->steps,
              (std::vector<std::string>{"begin@0", "after-frame@1", "child-begin@1", "child-end@2",
                                        "after-child@2", "flag@6", "eof@6", "fixed@7"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeOnesDoNot) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Seconds(0.5f));
    r->StartCoroutine(r->Realtime(0.5f));
    r->InvokeRepeating("Fire", 0.1f, 0.1f);
    const DelayedCalls::Id realCall =
        DelayedCalls::CallAfterRealtime(0.2f, [r] { r->Note("rt-call"); });
    const DelayedCalls::Id killed =
        DelayedCalls::CallAfterRealtime(0.2f, [r] { r->Note("killed"); });
    // Killed before it is due, so its note must not appear; the size check of 2 below relies on
    // that.
    DelayedCalls::Kill(killed);
    // The scale changes after everything was scheduled, which shows that waits already under way
    // follow the current scale.
    Time::SetTimeScale(0.0f);
    engine.Step(30);  // one real second
    EXPECT_EQ(r->fired, 0);
    ASSERT_EQ(r->steps.size(), 2u);
    // Real time goes on at 1/30 s a frame: 0.2 s is reached on frame 6 and 0.5 s on frame 15.
    EXPECT_EQ(r->steps[0], "rt-call@6");
    EXPECT_EQ(r->steps[1], "real@15");
    EXPECT_FALSE(DelayedCalls::IsPending(realCall));
    EXPECT_TRUE(r->IsInvoking("Fire"));

    Time::SetTimeScale(1.0f);
    engine.Step(15);  // 0.5 s of game time
    // Game time stood still for 30 frames, so the 0.5 s wait needs frames 31 to 45. Fire runs at
    // 0.1, 0.2, 0.3, 0.4 and 0.5 s, five times.
    EXPECT_EQ(r->steps.back(), "game@45");
    EXPECT_EQ(r->fired, 5);
    r->CancelInvoke("Fire");
    EXPECT_FALSE(r->IsInvoking("Fire"));
    engine.Step(10);
    EXPECT_EQ(r->fired, 5);
}

TEST_F(RoutineTest, StopByHandleNameOwnerAndDeactivation) {
    Runner* r = MakeRunner();
    Coroutine one = r->StartCoroutine("tick", r->Forever("a"));
    r->StartCoroutine("tick", r->Forever("b"));
    r->StartCoroutine(r->Forever("c"));
    EXPECT_EQ(RoutineScheduler::Count(), 3);
    // Two routines share the name "tick", but the handle ends just its own; "b" carries on.
    r->StopCoroutine(one);
    EXPECT_FALSE(one.IsRunning());
    engine.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"b@1", "c@1"}));
    r->StopCoroutine("tick");
    EXPECT_EQ(RoutineScheduler::Count(), 1);

    // Disabling the component keeps its routines; deactivating the object ends them.
    r->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(r->steps.back(), "c@2");
    r->SetEnabled(true);
    // The count is checked with no Step between, so the routines must end within SetActive itself.
    r->gameObject()->SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 0);

    // Starting on an inactive object runs nothing.
    LogCapture log;
    Coroutine none = r->StartCoroutine(r->Forever("d"));
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));

    r->gameObject()->SetActive(true);
    r->StartCoroutine(r->Forever("e"));
    r->StartCoroutine(r->Forever("f"));
    r->StopAllCoroutines();
    EXPECT_EQ(RoutineScheduler::Count(), 0);

    r->StartCoroutine(r->Forever("g"));
    Object::DestroyImmediate(r->gameObject());
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineAndExceptions) {
    Runner* r = MakeRunner();
    Coroutine inner = r->StartCoroutine(r->Seconds(0.1f));
    // The lambda captures nothing and receives its data as parameters, which the coroutine copies.
    // Captures would stay in the closure object and be lost if it died before the routine resumed.
    auto waiter = [](Runner* self, Coroutine other) -> Routine {
        co_await other;
        self->Note("joined");
    };
    r->StartCoroutine(waiter(r, inner));
    // The inner routine finishes on frame 3, and its waiter resumes in that same frame rather than
    // on the next.
    engine.Step(3);  // 0.1 s at frame 3
    EXPECT_EQ(r->steps, (std::vector<std::string>{"game@3", "joined@3"}));

    LogCapture log;
    Coroutine bad = r->StartCoroutine(r->Throws());
    engine.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed"));
    EXPECT_FALSE(bad.IsRunning());
}

TEST_F(RoutineTest, AwaitedStartedRoutinesResumeTheirWaitersInTheSamePass) {
    struct Nest : Runner {
        Routine Level(int depth) {
            if (depth == 0) {
                co_await NextFrame();
            } else {
                // Awaits a started handle, unlike Main, which awaits the Routine directly.
                // Level(3) therefore puts four separate routines in the scheduler, each waiting
                // for the next.
                co_await StartCoroutine(Level(depth - 1));
            }
            Note("level" + std::to_string(depth));
        }
    };
    auto* n = GameObject::Create("Nest")->AddComponent<Nest>();
    n->StartCoroutine(n->Level(3));
    // One frame wakes depth 0, and the finish has to pass through all the waiters before the frame
    // ends, giving level0 to level3 at frame 1.
    engine.Step();
    EXPECT_EQ(n->steps, (std::vector<std::string>{"level0@1", "level1@1", "level2@1", "level3@1"}));
}

TEST_F(RoutineTest, CodeAfterAFixedUpdateWaitSeesTheFixedStep) {
    struct Probe : Runner {
        std::vector<float> delta, unscaled;
        std::vector<bool> inFixed;
        Routine Watch(int times) {
            for (int i = 0; i < times; ++i) {
                co_await WaitForFixedUpdate();
                delta.push_back(Time::deltaTime());
                unscaled.push_back(Time::unscaledDeltaTime());
                inFixed.push_back(Time::inFixedTimeStep());
            }
        }
    };
    engine.SetFrameTime(0.06f);
    Time::SetTimeScale(0.5f);  // 0.03 s of game time a frame, 0.02 s steps
    auto* p = GameObject::Create("Probe")->AddComponent<Probe>();
    p->StartCoroutine(p->Watch(3));
    // Three frames give 0.09 s of game time, enough for the three 0.02 s steps that Watch needs.
    engine.Step(3);
    EXPECT_EQ(p->delta, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    // A fixed step of 0.02 s at scale 0.5 stands for 0.04 s of unscaled time, not the 0.06 s
    // length of the frame.
    EXPECT_EQ(p->unscaled, (std::vector<float>{0.04f, 0.04f, 0.04f}));
    EXPECT_EQ(p->inFixed, (std::vector<bool>{true, true, true}));
    Time::SetTimeScale(1.0f);
}

TEST_F(RoutineTest, DelayedCallsByNameNeverCancelEachOtherAndDieWithTheirOwner) {
    Runner* r = MakeRunner();
    r->Invoke("Fire", 0.1f);
    r->Invoke("Fire", 0.1f);
    // Both calls share a name and a due time, and neither replaces the other, so fired reaches 2.
    engine.Step(3);
    EXPECT_EQ(r->fired, 2);
    EXPECT_FALSE(r->IsInvoking());

    LogCapture log;
    r->Invoke("Missing", 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "couldn't be called"));

    // Deactivation does not stop named calls; destruction does.
    r->Invoke("Fire", 0.1f);
    r->gameObject()->SetActive(false);
    engine.Step(3);
    EXPECT_EQ(r->fired, 3);
    r->InvokeRepeating("Fire", 0.0f, 0.1f);
    // The last argument ties the call to r. It would be due on the third frame, so the five steps
    // after the destruction would reach FAIL() if it were still pending.
    const DelayedCalls::Id owned = DelayedCalls::CallAfter(
        0.1f, [] { FAIL(); }, r);
    Object::DestroyImmediate(r->gameObject());
    engine.Step(5);
    EXPECT_FALSE(DelayedCalls::IsPending(owned));
}

}  // namespace
}  // namespace routine_test
