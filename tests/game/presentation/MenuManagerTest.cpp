/*
 * Checks how the menu manager keeps its history, with the newest menu first, and how each change
 * moves menu states, the time scale, canvas sorting and the change event. Tests add menus to a
 * small scene, adjust the settings, then build it, which opens the startup menu, and send open and
 * close requests to the manager. Close effects and requests for scenes not yet loaded can delay a
 * change, so some tests step frames or raise the scene event themselves. The last tests cover the
 * global catalogue, from which menus are made on demand. The waiting requests and the catalogue in
 * use are static and are emptied again by the tests that fill them.
 */
#include "game/presentation/menus/MenuManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/presentation/menus/MenuEffectTransform.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace menu_manager_test {

using Quorvale::UI::MenuInfo;
using Quorvale::UI::MenuManager;
using Quorvale::UI::MenuState;

namespace {

// The three menus have different time scales, 1, 0.5 and 0, so the scale alone tells which one is
// in effect. Building the scene is left to each test, because startup menu, sorting and effects
// have to be set before it.
class MenuManagerTest : public ::testing::Test {
protected:
    MenuManagerTest() {
        main = scene.Add("Main", 1.0f);
        shop = scene.Add("Shop", 0.5f);
        pause = scene.Add("Pause", 0.0f);
        scene.manager->StartupMenu = "Main";
        scene.manager->QuitMenu = "Pause";
        // Added before the scene is built, so the opening of the startup menu is recorded as well.
        // A null menu means that none is open any more.
        scene.manager->OnMenuChanged.Add(
            this, [this](MenuInfo* m) { events.push_back(m ? m->Id : std::string("none")); });
    }

    MenuTestScene scene;
    // Shared with the scene, so a test can read a menu's state after the manager has closed it.
    std::shared_ptr<MenuInfo> main, shop, pause;
    std::vector<std::string> events;
};

// One row of the table: `act` runs with Main already open, and the other fields are what must hold
// afterwards. The history lists the newest menu first, so Shop opened over Main reads Shop, Main.
struct Walk {
    const char* name;
    std::function<void(MenuManager&)> act;
    std::vector<std::string> history;
    float timeScale;
    std::vector<std::string> events;  // raised by `act`
};

TEST(MenuHistoryTest, WalksTheHistoryAndAppliesEachMenusTimeScale) {
    // The last argument of OpenMenu decides whether the menu enters the history: Pause opened with
    // false still sets the time scale to 0 and raises its event, but the history stays at Main.
    // CloseCurrentMenu(false) leaves a lone startup menu open, while true closes it and reports
    // that none is left.
    const std::vector<Walk> walks = {
        {"open child over parent",
         [](MenuManager& m) { m.OpenMenu("Shop", true, true); },
         {"Shop", "Main"},
         0.5f,
         {"Shop"}},
        {"open the current menu again",
         [](MenuManager& m) { m.OpenMenu("Main", true, true); },
         {"Main"},
         1.0f,
         {}},
        {"open without history",
         [](MenuManager& m) { m.OpenMenu("Pause", false, false); },
         {"Main"},
         0.0f,
         {"Pause"}},
        {"unknown id",
         [](MenuManager& m) { EXPECT_EQ(m.OpenMenu("Nope", true, true), nullptr); },
         {"Main"},
         1.0f,
         {}},
        {"open then close the child",
         [](MenuManager& m) {
             m.OpenMenu("Shop", true, true);
             // Closing the child brings its parent back, which raises a second event and returns
             // the time scale from 0.5 to 1.
             m.CloseMenu("Shop");
         },
         {"Main"},
         1.0f,
         {"Shop", "Main"}},
        {"back on a lone startup menu",
         [](MenuManager& m) { m.CloseCurrentMenu(false); },
         {"Main"},
         1.0f,
         {}},
        {"close a lone startup menu",
         [](MenuManager& m) { m.CloseCurrentMenu(true); },
         {},
         1.0f,
         {"none"}},
        {"back that empties the history reopens the startup menu",
         [](MenuManager& m) {
             // With Main closed first, Shop is the only entry in the history. Stepping back then
             // removes the last entry, and the manager opens the startup menu instead of leaving
             // nothing on screen.
             m.CloseMenu("Main");
             m.OpenMenu("Shop", false, true);
             m.CloseCurrentMenu(false);
         },
         {"Main"},
         1.0f,
         {"none", "Shop", "Main"}},
        {"close all keeping the startup menu",
         [](MenuManager& m) { m.CloseAllMenus(true); },
         {},
         1.0f,
         {"none"}},
        {"three deep, step back twice",
         [](MenuManager& m) {
             // The time scale goes 1, 0.5, 0 as the menus stack up. Dropping Pause uncovers Shop,
             // so Shop is reported again and its 0.5 returns.
             m.OpenMenu("Shop", true, true);
             m.OpenMenu("Pause", true, true);
             m.CloseCurrentMenu(false);
         },
         {"Shop", "Main"},
         0.5f,
         {"Shop", "Pause", "Shop"}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // Each walk gets its own scene, so no history or time scale is carried over from the row
        // before.
        MenuTestScene fresh;
        auto m = fresh.Add("Main", 1.0f);
        fresh.Add("Shop", 0.5f);
        fresh.Add("Pause", 0.0f);
        fresh.manager->StartupMenu = "Main";
        fresh.Build();
        std::vector<std::string> raised;
        // Added after the build, unlike in the fixture, so the startup menu's own event is not
        // among those compared.
        fresh.manager->OnMenuChanged.Add(
            &raised, [&](MenuInfo* r) { raised.push_back(r ? r->Id : std::string("none")); });
        walk.act(*fresh.manager);
        EXPECT_EQ(fresh.History(), walk.history);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), walk.timeScale);
        EXPECT_EQ(raised, walk.events);
    }
}

