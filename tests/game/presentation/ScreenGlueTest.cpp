/*
 * Tests the small components that tie screens to the current language: an event countdown, a
 * first-start language prompt, a menu that marks the current language's button, and a text patch
 * applied after localisation. The fixture starts from a new profile, cleared preferences and
 * English, because language and preferences are global state that tests change. Tests then set
 * fields, run frames and read labels, menu history or the selected index. Much of the behaviour is
 * delayed to a frame or a timer, so what has not happened yet is checked as well.
 */
#include "game/presentation/screen/EndTimerUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/i18n/SetLanguage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/screen/OnLanguageChanged.h"
#include "game/presentation/screen/ReplaceTextAfterLocalisation.h"
#include "game/presentation/screen/ShowLanguagePopup.h"
#include "game/presentation/widgets/UIToggleGroup.h"
#include "game/profile/time/ProtectedTime.h"
#include "tests/game/presentation/MenuTestScene.h"
#include "tests/game/profile/save/SaveFixture.h"
#include "tests/game/profile/time/ScriptedNetworkTime.h"

namespace screen_glue_test {
namespace {

using engine::TimeSpan;
using Quorvale::TimeTools::ProtectedTime;
using Quorvale::UI::EndTimerUI;
using Quorvale::UI::ReplaceTextAfterLocalisation;
using Quorvale::UI::ShowLanguagePopup;

// The screens' localisation glue over a fresh profile; the trusted clock has no network time,
// so it reads the test's fixed device clock.
class ScreenGlueTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so preferences and language are reset on top of the profile
        // it prepares.
        save_test::SaveTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::LocalizationManager::SetCurrentLanguage("English");
    }
    void TearDown() override {
        // The clock is an object that can outlast a test, so it is destroyed immediately, before
        // the base fixture tears down. The pointer is null when no clock exists, and then there is
        // nothing to destroy.
        if (ProtectedTime* clock = ProtectedTime::UnSafeInstance()) {
            engine::Object::DestroyImmediate(clock->gameObject());
        }
        save_test::SaveTest::TearDown();
    }
    static engine::Text* MakeText(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }

    time_test::ScriptedNetworkTime net_;
};

