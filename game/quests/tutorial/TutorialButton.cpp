/*
 * Forwards a button press to a tutorial page set, with TypeButton choosing the action. Awake finds
 * the button and, where needed, the page set; OnClick does the rest.
 */
#include "game/quests/tutorial/TutorialButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

engine::Component* TutorialButton::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialButton::RemapReferences(const engine::CloneMap& map) {
    // Only the page set is remapped, because Awake looks up _button on its own object and
    // overwrites whatever was there.
    _tutorialUI = map.Remap(_tutorialUI);
}

void TutorialButton::Awake() {
    _button = engine::Ref<Quorvale::UI::UIButton>(GetComponent<Quorvale::UI::UIButton>());
    if (_button) _button->onClick.AddListener(this, &TutorialButton::OnClick);
    // A page set that is already assigned takes priority over the parents, so a button can drive
    // pages it does not sit under.
    if (!_tutorialUI) {
        _tutorialUI =
            engine::Ref<Quorvale::UI::TutorialUI>(GetComponentInParent<Quorvale::UI::TutorialUI>());
    }
}

void TutorialButton::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(this, &TutorialButton::OnClick);
}

void TutorialButton::OnClick() {
    Quorvale::UI::TutorialUI* pages = _tutorialUI.Get();
    if (!pages) return;
    switch (TypeButton) {
        case ButtonType::NextTutorial:
            pages->Next();
            break;
        case ButtonType::PreviousTutorial:
            pages->Previous();
            break;
        case ButtonType::OpenTutorial:
            pages->ShowTutorial(true);
            break;
        case ButtonType::CloseTutorial:
            pages->ShowTutorial(false);
            break;
    }
}
