#pragma once

#include <memory>

#include "game/foundation/core/Singleton.h"
#include "game/presentation/text/IQuestAvailability.h"

class QuestData;

// The quest service. So far it answers whether the next main or story quest has just become
// available; the quest lines that decide it are not there yet, so both answer no. While it
// lives it is the notification log's source of these answers. It also holds the running
// settlement quest (one at a time; none when no settlement quest runs).
class QuestManager : public Singleton<QuestManager>, public Quorvale::UI::IQuestAvailability {
public:
    static inline std::shared_ptr<QuestData> CurrentSettlementQuest;

    // The running settlement quest's data, none without one.
    static std::shared_ptr<QuestData> GetCurrentSettlementQuestData() {
        return CurrentSettlementQuest;
    }

    bool CheckMainQuest() override { return false; }
    bool CheckStoryQuest() override { return false; }

protected:
    void Ini() override;
    void OnDestroy() override;
};
