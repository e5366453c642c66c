/*
 * Turns authored dialogue entries into the lines a dialogue shows. Each entry is translated, has
 * its words replaced and becomes one line or one line per sentence, in authored order. Rich text
 * is read once from the whole entry and then shifted to fit each sentence.
 */
#include "game/quests/DialogueData.h"

#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/text/CodePoints.h"
#include "game/presentation/text/RichTextReader.h"
#include "game/presentation/text/SentenceSplitter.h"

using Quorvale::UI::CodePoints;
using Quorvale::UI::Dialogue;
using Quorvale::UI::RichTextReader;
using Quorvale::UI::SentenceSplitter;

// Pairs apply in list order, each to the result of the one before: A to B, then B to C, turns A
// into C. Within one pair, inserted text is not searched again, so a to aa ends.
std::string DialogueData::WordsReplace(std::string text,
                                       const std::vector<WordReplace>* wordReplace) {
    if (!wordReplace) return text;
    for (const WordReplace& pair : *wordReplace) {
        // An empty search text is found at every position without moving on, so the loop below
        // would never end.
        if (pair.OldValue.empty()) continue;
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = text.find(pair.OldValue, from)) != std::string::npos;
             from = at + pair.OldValue.size()) {
            out.append(text, from, at - from);
            out += pair.NewValue;
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    return text;
}

std::vector<Dialogue> DialogueData::EntryLines(const DialogueInfo& entry,
                                               const std::vector<WordReplace>* wordReplace) {
    Dialogue speaker;
    // An unknown character leaves the speaker's name and sprite at their defaults; the lines are
    // still made.
    if (Database::DialogueCharacter* character =
            Database::Instance()->GetDialogueCharacter(entry.Character)) {
        speaker.Name = character->Name;
        speaker.Sprite = character->Sprite.Value();
    }
    const std::string input = engine::LocalizationManager::GetTranslation(entry.Text);
    const std::string replaced = WordsReplace(input, wordReplace);
    std::vector<std::shared_ptr<RichTextReader::Element>> elements;
    if (entry.RichText) {
        RichTextReader reader(replaced);
        elements = reader.GetElements();
    }

    std::vector<Dialogue> lines;
    // Splits the text before replacement, so a full stop inside a new value cannot add a sentence.
    const std::vector<std::string> sentences =
        entry.SentenceSplit ? SentenceSplitter::Split(input) : std::vector<std::string>();
    // Also covers a splitter that finds no sentence, so an entry gives at least one line.
    if (sentences.empty()) {
        Dialogue line = speaker;
        line.Text = replaced;
        if (entry.RichText) {
            line.RichTextElement = elements;
            line.NoRichText = SentenceSplitter::RemoveTags(line.Text);
        }
        lines.push_back(std::move(line));
        return lines;
    }
    int offset = 0;  // where the line starts in the replaced text, lines one blank apart
    for (const std::string& sentence : sentences) {
        Dialogue line = speaker;
        line.Text = WordsReplace(sentence, wordReplace);
        if (SentenceSplitter::HasFullWidthStop(line.Text)) {
            line.Text = SentenceSplitter::RemoveTags(line.Text);
        } else {
            if (entry.RichText) {
                line.RichTextElement = RichTextReader::ElementsOffset(-offset, elements);
                line.NoRichText = SentenceSplitter::RemoveTags(line.Text);
            }
            // The extra 1 is the blank between sentences: after "Hi all." with length 7, the next
            // line starts at 8, and its elements move back by 8.
            offset += CodePoints::Length(line.Text) + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Quorvale::UI::DialogueSequence DialogueData::ToDialogueSequence(
    const std::vector<WordReplace>* wordReplace) const {
    Quorvale::UI::DialogueSequence sequence;
    for (const DialogueInfo& entry : Dialogues) {
        // The returned vector lives until the loop ends, so its lines can be moved out.
        for (Dialogue& line : EntryLines(entry, wordReplace)) {
            sequence.Dialogues.push_back(std::move(line));
        }
    }
    return sequence;
}
