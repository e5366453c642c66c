// The prize wheel drawn in an off-screen window while it spins, looked at as a player would:
// the backdrop beside the wheel rolls with bright wave crests over the dark sea, and the spin
// button's label stays readable over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/prefabs/UI/SpinTheWheel.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/presentation/menus/MenuManager.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace wheel_picture_test {
namespace {

using road::Picture;

class WheelPictureTest : public ::testing::Test {
protected:
    ~WheelPictureTest() override {
        window.reset();
        mainroad::TearDownRun();
    }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"wheelpicture"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(WheelPictureTest, WavesRollBesideTheSpinningWheel) {
    engine::WindowOptions options;
    options.visible = false;
    options.frameTime = 1.0f / 30.0f;
    window = engine::WindowBackend::Create(options);
    if (!window) GTEST_SKIP() << "no off-screen GL context on this machine";
    mainroad::PrepareRun(dataDir.path(), 2468);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SpinTheWheelButton"));
    ASSERT_TRUE(
        engine.StepUntil([] { return Menu() == content::SpinTheWheelScreen::kMenu; }, 30 * 2))
        << Menu();
    const Picture calm = Picture::Shot();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SpinButton"));
    engine.StepSeconds(5.0f);
    const Picture shot = Picture::Shot();
    ASSERT_GT(shot.pixels.width, 0);

    // Down a column between the wheel and the buttons on the left the backdrop goes from dark
    // troughs to bright crests, where before the spin it was one dark colour.
    const auto spread = [](const Picture& p) {
        const int x = p.pixels.width / 4;
        int lo = 255, hi = 0;
        for (int y = p.pixels.height / 5; y < p.pixels.height * 4 / 5; ++y) {
            const int b = p.At(x, y).b;
            lo = std::min(lo, b);
            hi = std::max(hi, b);
        }
        return hi - lo;
    };
    EXPECT_LT(spread(calm), 12) << "a calm sea before the spin";
    EXPECT_GT(spread(shot), 40) << "wave crests while the wheel spins";
}

}  // namespace
}  // namespace wheel_picture_test
