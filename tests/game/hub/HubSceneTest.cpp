/*
 * Drives the hub scene's parts on an engine that moves only when a test steps it: menu buttons,
 * building pages and models, the hub's start, the town's pedestrians and the shop camera. The
 * tests build their objects by hand, step frames or seconds, then read the result back from the
 * components. Templates for pages, building models and walkers are registered under "HubTest/"
 * names at namespace scope, so they exist before a test body looks them up. Several objects stay
 * inactive until their references are set, and the tests that stop the time scale put it back to 1
 * at their end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/hub/menus/PageBase.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/hub/scene/HubManager.h"
#include "game/hub/scene/Pedestrian.h"
#include "game/hub/scene/TownPedestriansManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace hub_test::hub_scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Quorvale::Hub;

// The members' order matters: the folder is built before the engine and destroyed after it, so the
// data directory is still there while the harness shuts down. GoogleTest makes a new fixture for
// each test, and with it a new folder object.
class HubSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetDataDir(dataDir.path()); }

    // The one name serves as display name and save id, so two shops with different names keep
    // separate progress. An empty page string makes a building without a menu page, which the page
    // test uses for its error case.
    static std::shared_ptr<ShopData> Shop(const std::string& name, const std::string& page) {
        auto data = std::make_shared<ShopData>();
        data->_Name = name;
        data->_SaveId = name;
        data->ShopTemplate = page;
        for (int i = 0; i < 3; ++i) data->ShopUpgrades.push_back(std::make_shared<ShopUpgrade>());
        return data;
    }

    engine::TempFolder dataDir{"hub"};
    engine::EngineTestHarness engine;
};

// The delay goes by a button's place among its siblings, not by its place among the buttons. Four
// children are made but only 0 and 3 carry the component, so the second button has to wait as
// sibling 3.
TEST_F(HubSceneTest, ButtonsShowOneAfterAnotherOnRealTime) {
    GameObject* row = GameObject::Create("Buttons");
    row->AddComponent<engine::RectTransform>();
    std::vector<HubMenuButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = GameObject::Create("Button" + std::to_string(i), row->transform());
        go->AddComponent<engine::RectTransform>();
        // Starting at scale zero means that a scale above zero can only come from the opening
        // tween.
        go->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        if (i == 0 || i == 3) {
            auto* button = go->AddComponent<HubMenuButton>();
            button->HubMenu = "Hub";
            button->Ease = engine::tween::Ease::Linear;
            buttons.push_back(button);
        }
    }
    // With the time scale at 0, scaled time stands still, so the growth seen below has to run on
    // real time.
    engine::Time::SetTimeScale(0.0f);
    HubEvents::MenuOpened("Hub");
    // At 0.3 s the first button is growing while sibling 3 still waits for 0.6 s. Had the delay
    // counted buttons instead, the second would be due after a third of that, 0.2 s, and would
    // already show. The next 0.4 s brings the clock to 0.7 s, just past its start.
    engine.StepSeconds(0.3f);
    EXPECT_GT(buttons[0]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(buttons[1]->transform()->localScale().x, 0.0f) << "sibling 3 waits 0.6 s";
    engine.StepSeconds(0.4f);
    EXPECT_GT(buttons[1]->transform()->localScale().x, 0.0f);
    engine.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(buttons[0]->transform()->localScale().x, 1.0f);

    // Another menu in front hides them; they deactivate when their tween ends.
    HubEvents::MenuOpened("ShopMenu");
    engine.StepSeconds(1.5f);
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[1]->gameObject()->activeSelf());
    // The scale is a static setting of the engine and not part of a scene object, so it is put
    // back by hand.
    engine::Time::SetTimeScale(1.0f);
}

// A building page that counts how it is bound.
class CountingPage : public HubMenuBase {
public:
    int bindings = 0;
    // CloneComponent gets *this as a CountingPage, so a page made from the template keeps this
    // type and its counter. Without the override the GetComponent<CountingPage>() lookup in the
    // test could not rely on finding it.
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    // The base binds first, so a counted binding is one that HubMenuBase has already finished.
    void BindMenuData(const std::shared_ptr<MenuBaseData>& data) override {
        HubMenuBase::BindMenuData(data);
        ++bindings;
    }
};

// The part after the slash matters: the test expects the pooled page object to be called "Page",
// without the "HubTest/" prefix.
const engine::RegisterTemplate kPage("HubTest/Page", [](GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<CountingPage>();
});

TEST_F(HubSceneTest, ThePageOfABuildingIsMadeOnceAndPooledByTemplateName) {
    GameObject* menu = GameObject::Create("ShopMenu");
    // The menu sleeps while it is wired, so the container wakes with its Shop already set.
    menu->SetActive(false);
    GameObject* shop = GameObject::Create("Shop", menu->transform());
    auto* container = menu->AddComponent<ShopMenuUI>();
    container->Shop = shop;
    menu->SetActive(true);

    auto first = Shop("Hub/Warehouse", "HubTest/Page");
    auto second = Shop("Hub/Store", "HubTest/Page");
    // Three openings with two buildings that name the same template: the first data twice, then
    // the second. One child and three bindings must come out, so reopening the same building binds
    // again, and a change of building reuses the page instead of making another.
    for (const auto& data : {first, first, second}) {
        container->SetMenuData(data);
        container->MenuOpen();
    }
    ASSERT_EQ(shop->transform()->childCount(), 1);
    GameObject* page = shop->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(page->name(), "Page");
    EXPECT_EQ(container->CurrentMenu(), page);
    auto* counting = page->GetComponent<CountingPage>();
    EXPECT_EQ(counting->MenuData(), second) << "rebound to the second building";
    EXPECT_EQ(counting->bindings, 3);
    EXPECT_EQ(counting->GetShopMenuUI(), container);

    // Capturing starts only here, so the message has to come from opening the building without a
    // template.
    engine::LogCapture log;
    container->SetMenuData(Shop("Hub/Empty", ""));
    container->MenuOpen();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hub/Empty is empty"));
    EXPECT_EQ(container->CurrentMenu(), nullptr);
    // The pooled page is switched off, not destroyed, when a building has no page. It stays under
    // Shop, which is why the pointer can still be read here.
    EXPECT_FALSE(page->activeSelf());
}

// A content page that journals its hooks.
class JournalPage : public PageBase {
public:
    // The hooks append in call order, so comparing the whole vector checks both which hooks ran
    // and their sequence.
    std::vector<std::string> journal;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Init() override { journal.push_back("init"); }
    void MenuUpdate() override { journal.push_back("update"); }
    void MenuDataSwitched(const std::shared_ptr<MenuBaseData>&,
                          const std::shared_ptr<MenuBaseData>&) override {
        journal.push_back("switched");
    }
};

// Follows the page's subscription to its building's progress: attached by new data, dropped when
// the same data is set again, and attached once more when the page is enabled.
TEST_F(HubSceneTest, APageFollowsItsBuildingsData) {
    auto page = GameObject::Create("Page")->AddComponent<JournalPage>();
    auto a = Shop("A", "");
    auto b = Shop("B", "");
    page->SetMenuData(a);
    // The first data runs the switch before Init, and the update last, so an update can rely on
    // both having happened.
    EXPECT_EQ(page->journal, (std::vector<std::string>{"switched", "init", "update"}));
    page->journal.clear();
    page->SetMenuData(a);  // the same building: nothing, and detached until next enabled
    BuildingProgress::Of(a).OnUpdateEvent();
    EXPECT_TRUE(page->journal.empty());
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    // Enabling refreshes the page once by itself. The event after it adds a second "update", which
    // proves that the page listens again.
    EXPECT_EQ(page->journal, (std::vector<std::string>{"update"}));
    BuildingProgress::Of(a).OnUpdateEvent();
    EXPECT_EQ(page->journal.size(), 2u);
    page->journal.clear();
    page->SetMenuData(b);
    // Init belongs to the page and not to the building: a second building brings the switch and
    // the update, but no second "init".
    EXPECT_EQ(page->journal, (std::vector<std::string>{"switched", "update"}));
    // Null is accepted as data and leaves the page without a building.
    page->SetMenuData(nullptr);
    EXPECT_EQ(page->MenuData(), nullptr);
}

const engine::RegisterTemplate kLevelA("HubTest/LevelA", [](GameObject& root) {
    auto* model = root.AddComponent<BuildingModel>();
    model->construction = GameObject::Create("Scaffolding", root.transform());
});
// This model never assigns its construction object, so the swap to level 1 also covers a model
// that has no scaffolding.
const engine::RegisterTemplate kLevelB("HubTest/LevelB", [](GameObject& root) {
    root.AddComponent<BuildingModel>();
});

// The level changes when the clock has passed the build time, not when frames have passed. Both
// are moved separately here to tell them apart.
TEST_F(HubSceneTest, ABuildingSwapsItsModelWhenATimedUpgradeIsDone) {
    std::int64_t now = 638'000'000'000'000'000;
    BuildingProgress::SetClock([&now] { return now; });
    auto data = Shop("Hall", "");
    data->BuildTimeInSeconds = {60};
    GameObject* place = GameObject::Create("Place");
    place->SetActive(false);
    auto* building = place->AddComponent<Building>();
    building->menuData = data;
    // The list is indexed by level: entry 0 is the model before the upgrade, entry 1 the one after
    // it.
    building->buildings = {engine::Templates::Find("HubTest/LevelA"),
                           engine::Templates::Find("HubTest/LevelB")};
    place->SetActive(true);
    engine.Step();
    BuildingModel* first = building->CurrentModel();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->construction->activeSelf());

    BuildingProgress::Of(data).UpgradeShop();
    // No frame lies between the upgrade and this check, so the scaffolding has to react to the
    // progress event itself.
    EXPECT_TRUE(first->construction->activeSelf()) << "the scaffolding while it builds";
    // Five frames with the clock standing still must not finish the build.
    engine.Step(5);
    EXPECT_EQ(building->CurrentModel(), first);
    // The clock counts ten million units to the second, so the 60 s of build time are 600,000,000
    // units. Adding exactly that much is enough: the upgrade is done when the time is reached, not
    // one unit later.
    now += 60 * 10'000'000LL;
    engine.Step();
    EXPECT_EQ(building->curLevel, 1);
    // From here on the old model is only compared by address and no longer read, because the swap
    // gives it up for destruction.
    EXPECT_NE(building->CurrentModel(), first);
    // The old model may still hang under the place in the frame of the swap, so one more frame
    // passes before the children are counted.
    engine.Step();
    EXPECT_EQ(place->transform()->childCount(), 1) << "the old model is gone";
}

// Starts the hub twice in one run, with a different account level each time. The start marks
// "LoadHub", decides about the special reward and raises the two events.
TEST_F(HubSceneTest, TheHubMarksTheSaveOffersTheSpecialRewardAndStartsTheSession) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->SetActive(false);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    GameObject* reward = GameObject::Create("SpecialRewards", canvas->transform());
    reward->AddComponent<engine::RectTransform>();
    // The reward menu begins closed, so finding it active later means that the hub opened it.
    reward->SetActive(false);
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = record->Name = "SpecialRewards";
    record->MenuRect = reward;
    menus->Menus.push_back(record);
    canvas->SetActive(true);
    engine.Step();

    int sessions = 0, returns = 0;
    EventManager::OnSessionStart.Add([&] { ++sessions; });
    EventManager::OnReturnToHub.Add([&] { ++returns; });
    struct Case {
        int level;
        int rewardAfter;
        bool opened;
    };
    // At level 0 the menu stays shut and the reward key goes from 0 to 1. At level 3 the menu
    // opens and the key is still 0 afterwards.
    for (const Case c : {Case{0, 1, false}, Case{3, 0, true}}) {
        // Both keys are cleared in each round, or the second hub would start from what the first
        // one stored.
        SecurePlayerPrefs::SetInt(HubManager::kSpecialRewardKey, 0);
        SecurePlayerPrefs::SetInt("LoadHub", 0);
        Account::Instance()->SetLevel(c.level);
        GameObject* hub = GameObject::Create("HubManager");
        hub->AddComponent<HubManager>();
        engine.Step();
        EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", 0), 1);
        // The default of -1 tells a missing key from a stored 0, which is the expected value in
        // the second case.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(HubManager::kSpecialRewardKey, -1), c.rewardAfter)
            << "level " << c.level;
        EXPECT_EQ(reward->activeSelf(), c.opened) << "level " << c.level;
        EXPECT_EQ(menus->HistoryCount(), 0) << "no history entry";
        reward->SetActive(false);
        // The step after Destroy lets the old hub go before the next round creates its own.
        engine::Object::Destroy(hub);
        engine.Step();
    }
    // Two hubs were started but the session only once, so that mark has to outlive the HubManager
    // object. The return event comes with each hub.
    EXPECT_EQ(sessions, 1) << "once per run";
    EXPECT_EQ(returns, 2);
}

// Speeds of 1.2, 2.5 and 0.8 rank walker 1 first, walker 0 second and walker 2 last, which gives
// the priorities 1, 0, 2. Walker 0 reports before the faster one is known, so a later call has to
// move the priorities handed out earlier.
TEST_F(HubSceneTest, TheFastestPedestrianGetsTheFirstAvoidancePriority) {
    auto* manager = GameObject::Create("Town")->AddComponent<TownPedestriansManager>();
    manager->MaxAmountOfPedestrians = 3;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Walker" + std::to_string(i));
        go->AddComponent<engine::NavMeshAgent>();
        manager->SpawnedPedestrians.emplace_back(go->AddComponent<Pedestrian>());
    }
    manager->PedestrianAvoidance(0, 1.2f);
    manager->PedestrianAvoidance(1, 2.5f);
    manager->PedestrianAvoidance(2, 0.8f);
    const int expected[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manager->SpawnedPedestrians[i]->agent->avoidancePriority(), expected[i]) << i;
}

const engine::RegisterTemplate kWalker("HubTest/Walker", [](GameObject& root) {
    root.AddComponent<engine::NavMeshAgent>();
    root.AddComponent<Pedestrian>();
});

// Four pedestrians are wanted, three normal and one drunk, but there are only two normal points
// and none for drunks. Spawning has to end with two walkers and an error instead of using a point
// twice.
TEST_F(HubSceneTest, TheSpawnerStopsWhenItsPointsRunOut) {
    engine::LogCapture log;
    GameObject* town = GameObject::Create("Town");
    town->SetActive(false);
    auto* manager = town->AddComponent<TownPedestriansManager>();
    manager->amountOfNormalPedestrians = 3;
    manager->amountOfDrunkPedestrians = 1;
    manager->PedestrianTemplate = engine::Templates::Find("HubTest/Walker");
    for (int i = 0; i < 2; ++i) {
        GameObject* point = GameObject::Create("Point" + std::to_string(i), town->transform());
        // The points lie at x = 0 and x = 5, so walkers that differ in x did not start from the
        // same one.
        point->transform()->SetPosition({static_cast<float>(i) * 5.0f, 0.0f, 0.0f});
        manager->Buildings.NormalSpawnPoints.emplace_back(point->transform());
        manager->Buildings.NormalDestinations.emplace_back(point->transform());
    }
    town->SetActive(true);
    engine.Step();
    EXPECT_EQ(manager->SpawnedPedestrians.size(), 2u);
    EXPECT_NE(manager->SpawnedPedestrians[0]->transform()->position().x,
              manager->SpawnedPedestrians[1]->transform()->position().x)
        << "no two on one point";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TownPedestriansManager"));
}

// Checks that a blend begins at the camera's present position, also when it interrupts another
// blend that is still running.
TEST_F(HubSceneTest, ASecondFramingBlendsFromWhereTheFirstHadGot) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    GameObject* view = GameObject::Create("Camera");
    auto* camera = view->AddComponent<ShopCamera>();
    camera->TouchPanel = GameObject::Create("Panel")->AddComponent<CameraTouchPanel>();
    CameraSetting setting;
    setting.Distance = 20.0f;
    // The offset only pitches the view, so the camera stays in line with its target in x: near 0
    // for A and near 50 for B.
    setting.RotationOffset = {30.0f, 0.0f, 0.0f};
    camera->SetCameraSettings(setting, a->transform());
    // Long enough for the first blend to end. The resting position is kept as the mark that the
    // return to A must reach again.
    engine.StepSeconds(1.5f);
    const Vector3 framedA = view->transform()->position();
    EXPECT_NEAR((framedA - a->transform()->position()).Magnitude(), 20.0f, 0.01f);

    engine::Time::SetTimeScale(0.0f);  // a menu stops the game: the blends run on
    camera->SetCameraSettings(setting, b->transform());
    // Half a second stops the blend under way: more than 1 unit past A's framing and still short
    // of x = 50.
    engine.StepSeconds(0.5f);
    const Vector3 halfway = view->transform()->position();
    EXPECT_GT(halfway.x, framedA.x + 1.0f);
    EXPECT_LT(halfway.x, 50.0f);
    camera->SetCameraSettings(setting, a->transform());
    // After one frame the camera must be within 1 unit of where it was interrupted. A blend that
    // restarted from A's framing would fail, as the halfway point is already more than 1 unit from
    // it in x.
    engine.Step();
    EXPECT_LT((view->transform()->position() - halfway).Magnitude(), 1.0f)
        << "no jump back to the first framing's start";
    engine.StepSeconds(1.5f);
    EXPECT_NEAR((view->transform()->position() - framedA).Magnitude(), 0.0f, 0.01f);
    engine::Time::SetTimeScale(1.0f);
}

// The ship is tilted on all three axes. With pitch and roll ignored, only its 40 degrees of
// heading may reach the camera's target rotation.
TEST_F(HubSceneTest, TheCameraKeepsOnlyTheHeadingOfARollingShip) {
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetEulerAngles({10.0f, 40.0f, 20.0f});
    auto* camera = GameObject::Create("Camera")->AddComponent<ShopCamera>();
    auto* panel = GameObject::Create("Panel")->AddComponent<CameraTouchPanel>();
    camera->TouchPanel = panel;
    CameraSetting setting;
    setting.IgnorePitch = true;
    setting.IgnoreRoll = true;
    setting.UseTouchInput = false;
    camera->SetCameraSettings(setting, ship->transform());
    // Read without a step in between: the target rotation is known as soon as the settings are
    // given, before the camera has blended there.
    const Vector3 euler = camera->GetTargetRotation().EulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 0.01f);
    EXPECT_NEAR(euler.y, 40.0f, 0.01f);
    EXPECT_NEAR(euler.z, 0.0f, 0.01f);
    // A drag is waiting on the panel while the setting turns touch input off, so the ship's
    // heading must still be 40 after the frame.
    panel->DragForce = {5.0f, 0.0f};
    engine.Step();
    EXPECT_NEAR(ship->transform()->eulerAngles().y, 40.0f, 0.01f) << "no touch input: no turn";
}

}  // namespace
}  // namespace hub_test::hub_scene_test
