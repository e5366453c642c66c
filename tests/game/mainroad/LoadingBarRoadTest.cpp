// The loading screen's bar as a player sees it when NEW GAME sails for the first story battle:
// while the cover is up the bar fills as the battle's scenes load, its percentage beside it,
// and both go with the cover once the battle has loaded.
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

namespace loading_bar_road_test {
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

TEST_F(LoadingBarRoadTest, TheLoadingBarFillsWithItsPercentageWhileTheBattleLoads) {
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

    // On screen, clear of the bar and the spinner.
    const engine::Rect shown = Finger::ScreenRect(*percent);
    EXPECT_TRUE(shown.xMin() >= 0 && shown.yMin() >= 0 && shown.xMax() <= 1280 &&
                shown.yMax() <= 720);
    EXPECT_FALSE(shown.Overlaps(Finger::ScreenRect(*bar)));

    // The scenes of a story battle come through the scene loader, which reports their progress:
    // the bar fills from empty while the cover is up, never going back, its percentage with it.
    auto* fill = bar->gameObject()->GetComponent<engine::Image>();
    auto* label = percent->gameObject()->GetComponent<engine::Text>();
    float last = fill->fillAmount();
    bool wentBack = false;
    bool partway = false;
    for (int frame = 0;
         Finger::Shown("LoadingBar") && !engine::SceneManager::IsLoaded("StoryBattle"); ++frame) {
        ASSERT_LT(frame, 30 * 60) << "the battle never loads";
        const float now = fill->fillAmount();
        wentBack = wentBack || now < last;
        partway = partway || (now > 0.0f && now < 1.0f);
        EXPECT_EQ(label->text(), ProgressBar::PercentText(now));
        last = now;
        engine.Step(1);
    }
    EXPECT_TRUE(partway) << "the bar shows the load part of the way";
    EXPECT_FALSE(wentBack);

    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("StoryBattle"); }, 30 * 30));
    EXPECT_TRUE(
        engine.StepUntil([] { return Finger::Shown("LoadingPercent") == nullptr; }, 30 * 10))
        << "the percentage goes with the cover";
}

}  // namespace
}  // namespace loading_bar_road_test
