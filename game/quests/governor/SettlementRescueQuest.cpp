/*
 * Builds the rescue quest's record, resolves its merchant and enemy templates on load, and places
 * its spot on map entry. The spot goes through the custom-scene placement, with `kSpotRadius` as
 * its random radius.
 */
#include "game/quests/SettlementQuests.h"

#include "engine/core/Log.h"
#include "game/quests/governor/GovernorQuests.h"

std::shared_ptr<SettlementQuestMissionData> SettlementRescueQuest::CreateNewMissionSaveData()
    const {
    auto record = std::make_shared<SettlementRescueQuestData>();
    record->SetAmount(1);
    return record;
}

void SettlementRescueQuest::OnLoaded() {
    // A template already set is kept and an empty path is passed over silently; only a path that
    // finds nothing is logged, leaving the template unset.
    if (!merchantTemplate && !merchantPrefab.empty()) {
        merchantTemplate = engine::Templates::Find(merchantPrefab);
        if (!merchantTemplate)
            engine::Log::Error("Rescue quest merchant template not found: " + merchantPrefab);
    }
    if (!enemyTemplate && !enemyPrefab.empty()) {
        enemyTemplate = engine::Templates::Find(enemyPrefab);
        if (!enemyTemplate)
            engine::Log::Error("Rescue quest enemy template not found: " + enemyPrefab);
    }
}

std::string SettlementRescueQuestData::GetDescription() const {
    const auto definition = SettlementQuestData();
    return governor::ShipsText(definition ? definition->ObjectiveDescription() : std::string{},
                               "%{SHIP_AMOUNT}", Amount(), FactionType);
}

void SettlementRescueQuestData::EnterMissionMap() {
    // Calls the root record class directly: the custom-scene version would place a spot of its own
    // with radius 0, and the call below would then place a second.
    SettlementQuestMissionData::EnterMissionMap();
    _completeOnVictory = false;
    StopListening();
    PlaceLocation(kSpotRadius);
}
