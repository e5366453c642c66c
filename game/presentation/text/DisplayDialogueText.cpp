/*
 * Starts the box's own dialogue from OnEnable and raises authored events around the base box's
 * line completion and closing.
 */
#include "game/presentation/text/DisplayDialogueText.h"

#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::UI {

void DisplayDialogueText::Awake() {
    if (DisableOnStart && TextboxPanel) TextboxPanel->SetActive(false);
}

void DisplayDialogueText::OnEnable() {
    if (!Dialogue) return;
    DialogueText::OnEnable();
    if (!ShowOnlyOnce) {
        ShowDialogue(std::make_shared<DialogueSequence>(Dialogue->ToDialogueSequence(nullptr)));
    } else if (SecurePlayerPrefs::GetInt(SaveId, 0) == 0) {
        ShowDialogue(std::make_shared<DialogueSequence>(Dialogue->ToDialogueSequence(nullptr)));
        // Set once the dialogue has been started, so one that is closed halfway still counts as
        // shown.
        SecurePlayerPrefs::SetInt(SaveId, 1);
    } else if (TextboxPanel) {
        TextboxPanel->SetActive(false);
    }
}

void DisplayDialogueText::TextComplete() {
    // With three lines only index 2 is the last; having no dialogue counts as last too.
    const bool last =
        !currentDialogue ||
        currentDialogueIndex >= static_cast<int>(currentDialogue->Dialogues.size()) - 1;
    if (last) OnTextCompleteEvent.Invoke();
    DialogueText::TextComplete();
}

void DisplayDialogueText::CloseDialogue() {
    // Read before the base call, so closing an idle box raises no event.
    const bool closing = dialogueActive;
    DialogueText::CloseDialogue();
    if (closing) OnDialogueCompleteEvent.Invoke();
}

}  // namespace Quorvale::UI
