/*
 * Feeds the accept panel with the main quest at the account's current index, looked up afresh on
 * each call, and passes the panel's line check on to QuestManager.
 */
#include "game/quests/story/MainQuestAcceptUI.h"

#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/MainQuestline.h"

std::optional<QuestAcceptPanel::Entry> MainQuestAcceptUI::CurrentEntry() const {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->MainQuestline || !account) return std::nullopt;
    const auto& entries = db->MainQuestline->MainQuestLineProperties;
    const int index = account->CurrentMainQuestIndex();
    // With five entries, 0 to 4 give an entry, while -1 and 5 give none.
    if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
    const MainQuestProperties& e = entries[static_cast<std::size_t>(index)];
    return Entry{MainQuestline::GetQuestTitle(e.ID), MainQuestline::GetQuestDescription(e.ID),
                 e.Reward, e.LevelRequired};
}

void MainQuestAcceptUI::CheckLine() const {
    QuestManager::CheckMainQuest();
}
