#include "game/quests/governor/GovernorQuests.h"

#include "game/economy/core/RewardManager.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"

namespace Quorvale::Quests {

std::shared_ptr<::Quest> CreateGovernorQuest(
    const std::shared_ptr<::SettlementQuestData>& definition, const std::string& path,
    ::Factions faction, ::LocationID location, int tier, int place) {
    if (!definition) return nullptr;
    auto record = definition->CreateNewMissionSaveData();
    if (!record) return nullptr;
    record->Description = definition->ObjectiveDescription();
    record->FactionType = faction;
    record->FactionOwner = faction;
    record->LocationID = location;
    record->QuestOwner = location;
    record->QuestType = ::QuestType::Custom;
    record->FactionRewards = NationsManager::GetRelationRewards(faction, true);
    Account* account = Account::Instance();
    const int level = account ? account->Level() : 1;
    record->Experience =
        static_cast<std::uint32_t>(RewardManager::GetExperienceFromQuestLevel(level));
    record->SettlementQuestDataPath = path;
    record->TierLevel = tier;
    record->TierIndex = place;
    record->InitializeQuest();
    auto quest = QuestManager::CreateQuest(std::make_shared<::Quest>(record));
    if (quest && account) account->OnSavedPropertyChanged();
    return quest;
}

bool RankReached(const ::SettlementQuestData& definition, ::Factions faction) {
    const float affinity = NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY);
    return NationsManager::GetRank(affinity) >= static_cast<int>(definition.RankType);
}

}  // namespace Quorvale::Quests
