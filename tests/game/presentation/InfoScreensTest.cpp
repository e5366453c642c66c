/*
 * Drives the info overlays, the what's-new carousel and the help menu as a player would, and
 * checks which pages are active, what is stored and which screen ids are reported. Overlays
 * register with the manager in the frames after they wake, so tests let frames pass before asking
 * for the current one. The help menu learns which button was pressed from the event system's
 * selection, so a simulated click sets the selection first and then invokes the button. The
 * analytics service is swapped for a recorder during each test.
 */
#include "game/presentation/menus/InfoScreenManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/HelpMenu.h"
#include "game/presentation/menus/InfoOverlay.h"
#include "game/presentation/menus/InfoOverlayMultipleScreens.h"
#include "game/presentation/menus/InfoScreen.h"
#include "game/presentation/menus/WhatsNewMenu.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/presentation/MenuTestScene.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace info_screens_test {
namespace {

using Quorvale::InfoScreens::InfoOverlay;
using Quorvale::InfoScreens::InfoOverlayMultipleScreens;
using Quorvale::InfoScreens::InfoScreen;
using Quorvale::InfoScreens::InfoScreenManager;
using Quorvale::UI::HelpMenu;
using Quorvale::UI::HelpMenuObject;
using Quorvale::UI::WhatsNewMenu;

// Creates a page that starts inactive, so a test that finds it active knows the overlay showed it.
// Without a parent it becomes a root object.
InfoScreen* Page(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go =
        engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(false);
    return go->AddComponent<InfoScreen>();
}

// Info overlays, the help menu and the what's-new pages over the save store of a fresh
// profile, with the screens the analytics service is told about.
class InfoScreensTest : public save_test::SaveTest {
protected:
    // The base fixture goes first, then the process-wide analytics service is remembered and
    // replaced. TearDown undoes the two in reverse order.
    void SetUp() override {
        save_test::SaveTest::SetUp();
        keptAnalytics = platform::PlatformServices::Shared().analytics;
        platform::PlatformServices::Shared().analytics = analytics;
    }
    void TearDown() override {
        platform::PlatformServices::Shared().analytics = keptAnalytics;
        save_test::SaveTest::TearDown();
    }
    // Each frame lasts 0.1 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(0.1f);
    }
    static InfoScreenManager* MakeManager() {
        return engine::GameObject::Create("InfoButton")->AddComponent<InfoScreenManager>();
    }

    // The same recorder is held here and by the platform services, so tests can read and clear its
    // list while the menus write to it.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<platform::firebase::IAnalytics> keptAnalytics;
};

// Registration must not break the manager's rule that its current overlay is shown just when the
// manager is. The overlay is shown too early on purpose, and the manager, still hidden, has to
// hide it again.
TEST_F(InfoScreensTest, AHiddenManagerKeepsANewOverlayHiddenAndToggleShowsItWithItsScreenId) {
    InfoScreenManager* manager = MakeManager();
    engine::GameObject* go = engine::GameObject::Create("HarbourInfo");
    // Inactive until the page and the screen id are set, so the overlay wakes with both.
    go->SetActive(false);
    auto* overlay = go->AddComponent<InfoOverlay>();
    overlay->Screen = Page("HarbourPage");
    overlay->AnalyticsScreenID = "Info Harbour";
    go->SetActive(true);
    overlay->Show();  // shown before it registers
    // The early Show() may already have reported a screen. Clearing the list means the comparison
    // below sees only what happens from here on.
    analytics->screens.clear();
    Frames(3);
    EXPECT_EQ(manager->GetCurrentState(), overlay);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(overlay->Screen->gameObject()->activeSelf());

    manager->Toggle();
    EXPECT_TRUE(manager->IsShowing());
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_TRUE(overlay->Screen->gameObject()->activeSelf());
    // The whole list is compared, so a screen reported twice, or reported during registration,
    // would fail as well.
    EXPECT_EQ(analytics->screens, std::vector<std::string>{"Info Harbour"});

    manager->Toggle();
    EXPECT_FALSE(overlay->Screen->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetCurrentState(), overlay);  // still the current overlay

    // A second manager in the scene gives way to the first.
    const engine::Ref<InfoScreenManager> second(MakeManager());
    // One frame gives the second manager time to remove itself. The Ref turns false when its
    // object is destroyed, which a plain pointer could not show.
    Frames(1);
    EXPECT_EQ(InfoScreenManager::Instance(), manager);
    EXPECT_FALSE(second) << "the second manager removes itself";
}

