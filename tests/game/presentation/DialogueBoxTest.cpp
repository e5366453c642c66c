/*
 * Drives a dialogue box frame by frame and checks the text it shows, when a line counts as
 * finished and how often its callers are called back. Lines are made by hand or, in the derived
 * fixture, by DialogueData; they go to ShowDialogue, time moves on with engine.Step, and the text
 * component is read back. The part of a line still to be typed stays in the string inside a colour
 * tag, so tests compare the whole marked-up string. The escape handler, the time scale and the
 * current box are static state, so the fixture resets the handler and the time scale around each
 * test.
 */
#include "game/presentation/text/DialogueText.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/text/RichTextReader.h"
#include "game/presentation/text/SentenceSplitter.h"
#include "game/quests/DialogueData.h"

namespace dialogue_box_test {
namespace {

using Quorvale::UI::Dialogue;
using Quorvale::UI::DialogueSequence;
using Quorvale::UI::DialogueText;
using Quorvale::UI::RichTextReader;

// A line as the dialogue data makes it: rich unless told otherwise.
Dialogue Line(const std::string& text, bool rich = true, const std::string& name = "") {
    Dialogue line;
    line.Name = name;
    line.Text = text;
    // For a plain line RichTextElement and NoRichText stay at their defaults, so the box has only
    // Text to type from.
    if (rich) {
        RichTextReader reader(text);
        line.RichTextElement = reader.GetElements();
        line.NoRichText = Quorvale::UI::SentenceSplitter::RemoveTags(text);
    }
    return line;
}

// The lines are taken by value so that they can be moved into the sequence; the tests pass
// temporaries.
std::shared_ptr<DialogueSequence> Sequence(std::vector<Dialogue> lines) {
    auto sequence = std::make_shared<DialogueSequence>();
    sequence->Dialogues = std::move(lines);
    return sequence;
}

// A scene's dialogue box with its panel, name plate, text and completion marker. Frames are a
// second long and so is every typing step, so one frame is one step.
class DialogueBoxTest : public ::testing::Test {
protected:
    DialogueBoxTest() : engine(1.0f) {
        // The handler and the time scale are static and outlive a fixture. They are reset before
        // the box is made, so it does not start with the handler or the pause of an earlier test.
        EscapeHandler::SetUnSafeInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
        box = MakeBox("DialogueBox");
        // Both rates equal the frame length, so a comma costs one step like other characters and a
        // step count is simply a character count.
        box->TextRate = 1.0f;
        box->TextCommaRate = 1.0f;
    }
    ~DialogueBoxTest() override {
        // The comma test leaves the time scale at zero; without this reset later tests in the same
        // process could start paused.
        engine::Time::SetTimeScale(1.0f);
        EscapeHandler::SetUnSafeInstance(nullptr);
    }

    // Builds the same object tree for DialogueText or a class derived from it, and returns the box
    // already active.
    template <class Box = DialogueText>
    Box* MakeBox(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        // The root stays inactive while it is put together, so the box is first enabled with its
        // panel, texts and marker in place. Activated here, it would start with these fields
        // unset.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        Box* typed = root->AddComponent<Box>();
        // The wiring below goes through the base class. A Box that does not derive from
        // DialogueText fails to compile on this conversion.
        DialogueText* made = typed;
        engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
        made->TextboxPanel = panel;
        made->Text =
            engine::GameObject::Create("Text", panel->transform())->AddComponent<engine::Text>();
        // The name text is a child of the plate, so switching off the plate hides the name with
        // it.
        made->NameObject = engine::GameObject::Create("NamePlate", panel->transform());
        made->Name = engine::GameObject::Create("Name", made->NameObject->transform())
                         ->AddComponent<engine::Text>();
        made->textCompleteIcon = engine::GameObject::Create("Next", panel->transform());
        root->SetActive(true);
        return typed;
    }

    // Returns the raw string with its markup, including the colour tag around the characters still
    // to come.
    std::string Shown() const { return box->Text->text(); }

