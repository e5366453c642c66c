/*
 * Checks the back key's handler table, a menu button that answers the key, and the pause on lost
 * focus. Handlers register in EscapeHandler under a number and an owner; a press runs one handler,
 * taken from the lowest number present. The tests drive this directly through HandleEscapePress or
 * through a scripted Escape key read while the engine steps. The table, the input source and the
 * pause flag are static state, so they are put back after use.
 */
#include "game/presentation/menus/EscapeHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/LostFocusHandler.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace back_key_test {
namespace {

class BackKeyTest : public ::testing::Test {
protected:
    BackKeyTest() { EscapeHandler::SetUnSafeInstance(nullptr); }
    ~BackKeyTest() override {
        // The scripted input is a local of the test body and is already gone when the fixture is
        // destroyed, so the input system must not keep pointing at it.
        engine::Input::SetSource(nullptr);
        EscapeHandler::SetUnSafeInstance(nullptr);
    }
    engine::EngineTestHarness engine;
    std::vector<std::string> ran;
    // Only the addresses are used: they tell the owners apart when handlers are registered and
    // removed.
    int a = 0, b = 0, manager = 0;  // owners
};

TEST_F(BackKeyTest, OnlyTheLowestHandlerRunsAndEachOwnerKeepsItsOwn) {
    EscapeHandler* table = EscapeHandler::Instance();
    table->Register(
        20, [&] { ran.push_back("menus"); }, &manager);
    table->Register(
        9, [&] { ran.push_back("dialog A"); }, &a);
    table->Register(
        9, [&] { ran.push_back("dialog B"); }, &b);
    table->Register(
        9, [&] { ran.push_back("A again"); }, &a);  // ignored: A holds 9

    // Two handlers share number 9. The one registered first runs, and the other waits until that
    // one is removed.
    table->HandleEscapePress();
    EXPECT_EQ(ran, (std::vector<std::string>{"dialog A"}));

    // A leaving never takes B's handler with it.
    table->UnRegister(9, &a);
    table->HandleEscapePress();
    EXPECT_EQ(ran.back(), "dialog B");
    table->UnRegister(9, &a);  // not A's any more: nothing happens
    EXPECT_EQ(table->LowestIndex(), 9);

    table->UnRegister(20, &manager);  // below the lowest: 9 stays active
    EXPECT_EQ(table->LowestIndex(), 9);
    table->UnRegister(9, &b);
    // An empty table reports -1, and a press then does nothing instead of failing.
    EXPECT_EQ(table->LowestIndex(), -1);
    const auto before = ran.size();
    table->HandleEscapePress();
    EXPECT_EQ(ran.size(), before);
}

TEST_F(BackKeyTest, TheKeyRunsOneHandlerPerPress) {
    engine::ScriptedInput script;
    script.At(1).KeyPress(engine::KeyCode::Escape);
    engine::Input::SetSource(&script);
    EscapeHandler* table = EscapeHandler::Instance();
    table->Register(
        20, [&] { ran.push_back("menus"); }, &manager);
    table->Register(
        5, [&] { ran.push_back("level up"); }, &a);
    // More frames than the one with the press, so a handler that ran again in later frames, or the
    // waiting handler 20, would show up in the list.
    engine.Step(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"level up"}));
}

// A menu button pressed by the back key goes through the table: the menu manager's history step
// does not run in the same frame.
TEST(MenuButtonBackKeyTest, TheBackKeyPressesTheButtonInsteadOfSteppingBack) {
    MenuTestScene scene;
    scene.Add("Main");
    auto shop = scene.Add("Shop");
    scene.Add("Confirm");
    scene.manager->StartupMenu = "Main";
    engine::GameObject* go = engine::GameObject::Create("Buy", shop->MenuRect->transform());
    // MenuId and OpenOnEscapeButton have to be set before the button becomes active, since being
    // shown is what registers it.
    go->SetActive(false);
    go->AddComponent<Quorvale::UI::UIButton>();
    auto* button = go->AddComponent<Quorvale::UI::MenuButton>();
    button->MenuId = "Confirm";
    button->OpenOnEscapeButton = true;
    go->SetActive(true);
    scene.Build();
    scene.manager->OpenMenu("Shop", true, true);  // shows the button: it registers

    engine::ScriptedInput script;
    script.At(1).KeyPress(engine::KeyCode::Escape);
    engine::Input::SetSource(&script);
    scene.engine.Step(3);
    // There is no fixture here to detach the script, and it must not remain the input source after
    // the test returns.
    engine::Input::SetSource(nullptr);
    // The history lists the newest menu first. Had the manager's step back run as well, one of the
    // three entries would be missing.
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Confirm", "Shop", "Main"}));

    // Hidden with its menu, the button no longer answers: the key steps back.
    EXPECT_FALSE(go->activeInHierarchy());
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Shop", "Main"}));
}

TEST(LostFocusTest, PausesARunningGameWithTheSettingsMenu) {
    MenuTestScene scene;
    scene.Add("Main");
    scene.Add("Global/Settings", 0.0f);
    scene.manager->StartupMenu = "Main";
    scene.canvasObject->AddComponent<LostFocusHandler>();
    scene.Build();
    EventManager::ApplicationLostFocus();
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Global/Settings", "Main"}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Time already stands still: nothing more.
    EventManager::ApplicationPause();
    // The guard is the time scale: at 0 the second event opens no further menu, so the history
    // stays at two entries.
    EXPECT_EQ(scene.manager->HistoryCount(), 2);

    scene.manager->CloseCurrentMenu(false);
    LostFocusHandler::PauseOnLostFocus = false;  // as during the end-of-battle animations
    EventManager::ApplicationPause();
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
    // The flag is static and would otherwise keep the pause switched off for tests that run later
    // in the same process.
    LostFocusHandler::PauseOnLostFocus = true;
}

}  // namespace
}  // namespace back_key_test
