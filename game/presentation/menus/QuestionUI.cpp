#include "game/presentation/menus/QuestionUI.h"

namespace Quorvale::UI {

void QuestionUI::Init(const std::string& message) {
    if (ToggleYes) {
        ToggleYes->onValueChanged.AddListener(
            [this](bool value) { OnToggleChange(value, true, false, false, QuestionAwnser::Yes); });
    }
    if (ToggleMabye) {
        ToggleMabye->onValueChanged.AddListener([this](bool value) {
            OnToggleChange(value, false, true, false, QuestionAwnser::Mabye);
        });
    }
    if (ToggleNo) {
        ToggleNo->onValueChanged.AddListener(
            [this](bool value) { OnToggleChange(value, false, false, true, QuestionAwnser::No); });
    }
    _awnser = QuestionAwnser::None;
    if (Question) Question->SetText(message);
    _question = message;
}

std::string QuestionUI::Format() const {
    const auto name = engine::serial::EnumName(_awnser);
    return _question + ": " + std::string(name ? *name : "None");
}

void QuestionUI::OnToggleChange(bool value, bool yes, bool mabye, bool no, QuestionAwnser answer) {
    // A toggle switched off by another one's choice echoes here; only the current answer's
    // own toggle going off matters (it is switched on again).
    if (!value && answer != _awnser) return;
    _awnser = answer;
    if (ToggleYes) ToggleYes->SetIsOn(yes);
    if (ToggleMabye) ToggleMabye->SetIsOn(mabye);
    if (ToggleNo) ToggleNo->SetIsOn(no);
}

}  // namespace Quorvale::UI
