#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/presentation/text/DialogueSequence.h"
#include "game/presentation/text/IDialogueScript.h"

// A dialogue script asset: entries spoken in order, each by a dialogue character and with its
// text under a localisation key. An entry becomes one line, or one line per sentence when it
// is split; its tags are kept for the dialogue box unless the entry is plain.
class DialogueData : public engine::ContentRecord, public Quorvale::UI::IDialogueScript {
public:
    struct DialogueInfo {
        std::string Character;  // dialogue character id
        std::string Text;       // localisation key
        bool SentenceSplit = true;
        bool RichText = true;
        SALTREIGN_RECORD("DialogueData+DialogueInfo", Character, Text, SentenceSplit, RichText)
    };

    std::vector<DialogueInfo> Dialogues;

    // Every entry in order, each turned into its lines.
    Quorvale::UI::DialogueSequence ToDialogueSequence(
        const std::vector<WordReplace>* wordReplace) const override;

    // `text` with every pair applied in order, each replacing every occurrence of OldValue
    // (exact match) by NewValue; none leaves the text unchanged.
    static std::string WordsReplace(std::string text, const std::vector<WordReplace>* wordReplace);

    SALTREIGN_RECORD("DialogueData", Dialogues)

protected:
    // The lines of one entry: its speaker's name and portrait, the localised text with the
    // words replaced, split into sentences when the entry asks for it.
    static std::vector<Quorvale::UI::Dialogue> EntryLines(
        const DialogueInfo& entry, const std::vector<WordReplace>* wordReplace);
};
