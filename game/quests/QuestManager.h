#pragma once

#include <memory>
#include <vector>

#include "game/foundation/core/Singleton.h"
#include "game/presentation/text/IQuestAvailability.h"
#include "game/quests/Quest.h"

// The quest service. So far it answers whether the next main or story quest has just become
// available; the quest lines that decide it are not there yet, so both answer no. While it
// lives it is the notification log's source of these answers.
//
// The slots the battles read: the active quests, the main and story slots and the active
// settlement quest (empty until the quest lines fill them).
class QuestManager : public Singleton<QuestManager>, public Quorvale::UI::IQuestAvailability {
public:
    static inline std::vector<std::shared_ptr<Quest>> Quests;
    static inline std::shared_ptr<Quest> MainQuest;
    static inline std::shared_ptr<Quest> StoryQuest;
    static inline std::shared_ptr<Quest> CurrentSettlementQuest;

    bool CheckMainQuest() override { return false; }
    bool CheckStoryQuest() override { return false; }

    // The active settlement quest, or none.
    static std::shared_ptr<Quest> GetCurrentSettlementQuestData() { return CurrentSettlementQuest; }
    // The story slot's data when it is of kind T, else none.
    template <class T>
    static std::shared_ptr<T> GetQuest() {
        return StoryQuest ? std::dynamic_pointer_cast<T>(StoryQuest->QuestData) : nullptr;
    }

protected:
    void Ini() override;
    void OnDestroy() override;
};
