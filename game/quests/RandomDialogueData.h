#pragma once

#include "game/quests/DialogueData.h"

// A dialogue script that speaks one of its entries, chosen at random each time.
class RandomDialogueData : public DialogueData {
public:
    Quorvale::UI::DialogueSequence ToDialogueSequence(
        const std::vector<WordReplace>* wordReplace) const override;

    // No fields of its own: it reads as a DialogueData.
    static constexpr std::string_view kSerialName = "RandomDialogueData";
};
