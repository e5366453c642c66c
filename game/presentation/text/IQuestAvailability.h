#pragma once

namespace Quorvale::UI {

// What the notification log asks the quests when it is enabled (QuestManager implements it):
// whether the next main or story quest has just become available.
class IQuestAvailability {
public:
    virtual ~IQuestAvailability() = default;
    virtual bool CheckMainQuest() = 0;
    virtual bool CheckStoryQuest() = 0;
};

}  // namespace Quorvale::UI