// A covered parent and a closed menu both have an inactive object; only the state tells them
// apart. Main becomes Disable, which means it returns when Shop closes, while Shop ends as Close.
TEST_F(MenuManagerTest, ParentIsDisabledUnderAChildAndReopenedWhenItCloses) {
    scene.Build();
    ASSERT_EQ(scene.manager->CurrentMenu(), main.get());
    EXPECT_TRUE(main->MenuRect->activeSelf());
    EXPECT_FALSE(shop->MenuRect->activeSelf());

    scene.manager->OpenMenu("Shop", true, true);
    EXPECT_EQ(main->MenuState(), MenuState::Disable);
    EXPECT_FALSE(main->MenuRect->activeSelf());
    EXPECT_EQ(shop->MenuState(), MenuState::Open);
    EXPECT_TRUE(shop->MenuRect->activeSelf());

    scene.manager->CloseMenu("Shop");
    EXPECT_EQ(shop->MenuState(), MenuState::Close);
    EXPECT_EQ(main->MenuState(), MenuState::Open);
    EXPECT_TRUE(main->MenuRect->activeSelf());
}

TEST_F(MenuManagerTest, ClosingTheLastMenuRestoresTimeScaleAndCanvasSorting) {
    // Set before the build, because the manager must take this value as its default and return to
    // it once no menu is open.
    engine::Time::SetTimeScale(0.75f);
    scene.manager->StartupMenu = "";
    // Shop brings its own canvas sorting. While it is open the canvas overrides with order 40;
    // after it closes the canvas must be back at order 3 without the override.
    shop->CanvasSorting->OverrideCanvasSorting = true;
    shop->CanvasSorting->SortingOrder = 40;
    scene.Build();
    scene.manager->OpenMenu("Shop", false, true);
    EXPECT_FLOAT_EQ(scene.manager->DefaultTimeScale, 0.75f);
    EXPECT_EQ(scene.canvas->sortingOrder(), 40);
    EXPECT_TRUE(scene.canvas->overrideSorting());

    scene.manager->CloseMenu("Shop");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    EXPECT_EQ(scene.canvas->sortingOrder(), 3);
    EXPECT_FALSE(scene.canvas->overrideSorting());
    EXPECT_EQ(events.back(), "none");
}

