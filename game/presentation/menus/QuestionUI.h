#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/menus/QuestionAwnser.h"

namespace Quorvale::UI {

// One row of the feedback form: a question with the answers yes, maybe and no, of which
// exactly one is on once the row is answered, and its one-line form for the mail body.
class QuestionUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Question;
    engine::Ref<engine::Toggle> ToggleYes;
    engine::Ref<engine::Toggle> ToggleMabye;
    engine::Ref<engine::Toggle> ToggleNo;

    void Init(const std::string& message);
    // The question, ": " and the answer's name.
    std::string Format() const;
    void OnToggleChange(bool value, bool yes, bool mabye, bool no, QuestionAwnser answer);

    QuestionAwnser Awnser() const { return _awnser; }

private:
    QuestionAwnser _awnser = QuestionAwnser::None;
    std::string _question;
};

}  // namespace Quorvale::UI
