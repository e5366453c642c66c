// A phone that has not granted the storage permission: the start-up stops at the request, which
// explains in the device's language why the game asks; allowing it goes on to the title screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/startup/permissions/CustomLocalisation.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/common/ServiceContext.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace permission_road_test {
namespace {

class PermissionRoadTest : public ::testing::Test {
protected:
    PermissionRoadTest() {
        platform::ServiceContext context = platform::ServiceContext::Default();
        context.settings.Set("platform.android.storage_permission_granted", false);
        // The shared platform is swapped for one without the permission, and the former one is
        // kept in phone_. The setting is written before the new platform is made from the context.
        phone_ = std::exchange(platform::PlatformServices::Shared().android,
                               std::make_shared<platform::android::LocalAndroidPlatform>(context));
        mainroad::PrepareRun(dataDir.path(), 2718);
    }
    ~PermissionRoadTest() override {
        // The run is taken down while its own platform is still in place; then the former one is
        // put back for the tests that follow in this program.
        mainroad::TearDownRun();
        platform::PlatformServices::Shared().android = phone_;
    }

    engine::TempFolder dataDir{"permissionroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    std::shared_ptr<platform::android::IAndroidPlatform> phone_;
};

TEST_F(PermissionRoadTest, TheRequestExplainsItselfAndAllowingGoesOnToTheTitle) {
    engine::SceneManager::LoadScene(engine::SceneBuilders::NameAt(0));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("PermissionRequest"); }, 30 * 5));
    engine::RectTransform* shown = road::Finger::Shown("PermissionExplanation");
    ASSERT_NE(shown, nullptr);
    // The first explanation in the list is the English one, so this check depends on the list's
    // order.
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text(),
              CustomLocalisation::PermissionExplanations().front())
        << "the English explanation on an English phone";
    // Checked before the tap, as the title scene is what allowing the permission leads to.
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StartMenu")) << "the start-up waits";

    // The request can be visible before it can be touched. Blocked gives an empty text once the
    // button is free, and otherwise the text printed on failure.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("RequestButton").empty(); }, 30 * 5))
        << road::Finger::Blocked("RequestButton");
    finger.Tap("RequestButton");
    // At 30 steps a second, this allows 30 seconds of game time for the rest of the start-up.
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("StartMenu"); }, 30 * 30))
        << "allowed, the start-up goes on to the title screen";
}

}  // namespace
}  // namespace permission_road_test
