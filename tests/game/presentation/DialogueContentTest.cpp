// The shipped dialogue content: the characters, the test script and the dialogue box template.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/text/DialogueText.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/DialogueData.h"
#include "game/quests/RandomDialogueData.h"

namespace dialogue_content_test {
namespace {

using Quorvale::UI::DialogueText;

// Names and texts are compared word for word, so the language is fixed to English and the real
// database is loaded before each test.
class DialogueContentTest : public ::testing::Test {
protected:
    DialogueContentTest() : engine(0.05f) {
        EscapeHandler::SetUnSafeInstance(nullptr);
        engine::LocalizationManager::SetCurrentLanguage("English");
        Database::Instance()->LoadContent("database");
    }
    ~DialogueContentTest() override { EscapeHandler::SetUnSafeInstance(nullptr); }
    engine::EngineTestHarness engine;
};

// Follows the script from loading to finished lines: characters become display names, {captain} is
// replaced, and the order of the entries is kept.
TEST_F(DialogueContentTest, TheTestScriptSpeaksThroughTheCataloguesCharacters) {
    auto script = engine::Resources::Load<DialogueData>("dialogue/TestDialogue");
    ASSERT_NE(script, nullptr);
    const std::vector<DialogueData::WordReplace> words = {{"{captain}", "Captain Reed"}};
    const auto lines = script->ToDialogueSequence(&words).Dialogues;
    struct Want {
        std::string name, text;
        bool rich;
    };
    // The harbourmaster's two sentences stay in one line, so that entry must not be split. "The
    // wind is fair!" has no tags and still counts as rich, so the flag does not depend on tags
    // being present.
    const std::vector<Want> want = {
        {"Quartermaster Wren", "Welcome aboard, <b>Captain Reed</b>.", true},
        {"Quartermaster Wren", "The wind is fair!", true},
        {"Harbourmaster Brisk",
         "Take the <color=#ffcc00>Gull</color> to the harbour. Mind the reefs.", true},
        {"Lookout", "Sail ho!", false},
        {"Lookout", "Two ships on the horizon", false},
    };
    // This has to stop the test on a mismatch, because the loop below indexes lines by the size of
    // want.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Name, want[i].name);
        EXPECT_EQ(lines[i].Text, want[i].text);
        EXPECT_EQ(lines[i].RichTextElement.has_value(), want[i].rich);
    }
    // The tag-free copy must contain the replaced word too, not the placeholder.
    EXPECT_EQ(lines[0].NoRichText, "Welcome aboard, Captain Reed.");
}

TEST_F(DialogueContentTest, ARandomScriptSpeaksOneOfItsEntries) {
    engine::Resources::RegisterType<RandomDialogueData>();
    RandomDialogueData script;
    script.Dialogues = {{"Lookout", "Dialogue/TestSighting", false, false},
                        {"Harbourmaster", "Dialogue/TestOrders", false, true}};
    bool sawLookout = false, sawHarbourmaster = false;
    // Each call draws one entry. If both are equally likely, the chance that one of them is
    // missing after 50 draws is 2 x 0.5^50, about 2 in 10^15, so the test does not fail by bad
    // luck.
    for (int i = 0; i < 50; ++i) {
        const auto lines = script.ToDialogueSequence(nullptr).Dialogues;
        ASSERT_EQ(lines.size(), 1u);
        sawLookout |= lines[0].Name == "Lookout";
        // The entry says "Harbourmaster" while the line says "Harbourmaster Brisk", so the random
        // script looks up names in the database as well.
        sawHarbourmaster |= lines[0].Name == "Harbourmaster Brisk";
    }
    EXPECT_TRUE(sawLookout && sawHarbourmaster);
}

TEST_F(DialogueContentTest, TheBoxTemplateShowsTypesAndClosesOnTaps) {
    engine::GameObject* root =
        engine::Object::Instantiate(engine::Templates::Find("UI/DialogueBox"));
    ASSERT_NE(root, nullptr);
    auto* box = root->GetComponent<DialogueText>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(DialogueText::Instance(), box);
    // A box fresh from the template keeps its panel hidden until a dialogue is shown.
    EXPECT_FALSE(box->TextboxPanel->activeSelf());

    auto script = engine::Resources::Load<DialogueData>("dialogue/TestDialogue");
    int done = 0;
    // The script goes in as a raw pointer, so the local shared pointer holds it to the end of the
    // test. Without a word list placeholders stay in the text, which does not matter for the name
    // and the taps.
    DialogueText::ShowDialogue(script.get(), nullptr, [&] { ++done; });
    EXPECT_TRUE(box->TextboxPanel->activeSelf());
    EXPECT_EQ(box->Name->text(), "Quartermaster Wren");
    // Taps go through the button on the panel rather than OnClick, so the template's own link from
    // button to box is tested.
    auto* tap = box->TextboxPanel->GetComponent<Quorvale::UI::UIButton>();
    ASSERT_NE(tap, nullptr);
    engine::PointerEventData click;
    // One pass handles one line, and the script gives five in the test above. The limit of 20
    // makes a callback that never comes fail the check below instead of looping forever.
    for (int taps = 0; taps < 20 && done == 0; ++taps) {
        tap->OnPointerClick(click);  // reveal the line
        engine.Step();
        tap->OnPointerClick(click);  // next line, or close after the last
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(box->TextboxPanel->activeSelf());
}

}  // namespace
}  // namespace dialogue_content_test
