// Dialogue scripts turned into the dialogue box's lines: sentences, ideographic lines, word
// replacements, speakers and tag positions.
#include "game/quests/DialogueData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::dialogue_script_test {
namespace {

using WordReplace = DialogueData::WordReplace;

// The position the line's copy of the tag `name` starts at (-100 when the line has none).
int TagStart(const Quorvale::UI::Dialogue& line, const std::string& name) {
    if (!line.RichTextElement) return -100;
    for (const auto& element : *line.RichTextElement) {
        if (element && element->Start && element->Start->Name == name)
            return element->Start->StartIndex;
    }
    return -100;
}

TEST_F(QuestsTest, ScriptsBecomeTheDialogueBoxsLines) {
    auto wren = std::make_shared<Database::DialogueCharacter>();
    wren->Id = "Wren";
    wren->Name = "Quartermaster Wren";
    db->DialogueCharacters.push_back(wren);
    struct Line {
        std::string name, text;
        bool rich;        // the line carries its tag list
        std::string tag;  // a tag of the line whose position must be the line's own ("" none)
    };
    struct Case {
        const char* name;
        std::vector<DialogueData::DialogueInfo> script;  // texts as their own keys
        std::vector<WordReplace> words;
        std::vector<Line> lines;
    };
    const std::string admiral = "<color=#FFD700>Admiral</color>";
    const Case cases[] = {
        {"ideographic sentences lose their tags and their tag list",
         {{"Wren", "你好。<b>再见</b>！", true, true}},
         {},
         {{"Quartermaster Wren", "你好。", false, ""},
          {"Quartermaster Wren", "再见！", false, ""}}},
        // Sentences are found before the replacement; the tag positions of every line are
        // those of the replaced text, counted from the line's start.
        {"replacements that change lengths",
         {{"Wren", "Hail {#1}. Take <b>the gold</b>. Go now.", true, true}},
         {{"{#1}", admiral}},
         {{"Quartermaster Wren", "Hail " + admiral + ".", true, "color"},
          {"Quartermaster Wren", "Take <b>the gold</b>.", true, "b"},
          {"Quartermaster Wren", "Go now.", true, ""}}},
        {"replacements apply in order, each to the result before it",
         {{"Wren", "{a} and {b}", false, false}},
         {{"{a}", "{b}"}, {"{b}", "gold"}},
         {{"Quartermaster Wren", "gold and gold", false, ""}}},
        {"an unknown speaker has no name and no portrait",
         {{"Nobody", "Sail ho!", true, false}},
         {},
         {{"", "Sail ho!", false, ""}}},
        {"an empty script", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogueData script;
        script.Dialogues = c.script;
        const auto lines =
            script.ToDialogueSequence(c.words.empty() ? nullptr : &c.words).Dialogues;
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].Name, c.lines[i].name);
            EXPECT_EQ(lines[i].Text, c.lines[i].text);
            EXPECT_EQ(lines[i].RichTextElement.has_value(), c.lines[i].rich);
            EXPECT_EQ(lines[i].Sprite, nullptr);
            if (!c.lines[i].tag.empty()) {
                EXPECT_EQ(TagStart(lines[i], c.lines[i].tag),
                          static_cast<int>(lines[i].Text.find("<" + c.lines[i].tag)));
            }
        }
    }
    // A second request gives the same lines: the script keeps nothing.
    DialogueData script;
    script.Dialogues = cases[1].script;
    EXPECT_EQ(script.ToDialogueSequence(&cases[1].words).Dialogues.size(), 3u);
}

}  // namespace
}  // namespace quests_test::dialogue_script_test
