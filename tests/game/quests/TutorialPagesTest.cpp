/*
 * Checks when a TutorialUI page set opens, which page it shows and how it closes. Sets are built
 * inactive and opened by activating their object, by MenuOpen or by ShowTutorial. Whether a set
 * has been seen, and whether all are skipped, is kept in SecurePlayerPrefs, so the outcome of an
 * activation depends on earlier ones in the same test.
 */
#include "game/quests/tutorial/TutorialUI.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::tutorial_pages_test {
namespace {

using Quorvale::UI::TutorialUI;

// Built on QuestsTest for its fresh save store; a seen flag left by another test would keep a set
// closed.
class TutorialPagesTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        EscapeHandler::SetUnSafeInstance(nullptr);
        // A static flag shared by all sets, so it must be put back before each test.
        TutorialUI::HideAllTutorials = false;
    }
    void TearDown() override {
        EscapeHandler::SetUnSafeInstance(nullptr);
        QuestsTest::TearDown();
    }

    // A page set of three pages on an inactive object named `name`.
    static TutorialUI* PageSet(const char* name, bool openOnEnable = true) {
        // The name is more than a label: the seen key is made from it, as in
        // HubTutorial_TutorialUI.
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetActive(false);
        auto* pages = root->AddComponent<TutorialUI>();
        for (const char* page : {"One", "Two", "Three"}) {
            engine::GameObject* go = engine::GameObject::Create(page, root->transform());
            pages->Menus.emplace_back(go->AddComponent<engine::RectTransform>());
        }
        pages->OpenOnEnable = openOnEnable;
        return pages;
    }

    // The page that shows, or "".
    static std::string Showing(const TutorialUI& pages) {
        for (const auto& page : pages.Menus) {
            if (page && page->gameObject()->activeSelf()) return page->gameObject()->name();
        }
        return "";
    }
};

// The seen flag is written when the set opens, not when its last page is read, and it belongs to
// the object's name. A twin with the same name therefore stays closed, while MapTutorial has its
// own key and opens.
TEST_F(TutorialPagesTest, ASetIsSeenFromItsFirstShowingOn) {
    TutorialUI* hub = PageSet("HubTutorial");
    hub->gameObject()->SetActive(true);
    EXPECT_TRUE(hub->Active());
    EXPECT_EQ(Showing(*hub), "One");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HubTutorial_TutorialUI", 0), 1) << "before any reading";
    // Leaving the screen at once still counts; the next visit shows nothing.
    hub->gameObject()->SetActive(false);
    EXPECT_FALSE(hub->Active());
    hub->gameObject()->SetActive(true);
    EXPECT_FALSE(hub->Active());
    // Another set of the same name shares the key.
    TutorialUI* twin = PageSet("HubTutorial");
    twin->gameObject()->SetActive(true);
    EXPECT_FALSE(twin->Active());
    TutorialUI* map = PageSet("MapTutorial");
    map->gameObject()->SetActive(true);
    EXPECT_TRUE(map->Active());
}

// Skipping blocks both activation and MenuOpen, although this set was never seen.
// ShowTutorial(true) passes over the block.
TEST_F(TutorialPagesTest, SkippingAllKeepsTheSetsClosedUntilOpenedByHand) {
    TutorialUI::SkipAllTutorials();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SkipAllTutorials", 0), 1);
    TutorialUI* map = PageSet("MapTutorial");
    map->gameObject()->SetActive(true);
    EXPECT_FALSE(map->Active());
    map->MenuOpen();
    EXPECT_FALSE(map->Active());
    map->ShowTutorial(true);  // the reopen button or an open button
    EXPECT_TRUE(map->Active());
    EXPECT_EQ(Showing(*map), "One");
}

// The ends differ: Previous on One stays there, while Next goes One, Two, Three and then closes
// the set.
TEST_F(TutorialPagesTest, NextOnTheLastPageHidesAndPreviousStopsAtTheFirst) {
    TutorialUI* pages = PageSet("HubTutorial");
    pages->gameObject()->SetActive(true);
    pages->Previous();
    EXPECT_EQ(Showing(*pages), "One");
    pages->Next();
    pages->Next();
    EXPECT_EQ(Showing(*pages), "Three");
    pages->Next();
    EXPECT_FALSE(pages->Active()) << "no wrap to the first page";
    EXPECT_EQ(Showing(*pages), "");
}

// The handler registered under 5 gets the press before the page set does, so the set stays open
// until that handler is gone.
TEST_F(TutorialPagesTest, TheBackKeyHidesTheSetUnlessALowerHandlerWaits) {
    TutorialUI* pages = PageSet("HubTutorial");
    pages->gameObject()->SetActive(true);
    int dialog = 0;
    EscapeHandler::Instance()->Register(
        5, [&] { ++dialog; }, &dialog);
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_EQ(dialog, 1);
    EXPECT_TRUE(pages->Active());
    // Removal names the same number and key that Register was given.
    EscapeHandler::Instance()->UnRegister(5, &dialog);
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_FALSE(pages->Active());
    // Hiding must also give up the back key, or a closed set would go on taking presses.
    EXPECT_FALSE(pages->registered);
}

}  // namespace
}  // namespace quests_test::tutorial_pages_test