    // The member has the same name as the namespace. Names before :: are looked up only among
    // namespaces and types, so engine::Time still means the namespace while engine.Step means this
    // harness.
    engine::EngineTestHarness engine;
    DialogueText* box = nullptr;
};

// Tags cost no step. In "Hello <b>world</b>" six steps reveal "Hello " and the seventh the w,
// which is closed at once by its own </b>, so the markup is balanced at each stop. The line is
// complete after 11 steps, the number of its visible characters.
TEST_F(DialogueBoxTest, TheRevealNeverShowsHalfATag) {
    struct Case {
        const char* line;
        bool rich;
        int steps;
        const char* shown;
        bool complete;
    };
    const Case cases[] = {
        {"Hello <b>world</b>", true, 5, "Hello<color=#0000> world</color>", false},
        {"Hello <b>world</b>", true, 6, "Hello <b></b><color=#0000>world</color>", false},
        {"Hello <b>world</b>", true, 7, "Hello <b>w</b><color=#0000>orld</color>", false},
        {"Hello <b>world</b>", true, 10, "Hello <b>worl</b><color=#0000>d</color>", false},
        {"Hello <b>world</b>", true, 11, "Hello <b>world</b><color=#0000></color>", true},
        // One step per character, also for letters of several bytes.
        {"Ça <i>été</i>", true, 4, "Ça <i>é</i><color=#0000>té</color>", false},
        {"Ça <i>été</i>", true, 6, "Ça <i>été</i><color=#0000></color>", true},
        {"Aye, captain", false, 4, "Aye,<color=#0000> captain</color>", false},
        {"錨を上げよ", false, 2, "錨を<color=#0000>上げよ</color>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " after " + std::to_string(c.steps));
        // Cases that stop halfway leave their dialogue running, so the next pass also checks that
        // a new one replaces it and starts from its first character.
        box->ShowDialogue(Sequence({Line(c.line, c.rich)}));
        // Before the first step the whole line is already there but hidden, and without its own
        // tags: "Hello <b>world</b>" starts as "Hello world" inside the colour tag.
        EXPECT_EQ(Shown(), std::string("<color=#0000>") +
                               (c.rich ? Quorvale::UI::SentenceSplitter::RemoveTags(c.line)
                                       : std::string(c.line)) +
                               "</color>");
        engine.Step(c.steps);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(box->IsTextComplete(), c.complete);
        EXPECT_EQ(box->textCompleteIcon->activeSelf(), c.complete);
    }
}

TEST_F(DialogueBoxTest, ACommaWaitsLongerOnRealTimeWhileThePauseHolds) {
    // Scaled time now stands still, so a text that goes on typing must be counting real time.
    engine::Time::SetTimeScale(0.0f);
    engine.SetFrameTime(0.01f);
    box->TextRate = 0.02f;
    box->TextCommaRate = 0.3f;
    box->ShowDialogue(Sequence({Line("Aye, captain", false)}));
    std::vector<float> stepTimes;  // real time of each revealed character
    std::string last = Shown();
    const float start = engine::Time::realtimeSinceStartup();
    // The condition also serves as a probe: it notes the time whenever the shown string has
    // changed. The waits add up to 11 x 0.02 + 0.3 = 0.52 s, about 52 frames of 0.01 s, so the
    // limit of 200 leaves ample room.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            if (Shown() != last) {
                last = Shown();
                stepTimes.push_back(engine::Time::realtimeSinceStartup() - start);
            }
            return box->IsTextComplete();
        },
        200));
    // "Aye, captain" has 12 characters. Two revealed in the same frame would leave only one entry,
    // so the count also shows that they came one at a time.
    ASSERT_EQ(stepTimes.size(), 12u);
    // Starting from zero measures the first wait from the call to ShowDialogue. Changes are seen
    // only at frames 0.01 s apart, so the tolerance is one and a half frames plus a little for
    // rounding, still far too small to confuse 0.02 with 0.3.
    float previous = 0.0f;
    for (std::size_t i = 0; i < stepTimes.size(); ++i) {
        const float wait = stepTimes[i] - previous;
        previous = stepTimes[i];
        // The fourth step reveals the comma.
        EXPECT_NEAR(wait, i == 3 ? 0.3f : 0.02f, 0.0151f) << "step " << i + 1;
    }
}

