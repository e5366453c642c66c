#pragma once

#include "game/quests/api/IQuestLines.h"

// The quest registry (QuestManager) and the two questlines of the catalogue, at the profile's
// current main and story indices; the first story quest's encounter comes from the world map's
// generator.
class QuestLinesProvider : public IQuestLines {
public:
    void CheckMainQuest() override;
    void CheckStoryQuest() override;
    void InitialiseQuests() override;
    std::shared_ptr<MissionMap::EnemyShipData> FirstStoryEncounter() override;
    void HandleProgression(Factions faction, int amount) override;
    int MainQuestExperience() override;
    int StoryQuestExperience() override;
    int MainQuestReward() override;
    int StoryQuestReward() override;
    void ClearMainQuest() override;
    int ActiveStoryQuest() override;
    bool ConvoySettlementQuestActive() override;
    std::optional<QuestType> StoryQuestType() override;
    std::optional<StoryQuestScenes> StoryQuestEntry() override;
    // The governor quest page in the scene runs the unlock (built only with the cheats).
    void SettlementQuestCheat(SettlementCheat cheat) override;
    void CompleteSettlementQuest() override;
};
