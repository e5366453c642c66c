#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/quests/SettlementQuestData.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine {
class GameObject;
}

namespace Quorvale::Quests {

// A governor dialogue quest: a dialogue spot on the world map plays its chapter when the player
// sails in; the played chapter completes the quest, which is claimed at the owner.
class SettlementDialogueQuest : public ::SettlementQuestData {
public:
    ::MissionMapState MissionMap = ::MissionMapState::MissionMap;  // None: every map
    std::string MapLocationDialogue;  // template path of the dialogue spot (names its chapter)

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementDialogueQuest", ::SettlementQuestData,
                             MissionMap, MapLocationDialogue)
};

// The running dialogue quest: its spot is placed on every map entry until the claim, also after
// the chapter was played (the spot is not saved).
class SettlementDialogueQuestData : public SettlementQuestMissionData {
public:
    engine::Ref<engine::GameObject> MapLocationDialogue;

    bool ShowProgressBar() const override { return false; }
    void EnterMissionMap() override;
    void AbandonQuest() override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementDialogueQuestData",
                             SettlementQuestMissionData)
};

}  // namespace Quorvale::Quests
