/*
 * Opens message windows through the menu manager and answers them with clicks, then checks text,
 * history, time scale and callbacks. MessageBox finds the window for the kind asked for, fills it,
 * opens it over the current menu and keeps the callbacks. A click runs the callback at the index
 * of the choice, if there is one, and the menu beneath becomes current again unless that callback
 * asked for another message. The global catalogue is static state of the manager, so it is cleared
 * again after use.
 */
#include "game/presentation/menus/MessageMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace message_window_test {

using Quorvale::UI::MenuManager;
using Quorvale::UI::MessageMenu;
using Quorvale::UI::MessageType;

namespace {

// The game's own catalogue windows over a scene whose startup menu is "Main".
class MessageWindowTest : public ::testing::Test {
protected:
    MessageWindowTest() {
        // This has to come after the scene member is built, since the MenuTestScene constructor
        // clears the global menus, and before Build activates the manager.
        MenuManager::SetGlobalMenus(
            engine::Resources::Load<Quorvale::UI::GlobalMenuData>("GlobalMenuData"));
        // The time scale of 0.5 differs from the usual 1, so a return to this menu's own value can
        // be told from a plain reset.
        scene.Add("Main", 0.5f);
        scene.manager->StartupMenu = "Main";
        scene.Build();
    }
    ~MessageWindowTest() override { MenuManager::SetGlobalMenus(nullptr); }

    static void Click(MessageMenu* window, int choice) {
        engine::PointerEventData data;
        // The choice picks a group of buttons and the first button in it is clicked. The at()
        // calls throw on a wrong index instead of reading past the end.
        window->Buttons.at(static_cast<std::size_t>(choice)).Buttons.at(0)->OnPointerClick(data);
    }

    MenuTestScene scene;
};

TEST_F(MessageWindowTest, TheClickedChoiceRunsItsCallbackAndCloses) {
    struct Case {
        const char* name;
        int callbacks;  // length of the callback array
        int choice;
        int expectedRun;  // index of the callback that runs, -1 none
    };
    // A choice with no callback at its index, such as choice 1 with one callback, runs nothing but
    // must close the window all the same.
    const Case cases[] = {
        {"first of two with one callback", 1, 0, 0},
        {"second of two with one callback", 1, 1, -1},
        {"no callbacks", 0, 0, -1},
        {"second of two with two callbacks", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ran;
        std::vector<std::function<void()>> onClick;
        // The index is captured by value, because the callback runs after this loop has ended.
        for (int i = 0; i < c.callbacks; ++i) onClick.push_back([&ran, i] { ran.push_back(i); });
        MessageMenu* window =
            scene.manager->MessageBox("Sell it?", "Shop", MessageType::YesNo, onClick);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Message(), "Sell it?");
        EXPECT_EQ(window->Titel(), "Shop");
        // The history lists the newest menu first.
        EXPECT_EQ(scene.History(), (std::vector<std::string>{"Global/MessageYesNo", "Main"}));
        // The message window stops game time while it is open.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

        Click(window, c.choice);
        EXPECT_EQ(ran, c.expectedRun < 0 ? std::vector<int>{} : std::vector<int>{c.expectedRun});
        EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);  // the menu beneath
        EXPECT_FALSE(window->gameObject()->activeSelf());
        // The callbacks are dropped on closing, so a later message shown without any cannot run
        // old ones.
        EXPECT_TRUE(window->_buttonsOnClick.empty());
    }
}

// A callback that asks for another message of the same kind gets the same window, refilled and
// open, with its new callbacks kept.
TEST_F(MessageWindowTest, ACallbackThatShowsTheSameKindAgainKeepsTheNewWindow) {
    int secondAnswers = 0;
    MessageMenu* window = nullptr;
    window =
        scene.manager->MessageBox("First", "One", MessageType::Okay, {[&] {
                                      // This runs inside the first window's click. The new
                                      // callbacks must not be lost when that click finishes its
                                      // own cleanup, which the second click proves by counting one
                                      // answer.
                                      scene.manager->MessageBox("Second", "Two", MessageType::Okay,
                                                                {[&] { ++secondAnswers; }});
                                  }});
    ASSERT_NE(window, nullptr);
    Click(window, 0);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->Message(), "Second");
    EXPECT_EQ(scene.manager->CurrentMenu()->Id, "Global/MessageOkay");
    Click(window, 0);
    EXPECT_EQ(secondAnswers, 1);
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
}

TEST_F(MessageWindowTest, AKindWithoutAWindowOpensNothing) {
    // With no window for the kind the result is null and the history is untouched, so callers have
    // to check the pointer.
    EXPECT_EQ(scene.manager->MessageBox("?", MessageType::AchievementCompleted), nullptr);
    EXPECT_EQ(scene.History(), (std::vector<std::string>{"Main"}));
}

TEST_F(MessageWindowTest, WithoutATitleTheTitleTextStays) {
    MessageMenu* window = scene.manager->MessageBox("a", "Kept", MessageType::Error);
    ASSERT_NE(window, nullptr);
    Click(window, 0);
    // The same window is used again, and the overload without a title leaves the earlier text in
    // place.
    window = scene.manager->MessageBox("b", MessageType::Error);
    EXPECT_EQ(window->Titel(), "Kept");
    window->SetButtonText("Fine", 0);
    // An index beyond the buttons is ignored rather than an error.
    window->SetButtonText("Ignored", 5);
    EXPECT_EQ(window->Buttons[0].Buttons[0]->Text()->text(), "Fine");
}

// A window placed in the scene is registered under its menu's id and wins over the catalogue's
// window of the same kind.
TEST(SceneMessageWindowTest, SceneWindowsTakeTheirKindFirst) {
    MenuManager::SetGlobalMenus(
        engine::Resources::Load<Quorvale::UI::GlobalMenuData>("GlobalMenuData"));
    MenuTestScene scene;
    auto record = scene.Add("LocalOkay");
    auto* window = record->MenuRect->AddComponent<MessageMenu>();
    // The kind is set before Build, while the canvas is still inactive, so the window already has
    // it when the scene starts.
    window->MessageType = MessageType::Okay;
    scene.Build();
    // The result is the scene's own component, and the current menu is the very record it was
    // added with.
    EXPECT_EQ(scene.manager->MessageBox("hi", MessageType::Okay), window);
    EXPECT_EQ(scene.manager->CurrentMenu(), record.get());
    MenuManager::SetGlobalMenus(nullptr);
}

}  // namespace
}  // namespace message_window_test
