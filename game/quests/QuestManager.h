#pragma once

#include <memory>

#include "game/foundation/core/Singleton.h"
#include "game/presentation/text/IQuestAvailability.h"
#include "game/quests/QuestData.h"

class QuestData;

// The quest service. So far it answers whether the next main or story quest has just become
// available; the quest lines that decide it are not there yet, so both answer no. While it
// lives it is the notification log's source of these answers. It also holds the running
// settlement quest (one at a time; none when no settlement quest runs).
class QuestManager : public Singleton<QuestManager>, public Quorvale::UI::IQuestAvailability {
public:
    bool CheckMainQuest() override { return false; }
    bool CheckStoryQuest() override { return false; }

    // The settlement quest whose battle is being fought (its runtime data), none outside one.
    // The world map sets it when the player accepts the quest's location.
    static inline std::shared_ptr<::QuestData> CurrentSettlementQuest;
    static std::shared_ptr<::QuestData> GetCurrentSettlementQuestData() {
        return CurrentSettlementQuest;
    }

protected:
    void Ini() override;
    void OnDestroy() override;
};