TEST_F(ScreenGlueTest, TheCountdownShowsDaysThenTheLastDaysClockAgainstTheTrustedClock) {
    engine::Text* label = MakeText("EventEnds");
    auto* timer = label->gameObject()->AddComponent<EndTimerUI>();
    timer->CounDownText = label;
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    // Four arguments are days, hours, minutes and seconds; three leave out the days. Days are cut
    // and not rounded, so 1 day 23:59 still reads "1 Day". Below one day the label turns into a
    // clock, and an end that has already passed stays at zero instead of counting into negative
    // time.
    const std::vector<Case> cases = {
        {TimeSpan(1, 23, 59, 0), "Event ends in 1 Day"},
        {TimeSpan(2, 0, 0, 0), "Event ends in 2 Days"},
        {TimeSpan(12, 5, 0, 0), "Event ends in 12 Days"},
        {TimeSpan(23, 59, 59), "Event ends in 23:59:59"},
        {TimeSpan(0, 0, 7), "Event ends in 00:00:07"},
        {TimeSpan(), "Event ends in 00:00:00"},
        {TimeSpan(0, -5, 0), "Event ends in 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The end is set relative to the same clock the timer reads. That clock stands still in
        // the test, so the short frame cannot turn 23:59:59 into 23:59:58.
        timer->DateTime = ProtectedTime::GetUTCTime() + c.left;
        engine::Engine::Frame(0.01f);
        EXPECT_EQ(label->text(), c.shown);
    }

    // A change of language rewrites the words on the next frame.
    timer->DateTime = ProtectedTime::GetUTCTime() + TimeSpan(3, 0, 0, 0);
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    engine::Engine::Frame(0.01f);
    // The sentence is put together from the same translations the timer uses. The literal check of
    // "Jours" below makes sure they are really French, as both sides would also agree if the
    // language had stayed English.
    EXPECT_EQ(label->text(), engine::LocalizationManager::GetTranslation("Easter/EventEndsIn") +
                                 " 3 " +
                                 engine::LocalizationManager::GetTranslation("GemMine/Days"));
    EXPECT_EQ(engine::LocalizationManager::GetTranslation("GemMine/Days"), "Jours");
}

TEST_F(ScreenGlueTest, TheLanguageMenuOpensOnceASecondAfterTheFirstStart) {
    auto scene = std::make_unique<MenuTestScene>();
    scene->Add("Start");
    scene->Add("Language");
    scene->Build();
    scene->manager->OpenMenu("Start", false, true);
    scene->engine.SetFrameTime(0.1f);

    // MenuName is set right after the component is added and before a frame runs, so the delayed
    // opening finds it.
    auto start = [] {
        auto* prompt =
            engine::GameObject::Create("LanguagePrompt")->AddComponent<ShowLanguagePopup>();
        prompt->MenuName = "Language";
        return prompt;
    };
    start();
    // Brackets the one-second delay with frames of 0.1 s: nothing may open by 0.9 s, and the menu
    // must be there by 1.1 s.
    scene->engine.StepSeconds(0.9f);
    EXPECT_EQ(scene->History(), std::vector<std::string>{"Start"});
    scene->engine.StepSeconds(0.2f);
    EXPECT_EQ(scene->History(), (std::vector<std::string>{"Language", "Start"}));
    EXPECT_TRUE(scene->manager->History().back()->MenuRect->activeSelf());  // still open
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskedLanguage"), 1);

    // A later start of the game, with the preference read back from its file.
    scene->manager->CloseMenu("Language");
    Reboot();
    start();
    // Twice the delay, so a prompt that was merely late would still be caught.
    scene->engine.StepSeconds(2.0f);
    EXPECT_EQ(scene->History(), std::vector<std::string>{"Start"});
}

TEST_F(ScreenGlueTest, TheLanguageMenuSelectsTheButtonOfTheCurrentLanguage) {
    engine::GameObject* menu = engine::GameObject::Create("LanguageMenu");
    // Built while inactive, since the selection is made when the menu is activated and needs the
    // buttons to be there by then.
    menu->SetActive(false);
    auto* group = menu->AddComponent<Quorvale::UI::UIToggleGroup>();
    for (const char* language : {"English", "", "French", "German"}) {
        engine::GameObject* button = engine::GameObject::Create(language, menu->transform());
        button->AddComponent<engine::RectTransform>();
        group->UIButtons.push_back(button->AddComponent<Quorvale::UI::UIButton>());
        // A button without a name gets no SetLanguage but still takes a place in the group, so the
        // search must cope with it and French stays at index 2.
        if (*language) button->AddComponent<engine::SetLanguage>()->_Language = language;
    }
    menu->AddComponent<Quorvale::UI::OnLanguageChanged>();
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    menu->SetActive(true);
    EXPECT_EQ(group->SelectedIndex(), 2);

    // The language changes while the menu is closed, so it has to be activated again to choose
    // anew. Spanish has no button here, which gives -1 and not the old selection.
    menu->SetActive(false);
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("Spanish"));
    menu->SetActive(true);
    EXPECT_EQ(group->SelectedIndex(), -1);

    int raised = 0;
    EventManager::OnLanguageChanged.Add(this, [&] { ++raised; });
    menu->GetComponent<Quorvale::UI::OnLanguageChanged>()->LanguageChanged();
    EXPECT_EQ(raised, 1);
    // The handler captures a local by reference and the event is static, so it must be removed
    // before the test returns.
    EventManager::OnLanguageChanged.RemoveAll(this);
}

TEST_F(ScreenGlueTest, ReplacingAfterLocalisationPatchesEveryOccurrenceAtTheEndOfTheFrame) {
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* result;
    };
    // In the second case the replacement contains the search text. Each "a" becomes "aa" once,
    // giving six; scanning the inserted text again would never end.
    for (const Case& c : std::vector<Case>{{"a-b-c", "-", " / ", "a / b / c"},
                                           {"aaa", "a", "aa", "aaaaaa"},
                                           {"sail", "", "x", "sail"},
                                           {"sail", "mast", "x", "sail"}}) {
        EXPECT_EQ(ReplaceTextAfterLocalisation::ReplaceAll(c.text, c.what, c.with), c.result);
    }

    engine::Text* label = MakeText("EventLabel");
    label->gameObject()->SetActive(false);
    auto* localize = label->gameObject()->AddComponent<engine::Localize>();
    auto* patch = label->gameObject()->AddComponent<ReplaceTextAfterLocalisation>();
    patch->ReplaceText = "n";
    patch->ReplaceWith = "N";
    // Connected before the label is activated, so the patch is already listening when the term is
    // set.
    localize->LocalizeEvent.Add(patch, &ReplaceTextAfterLocalisation::OnTextLocalised);
    label->gameObject()->SetActive(true);
    localize->SetTerm("Easter/EventEndsIn");
    // Directly after SetTerm the label still shows the plain translation; the patch appears only
    // once the frame has run.
    EXPECT_EQ(label->text(), "Event ends in");
    engine::Engine::Frame(0.1f);
    EXPECT_EQ(label->text(), "EveNt eNds iN");
}

}  // namespace
}  // namespace screen_glue_test
