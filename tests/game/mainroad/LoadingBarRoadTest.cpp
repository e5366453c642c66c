// The loading screen's bar as a player sees it when NEW GAME sails for the first story battle:
// while the cover is up the bar's percentage stands beside it, and it goes with the cover once
// the battle has loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/app/ProgressBar.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace {

using road::Finger;

class LoadingBarRoadTest : public ::testing::Test {
protected:
    LoadingBarRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2031);
        engine::Screen::SetResolution(1280, 720);
    }
    ~LoadingBarRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        mainroad::TearDownRun();
    }

    engine::TempFolder dataDir{"loadingbarroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    Finger finger{script, engine};
};

TEST_F(LoadingBarRoadTest, TheLoadingCoverShowsItsPercentageWhileTheBattleLoads) {
    ASSERT_TRUE(mainroad::StartFromTheTitle(engine, finger, "NewGameButton"));
    ASSERT_TRUE(engine.StepUntil([] { return Finger::Shown("LoadingPercent") != nullptr; }, 30 * 5))
        << "NEW GAME raises the loading cover";

    engine::RectTransform* percent = Finger::Shown("LoadingPercent");
    engine::RectTransform* bar = Finger::Shown("LoadingBar");
    ASSERT_NE(bar, nullptr);
    auto* owner = percent->gameObject()->transform()->root()->gameObject();
    auto* progress = owner->GetComponent<ProgressBar>();
    ASSERT_NE(progress, nullptr) << "the loading screen carries the bar's driver";
    EXPECT_EQ(progress->Text.Get(), percent->gameObject()->GetComponent<engine::Text>());
    EXPECT_EQ(progress->Bar.Get(), bar->gameObject()->GetComponent<engine::Image>());

    // The scenes of a story battle come through the scene loader, not the screen's own load, so
    // the screen reads no load of its own: an empty bar and "0%".
    engine.Step(2);
    EXPECT_EQ(percent->gameObject()->GetComponent<engine::Text>()->text(), "0%");
    EXPECT_EQ(bar->gameObject()->GetComponent<engine::Image>()->fillAmount(), 0.0f);

    // On screen, clear of the bar and the spinner.
    const engine::Rect shown = Finger::ScreenRect(*percent);
    EXPECT_TRUE(shown.xMin() >= 0 && shown.yMin() >= 0 && shown.xMax() <= 1280 &&
                shown.yMax() <= 720);
    EXPECT_FALSE(shown.Overlaps(Finger::ScreenRect(*bar)));

    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("StoryBattle"); }, 30 * 30));
    EXPECT_TRUE(
        engine.StepUntil([] { return Finger::Shown("LoadingPercent") == nullptr; }, 30 * 10))
        << "the percentage goes with the cover";
}

}  // namespace
