// The steering choice of the settings: the profile's layout shows selected, a click stores the
// other one, and closing on a changed layout reports it once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/ControlsUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/control/ThrottleType.h"
#include "game/ships/core/ShipProfile.h"
#include "tests/support/AnalyticsRecorder.h"

namespace controls_ui_test {
namespace {

using Quorvale::UI::UIButton;

class ControlsUITest : public ::testing::Test {
protected:
    ControlsUITest() {
        // Drops a profile left by an earlier test, so the stored layout starts from the default
        // again.
        ShipProfile::Set(nullptr);
        Quorvale::Analytics::AnalyticsManager::SetService(analytics);
        widget = engine::GameObject::Create("Controls");
        // Kept inactive until both buttons are assigned, since opening the widget marks one of
        // them as selected.
        widget->SetActive(false);
        controls = widget->AddComponent<ControlsUI>();
        wheel = engine::GameObject::Create("Wheel", widget->transform())->AddComponent<UIButton>();
        arrows =
            engine::GameObject::Create("Arrows", widget->transform())->AddComponent<UIButton>();
        controls->WheelsButton = wheel;
        controls->ArrowsButton = arrows;
    }
    // The destructor body runs before the members are destroyed, so the widgets go away while the
    // recorder still exists.
    ~ControlsUITest() override { engine.Reset(); }
    static int Stored() { return ShipProfile::Get().MovementControls(); }

    // Shared with the analytics manager, which gets its own reference in the constructor. Reports
    // end up in its events list as plain strings.
    std::shared_ptr<testsupport::AnalyticsRecorder> analytics =
        std::make_shared<testsupport::AnalyticsRecorder>();
    engine::EngineTestHarness engine;
    engine::GameObject* widget = nullptr;
    ControlsUI* controls = nullptr;
    UIButton* wheel = nullptr;
    UIButton* arrows = nullptr;
};

TEST_F(ControlsUITest, ShowsTheStoredLayoutStoresAClickAndReportsAChangeOnClosing) {
    ASSERT_EQ(Stored(), static_cast<int>(ThrottleType::Wheel));  // the stand-in listens from here
    // Stores the layout that is not the default, so the widget can show Arrows only by reading the
    // profile when it opens.
    EventManager::SetMovementControl(static_cast<int>(ThrottleType::Arrows));
    ASSERT_EQ(Stored(), static_cast<int>(ThrottleType::Arrows));
    widget->SetActive(true);
    EXPECT_EQ(controls->curType, ThrottleType::Arrows);
    EXPECT_TRUE(arrows->Selected());
    EXPECT_FALSE(wheel->Selected());

    // Fires the event directly, without a pointer click. The new layout is stored at once; only
    // the report waits for closing.
    wheel->onClick.Invoke();
    EXPECT_EQ(Stored(), static_cast<int>(ThrottleType::Wheel));
    EXPECT_TRUE(wheel->Selected());
    EXPECT_FALSE(arrows->Selected());
    EXPECT_TRUE(analytics->events.empty()) << "reported only when the widget closes";
    widget->SetActive(false);
    // Opened on Arrows and closed on Wheel, so one report goes out, naming the new layout. The
    // trailing space belongs to the recorded text and must match.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Controls_Wheel "}));

    // Opened and closed again on the same layout (a click on the chosen one included): no report.
    widget->SetActive(true);
    // Wheel is already chosen, so the layout at closing equals the one at opening and the count
    // stays at one. Reporting per click would have made it two.
    wheel->onClick.Invoke();
    widget->SetActive(false);
    EXPECT_EQ(analytics->events.size(), 1u);
}

}  // namespace
}  // namespace controls_ui_test
