#include "game/quests/QuestLogUI.h"

namespace Quorvale::UI {

void QuestLogUI::ToggleQuestLog() {
    _open = !_open;
    if (Panel) Panel->SetActive(_open);
}

}  // namespace Quorvale::UI
