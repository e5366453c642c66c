#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/presentation/text/IQuestAvailability.h"

// The quest service. So far it answers whether the next main or story quest has just become
// available; the quest lines that decide it are not there yet, so both answer no. While it
// lives it is the notification log's source of these answers.
class QuestManager : public Singleton<QuestManager>, public Quorvale::UI::IQuestAvailability {
public:
    bool CheckMainQuest() override { return false; }
    bool CheckStoryQuest() override { return false; }

protected:
    void Ini() override;
    void OnDestroy() override;
};
