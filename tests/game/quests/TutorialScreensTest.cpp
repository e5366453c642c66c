// The tutorial's screen pieces: the speaking page, the highlighted control, the quartermaster
// choice and portrait, the closing card, and the map locations' custom popup.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/ProfileProvider.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/quests/tutorial/TutoriaJourneyEndsUI.h"
#include "game/quests/tutorial/TutorialCloneUIElement.h"
#include "game/quests/tutorial/TutorialDialogue.h"
#include "game/quests/tutorial/TutorialSelectQuartermaster.h"
#include "game/quests/tutorial/TutorialUI.h"
#include "game/ships/control/GUIInputController.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::tutorial_screens_test {
namespace {

using Quorvale::Tutorial::TutorialCloneUIElement;
using Quorvale::Tutorial::TutorialSelectQuartermaster;
using Quorvale::Tutorial::TutorialSetQuartermasterImage;
using Quorvale::UI::TutorialDialogue;
using Quorvale::UI::TutorialUI;
using Quorvale::UI::UIButton;

class TutorialScreensTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        EscapeHandler::SetUnSafeInstance(nullptr);
        TutorialUI::HideAllTutorials = false;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EscapeHandler::SetUnSafeInstance(nullptr);
        QuestsTest::TearDown();
    }

    static UIButton* Button(const char* name, engine::Transform* parent, float size = 100) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({size, size});
        auto* button = go->AddComponent<UIButton>();
        button->rect = rect;
        return button;
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
};

// Without a dialogue box a script ends at once: each speaking page turns the set on, and the
// last one closes it; its completion runs once per script.
TEST_F(TutorialScreensTest, ASpeakingPageTurnsTheSetWhenItsScriptEnds) {
    engine::GameObject* root = engine::GameObject::Create("SpeakingTutorial");
    root->SetActive(false);
    auto* pages = root->AddComponent<TutorialUI>();
    pages->OpenOnEnable = true;
    int completed = 0;
    for (const char* name : {"Words", "Speech"}) {
        engine::GameObject* page = engine::GameObject::Create(name, root->transform());
        pages->Menus.emplace_back(page->AddComponent<engine::RectTransform>());
    }
    auto* speech = pages->Menus[1]->gameObject()->AddComponent<TutorialDialogue>();
    speech->Dialogue = std::make_shared<DialogueData>();
    speech->OnComplete.AddListener([&] { ++completed; });
    root->SetActive(true);
    ASSERT_TRUE(pages->Active());
    EXPECT_EQ(pages->SelectedIndex(), 0);
    EXPECT_EQ(completed, 0);
    pages->Next();  // the speaking page opens, speaks and turns on: the set closes
    EXPECT_FALSE(pages->Active());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(speech->_tutorialUI.Get(), pages);

    // A speaking page outside a page set only completes.
    engine::GameObject* alone = engine::GameObject::Create("Alone");
    auto* lone = alone->AddComponent<TutorialDialogue>();
    int loneDone = 0;
    lone->OnComplete.AddListener([&] { ++loneDone; });
    lone->MenuOpen();
    EXPECT_EQ(loneDone, 1);
}

