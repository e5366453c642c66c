#pragma once

#include <memory>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/quests/DialogueData.h"
#include "game/quests/tutorial/TutorialUI.h"

namespace Quorvale::UI {

// A tutorial page that speaks: when its page opens it plays its script through the dialogue
// box, and when the script ends the page set among its parents turns to its next page, then
// `OnComplete` runs. Without a page set only `OnComplete` runs.
class TutorialDialogue : public engine::Behaviour, public IMenuOpen {
public:
    std::shared_ptr<DialogueData> Dialogue;
    engine::AuthoredEvent<> OnComplete;
    engine::Ref<TutorialUI> _tutorialUI;  // found among the parents on first use

    void MenuOpen() override;
    void OnDialogueComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool looked_ = false;
};

}  // namespace Quorvale::UI