// What a tap does depends on the state of the box. While a line is typing it asks for the rest of
// it, on a finished line it moves to the next, and on the last finished line it closes the box and
// runs the callback.
TEST_F(DialogueBoxTest, TapsFinishALineThenAdvanceThenClose) {
    int done = 0;
    box->ShowDialogue(Sequence({Line("Hello <b>world</b>", true, "Anna"), Line("Sail on", false)}),
                      [&] { ++done; });
    EXPECT_TRUE(box->TextboxPanel->activeSelf());
    EXPECT_EQ(box->Name->text(), "Anna");
    EXPECT_TRUE(box->NameObject->activeSelf());

    engine.Step(2);
    box->OnClick();  // still typing, before the tag: the next step shows everything
    // The tap only makes the request; the text is completed by the next frame, so no new line is
    // on offer yet.
    EXPECT_FALSE(box->NewDialogueAvailable());
    engine.Step();
    EXPECT_EQ(Shown(), "Hello <b>world</b><color=#0000></color>");
    EXPECT_TRUE(box->NewDialogueAvailable());
    engine.Step(5);  // nothing advances by itself
    EXPECT_EQ(box->CurrentDialogueIndex(), 0);

    // Moving on happens inside OnClick itself. The new index, the name plate and the hidden text
    // of the second line are therefore checked without a step in between.
    box->OnClick();
    EXPECT_EQ(box->CurrentDialogueIndex(), 1);
    EXPECT_FALSE(box->NameObject->activeSelf());  // no name, no plate
    EXPECT_EQ(Shown(), "<color=#0000>Sail on</color>");
    engine.Step();
    box->OnClick();
    engine.Step();
    EXPECT_EQ(Shown(), "Sail on<color=#0000></color>");
    EXPECT_TRUE(box->IsTextComplete());
    // Finishing the last line is not the end of the dialogue: the callback waits for the tap that
    // closes the box.
    EXPECT_EQ(done, 0);

    box->OnClick();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(box->DialogueActive());
    EXPECT_FALSE(box->TextboxPanel->activeSelf());
    // The box is closed now, so a further tap must not run the callback again.
    box->OnClick();
    EXPECT_EQ(done, 1);
}

// The callbacks add their names to one list, so their order is checked as well as their number.
TEST_F(DialogueBoxTest, EachCallbackRunsOncePerDialogue) {
    std::vector<std::string> calls;
    box->ShowDialogue(Sequence({Line("First", false)}), [&] { calls.push_back("first"); });
    // The box is registered with the handler while a dialogue is shown and must be gone from it
    // after closing, or a later back press would still reach it.
    ASSERT_TRUE(EscapeHandler::Instance()->IsRegistered(DialogueText::EscapePriority, box));

    // The back key closes the box once; later presses and closes call nobody again.
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(DialogueText::EscapePriority, box));
    EscapeHandler::Instance()->HandleEscapePress();
    DialogueText::CloseCurrentDialogue();
    box->CloseDialogue();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // A dialogue shown over a running one finishes the old one's callers first.
    box->ShowDialogue(Sequence({Line("Second", false)}), [&] { calls.push_back("second"); });
    box->ShowDialogue(Sequence({Line("Third", false)}), [&] { calls.push_back("third"); });
    // The second callback has already run when ShowDialogue returns. Ending the old dialogue must
    // not close the new one, which stays active with its text still hidden.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(box->DialogueActive());
    EXPECT_EQ(Shown(), "<color=#0000>Third</color>");
    DialogueText::CloseCurrentDialogue();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

