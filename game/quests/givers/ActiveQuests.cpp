/*
 * Fills the page's rows with the quests QuestManager reports for the settlement.
 * QuestPage::MenuUpdate has to run first, since it finds the add-on and creates missing rows.
 */
#include "game/quests/givers/ActiveQuests.h"

#include "game/quests/QuestManager.h"

namespace Quorvale::Quests {

void ActiveQuests::MenuUpdate() {
    QuestPage::MenuUpdate();
    if (_settlementAddon) SetQuests();
}

void ActiveQuests::SetQuests() {
    const LocationID location = _settlementAddon ? _settlementAddon->Location : LocationID::None;
    SetMissionMapQuests(QuestManager::GetQuestsByLocationID(location), true,
                        location == LocationID::Hub);
}

// Quest i goes to row i: a null quest leaves its row hidden instead of moving later ones up, and
// quests beyond the last row are not shown.
void ActiveQuests::SetMissionMapQuests(const std::vector<std::shared_ptr<Quest>>& quests,
                                       bool claimable, bool isHQ) {
    const LocationID location = _settlementAddon ? _settlementAddon->Location : LocationID::None;
    for (std::size_t i = 0; i < QuestSlots.size(); ++i) {
        QuestObjectiveUI* row = QuestSlots[i].Get();
        if (!row) continue;
        if (i < quests.size() && quests[i]) {
            row->SetQuest(quests[i], claimable, isHQ, true, false, location);
            row->gameObject()->SetActive(true);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
}

}  // namespace Quorvale::Quests