// The highlighted control: a copy placed where the control is, or the control itself; the
// pointers are hung on it, and the shown control stops taking touches through its whole
// subtree. Set up once; the pointers hide while the page is away.
TEST_F(TutorialScreensTest, AHighlightedControlGetsItsPointersAndStopsTakingTouches) {
    engine::GameObject* screen = engine::GameObject::Create("Controls");
    screen->AddComponent<GUIInputController>();
    engine::GameObject* sail = engine::GameObject::Create("Sail1", screen->transform());
    sail->AddComponent<engine::RectTransform>();
    sail->transform()->SetPosition({-820, -190, 0});
    engine::GameObject* sailTwo = engine::GameObject::Create("Sail2", screen->transform());
    auto* back = sailTwo->AddComponent<engine::Image>();
    auto* markImage =
        engine::GameObject::Create("Set", sailTwo->transform())->AddComponent<engine::Image>();

    // A copy (of a control that can be copied) where the control stands.
    engine::GameObject* page = engine::GameObject::Create("Page");
    page->SetActive(false);
    engine::GameObject* holder = engine::GameObject::Create("Highlight", page->transform());
    auto* copied = holder->AddComponent<TutorialCloneUIElement>();
    copied->UIName = "Sail1";
    page->SetActive(true);
    ASSERT_TRUE(copied->_currentUI);
    engine::Transform* copy = copied->_currentUI.Get();
    EXPECT_NE(copy, sail->transform());
    EXPECT_EQ(copy->parent(), holder->transform());
    EXPECT_EQ(copy->position(), sail->transform()->position());
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(copied->_currentUI.Get(), copy) << "set up once";
    EXPECT_EQ(holder->transform()->childCount(), 1);

    // The control itself, with a pointer hung on it.
    engine::GameObject* other = engine::GameObject::Create("OtherPage");
    other->SetActive(false);
    auto* itself = other->AddComponent<TutorialCloneUIElement>();
    itself->UIName = "Sail2";
    itself->CloneUI = false;
    engine::GameObject* pointer = engine::GameObject::Create("Pointer", other->transform());
    auto* pointerRect = pointer->AddComponent<engine::RectTransform>();
    pointer->SetActive(false);
    TutorialCloneUIElement::ParentUIInfo hung;
    hung.UI = pointerRect;
    hung.offsetType = TutorialCloneUIElement::OffsetType::Local;
    hung.LocalOffset = {0, 120, 0};
    hung.ResetLocalScale = true;
    hung.LocalScale = {2, 2, 2};
    itself->ParentUI.push_back(hung);
    other->SetActive(true);
    EXPECT_EQ(itself->_currentUI.Get(), sailTwo->transform());
    EXPECT_FALSE(back->raycastTarget());
    EXPECT_FALSE(markImage->raycastTarget()) << "down the whole subtree";
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_EQ(pointer->transform()->parent(), sailTwo->transform());
    EXPECT_EQ(pointerRect->anchoredPosition(), engine::Vector2(0, 120));
    EXPECT_EQ(pointer->transform()->localScale(), engine::Vector3(2, 2, 2));
    other->SetActive(false);
    EXPECT_FALSE(pointer->activeSelf());

    // A name no control has: nothing happens.
    engine::GameObject* third = engine::GameObject::Create("Third");
    third->SetActive(false);
    auto* missing = third->AddComponent<TutorialCloneUIElement>();
    missing->UIName = "NoSuchControl";
    third->SetActive(true);
    EXPECT_FALSE(missing->_currentUI);
    EXPECT_EQ(third->transform()->childCount(), 0);
}

// The quartermaster: the chosen side grows over a second of real time (also at time scale 0),
// its portrait shows, the prompt goes; continuing stores the choice and runs the continuation,
// and the portrait follows the stored choice.
TEST_F(TutorialScreensTest, TheQuartermasterChoiceIsStoredAndThePortraitFollowsIt) {
    Database::DialogueCharacter girl;
    girl.Id = "TutorialGirl";
    auto girlSprite = std::make_shared<engine::Sprite>();
    girl.Sprite.SetValue(girlSprite);
    db->DialogueCharacters.push_back(std::make_shared<Database::DialogueCharacter>(girl));
    Database::DialogueCharacter guy;
    guy.Id = "TutorialGuy";
    auto guySprite = std::make_shared<engine::Sprite>();
    guy.Sprite.SetValue(guySprite);
    db->DialogueCharacters.push_back(std::make_shared<Database::DialogueCharacter>(guy));
    // The dialogue asks the game's profile for the quartermaster.
    providers::Provider<IProfile>::Install(std::make_unique<ProfileProvider>());

    engine::GameObject* screen = engine::GameObject::Create("Quartermaster");
    screen->SetActive(false);
    auto* choice = screen->AddComponent<TutorialSelectQuartermaster>();
    choice->Scale = {100, 160};
    UIButton* male = Button("Male", screen->transform());
    UIButton* female = Button("Female", screen->transform());
    UIButton* next = Button("Continue", screen->transform());
    choice->MaleButtons.emplace_back(male);
    choice->FemaleButtons.emplace_back(female);
    choice->ContinueButtons.emplace_back(next);
    choice->MaleObj = engine::GameObject::Create("MalePortrait", screen->transform());
    choice->FemaleObj = engine::GameObject::Create("FemalePortrait", screen->transform());
    choice->SelectQuartermaster = engine::GameObject::Create("Prompt", screen->transform());
    int continued = 0;
    choice->OnContinue.AddListener([&] { ++continued; });
    engine::GameObject* portrait = engine::GameObject::Create("Portrait");
    portrait->SetActive(false);
    auto* image = portrait->AddComponent<engine::Image>();
    portrait->AddComponent<TutorialSetQuartermasterImage>();
    screen->SetActive(true);
    portrait->SetActive(true);
    EXPECT_EQ(image->sprite(), guySprite) << "the male quartermaster until another choice";

    engine::Time::SetTimeScale(0.0f);
    female->onClick.Invoke();
    EXPECT_FALSE(choice->SelectQuartermaster->activeSelf());
    EXPECT_FALSE(choice->MaleObj->activeSelf());
    EXPECT_TRUE(choice->FemaleObj->activeSelf());
    engine.StepSeconds(0.5f);
    EXPECT_GT(female->Rect()->sizeDelta().x, 100.0f);
    EXPECT_LT(female->Rect()->sizeDelta().x, 160.0f);
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(female->Rect()->sizeDelta().x, 160.0f);
    EXPECT_FLOAT_EQ(female->Rect()->sizeDelta().y, 160.0f) << "square";
    EXPECT_FLOAT_EQ(male->Rect()->sizeDelta().x, 100.0f);
    EXPECT_EQ(Profile()->QuartermasterGender.Property(), Gender::Male)
        << "stored only on continuing";

    next->onClick.Invoke();
    EXPECT_EQ(Profile()->QuartermasterGender.Property(), Gender::Female);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(image->sprite(), girlSprite) << "the portrait follows the choice";

    // Switching back mid-way: the earlier animations stop, the male side grows.
    male->onClick.Invoke();
    engine.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(male->Rect()->sizeDelta().x, 160.0f);
    EXPECT_FLOAT_EQ(female->Rect()->sizeDelta().x, 100.0f);

    // An unknown character leaves the portrait as it was.
    db->DialogueCharacters.clear();
    Profile()->QuartermasterGender.SetProperty(Gender::Male);
    EXPECT_EQ(image->sprite(), girlSprite);
}

