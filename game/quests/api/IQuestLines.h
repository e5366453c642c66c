#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestType.h"

namespace MissionMap {
class EnemyShipData;
}

// The scenes of one entry of the story questline that the scene loader adds to a place.
struct StoryQuestScenes {
    std::string HubSceneName;
    std::string MissionMapSceneName;
    std::string EnvironmentSceneName;
    std::string MissionSceneName;
};

// What the libraries below the quests ask of the quest registry and the two questlines: the
// profile (level-ups, the new game), the scene loader (the story quest's scenes), the battle's
// end screen (progress, experience and rewards of the questline slots) and the cheats.
class IQuestLines {
public:
    static constexpr std::string_view kName = "IQuestLines";
    virtual ~IQuestLines() = default;

    // The developer unlocks of the open settlement's governor quest page.
    enum class SettlementCheat { UnLockQuest, UnLockAllQuests, UnLockParentSettlement };

    // Make the main and the story quest slots match the questlines (the registry is built from
    // the profile first when no quest screen has built it yet).
    virtual void CheckMainQuest() { providers::Unbuilt("IQuestLines::CheckMainQuest"); }
    virtual void CheckStoryQuest() { providers::Unbuilt("IQuestLines::CheckStoryQuest"); }
    // Rebuilds the active quests from the profile's records.
    virtual void InitialiseQuests() { providers::Unbuilt("IQuestLines::InitialiseQuests"); }
    // New game: the current story quest's encounter when that quest is the first story quest
    // (after re-checking the story quest), else none.
    virtual std::shared_ptr<MissionMap::EnemyShipData> FirstStoryEncounter() {
        providers::Unbuilt("IQuestLines::FirstStoryEncounter");
        return nullptr;
    }

    // Every active kill quest against the faction advances by the amount.
    virtual void HandleProgression(Factions faction, int amount) {
        (void)faction;
        (void)amount;
        providers::Unbuilt("IQuestLines::HandleProgression");
    }
    // The experience of the active main / story quest (0 without one).
    virtual int MainQuestExperience() {
        providers::Unbuilt("IQuestLines::MainQuestExperience");
        return 0;
    }
    virtual int StoryQuestExperience() {
        providers::Unbuilt("IQuestLines::StoryQuestExperience");
        return 0;
    }
    // The gold reward of the questline entry at the profile's current main / story index (0
    // outside the questline).
    virtual int MainQuestReward() {
        providers::Unbuilt("IQuestLines::MainQuestReward");
        return 0;
    }
    virtual int StoryQuestReward() {
        providers::Unbuilt("IQuestLines::StoryQuestReward");
        return 0;
    }
    // Empties the main quest slot.
    virtual void ClearMainQuest() { providers::Unbuilt("IQuestLines::ClearMainQuest"); }
    // The story slot's quest id (StoryQuestID value; 0 = none).
    virtual int ActiveStoryQuest() {
        providers::Unbuilt("IQuestLines::ActiveStoryQuest");
        return 0;
    }
    // An active settlement quest is a convoy quest.
    virtual bool ConvoySettlementQuestActive() {
        providers::Unbuilt("IQuestLines::ConvoySettlementQuestActive");
        return false;
    }

    // The kind of the current story quest; none when there is no story quest.
    virtual std::optional<QuestType> StoryQuestType() {
        providers::Unbuilt("IQuestLines::StoryQuestType");
        return std::nullopt;
    }
    // The story questline entry at the profile's current story-quest index; none when the index
    // lies outside the questline.
    virtual std::optional<StoryQuestScenes> StoryQuestEntry() {
        providers::Unbuilt("IQuestLines::StoryQuestEntry");
        return std::nullopt;
    }

    // The open settlement's governor quest page runs the cheat; nothing without one.
    virtual void SettlementQuestCheat(SettlementCheat cheat) {
        (void)cheat;
        providers::Unbuilt("IQuestLines::SettlementQuestCheat");
    }
    // Completes the active settlement quest mission, when there is one.
    virtual void CompleteSettlementQuest() {
        providers::Unbuilt("IQuestLines::CompleteSettlementQuest");
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IQuestLines, CheckMainQuest);
        SALTREIGN_UNBUILT(out, P, IQuestLines, CheckStoryQuest);
        SALTREIGN_UNBUILT(out, P, IQuestLines, InitialiseQuests);
        SALTREIGN_UNBUILT(out, P, IQuestLines, FirstStoryEncounter);
        SALTREIGN_UNBUILT(out, P, IQuestLines, HandleProgression);
        SALTREIGN_UNBUILT(out, P, IQuestLines, MainQuestExperience);
        SALTREIGN_UNBUILT(out, P, IQuestLines, StoryQuestExperience);
        SALTREIGN_UNBUILT(out, P, IQuestLines, MainQuestReward);
        SALTREIGN_UNBUILT(out, P, IQuestLines, StoryQuestReward);
        SALTREIGN_UNBUILT(out, P, IQuestLines, ClearMainQuest);
        SALTREIGN_UNBUILT(out, P, IQuestLines, ActiveStoryQuest);
        SALTREIGN_UNBUILT(out, P, IQuestLines, ConvoySettlementQuestActive);
        SALTREIGN_UNBUILT(out, P, IQuestLines, StoryQuestType);
        SALTREIGN_UNBUILT(out, P, IQuestLines, StoryQuestEntry);
        SALTREIGN_UNBUILT(out, P, IQuestLines, SettlementQuestCheat);
        SALTREIGN_UNBUILT(out, P, IQuestLines, CompleteSettlementQuest);
    }
};
