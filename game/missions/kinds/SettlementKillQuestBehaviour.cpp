/*
 * Connects two global events to the current settlement quest while the component is enabled:
 * entering a mission location is passed on to the quest's StartCombat, and a completed mission
 * only triggers a check of the quest's kind.
 */
#include "game/missions/kinds/SettlementKillQuestBehaviour.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/foundation/events/EventManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

constexpr const char* kWrongKind = "Current quest is not of type SettlementKillQuestData!";

// Looked up again for each event, so a quest that changed in between is picked up. Null covers
// both no quest and one of another kind, and the callers log the same error for either.
std::shared_ptr<SettlementKillQuestData> KillQuest() {
    return std::dynamic_pointer_cast<SettlementKillQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
}

}  // namespace

void SettlementKillQuestBehaviour::OnEnable() {
    MissionMapEvents::OnEnterSettlementMissionLocation.Add(
        this, &SettlementKillQuestBehaviour::MissionMapEvents_OnEnterSettlementMissionLocation);
    EventManager::OnMissionComplete.Add(
        this, &SettlementKillQuestBehaviour::EventManager_OnMissionComplete);
}

// Mirrors OnEnable pair for pair, so that no handler stays registered on a disabled component.
void SettlementKillQuestBehaviour::OnDisable() {
    MissionMapEvents::OnEnterSettlementMissionLocation.Remove(
        this, &SettlementKillQuestBehaviour::MissionMapEvents_OnEnterSettlementMissionLocation);
    EventManager::OnMissionComplete.Remove(
        this, &SettlementKillQuestBehaviour::EventManager_OnMissionComplete);
}

void SettlementKillQuestBehaviour::MissionMapEvents_OnEnterSettlementMissionLocation(int index) {
    if (auto quest = KillQuest()) {
        quest->StartCombat(index);
    } else {
        engine::Log::Error(kWrongKind);
    }
}

void SettlementKillQuestBehaviour::EventManager_OnMissionComplete() {
    if (!KillQuest()) engine::Log::Error(kWrongKind);
}
