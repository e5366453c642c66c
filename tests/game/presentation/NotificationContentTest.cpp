/*
 * Checks the menu content the game ships with rather than templates built for a test: the log with
 * its button badge, the help topics and the language menu. The fixture starts from empty
 * preferences and English, because the expected texts and the new state of the first row depend on
 * both. The log test follows one count through the badge, from the first row to an added one. The
 * other test looks texts up by id, then drives a language change from a menu button through to its
 * event.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/GlobalMenuData.h"
#include "game/presentation/menus/HelpMenuObject.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/screen/OnLanguageChanged.h"
#include "game/presentation/text/NotificationGlowIcon.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIToggleGroup.h"
#include "game/quests/LogUIWindow.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace notification_content_test {
namespace {

using Quorvale::UI::NotificationBase;
using Quorvale::UI::NotificationLogUI;

// The shipped templates of the log and the language menu, over a fresh profile.
class NotificationContentTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        // The what's-new row depends on the version stored when it was last opened, so a value
        // left by another test would change the count of 1 expected on the badge.
        engine::PlayerPrefs::DeleteAll();
        engine::LocalizationManager::SetCurrentLanguage("English");
    }
};

TEST_F(NotificationContentTest, TheShippedLogShowsWhatsNewAndCountsNewRowsOnItsButton) {
    // The button is made before the log, so its badge is already there when the log starts and
    // counts its rows.
    engine::GameObject* button =
        engine::Object::Instantiate(engine::Templates::Find("UI/NotificationButton"));
    ASSERT_NE(button, nullptr);
    auto* badge = button->GetComponent<Quorvale::UI::NotificationGlowIcon>();
    engine::GameObject* root =
        engine::Object::Instantiate(engine::Templates::Find("UI/NotificationLog"));
    ASSERT_NE(root, nullptr);
    auto* log = root->GetComponent<NotificationLogUI>();
    ASSERT_EQ(NotificationLogUI::instance(), log);

    Quorvale::UI::NotificationItem* whatsNew = log->notifications["whatsNew"];
    ASSERT_NE(whatsNew, nullptr);
    EXPECT_TRUE(whatsNew->IsNew);  // never opened on this installation
    EXPECT_EQ(whatsNew->NotificationTitleText->text(), "What's new in this version");
    EXPECT_EQ(whatsNew->Button->Text()->text(), "Open");
    EXPECT_EQ(badge->NotificationCountText->text(), "1");

    // The click goes through the row's button instead of a direct call, which also checks that the
    // row has put its action on that button.
    whatsNew->Button->onClick.Invoke();
    auto* window = root->GetComponentInChildren<Quorvale::UI::LogUIWindow>();
    engine::GameObject* page = window->Instance(engine::Templates::Find("UI/WhatsNewLog"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(window->Title->text(), "What's new in this version");

    auto reward = std::make_shared<NotificationBase>();
    reward->Title = "Notifications/NewMainQuest";
    NotificationLogUI::AddNotification("Reward", reward, false, true);
    // The 1 has a different cause this time: opening the first row took the count from 1 to 0, and
    // the reward row brought it back to 1.
    EXPECT_EQ(badge->NotificationCountText->text(), "1");
    EXPECT_TRUE(badge->NotificationIndicator->activeSelf());
    EXPECT_EQ(root->transform()->FindDeep("NotificationList")->GetChild(0)->gameObject(),
              log->notifications["Reward"]->gameObject());  // newest on top
}

TEST_F(NotificationContentTest, TheHelpTopicsAreLocalisedAndTheLanguageMenuIsInTheCatalogue) {
    engine::Resources::RegisterType<Quorvale::UI::HelpMenuObject>();
    auto help = engine::Resources::Load<Quorvale::UI::HelpMenuObject>("Quorvale/HelpMenuData");
    ASSERT_NE(help, nullptr);
    ASSERT_FALSE(help->topics.empty());
    for (const auto& topic : help->topics) {
        std::string text;
        EXPECT_TRUE(
            engine::LocalizationManager::TryGetTranslation(topic.topicLocalizationID, text));
        ASSERT_FALSE(topic.questions.empty());
        for (const auto& q : topic.questions) {
            EXPECT_TRUE(
                engine::LocalizationManager::TryGetTranslation(q.questionLocalizationID, text));
            EXPECT_TRUE(
                engine::LocalizationManager::TryGetTranslation(q.awnserLocalizationID, text));
            // The lookups share one string, so at this point it holds the answer. It can be
            // compared with the text in the asset because SetUp chose English.
            EXPECT_EQ(text, q.awnser);
        }
    }

    auto catalogue = Quorvale::UI::MenuManager::GlobalMenus();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(std::any_of(catalogue->Menus.begin(), catalogue->Menus.end(), [](const auto& m) {
        return m.Id == "Language" && m.MenuTemplate == "Global/Language";
    }));

    // The language is switched before the menu exists, so the menu has to pick its selected button
    // from the current language when it starts.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    engine::GameObject* menu =
        engine::Object::Instantiate(engine::Templates::Find("Global/Language"));
    ASSERT_NE(menu, nullptr);
    auto* group = menu->GetComponent<Quorvale::UI::UIToggleGroup>();
    const auto languages = engine::LocalizationManager::GetAllLanguages();
    // Buttons and languages share one order, so the distance from the start of the list is also
    // the button's index.
    const auto french = std::find(languages.begin(), languages.end(), "French") - languages.begin();
    EXPECT_EQ(group->SelectedIndex(), static_cast<int>(french));

    int changed = 0;
    // The handler writes to a local by reference, so it has to be removed under the same key
    // before the test returns.
    EventManager::OnLanguageChanged.Add(this, [&] { ++changed; });
    const auto german = std::find(languages.begin(), languages.end(), "German") - languages.begin();
    group->UIButtons[static_cast<std::size_t>(german)]->onClick.Invoke();
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "German");
    EXPECT_EQ(changed, 1);
    EventManager::OnLanguageChanged.RemoveAll(this);
}

}  // namespace
}  // namespace notification_content_test
