/*
 * Draws one entry at random on each call and turns it into the sequence's lines; with no entries
 * the sequence comes back empty.
 */
#include "game/quests/RandomDialogueData.h"

#include "engine/core/Random.h"

Quorvale::UI::DialogueSequence RandomDialogueData::ToDialogueSequence(
    const std::vector<WordReplace>* wordReplace) const {
    Quorvale::UI::DialogueSequence sequence;
    if (Dialogues.empty()) return sequence;
    const int pick = engine::Random::Range(0, static_cast<int>(Dialogues.size()));
    sequence.Dialogues = EntryLines(Dialogues[static_cast<std::size_t>(pick)], wordReplace);
    return sequence;
}