// The closing card waits 4 s and fades out over 1 s on real time, then hides.
TEST_F(TutorialScreensTest, TheJourneyEndsCardFadesOutOnRealTime) {
    engine::GameObject* card = engine::GameObject::Create("JourneyEnds");
    auto* group = card->AddComponent<engine::CanvasGroup>();
    auto* ends = card->AddComponent<TutoriaJourneyEndsUI>();
    ends->CanvasGroup = group;
    engine::Time::SetTimeScale(0.0f);
    ends->FadeOut();
    engine.StepSeconds(3.9f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    engine.StepSeconds(0.6f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_TRUE(card->activeSelf());
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(card->activeSelf());
}

// The custom popup shows its info's texts, rewrites them in a new language while open, and
// its Battle button runs the info's accept only while the popup is active.
TEST_F(TutorialScreensTest, TheCustomPopupShowsItsInfoAndRunsItsAccept) {
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    engine::GameObject* root = engine::GameObject::Create("SettlementQuestMenu");
    root->SetActive(false);
    auto* popup = root->AddComponent<CustomQuestUI>();
    popup->BattleButton = Button("Battle", root->transform());
    popup->EscapeButton = Button("Escape", root->transform());
    popup->Title =
        engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>();
    popup->Description =
        engine::GameObject::Create("Description", root->transform())->AddComponent<engine::Text>();
    root->SetActive(true);

    int accepted = 0;
    auto info = std::make_shared<CustomQuestUIInfo>("Tutorial/Next", "Tutorial/Close");
    info->OnAcceptMission.Add(&accepted, [&] { ++accepted; });
    popup->SetQuestUIData(info);
    EXPECT_EQ(popup->Title->text(), engine::LocalizationManager::GetTranslation("Tutorial/Close"));
    EXPECT_EQ(popup->Description->text(),
              engine::LocalizationManager::GetTranslation("Tutorial/Next"));
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(popup->Title->text(), engine::LocalizationManager::GetTranslation("Tutorial/Close"));
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));

    popup->BattleButton->onClick.Invoke();
    EXPECT_EQ(accepted, 1);
    root->SetActive(false);
    popup->BattleButton->onClick.Invoke();
    EXPECT_EQ(accepted, 1) << "not while the popup is away";

    // The map locations' template.
    engine::GameObject* made =
        engine::Object::Instantiate(engine::Templates::Find("UI/CustomQuestPopup"));
    ASSERT_NE(made, nullptr);
    auto* madePopup = made->GetComponent<CustomQuestUI>();
    ASSERT_TRUE(madePopup && madePopup->Title && madePopup->BattleButton);
    madePopup->SetQuestUIData(info);
    EXPECT_EQ(madePopup->Title->text(),
              engine::LocalizationManager::GetTranslation("Tutorial/Close"));
    madePopup->BattleButton->onClick.Invoke();
    EXPECT_EQ(accepted, 2);

    // Missing text objects show nothing and break nothing.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<CustomQuestUI>()->SetQuestUIData(info);
}

}  // namespace
}  // namespace quests_test::tutorial_screens_test
