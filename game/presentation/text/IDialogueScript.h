#pragma once

#include <string>
#include <vector>

#include "game/presentation/text/DialogueSequence.h"

namespace Quorvale::UI {

// What the dialogue boxes need of a dialogue script (the quests' DialogueData assets implement
// it): the lines it makes, with words replaced.
class IDialogueScript {
public:
    // One replacement: every occurrence of OldValue becomes NewValue.
    struct WordReplace {
        std::string OldValue;
        std::string NewValue;
    };

    virtual ~IDialogueScript() = default;
    // The script's lines; `wordReplace` may be none.
    virtual DialogueSequence ToDialogueSequence(
        const std::vector<WordReplace>* wordReplace) const = 0;
};

}  // namespace Quorvale::UI
