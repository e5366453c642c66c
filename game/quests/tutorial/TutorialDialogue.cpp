/*
 * Plays a dialogue when its menu opens and, once it has finished, turns the tutorial page and then
 * raises OnComplete.
 */
#include "game/quests/tutorial/TutorialDialogue.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/presentation/text/DialogueText.h"

namespace Quorvale::UI {

engine::Component* TutorialDialogue::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialDialogue::RemapReferences(const engine::CloneMap& map) {
    _tutorialUI = map.Remap(_tutorialUI);
}

void TutorialDialogue::MenuOpen() {
    // The dialogue may end after this component is destroyed, so the callback tests a Ref.
    engine::Ref<TutorialDialogue> self(this);
    DialogueText::ShowDialogue(Dialogue.get(), nullptr, [self] {
        if (self) self->OnDialogueComplete();
    });
}

void TutorialDialogue::OnDialogueComplete() {
    if (!_tutorialUI && !looked_) {
        // Remembers the search even when it fails, so the parents are searched only once.
        looked_ = true;
        _tutorialUI = gameObject()->GetComponentInParent<TutorialUI>(true);
    }
    if (_tutorialUI) _tutorialUI->Next();
    OnComplete.Invoke();
}

}  // namespace Quorvale::UI
