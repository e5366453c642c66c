/*
 * Places a governor quest's dialogue spot on the world map and destroys it when the quest is
 * abandoned. The record passes itself along in the spot's request and keeps a reference to the
 * placed object for the later removal.
 */
#include "game/quests/governor/SettlementDialogueQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::Quests {

std::shared_ptr<SettlementQuestMissionData> SettlementDialogueQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementDialogueQuestData>();
}

void SettlementDialogueQuestData::EnterMissionMap() {
    // The current enemy stays as it is.
    const auto definition =
        std::dynamic_pointer_cast<SettlementDialogueQuest>(SettlementQuestData());
    if (!definition || !governor::ShownOnCurrentMap(definition->MissionMap)) return;
    QuestLocationRequest request;
    request.TemplatePath = definition->MapLocationDialogue;
    // Locking the weak pointer yields null when no shared pointer owns the record, where
    // `shared_from_this()` would throw.
    request.Record = weak_from_this().lock();
    MapLocationDialogue = MissionMapEvents::PlaceQuestLocation(request);
}

void SettlementDialogueQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    if (engine::GameObject* spot = MapLocationDialogue.Get()) engine::Object::Destroy(spot);
    MapLocationDialogue = nullptr;
}

}  // namespace Quorvale::Quests
