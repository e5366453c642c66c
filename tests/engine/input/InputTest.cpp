/*
 * Plays scripted device events into the input system and checks what game code would read in each
 * frame. A test first lays out events by frame number, then steps the engine; the values read hold
 * for the frame just stepped. Frame 0 of a script is the first step after it becomes the source.
 * Each test starts and ends with an engine reset, which clears held keys and the source pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Handheld.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine::input_test {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before SetSource, because a reset also forgets the source.
        Engine::Reset();
        Input::SetSource(&script);
    }
    // The input system points at the script member, so the reset lets go of it before the fixture
    // is destroyed.
    void TearDown() override { Engine::Reset(); }
    void Step() { Engine::Frame(1.0f / 30.0f); }

    ScriptedInput script;
};

TEST_F(InputTest, ScriptedTouchesArriveWithTheirPhases) {
    script.At(0).TouchBegin(3, {100, 200});
    script.At(2).TouchMove(3, {130, 210});
    script.At(4).TouchEnd(3);

    struct Expect {
        int count;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // One row per frame. In frame 2 the delta is (130, 210) - (100, 200) = (30, 10). Frames
    // without an event report Stationary, and the touch is still listed in the frame it ends, at
    // its last position, before it goes in frame 5.
    const Expect frames[] = {
        {1, TouchPhase::Began, {100, 200}, {0, 0}},
        {1, TouchPhase::Stationary, {100, 200}, {0, 0}},
        {1, TouchPhase::Moved, {130, 210}, {30, 10}},
        {1, TouchPhase::Stationary, {130, 210}, {0, 0}},
        {1, TouchPhase::Ended, {130, 210}, {0, 0}},
        {0, TouchPhase::Began, {}, {}},
    };
    for (int f = 0; f < 6; ++f) {
        Step();
        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_EQ(Input::touchCount(), frames[f].count);
        if (frames[f].count == 0) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, frames[f].phase);
        EXPECT_EQ(t.position, frames[f].position);
        EXPECT_EQ(t.deltaPosition, frames[f].delta);
        EXPECT_EQ(t.pressure, 0.0f);
    }
}

TEST_F(InputTest, TapWithinOneFrameIsNotLost) {
    // Begin and end fall in the same frame, but a touch has one phase per frame. The end is held
    // back to the next frame, so code that watches for either phase sees both.
    script.At(0).TouchBegin(0, {10, 10}).TouchEnd(0, {12, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MultiTouchSwitchReportsOnlyTheFirstFinger) {
    script.At(0).TouchBegin(0, {10, 10}).TouchBegin(1, {50, 50});
    script.At(1).TouchCancel(1);
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // Works on the touches already read, with no new frame needed: the second finger is hidden,
    // not dropped, and comes back when the switch is on again.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::SetMultiTouchEnabled(true);
    Step();
    // A cancelled touch still counts in the frame that cancels it, as an ended one does.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, KeysAreDownHeldAndUpInTheirFrames) {
    script.At(0).KeyDown(KeyCode::Escape);
    script.At(2).KeyUp(KeyCode::Escape);
    script.At(3).KeyPress(KeyCode::Space);
    // Columns are held, went down and went up, one row for each of frames 0 to 3. Down is true
    // only in the first frame, and in the frame of release the key no longer counts as held.
    const bool expected[][3] = {
        {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (const auto& e : expected) {
        Step();
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), e[0]);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), e[1]);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), e[2]);
    }
    // The loop stopped at frame 3, where the press of Space lands; its release follows one frame
    // later.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MouseStandsInForAFingerAndAFingerForTheMouse) {
    script.At(0).MouseDown(0, {40, 60});
    script.At(1).MouseMove({45, 60});
    script.At(2).MouseUp(0, {45, 60});
    script.At(4).TouchBegin(2, {300, 300});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Two steps: frame 3 has no events, and the finger lands in frame 4.
    Step();
    Step();
    // No mouse event was scripted here; the finger alone presses button 0 and sets the mouse
    // position.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 300, 0));

    Input::SetSimulateMouseWithTouches(false);
    script.At(5).MouseDown(1, {1, 1}).MouseDown(0, {1, 1});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);  // only the real finger
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, DeviceReadingsTextAndScroll) {
    script.At(0).Accelerate({0.5f, -0.25f, -0.8f}).Type("ab");
    script.At(0).Scroll({0, 2});
    Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -0.25f, -0.8f));
    EXPECT_EQ(Input::inputString(), "ab");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Step();
    // Typed text and scrolling belong to one frame and are empty in the next unless new events
    // arrive.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_TRUE(script.Finished());

    // The count is static, so it is cleared first in case something vibrated earlier in the
    // process.
    Handheld::ResetVibrations();
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(Handheld::VibrationCount(), 2);
}

TEST_F(InputTest, AxesAndKeyNames) {
    script.At(0).KeyDown(KeyCode::D).KeyDown(KeyCode::DownArrow);
    Step();
    // D pushes the horizontal axis to +1 and the down arrow pushes the vertical one to -1.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);
    LogCapture log;
    // An unknown axis reads as 0, like one at rest, so the log line is what tells them apart.
    EXPECT_EQ(Input::GetAxis("Mouse Wheel"), 0.0f);
    EXPECT_TRUE(log.Contains("Mouse Wheel"));

    KeyCode key = KeyCode::None;
    // Lookup by name ignores case: "escape" finds Escape.
    EXPECT_TRUE(KeyCodeFromName("escape", key));
    EXPECT_EQ(key, KeyCode::Escape);
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha3), "Alpha3");
    EXPECT_FALSE(KeyCodeFromName("NoSuchKey", key));
}

TEST_F(InputTest, ResetForgetsTheSourceButKeepsTheFrameStep) {
    script.At(0).KeyDown(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Engine::Reset();
    EXPECT_EQ(Input::source(), nullptr);
    // The key was never released in the script, so only the reset can have cleared it.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    ScriptedInput other;
    other.At(0).KeyDown(KeyCode::B);
    Input::SetSource(&other);
    // The new script is read without anything being hooked up again, so the input step in the
    // frame loop outlives the reset.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
}

}  // namespace
}  // namespace engine::input_test