TEST_F(MenuManagerTest, BackKeyStepsBackThenOpensTheQuitMenu) {
    scene.Build();
    scene.manager->OpenMenu("Shop", true, true);
    // The first press removes Shop. The second finds only the startup menu, which a step back does
    // not close, so the quit menu opens over it and Main stays in the history.
    scene.manager->OnEscapePress();
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
    scene.manager->OnEscapePress();
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Pause", "Main"}));
}

TEST_F(MenuManagerTest, WaitForInitialiseRunsAfterTheFirstFrame) {
    int runs = 0;
    // Only activated, with no frame run yet, so the first action has to be kept until the frame
    // below.
    scene.canvasObject->SetActive(true);
    scene.manager->WaitForInitialise([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    scene.engine.Step();
    EXPECT_EQ(runs, 1);
    // Once the first frame has passed there is nothing to wait for, and the action runs inside the
    // call.
    scene.manager->WaitForInitialise([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

// A plain object can take part in the history under an id of its own without being a registered
// menu. Stepping back deactivates it and removes the entry.
TEST_F(MenuManagerTest, AddedScreensCloseLikeMenusWithoutStateChanges) {
    scene.Build();
    engine::GameObject* dialog = engine::GameObject::Create("Dialog");
    scene.manager->AddMenusToHistory(dialog, "EngageCombatUI");
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"EngageCombatUI", "Main"}));
    // Adding the screen must raise no event, so the latest one, if there is one, is still the
    // startup menu's.
    EXPECT_TRUE(events.empty() || events.back() == "Main");
    scene.manager->CloseCurrentMenu(false);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
}

// A waited-for close effect on the current menu holds back the next state changes: only the
// last request survives and runs when the effect ends.
TEST_F(MenuManagerTest, AWaitedForEffectDelaysTheNextRequest) {
    engine::GameObject* effectObject =
        engine::GameObject::Create("Slide", main->MenuRect->transform());
    // Inactive while it is set up, because activation attaches the effect to the menu named in
    // MenuId. That is done only after the build, when the menu is known.
    effectObject->SetActive(false);
    auto* effect = effectObject->AddComponent<Quorvale::UI::MenuEffectLocation>();
    effect->MenuId = "Main";
    effect->CloseEffect.WaitToFinish = true;
    effect->CloseEffect.Duration = 0.5f;
    effect->CloseEffect.Coordinate = {0, -800, 0};
    effect->OpenEffect.Coordinate = {0, 0, 0};
    effect->OpenEffect.Duration = 0.0f;
    scene.Build();
    effectObject->SetActive(true);  // attaches to "Main"
    ASSERT_EQ(main->effects.size(), 1u);

    // The state change is accepted, but the object stays visible because the effect is to be
    // waited for.
    scene.manager->CloseMenu("Main");
    EXPECT_TRUE(main->IsPlayingEffect());
    EXPECT_TRUE(scene.manager->IsMenuPlayingEffect());
    EXPECT_TRUE(main->MenuRect->activeSelf());  // hidden by the effect, not at once

    scene.manager->CloseMenu("Shop");
    // Replaces the waiting request for Shop. Its time scale does not wait, so the game is already
    // frozen while the effect is still running.
    scene.manager->OpenMenu("Pause", false, true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // applied at once
    EXPECT_EQ(pause->MenuState(), MenuState::Close);   // the state change waits
    EXPECT_FALSE(pause->MenuRect->activeSelf());

    // The move runs on real time although the game is paused.
    scene.engine.StepSeconds(0.6f);
    // The steps cover 0.6 s against a duration of 0.5 s. On game time the move would never finish,
    // as Pause has already set the scale to 0.
    EXPECT_FALSE(main->IsPlayingEffect());
    EXPECT_FALSE(effectObject->activeSelf());
    EXPECT_EQ(pause->MenuState(), MenuState::Open);
    EXPECT_TRUE(pause->MenuRect->activeSelf());
    EXPECT_EQ(shop->MenuState(), MenuState::Close);
}

TEST_F(MenuManagerTest, OpenRequestsWaitForTheirScene) {
    // The request is kept in a static list, so it can be made before the manager is built.
    MenuManager::OpenMenuInScene("Shop", "Harbour");
    ASSERT_EQ(MenuManager::WaitingOpenRequests().size(), 1u);
    MenuManager::OpenMenuInScene("Pause", "Elsewhere");
    // Removes only the requests for the named scene, so the one for Harbour must still be waiting.
    MenuManager::ClearOpenMenuInScenes("Elsewhere");
    ASSERT_EQ(MenuManager::WaitingOpenRequests().size(), 1u);
    scene.Build();
    const engine::Scene harbour = engine::SceneManager::CreateScene("Harbour");
    // The event is raised by hand with the matching scene name; the manager then opens the menu
    // and takes the request off the list.
    engine::SceneManager::sceneLoaded.Invoke(harbour, engine::LoadSceneMode::Additive);
    EXPECT_TRUE(MenuManager::WaitingOpenRequests().empty());
    EXPECT_EQ(scene.manager->CurrentMenu(), shop.get());
}

// ---- the catalogue -------------------------------------------------------------------

TEST(GlobalMenuDataTest, BothSpellingsFindOneEntryAndMakeAGlobalRecord) {
    MenuTestScene scene;
    auto catalogue = engine::Resources::Load<Quorvale::UI::GlobalMenuData>("GlobalMenuData");
    ASSERT_NE(catalogue, nullptr);
    // Two failed lookups would also compare equal, so the check for null below is needed to prove
    // that the entry was found.
    EXPECT_EQ(catalogue->FindMenu("Settings"), catalogue->FindMenu("Global/Settings"));
    ASSERT_NE(catalogue->FindMenu("Settings"), nullptr);
    // The catalogue is static and set before the build. It is cleared at the end so that later
    // tests do not find global menus.
    MenuManager::SetGlobalMenus(catalogue);
    scene.Build();

    MenuInfo* settings = scene.manager->OpenMenu("Global/Settings", true, true);
    ASSERT_NE(settings, nullptr);
    // The id keeps the Global/ prefix and the name drops it; the analytics entry uses the name.
    EXPECT_EQ(settings->Id, "Global/Settings");
    EXPECT_EQ(settings->Name, "Settings");
    ASSERT_TRUE(settings->MenuRect);
    EXPECT_TRUE(settings->MenuRect->activeSelf());
    EXPECT_EQ(settings->MenuRect->transform()->parent(), scene.canvasObject->transform());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(scene.analytics->screens, (std::vector<std::string>{"Menu name:Settings"}));
    // Once made, the record is registered and served again; nothing new is made.
    EXPECT_EQ(scene.manager->GetMenuInfo("Global/Settings", true, true).get(), settings);
    // No menu was added to this scene, so the single record is the one made from the catalogue.
    EXPECT_EQ(scene.manager->Menus.size(), 1u);

    MenuManager::SetGlobalMenus(nullptr);
}

// The catalogue entry exists, but its template cannot be loaded. CreateMenu then gives null,
// whereas CreateEmptyMenu needs no template and returns a record without an object.
TEST(GlobalMenuDataTest, AnEntryWithoutTemplateLogsAndYieldsNone) {
    auto catalogue = std::make_shared<Quorvale::UI::GlobalMenuData>();
    Quorvale::UI::GlobalMenuInfo ghost;
    ghost.Id = "Ghost";
    ghost.MenuTemplate = "Global/NoSuchTemplate";
    catalogue->Menus.push_back(ghost);
    EXPECT_EQ(catalogue->CreateMenu("Global/Ghost", nullptr), nullptr);
    auto empty = catalogue->CreateEmptyMenu("Ghost");
    ASSERT_NE(empty, nullptr);
    // The entry is stored as plain Ghost; the record made from it gets the prefixed id.
    EXPECT_EQ(empty->Id, "Global/Ghost");
    EXPECT_FALSE(empty->MenuRect);
}

}  // namespace
}  // namespace menu_manager_test
