// The screens as the libraries below them reach them (IScreens): the live back-key table and
// menu manager answer, and without them nothing is made or opened.
#include "game/economy/ScreensProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ReceivedCurrencyMessage.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/GlobalMenuData.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace screens_provider_test {
namespace {

// Lists the ids in the order the manager keeps them, newest first: with Pause opened over Main it
// gives {"Pause", "Main"}, so front() is the menu on top.
std::vector<std::string> History(Quorvale::UI::MenuManager& menus) {
    std::vector<std::string> ids;
    for (const auto& record : menus.History()) ids.push_back(record->Id);
    return ids;
}

TEST(ScreensProviderTest, WithoutAMenuManagerOrBackKeyTableNothingOpensAndNoTableIsMade) {
    engine::EngineTestHarness engine;
    // The table is static, so it is cleared to stop an earlier test's instance from answering
    // here.
    EscapeHandler::SetUnSafeInstance(nullptr);
    ScreensProvider screens;
    EXPECT_EQ(screens.MessageBox("The warehouse is full", "Warehouse"), "");
    EXPECT_FALSE(screens.OpenMessageMenu("FreeGold", CurrencyType::IAPCurrency, 25));
    screens.OpenMenu("Pause");
    screens.CloseMenu("Pause");
    // The owner is just an address to match on. Releasing a key must not create the table, which
    // the null check below confirms.
    screens.UnregisterBackKey(5, &engine);
    EXPECT_EQ(EscapeHandler::UnSafeInstance(), nullptr);
}

TEST(ScreensProviderTest, TheBackKeyRunsTheLowestHandlerUntilItsOwnerReleasesIt) {
    engine::EngineTestHarness engine;
    EscapeHandler::SetUnSafeInstance(nullptr);
    ScreensProvider screens;
    int presses = 0;
    // Only the address of this variable matters, as the key that registers and later releases the
    // handler.
    const int owner = 0;
    screens.RegisterBackKey(
        5, [&] { ++presses; }, &owner);
    // The pointer was null before, so registering is what made the table.
    EscapeHandler* keys = EscapeHandler::UnSafeInstance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->LowestIndex(), 5);
    keys->HandleEscapePress();
    EXPECT_EQ(presses, 1);
    screens.UnregisterBackKey(5, &owner);
    // An empty table reports -1 as its lowest index, and the table itself outlives its last
    // handler.
    EXPECT_EQ(keys->LowestIndex(), -1);
    // With no handler left the press does nothing, so the count stays at 1.
    keys->HandleEscapePress();
    EXPECT_EQ(presses, 1);
}

TEST(ScreensProviderTest, MenusOpenWithTheirParentClosedAndTheReceivedCurrencyIsShown) {
    MenuTestScene scene;
    // The global menu data is static too and is set back to null at the end of the test.
    Quorvale::UI::MenuManager::SetGlobalMenus(
        engine::Resources::Load<Quorvale::UI::GlobalMenuData>("GlobalMenuData"));
    scene.Add("Main");
    scene.manager->StartupMenu = "Main";
    scene.Add("Pause");
    auto gold = scene.Add("FreeGold");
    // The message component sits under the FreeGold menu's rect, so opening that menu with an
    // amount can fill in its text.
    auto* message = engine::GameObject::Create("Message", gold->MenuRect->transform())
                        ->AddComponent<ReceivedCurrencyMessage>();
    message->CurrencyText =
        engine::GameObject::Create("Amount", message->transform())->AddComponent<engine::Text>();
    scene.Build();
    ScreensProvider screens;

    screens.OpenMenu("Pause");
    // Main was the startup menu, so it is already in the history. Opening Pause goes in front of
    // it and hides it, but does not remove it.
    EXPECT_EQ(History(*scene.manager), (std::vector<std::string>{"Pause", "Main"}));
    EXPECT_FALSE(scene.manager->GetMenuInfo("Main", false, false)->MenuRect->activeSelf());

    EXPECT_TRUE(screens.OpenMessageMenu("FreeGold", CurrencyType::IAPCurrency, 25));
    EXPECT_EQ(History(*scene.manager).front(), "FreeGold");
    EXPECT_EQ(message->CurrencyText->text(), "25");

    // The id is generated by the call and is the handle for closing the box; an empty id means
    // nothing opened, as in the first test.
    const std::string id = screens.MessageBox("The warehouse is full", "Warehouse");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(History(*scene.manager).front(), id);
    screens.CloseMenu(id);
    EXPECT_EQ(History(*scene.manager).front(), "FreeGold");
    Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
}

}  // namespace
}  // namespace screens_provider_test
