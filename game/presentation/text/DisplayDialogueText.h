#pragma once

#include <memory>
#include <string>

#include "engine/core/AuthoredEvent.h"
#include "game/presentation/text/DialogueText.h"

namespace Quorvale::UI {

// A local dialogue box that plays its own authored dialogue whenever its object is enabled,
// or, with ShowOnlyOnce, only the first time for a profile (the save store's integer SaveId
// turns from 0 to 1). It never becomes the scene's box.
class DisplayDialogueText : public DialogueText {
public:
    bool DisableOnStart = true;                       // hide the panel when created
    std::shared_ptr<const IDialogueScript> Dialogue;  // a DialogueData asset
    bool ShowOnlyOnce = false;
    std::string SaveId;  // save-store key of the shown-once flag
    engine::AuthoredEvent<> OnDialogueCompleteEvent;
    engine::AuthoredEvent<> OnTextCompleteEvent;

    void TextComplete() override;
    void CloseDialogue() override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quorvale::UI
