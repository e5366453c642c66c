// The cut-scene letterbox bars: slides on unscaled time, hide after show, and switched off.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/screen/CinematicBars.h"

namespace cinematic_bars_test {
namespace {

using Quorvale::Cinematic::CinematicBars;

class CinematicBarsTest : public ::testing::Test {
protected:
    // The time scale is global and one test sets it to zero. Restoring it in the destructor works
    // even when a test ends early, and keeps later tests from running with time stopped.
    ~CinematicBarsTest() override { engine::Time::SetTimeScale(1.0f); }
    CinematicBars* MakeBars(bool playOnEnable) {
        auto* root = engine::GameObject::Create("Bars");
        root->SetActive(false);
        auto* bars = root->AddComponent<CinematicBars>();
        // Set while the root is inactive, because showing it is what decides between sliding in
        // and switching the bars off.
        bars->PlayOnEnable = playOnEnable;
        bars->Duration = 1.0f;
        // Loops over the addresses of the two fields, so the assignment at the end writes into the
        // component and not into a copy.
        for (auto* bar : {&bars->TopBar, &bars->BottemBar}) {
            auto* go = engine::GameObject::Create("Bar", root->transform());
            auto* rect = go->AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({100.0f, 40.0f});
            *bar = rect;
        }
        root->SetActive(true);
        return bars;
    }
    engine::EngineTestHarness engine{0.05f};
};

TEST_F(CinematicBarsTest, HideAfterShowKillsTheSlideInAndSlidesOutOnRealTime) {
    engine::Time::SetTimeScale(0.0f);
    CinematicBars* bars = MakeBars(false);
    // Longer than the one-second delay given to HideBars below, so the slide-in is only about half
    // done when it is killed and cannot report completion.
    bars->Duration = 2.0f;
    int shown = 0, hidden = 0;
    bars->OnShowComplete.Add([&shown] { ++shown; });
    bars->OnHideComplete.Add([&hidden] { ++hidden; });
    bars->ShowBars();
    // The argument is the wait before hiding, not the length of the slide. The bars therefore keep
    // sliding in for the first second.
    bars->HideBars(1.0f);
    engine.StepSeconds(0.5f);
    EXPECT_TRUE(bars->TopBar->gameObject()->activeSelf());
    // The top bar enters by moving down to negative y and the bottom one by moving up. Movement at
    // time scale zero proves that the slide runs on unscaled time.
    EXPECT_LT(bars->TopBar->anchoredPosition().y, -1.0f) << "sliding in while paused";
    EXPECT_GT(bars->BottemBar->anchoredPosition().y, 1.0f);
    engine.StepSeconds(0.55f);
    EXPECT_EQ(shown, 0) << "the slide-in was killed at 1 s";
    EXPECT_EQ(hidden, 0);
    // Brings the total to 3.05 s, enough for the one-second wait and a two-second slide-out.
    engine.StepSeconds(2.0f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(bars->TopBar->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(bars->TopBar->gameObject()->activeSelf());
    EXPECT_FALSE(bars->BottemBar->gameObject()->activeSelf());
}

TEST_F(CinematicBarsTest, ShowingCoversABandOfTheBarsHeightAndFiresOnce) {
    CinematicBars* bars = MakeBars(true);
    int shown = 0;
    // Can be attached after showing, as completion comes only when the one-second slide ends. The
    // final offsets equal the bar height of 40.
    bars->OnShowComplete.Add([&shown] { ++shown; });
    engine.StepSeconds(1.2f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(bars->TopBar->anchoredPosition().y, -40.0f);
    EXPECT_FLOAT_EQ(bars->BottemBar->anchoredPosition().y, 40.0f);
    // Takes effect within the call: no step runs before the checks.
    bars->HideBarsNoAnimtion();
    EXPECT_FALSE(bars->TopBar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bars->BottemBar->anchoredPosition().y, 0.0f);
}

TEST_F(CinematicBarsTest, WithoutPlayOnEnableTheBarsAreSwitchedOffAndNothingSlides) {
    CinematicBars* bars = MakeBars(false);
    // As long as a full slide, so one started by mistake would have moved the bars by now.
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(bars->TopBar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bars->TopBar->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace cinematic_bars_test
