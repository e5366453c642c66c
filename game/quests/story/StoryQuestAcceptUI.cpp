/*
 * Supplies the base panel with the story questline's data: which entry to show and how to rebuild
 * the line's slot.
 */
#include "game/quests/story/StoryQuestAcceptUI.h"

#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/StoryQuestline.h"

std::optional<QuestAcceptPanel::Entry> StoryQuestAcceptUI::CurrentEntry() const {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    // A missing database, questline or profile gives the same empty result as a finished line, so
    // callers can't tell these cases apart.
    if (!db || !db->StoryQuestline || !account) return std::nullopt;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int index = account->CurrentStoryQuestIndex();
    if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
    const StoryQuestLineProperty& e = entries[static_cast<std::size_t>(index)];
    // Entry is filled by position. Reward and level are both integers, so swapping them would
    // compile and show the wrong numbers.
    return Entry{StoryQuestline::GetQuestTitle(e.ID), StoryQuestline::GetQuestDescription(e.ID),
                 e.Reward, e.LevelRequired};
}

void StoryQuestAcceptUI::CheckLine() const {
    QuestManager::CheckStoryQuest();
}
