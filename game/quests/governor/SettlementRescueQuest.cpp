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
    std::string text = definition ? definition->ObjectiveDescription() : std::string{};
    const bool plural = Amount() >= 2;
    text = governor::ReplaceAll(text, "%{SHIP_AMOUNT}", std::to_string(Amount()));
    text = governor::ReplaceAll(text, "%{SHIPS_SINGULAR_PLURAL}", governor::ShipWord(plural));
    return governor::ReplaceAll(text, "%{FACTION_TYPE_SINGULAR_PLURAL}",
                                governor::FactionWord(FactionType, plural));
}

void SettlementRescueQuestData::EnterMissionMap() {
    SettlementQuestMissionData::EnterMissionMap();
    _completeOnVictory = false;
    StopListening();
    PlaceLocation(kSpotRadius);
}
