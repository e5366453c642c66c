/*
 * Checks a dialogue box that shows its own script as soon as it is enabled and can remember in the
 * save data that it has done so. MakeBox returns the box inactive, and the SetActive(true) in a
 * test is what starts the dialogue. The box reports through two events that raise the fixture's
 * counters. The save fixture underneath lets a test save, restart and meet the same profile again.
 */
#include "game/presentation/text/DisplayDialogueText.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/quests/DialogueData.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace display_dialogue_test {
namespace {

using Quorvale::UI::DisplayDialogueText;

// A local box over the save store of a fresh profile.
class DisplayDialogueTest : public save_test::SaveTest {
protected:
    // The save fixture is set up first and taken down last, so the save store is there for as long
    // as the boxes and the handler are in use.
    void SetUp() override {
        save_test::SaveTest::SetUp();
        EscapeHandler::SetUnSafeInstance(nullptr);
        script = std::make_shared<DialogueData>();
        // No character, no splitting and no rich text: the script is one plain line, so a single
        // tap on the finished text closes the box.
        script->Dialogues.push_back({"", "Welcome aboard", false, false});
    }
    void TearDown() override {
        EscapeHandler::SetUnSafeInstance(nullptr);
        save_test::SaveTest::TearDown();
    }

    // The box stays inactive on return because enabling it acts on Dialogue, ShowOnlyOnce and
    // SaveId, which must be set by then. It gets no name plate and no completion marker, so it has
    // to work without them.
    DisplayDialogueText* MakeBox(bool once) {
        engine::GameObject* root = engine::GameObject::Create("LocalBox");
        root->SetActive(false);
        auto* box = root->AddComponent<DisplayDialogueText>();
        box->TextboxPanel = engine::GameObject::Create("Panel", root->transform());
        box->Text = engine::GameObject::Create("Text", box->TextboxPanel->transform())
                        ->AddComponent<engine::Text>();
        box->Dialogue = script;
        box->ShowOnlyOnce = once;
        box->SaveId = "Dialogue_Welcome";
        // The listeners capture the fixture, so boxes made by one test add to the same counters.
        box->OnDialogueCompleteEvent.AddListener([this] { ++completed; });
        box->OnTextCompleteEvent.AddListener([this] { ++textCompleted; });
        return box;
    }

    std::shared_ptr<DialogueData> script;
    int completed = 0;
    int textCompleted = 0;
};

TEST_F(DisplayDialogueTest, ShowOnlyOnceShowsTheFirstTimeForAProfileEvenAfterARestart) {
    DisplayDialogueText* box = MakeBox(true);
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(box->DialogueActive());
    EXPECT_TRUE(box->TextboxPanel->activeSelf());
    EXPECT_NE(Quorvale::UI::DialogueText::Instance(), box);  // a local box
    box->OnClick();                                          // reveal
    // The tap completes the text only in a later frame. The loop gives it at most 100 x 0.1 = 10
    // s, and the assertion after it reports a text that never finishes.
    for (int i = 0; i < 100 && !box->IsTextComplete(); ++i) engine::Engine::Frame(0.1f);
    ASSERT_TRUE(box->IsTextComplete());
    EXPECT_EQ(textCompleted, 1);
    box->OnClick();  // close
    EXPECT_EQ(completed, 1);
    box->CloseDialogue();  // nothing left to close
    EXPECT_EQ(completed, 1);

    // Enabling the box again in the same session must already keep it closed, before anything has
    // been saved explicitly.
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    EXPECT_FALSE(box->DialogueActive());
    EXPECT_FALSE(box->TextboxPanel->activeSelf());

    // The save has to come before the restart, as the new session can only know what was stored.
    // The old box is destroyed so that it does not live on beside the new one.
    SecurePlayerPrefs::LocalSave();
    engine::Object::DestroyImmediate(box->gameObject());
    Reboot();
    // This is a new object with the same SaveId, and that id is what ties it to the earlier
    // showing.
    DisplayDialogueText* again = MakeBox(true);
    again->gameObject()->SetActive(true);
    EXPECT_FALSE(again->DialogueActive());
    EXPECT_FALSE(again->TextboxPanel->activeSelf());
}

// SaveId is set here as well, but with ShowOnlyOnce off an earlier showing must not keep the box
// closed.
TEST_F(DisplayDialogueTest, WithoutShowOnlyOnceEveryEnableShowsTheDialogue) {
    DisplayDialogueText* box = MakeBox(false);
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(box->DialogueActive());
    // Closing in the middle of the typing still counts as completing the dialogue, so the event is
    // raised without a tap.
    box->CloseDialogue();
    EXPECT_EQ(completed, 1);
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(box->DialogueActive());
}

}  // namespace
}  // namespace display_dialogue_test