// Here the index is held between 0 and the last page, unlike the carousel below, which wraps.
TEST_F(InfoScreensTest, PagesOfAnOverlayStepWithoutWrappingAround) {
    InfoScreenManager* manager = MakeManager();
    engine::GameObject* go = engine::GameObject::Create("ShipyardInfo");
    go->SetActive(false);
    auto* overlay = go->AddComponent<InfoOverlayMultipleScreens>();
    overlay->OverlayScreen = Page("Overlay");
    // The pages are separate root objects, so their own active flags tell exactly what the overlay
    // did to each of them.
    std::vector<InfoScreen*> pages = {Page("Hulls"), Page("Sails"), Page("Guns")};
    for (InfoScreen* page : pages) overlay->Screens.push_back(page);
    go->SetActive(true);
    Frames(6);  // half a second of game time
    EXPECT_EQ(manager->GetCurrentState(), overlay);
    // The manager is still hidden, so registering must not open the overlay.
    EXPECT_FALSE(overlay->OverlayScreen->IsShowing());

    // Takes the active flags in page order, so a single comparison checks that the right page is
    // on and the others are off.
    auto shown = [&] {
        std::vector<bool> out;
        for (InfoScreen* page : pages) out.push_back(page->gameObject()->activeSelf());
        return out;
    };
    manager->Show();
    EXPECT_TRUE(overlay->OverlayScreen->IsShowing());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // At index 0 there is nothing before it: the index and the shown page both stay as they are.
    overlay->Prev();
    EXPECT_EQ(overlay->Index(), 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    overlay->Next();
    overlay->Next();
    // The third step runs into the end: 0, 1, 2 and again 2.
    overlay->Next();
    EXPECT_EQ(overlay->Index(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // Hiding has to switch off the page as well as the surrounding screen, because the pages are
    // not its children.
    manager->Hide();
    EXPECT_FALSE(overlay->OverlayScreen->IsShowing());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    manager->Show();  // starts again on the first page
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

// Three pages form a ring here. Previous() from 0 goes to 2, and Next() from 2 comes back to 0.
TEST_F(InfoScreensTest, TheWhatsNewCarouselWrapsAndStoresItsPageCount) {
    engine::GameObject* go = engine::GameObject::Create("WhatsNew");
    go->SetActive(false);
    auto* menu = go->AddComponent<WhatsNewMenu>();
    std::vector<engine::GameObject*> pages;
    for (const char* name : {"Ships", "Clans", "Events"}) {
        pages.push_back(engine::GameObject::Create(name, go->transform()));
        menu->Screens.push_back(pages.back());
    }
    go->SetActive(true);
    auto shown = [&] {
        std::vector<bool> out;
        for (auto* page : pages) out.push_back(page->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Waking the menu stores its number of pages. The fallback is 0, so reading 3 proves the value
    // was written.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("NewUpdatesAmount", 0), 3);
    menu->Previous();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    menu->Next();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Three steps from page 0 make a full turn: 1, 2, 0.
    menu->Next();
    menu->Next();
    menu->Next();
    EXPECT_EQ(menu->index, 0);

    // Without pages it shows nothing and does not fail.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<WhatsNewMenu>();
    // With no pages there is no index to wrap to, so both steps have to return without touching
    // the list.
    empty->Next();
    empty->Previous();
    // The empty menu has replaced the stored 3 with its own count. The fallback of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("NewUpdatesAmount", -1), 0);
}

// Labels count from 1 and button numbers from 0, so "12. Repairs" gives 11. A full stop in fourth
// place still counts, as "100. Ports" shows.
TEST_F(InfoScreensTest, HelpLabelsCarryTheirButtonNumbers) {
    struct Case {
        const char* label;
        int number;
    };
    // Without a stop among the first four characters, the expected values fit the fourth character
    // less one: "1234." gives 4 - 1 = 3 and "abc5" gives 5 - 1 = 4. A label with no number gives
    // -1, which names no button.
    for (const Case& c : std::vector<Case>{{"12. Repairs", 11},
                                           {"7. Crew", 6},
                                           {"1. Sails", 0},
                                           {"100. Ports", 99},
                                           {"1234. Ports", 3},  // no full stop in the first four
                                           {"abc5", 4},
                                           {"Help", -1},
                                           {"", -1}}) {
        EXPECT_EQ(HelpMenu::ButtonNumberFromLabel(c.label), c.number) << c.label;
    }
}

// The help menu built from the shipped topics, with clicks through the event system.
TEST_F(InfoScreensTest, HelpMenuBuildsTopicsOnceAndShowsTheChosenAnswer) {
    // Builds a button with its text on a child object. The menu's numbered label ends up in that
    // child, where the label helper below looks for it.
    auto button = [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Button>();
        engine::GameObject* label = engine::GameObject::Create("Label", root.transform());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
    };
    engine::Templates::Register("Tests/HelpButton", button);
    // The menu asks the event system which button is selected, so the scene needs one before
    // anything is clicked.
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    auto* eventSystem = events->AddComponent<engine::EventSystem>();

    engine::GameObject* go = engine::GameObject::Create("Help");
    // Panels and button templates have to be set before the menu wakes, because waking is when it
    // builds the topic buttons.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* help = go->AddComponent<HelpMenu>();
    help->topicPanel = engine::GameObject::Create("Topics", go->transform())->transform();
    help->questionPanel = engine::GameObject::Create("Questions", go->transform())->transform();
    help->awnersPanel =
        engine::GameObject::Create("Answer", go->transform())->AddComponent<engine::Text>();
    help->topicButton = engine::Templates::Find("Tests/HelpButton");
    help->questionButton = engine::Templates::Find("Tests/HelpButton");
    go->SetActive(true);

    // The test assigns no data, so the menu must have loaded the topics itself. The checks here
    // are asserts because the lines below would otherwise read through a null pointer or past the
    // end.
    ASSERT_NE(help->data, nullptr);
    const auto& topics = help->data->topics;
    ASSERT_GE(topics.size(), 2u);
    ASSERT_EQ(help->topicPanel->childCount(), static_cast<int>(topics.size()));
    auto label = [](engine::Transform* button) {
        return button->gameObject()->GetComponentInChildren<engine::Text>()->text();
    };
    // Index 1 is labelled "2. ". The menu later turns that number back into the index, so the
    // prefix is part of how it works and not decoration.
    EXPECT_EQ(label(help->topicPanel->GetChild(1)), "2. " + topics[1].topicName);

    go->SetActive(false);
    go->SetActive(true);  // enabling again builds the topics afresh
    // Gives the removal of the old buttons a frame to finish before they are counted. Twice the
    // number of topics would mean the old ones had stayed.
    engine::Engine::Frame(0.1f);
    EXPECT_EQ(help->topicPanel->childCount(), static_cast<int>(topics.size()));

    // Selection comes first: the click handler takes no argument and finds its button through the
    // event system.
    auto click = [&](engine::Transform* button) {
        eventSystem->SetSelectedGameObject(button->gameObject());
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    };
    click(help->topicPanel->GetChild(1));
    EXPECT_EQ(help->selectedTopic, 1);
    // Choosing a topic fills the question panel with one button for each of its questions. The
    // count is asserted before a child is taken from the panel.
    ASSERT_EQ(help->questionPanel->childCount(), static_cast<int>(topics[1].questions.size()));
    EXPECT_EQ(label(help->questionPanel->GetChild(0)), "1. " + topics[1].questions[0].question);
    click(help->questionPanel->GetChild(0));
    EXPECT_EQ(help->awnersPanel->text(), topics[1].questions[0].awnser);

    // With the localisation keys the labels and answers are the localised texts.
    help->IsTranslateReady = true;
    // Choosing the topic again rebuilds the questions with the flag set. It is a different topic
    // from before, so an answer left over from the first clicks is unlikely to pass.
    click(help->topicPanel->GetChild(0));
    click(help->questionPanel->GetChild(0));
    // The expected text is looked up by the same key, so the check does not depend on which
    // language is active.
    EXPECT_EQ(help->awnersPanel->text(), engine::LocalizationManager::GetTranslation(
                                             topics[0].questions[0].awnserLocalizationID));

    // A number that names no topic changes nothing.
    eventSystem->SetSelectedGameObject(nullptr);
    // With nothing selected there is no label to read a number from, so topic 0 from the last
    // click stays chosen.
    help->SetQuestionButtons();
    EXPECT_EQ(help->selectedTopic, 0);
    engine::Templates::Unregister("Tests/HelpButton");
}

}  // namespace
}  // namespace info_screens_test
