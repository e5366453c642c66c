// The shipyard's shop pages drawn in an off-screen window, looked at as a player would: every
// page and its tabs stand clear of the shipyard's own controls and of each other, and nothing
// on them is drawn in the palette's missing colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/WindowBackend.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Palette.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace shipyard_pages_picture_test {
namespace {

// The constructor prepares nothing: the test first needs a window, and without one it skips before
// any run is prepared.
class ShipyardPagesPictureTest : public ::testing::Test {
protected:
    ~ShipyardPagesPictureTest() override {
        // The window goes before the run is torn down; when the test was skipped it is null and
        // the reset does nothing.
        window.reset();
        mainroad::TearDownRun();
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"shipyardpicture"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(ShipyardPagesPictureTest, EveryPageStandsClearOfTheShipyardsControls) {
    engine::WindowOptions options;
    options.visible = false;
    // The same frame time as the harness's step.
    options.frameTime = 1.0f / 30.0f;
    window = engine::WindowBackend::Create(options);
    // A machine that cannot open the window skips the test rather than failing it.
    if (!window) GTEST_SKIP() << "no off-screen GL context on this machine";
    mainroad::PrepareRun(dataDir.path(), 4321);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    // One more second after the menu's name has changed, before any rectangle is measured.
    engine.Step(30);

    // Each pair is the tab to press and the page it must show. The pages are opened one after
    // another without closing the last, so switching between tabs is covered too.
    const char* const tabs[][2] = {{"GunUpgradesTab", "GunUpgradesPage"},
                                   {"SailUpgradesTab", "SailUpgradesPage"},
                                   {"FlagsShopTab", "FlagsShopPage"},
                                   {"SailsShopTab", "SailsShopPage"},
                                   {"DressTab", "DressPage"}};
    const char* const shipyard[] = {"ShipName",       "NextShip",      "PreviousShip",
                                    "SelectedBadge",  "ShipyardClose", "Requirements",
                                    "MoreGamesButton"};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab[1]);
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, tab[0], 10));
        engine::RectTransform* page = road::Finger::Shown(tab[1]);
        ASSERT_NE(page, nullptr);
        // In screen pixels, like the controls' rectangles below, so the two can be compared
        // directly.
        const engine::Rect area = road::Finger::ScreenRect(*page);
        // The edges count as inside: a page exactly as large as the screen passes.
        EXPECT_TRUE(area.xMin() >= 0 && area.yMin() >= 0 &&
                    area.xMax() <= static_cast<float>(engine::Screen::width()) &&
                    area.yMax() <= static_cast<float>(engine::Screen::height()))
            << "the page runs off the screen";
        std::vector<std::string> controls(std::begin(shipyard), std::end(shipyard));
        // Adds all five tabs to the seven controls, the page's own tab among them: a page must not
        // cover even the button that opened it.
        for (const auto& other : tabs) controls.emplace_back(other[0]);
        for (const std::string& name : controls) {
            engine::RectTransform* rect = road::Finger::Shown(name);
            // A control that is hidden while this page is open cannot be covered, so it is passed
            // over.
            if (!rect) continue;
            EXPECT_FALSE(area.Overlaps(road::Finger::ScreenRect(*rect))) << "covers " << name;
        }
        // The page is drawn before the palette is asked, so that the colours it uses have been
        // looked up.
        road::Picture::Shot();
        // The message is built only when the check fails, so `front()` is not reached on an empty
        // list.
        EXPECT_TRUE(engine::Palette::Missing().empty())
            << "no palette colour for " << engine::Palette::Missing().front();
    }
}

}  // namespace
}  // namespace shipyard_pages_picture_test