// The counter follows four cases: null data through the static call gives 1, null data on the box
// gives 2, a real dialogue adds one only when closed, giving 3, and a call with no box in the
// scene gives 4.
TEST_F(DialogueBoxTest, WithoutDataOrWithoutABoxTheCallerGoesOnAtOnce) {
    DialogueData data;
    // The values are the character id, the text key, whether to split into sentences and whether
    // the text is rich.
    data.Dialogues.push_back({"", "Ahoy", false, false});
    int done = 0;
    DialogueText::ShowDialogue(nullptr, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(box->DialogueActive());
    box->ShowDialogue(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2);

    DialogueText::ShowDialogue(&data, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(box->DialogueActive());
    box->CloseDialogue();
    EXPECT_EQ(done, 3);

    // The immediate form is needed because the next line already expects no instance. From here on
    // box points to a destroyed object and must not be used.
    engine::Object::DestroyImmediate(box->gameObject());
    EXPECT_EQ(DialogueText::Instance(), nullptr);
    DialogueText::ShowDialogue(&data, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 4);
}

TEST_F(DialogueBoxTest, TheFirstBoxOfASceneStaysTheInstance) {
    EXPECT_EQ(DialogueText::Instance(), box);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. The step
    // leaves time for a removal that waits for the end of the frame.
    engine::Ref<DialogueText> second(MakeBox("SecondBox"));
    engine.Step();
    EXPECT_EQ(DialogueText::Instance(), box);
    EXPECT_FALSE(static_cast<bool>(second));
}

// Two steps show "Ah". The five steps while disabled would be more than enough for the other two
// letters, so the unchanged text shows that typing stood still, and two more steps finish it from
// there.
TEST_F(DialogueBoxTest, DisablingPausesTheTypingAndEnablingGoesOn) {
    box->ShowDialogue(Sequence({Line("Ahoy", false)}));
    engine.Step(2);
    box->gameObject()->SetActive(false);
    engine.Step(5);
    box->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "Ah<color=#0000>oy</color>");
    engine.Step(2);
    EXPECT_EQ(Shown(), "Ahoy<color=#0000></color>");
    EXPECT_TRUE(box->IsTextComplete());
}

// ---- lines from dialogue data ----

class DialogueDataTest : public DialogueBoxTest {
protected:
    // The name differs from the id on purpose: a line that carries the long name can only have got
    // it by looking up the id in the database.
    DialogueDataTest() {
        Database* db = Database::Instance();
        auto anna = std::make_shared<Database::DialogueCharacter>();
        anna->Id = "Anna";
        anna->Name = "Anna the Quartermaster";
        db->DialogueCharacters.push_back(anna);
    }

    // The lines of one entry whose localisation key is its own text (an unknown key reads as
    // itself).
    static std::vector<Dialogue> Lines(
        const std::string& text, bool split = true, bool rich = true,
        const std::vector<DialogueData::WordReplace>* words = nullptr) {
        DialogueData data;
        data.Dialogues.push_back({"Anna", text, split, rich});
        return data.ToDialogueSequence(words).Dialogues;
    }
    // Keeps just the texts, so a whole result can be compared with a list in one expectation.
    static std::vector<std::string> Texts(const std::vector<Dialogue>& lines) {
        std::vector<std::string> texts;
        for (const Dialogue& line : lines) texts.push_back(line.Text);
        return texts;
    }
};

// The space between two sentences belongs to neither line. A run such as "say..." ends a sentence
// once, and the dot inside "v1.5" ends none because no space follows it.
TEST_F(DialogueDataTest, SentencesBecomeLines) {
    struct Case {
        const char* text;
        bool split;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"It is done. Sail on!", true, {"It is done.", "Sail on!"}},
        // The text after the last sentence end is kept.
        {"Drop anchor. Then we wait", true, {"Drop anchor.", "Then we wait"}},
        {"Hold fast", true, {"Hold fast"}},
        {"It is done. Sail on!", false, {"It is done. Sail on!"}},
        {"Where to? North, I say... Aye!", true, {"Where to?", "North, I say...", "Aye!"}},
        // Full-width lines lose their tags and stay plain.
        {"錨を上げよ。<b>出航</b>だ！", true, {"錨を上げよ。", "出航だ！"}},
        {"v1.5 is here.", true, {"v1.5 is here."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto lines = Lines(c.text, c.split);
        EXPECT_EQ(Texts(lines), c.lines);
        for (const Dialogue& line : lines) EXPECT_EQ(line.Name, "Anna the Quartermaster");
    }
    // Rich text is asked for here by default, yet the full-width text must come back without
    // elements, so the box types it as a plain line.
    for (const Dialogue& line : Lines("錨を上げよ。<b>出航</b>だ！")) {
        EXPECT_FALSE(line.RichTextElement.has_value());
    }
}

TEST_F(DialogueDataTest, SplitLinesKeepTheirTagsInTheirOwnPositions) {
    const std::vector<DialogueData::WordReplace> words = {{"{ship}", "Gull"}};
    const auto lines = Lines("Fire the <b>guns</b>. The <i>{ship}</i> waits!", true, true, &words);
    ASSERT_EQ(Texts(lines),
              (std::vector<std::string>{"Fire the <b>guns</b>.", "The <i>Gull</i> waits!"}));
    ASSERT_TRUE(lines[1].RichTextElement.has_value());
    EXPECT_EQ(lines[1].NoRichText, "The Gull waits!");
    // The second line's elements are those of the whole text, moved to the line's start.
    const auto& second = *lines[1].RichTextElement;
    ASSERT_EQ(second.size(), 2u);
    // In "The <i>Gull</i> waits!" the opening tag starts at 4 and the last character of the
    // closing tag is at 14, so EndIndex is inclusive. Positions taken before {ship} became Gull
    // would end at 16.
    EXPECT_EQ(second[1]->Start->StartIndex, 4);
    EXPECT_EQ(second[1]->End->EndIndex, 14);

    // The moved positions must also work for typing: five steps reveal "The G", with the italic
    // tag closed right after the letter.
    box->ShowDialogue(Sequence({lines[1]}));
    engine.Step(5);
    EXPECT_EQ(Shown(), "The <i>G</i><color=#0000>ull waits!</color>");
}

// Each pair works on the result of the one before: "{a} and {b}" becomes "{b} and {b}" and then
// "sea and sea". With the pairs swapped the first word would remain "{b}". A null list leaves the
// text as it is.
TEST_F(DialogueDataTest, WordsAreReplacedInOrder) {
    const std::vector<DialogueData::WordReplace> words = {{"{a}", "{b}"}, {"{b}", "sea"}};
    EXPECT_EQ(DialogueData::WordsReplace("{a} and {b}", &words), "sea and sea");
    EXPECT_EQ(DialogueData::WordsReplace("{a}", nullptr), "{a}");
}

}  // namespace
}  // namespace dialogue_box_test
