/*
 * Runs a convoy quest whose live state sits in PlayerData and whose lasting state sits in
 * SecurePlayerPrefs. LoadMission resets both, EnterMissionMap reads the stored values back and
 * sends out the attackers, and OnQuestTasksComplete marks the arrival in both. The keys and
 * PlayerData fields are shared, not held per record, so two convoys running together would
 * overwrite each other's progress.
 */
#include "game/quests/governor/SettlementConvoyQuest.h"

#include "engine/i18n/LocalizationManager.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/QuestTrackers.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

// A convoy whose health was never stored has not been hit yet: full health.
constexpr float kFullHealth = 1.0f;

}  // namespace

std::shared_ptr<SettlementQuestMissionData> SettlementConvoyQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementConvoyQuestData>();
}

std::shared_ptr<MissionMap::EnemyShipData> SettlementConvoyQuest::MakeConvoyShip() const {
    // The encounter record makes its ship without regard to a custom ship type.
    return governor::NamedShip(governor::PlayerLevel(), AllyFaction, NameKey, UseLocalisedName);
}

void SettlementConvoyQuest::LoadMission(SettlementQuestMissionData& data) const {
    if (auto* record = dynamic_cast<SettlementConvoyQuestData*>(&data))
        record->ConvoyCompleteDialogue = ConvoyCompleteDialogue;
    data.LocationID = DeliveryLocation;
    PlayerData::CurrentAlly = MakeConvoyShip();
    SecurePlayerPrefs::SetFloat(SettlementConvoyQuestData::kHealthKey, kFullHealth);
    PlayerData::ConvoyHealthModifier = kFullHealth;
    PlayerData::RemainingConvoySpawns = MaxSpawns;
    SecurePlayerPrefs::SetInt(SettlementConvoyQuestData::kSpawnsKey, MaxSpawns);
    PlayerData::ConvoyQuestComplete = false;
    // AbandonQuest leaves the stored flag alone, so without this reset a 1 from an earlier convoy
    // would make EnterMissionMap take the new one for arrived.
    SecurePlayerPrefs::SetInt(SettlementConvoyQuestData::kCompleteKey, 0);
}

std::shared_ptr<engine::Sprite> SettlementConvoyQuestData::ObjectiveIcon() const {
    const auto definition = std::dynamic_pointer_cast<SettlementConvoyQuest>(SettlementQuestData());
    return definition ? governor::FactionIcon(definition->EnemyFaction) : nullptr;
}

std::string SettlementConvoyQuestData::GetDescription() const {
    if (QuestIsComplete) return governor::ClaimRewardText();
    const auto definition = std::dynamic_pointer_cast<SettlementConvoyQuest>(SettlementQuestData());
    // The definition is asked first because OnQuestTasksComplete changes LocationID to the owner.
    const ::LocationID destination = definition ? definition->DeliveryLocation : LocationID;
    const std::string text =
        engine::LocalizationManager::GetTranslation("Quests/Convoy Description Structure");
    return governor::ReplaceAll(text, "%{LOCATION_NAME}", governor::LocationName(destination));
}

bool SettlementConvoyQuestData::IsQuestComplete(::LocationID) const {
    return PlayerData::ConvoyQuestComplete;
}

std::vector<::LocationID> SettlementConvoyQuestData::GetRequiredLocations() const {
    if (PlayerData::ConvoyQuestComplete) return {LocationID};
    const auto definition = std::dynamic_pointer_cast<SettlementConvoyQuest>(SettlementQuestData());
    return {definition ? definition->DeliveryLocation : LocationID};
}

void SettlementConvoyQuestData::AbandonQuest() {
    PlayerData::ConvoyQuestComplete = false;
    PlayerData::ConvoyHealthModifier = kFullHealth;
    PlayerData::CurrentAlly = nullptr;
    PlayerData::RemainingConvoySpawns = 0;
    MissionMapEvents::AbandonConvoyQuest();
}

void SettlementConvoyQuestData::OnQuestTasksComplete() {
    PlayerData::CurrentAlly = nullptr;
    LocationID = QuestOwner;
    PlayerData::ConvoyQuestComplete = true;
    SecurePlayerPrefs::SetInt(kCompleteKey, 1);
    Quorvale::UI::DialogueText::ShowDialogue(ConvoyCompleteDialogue.get(), nullptr, nullptr);
}

void SettlementConvoyQuestData::EnterMissionMap() {
    const auto definition = std::dynamic_pointer_cast<SettlementConvoyQuest>(SettlementQuestData());
    // The dialogue is not among the record's saved fields, so it is fetched again for
    // OnQuestTasksComplete.
    if (definition) ConvoyCompleteDialogue = definition->ConvoyCompleteDialogue;
    // Restored before the early return because IsQuestComplete reads only this flag and must
    // answer on maps that do not show the convoy.
    PlayerData::ConvoyQuestComplete = SecurePlayerPrefs::GetInt(kCompleteKey, 0) == 1;
    if (!definition || PlayerData::ConvoyQuestComplete ||
        !governor::ShownOnCurrentMap(definition->MissionMap))
        return;
    PlayerData::ConvoyHealthModifier = SecurePlayerPrefs::GetFloat(kHealthKey, kFullHealth);
    if (PlayerData::ConvoyHealthModifier <= 0.0f) {
        // Sunk in the last battle: the quest is given up.
        for (const auto& quest : std::vector(QuestManager::Quests)) {
            // The loop walks a copy of the list, so AbandonQuest can change QuestManager::Quests
            // without upsetting the iteration.
            if (quest && quest->QuestData.get() == this) {
                QuestManager::AbandonQuest(quest);
                return;
            }
        }
        // Reached when no listed quest holds this record directly, as when it is an objective
        // inside a multiple or sequence quest; only the convoy's own state is cleared then.
        AbandonQuest();
        return;
    }
    // An ally already set is kept; one is built only when PlayerData holds none.
    if (!PlayerData::CurrentAlly) PlayerData::CurrentAlly = definition->MakeConvoyShip();
    // With no stored count, no attacks remain.
    PlayerData::RemainingConvoySpawns = SecurePlayerPrefs::GetInt(kSpawnsKey, 0);
    MissionMapEvents::SpawnConvoyAttackers(definition);
}

void SettlementConvoyQuestData::EnterBattleMap() {
    QuestConvoyTracker::Place(*this, "SettlementConvoyQuestData");
}
