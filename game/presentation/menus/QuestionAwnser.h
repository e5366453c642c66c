#pragma once

#include "engine/serial/Fields.h"

namespace Quorvale::UI {

// The answer of one feedback question (spelled so in the mail the form sends).
enum class QuestionAwnser : int { None = 0, Yes = 1, Mabye = 2, No = 3 };

}  // namespace Quorvale::UI

SALTREIGN_ENUM(Quorvale::UI::QuestionAwnser, "Quorvale.UI.QuestionAwnser",
               {Quorvale::UI::QuestionAwnser::None, "None"},
               {Quorvale::UI::QuestionAwnser::Yes, "Yes"},
               {Quorvale::UI::QuestionAwnser::Mabye, "Mabye"},
               {Quorvale::UI::QuestionAwnser::No, "No"})
