#pragma once

#include <memory>
#include <vector>

#include "game/quests/Quest.h"
#include "game/quests/givers/QuestPage.h"

namespace Quorvale::Quests {

// The page of the quests active at the page's settlement (at the harbour also those without a
// place), in claimable rows: a finished quest is claimed here.
class ActiveQuests : public QuestPage {
public:
    void SetQuests();
    void SetMissionMapQuests(const std::vector<std::shared_ptr<Quest>>& quests, bool claimable,
                             bool isHQ);
    void AcceptQuest(QuestObjectiveUI*) {}

protected:
    void MenuUpdate() override;
};

}  // namespace Quorvale::Quests
