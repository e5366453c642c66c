/*
 * Builds accept panels and the map's quest popup by hand or from templates, then compares what
 * they show, store and announce. A quest goes from its questline entry through Accept() into
 * PlayerPrefs and a QuestManager slot, and from there the popup shows it and turns it into
 * PlayerData::CurrentEnemy. While shown, the popup also works through state shared beyond it: the
 * EscapeHandler instance, the MenuManager history and the engine's time scale. That is why the
 * popup tests clear the handler before they build a canvas. Hand-built objects stay inactive until
 * their parts are assigned, because activation is the point at which a panel reads them.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/story/MainQuestAcceptUI.h"
#include "game/quests/story/StartMainQuestUI.h"
#include "game/quests/story/StoryQuestAcceptUI.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::quest_popups_test {
namespace {

// An accept panel with its texts and button, created active.
template <class Panel>
Panel* AcceptPanel() {
    engine::GameObject* root = engine::GameObject::Create("Accept");
    // Inactive while the parts are attached, so the activation at the end finds the texts and the
    // button assigned. Activating first would start the panel with those fields still unset.
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    panel->Title =
        engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>();
    panel->DescriptionText =
        engine::GameObject::Create("Description", root->transform())->AddComponent<engine::Text>();
    panel->Reward =
        engine::GameObject::Create("Reward", root->transform())->AddComponent<engine::Text>();
    panel->AcceptButton = engine::GameObject::Create("AcceptButton", root->transform());
    // Activation fills the panel: callers read Title and Reward straight after this function
    // returns, with no fill call in between.
    root->SetActive(true);
    return panel;
}

TEST_F(QuestsTest, TheAcceptButtonShowsFromTheLevelBeforeTheEntrysLevel) {
    // The button shows once level + 1 reaches LevelRequired. With 10 required, level 8 gives 9 and
    // hides it, while level 9 gives 10 and shows it.
    db->MainQuestline->MainQuestLineProperties[0].LevelRequired = 10;
    for (const auto& [level, shown] :
         {std::pair{8, false}, std::pair{9, true}, std::pair{10, true}}) {
        SCOPED_TRACE(level);
        // Set before the panel is built, so the button's state is the one chosen on activation and
        // not a reaction to a later level change.
        Profile()->SetLevel(level);
        auto* panel = AcceptPanel<MainQuestAcceptUI>();
        EXPECT_EQ(panel->AcceptButton->activeSelf(), shown);
        // The title is expected at all three levels; the level decides about the button alone.
        EXPECT_EQ(panel->Title->text(), MainQuestline::GetQuestTitle(MainQuestID::MainQuest1));
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(QuestsTest, TheMainRewardIsAbbreviatedUntilTheLanguageChanges) {
    // The language is global, so it is fixed first. The later switch to French is then a real
    // change whatever language was set before.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    // Both entries get the same reward, so a difference between the two texts can come only from
    // the panels themselves.
    db->MainQuestline->MainQuestLineProperties[0].Reward = 12000;
    db->StoryQuestline->StoryQuestLineProperties[0].Reward = 12000;
    auto* main = AcceptPanel<MainQuestAcceptUI>();
    auto* story = AcceptPanel<StoryQuestAcceptUI>();
    EXPECT_EQ(main->Reward->text(), "12K");
    EXPECT_EQ(story->Reward->text(), "12K");
    // The change must reach panels that are already open. The main panel rewrites its reward in
    // plain digits, 12K becoming 12000, and the story panel keeps the text it was given on
    // activation.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(main->Reward->text(), "12000");
    EXPECT_EQ(story->Reward->text(), "12K") << "the story panel leaves its reward alone";
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
}

TEST_F(QuestsTest, AcceptingTakesTheNextQuestIntoItsSlot) {
    Profile()->SetLevel(5);
    auto* main = AcceptPanel<MainQuestAcceptUI>();
    auto* story = AcceptPanel<StoryQuestAcceptUI>();
    // Accept() is called directly here. The way from a button press to the same result is covered
    // by the shipped panel at the end of the file.
    main->Accept();
    story->Accept();
    // The default of 0 is what an unwritten key would give, so reading 1 shows that Accept()
    // stored a value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedStoryQuest", 0), 1);
    // Slots are looked up by record type, so the main and story quests accepted together must both
    // be present. The checks stop the test before a null slot is dereferenced.
    ASSERT_TRUE(QuestManager::GetQuest<MainStoryQuestData>());
    EXPECT_EQ(QuestManager::GetQuest<MainStoryQuestData>()->MainQuestID, MainQuestID::MainQuest1);
    ASSERT_TRUE(QuestManager::GetQuest<StoryQuestData>());
    EXPECT_EQ(QuestManager::GetQuest<StoryQuestData>()->StoryQuestID, StoryQuestID::StoryQuest1);

    // A finished line fills nothing.
    Profile()->SetCurrentMainQuestIndex(1);
    auto* done = AcceptPanel<MainQuestAcceptUI>();
    EXPECT_EQ(done->Title->text(), "");
}

// The map's quest popup on a menu canvas, with its panel, parts and buttons.
StartMainQuestUI* Popup(engine::GameObject* canvas) {
    engine::GameObject* root = engine::GameObject::Create("Popup", canvas->transform());
    root->SetActive(false);
    auto* popup = root->AddComponent<StartMainQuestUI>();
    popup->MainQuestPanel = engine::GameObject::Create("Panel", root->transform());
    // Hidden from the start, so an active panel later can only be the work of a Show call.
    // CombatInfo is left active for the opposite reason: showing a quest has to hide it.
    popup->MainQuestPanel->SetActive(false);
    popup->QuestInfo = engine::GameObject::Create("QuestInfo", root->transform());
    popup->CombatInfo = engine::GameObject::Create("CombatInfo", root->transform());
    popup->QuestNameText =
        engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>();
    popup->QuestDescriptionText =
        engine::GameObject::Create("Description", root->transform())->AddComponent<engine::Text>();
    popup->BattleButton = engine::GameObject::Create("Battle", root->transform())
                              ->AddComponent<Quorvale::UI::UIButton>();
    popup->EscapeButton = engine::GameObject::Create("Escape", root->transform())
                              ->AddComponent<Quorvale::UI::UIButton>();
    root->SetActive(true);
    return popup;
}

TEST_F(QuestsTest, TheQuestPopupPausesTheMapUntilEscapeOrBattle) {
    // A menu canvas over the profile's world.
    EscapeHandler::SetUnSafeInstance(nullptr);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    // Copies the ids at the moment of the call and returns the whole history, so a comparison also
    // notices an extra menu underneath.
    const auto history = [menus] {
        std::vector<std::string> ids;
        for (const auto& r : menus->History()) ids.push_back(r->Id);
        return ids;
    };
    SetLevel(5);
    QuestManager::Initialise();
    // The stored values take the place of pressing Accept. They are written before the two checks,
    // which fill the quest slots from what has been accepted.
    engine::PlayerPrefs::SetInt("AcceptedMainQuest", 1);
    engine::PlayerPrefs::SetInt("AcceptedStoryQuest", 1);
    QuestManager::CheckMainQuest();
    QuestManager::CheckStoryQuest();
    // Both questlines take the same steps on one canvas, so the first pass must leave the history
    // empty for the second to start from nothing.
    for (const bool story : {false, true}) {
        SCOPED_TRACE(story ? "story" : "main");
        StartMainQuestUI* popup = Popup(canvas);
        int engaged = 0, escaped = 0;
        popup->OnEngageCombat.Add([&] { ++engaged; });
        popup->OnEscapeCombat.Add([&] { ++escaped; });
        // A scale other than 1 tells a restored value from a plain reset: a popup that set 1 on
        // closing would fail the check for 0.75.
        engine::Time::SetTimeScale(0.75f);
        story ? popup->ShowStoryMission() : popup->ShowMainMission();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(history(), std::vector<std::string>{"EngageCombatUI"});
        EXPECT_TRUE(popup->MainQuestPanel->activeSelf());
        EXPECT_FALSE(popup->CombatInfo->activeSelf());
        EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(9, popup));
        const std::string title = story ? StoryQuestline::GetQuestTitle(StoryQuestID::StoryQuest1)
                                        : MainQuestline::GetQuestTitle(MainQuestID::MainQuest1);
        EXPECT_EQ(popup->QuestNameText->text(), title + " ") << "a blank the next frame takes";

        // The back key escapes: the menu closes and the time scale comes back.
        EscapeHandler::Instance()->HandleEscapePress();
        // One key press runs from the handler to the popup and its listeners, and must announce
        // the escape exactly once.
        EXPECT_EQ(escaped, 1);
        EXPECT_EQ(engine::Time::timeScale(), 0.75f);
        EXPECT_TRUE(history().empty());
        EXPECT_FALSE(popup->MainQuestPanel->activeSelf());
        EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(9, popup));

        // Battle turns the questline's entry into the marked encounter, once, although the
        // popup was shown twice without being deactivated.
        PlayerData::CurrentEnemy = nullptr;
        // CurrentEnemy is empty here, so the one checked below comes from this battle. A popup
        // that added its button listener again on this second show would raise engaged to 2.
        story ? popup->ShowStoryMission() : popup->ShowMainMission();
        popup->BattleButton->onClick.Invoke();
        EXPECT_EQ(engaged, 1);
        ASSERT_TRUE(PlayerData::CurrentEnemy);
        // In the main pass the two main flags are true and the two story flags false; the story
        // pass swaps them.
        EXPECT_EQ(PlayerData::CurrentEnemy->MainQuestEnemy, !story);
        EXPECT_EQ(PlayerData::CurrentEnemy->StoryQuestEnemy, story);
        EXPECT_EQ(PlayerData::CurrentEnemy->IsStoryQuest, story);
        EXPECT_EQ(PlayerData::CurrentEnemy->IsMainQuest, !story) << "the entry's own encounter";
        const int reward = story ? db->StoryQuestline->StoryQuestLineProperties[0].Reward
                                 : db->MainQuestline->MainQuestLineProperties[0].Reward;
        ASSERT_TRUE(PlayerData::CurrentEnemy->GoldReward);
        EXPECT_EQ(PlayerData::CurrentEnemy->GoldReward->Amount, static_cast<float>(reward));
        EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(9, popup));
        // Closes the popup after the battle, before its object is switched off.
        popup->OnEscapeClick();
        // Deactivation has to undo what showing the quest did to CombatInfo, so a popup used again
        // does not start with its combat part hidden.
        popup->gameObject()->SetActive(false);
        EXPECT_TRUE(popup->CombatInfo->activeSelf()) << "the combat part comes back";
    }
    // Without the quest the popup closes at once.
    QuestManager::ClearMainQuest();
    StartMainQuestUI* popup = Popup(canvas);
    int escaped = 0;
    // The listener is added before the show call because the escape is announced inside that call;
    // added afterwards, it would miss it.
    popup->OnEscapeCombat.Add([&] { ++escaped; });
    popup->ShowMainMission();
    EXPECT_EQ(escaped, 1);
    EXPECT_TRUE(history().empty());
}

// The shipped panels: cloned from their templates, each part of the copy is its own.
TEST_F(QuestsTest, TheShippedPanelsShowTheQuestsAndTakeTheirButtons) {
    SetLevel(5);
    QuestManager::Initialise();
    // Level and quests are prepared before cloning, since the copy reads them when it comes up
    // active.
    engine::GameObject* accept =
        engine::Object::Instantiate(engine::Templates::Find("UI/MainQuestAccept"));
    ASSERT_NE(accept, nullptr);
    auto* panel = accept->GetComponent<MainQuestAcceptUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Title);
    // A reference still pointing into the template would have the template as parent, and changing
    // the copy's text would change the template.
    EXPECT_EQ(panel->Title->transform()->parent(), accept->transform());
    EXPECT_EQ(panel->Title->text(), MainQuestline::GetQuestTitle(MainQuestID::MainQuest1));
    // Pressing the button tests the listener attached to the copy, which calling Accept() would
    // bypass.
    panel->AcceptButton->GetComponent<Quorvale::UI::UIButton>()->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0), 1);
    ASSERT_TRUE(QuestManager::GetQuest<MainStoryQuestData>());

    EscapeHandler::SetUnSafeInstance(nullptr);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<Quorvale::UI::MenuManager>();
    engine::GameObject* popupObject =
        engine::Object::Instantiate(engine::Templates::Find("UI/QuestPopup"));
    ASSERT_NE(popupObject, nullptr);
    // Puts the copy under the canvas that holds the MenuManager before it is shown, the same
    // parentage that Popup() gives a hand-built one.
    popupObject->transform()->SetParent(canvas->transform(), false);
    auto* popup = popupObject->GetComponent<StartMainQuestUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MainQuestPanel->transform()->IsChildOf(popupObject->transform()));
    int escaped = 0;
    popup->OnEscapeCombat.Add([&] { ++escaped; });
    popup->ShowMainMission();
    EXPECT_TRUE(popup->MainQuestPanel->activeSelf());
    popup->EscapeButton->onClick.Invoke();
    EXPECT_EQ(escaped, 1);
    EXPECT_FALSE(popup->MainQuestPanel->activeSelf());
    // Cleared again so that this popup does not stay registered for a later test.
    EscapeHandler::SetUnSafeInstance(nullptr);
}

}  // namespace
}  // namespace quests_test::quest_popups_test
