/*
 * Keeps the state handed from scene to scene and finds the health record of the current ship. The
 * health methods go through GetHealthSaveData, which grows the list when the ship has no record
 * yet. SetHealth and ResetHealth raise OnHealthChanged, while SetHealthModifiers swaps the whole
 * list without raising it. GetHealthString and SetHealthModifiers are the two halves of saving and
 * loading that list.
 */
#include "game/profile/account/PlayerData.h"

#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/account/Account.h"

using Quorvale::Serialize::SerializeToString;

// Every static here shares one reset, which restores them all together. A new static member needs
// a line here and one in ResetForTests.
SALTREIGN_RESET_STATIC(PlayerData::CurrentEnemy, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::CurrentAlly, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::CurrentTreasureID, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::MapLocationSaveData, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::BonusLoot, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::SettlementID, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::PlayerHealthModifiers, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::ConvoyHealthModifier, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::RemainingConvoySpawns, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::ConvoyQuestComplete, PlayerData::ResetForTests());
SALTREIGN_RESET_STATIC(PlayerData::OnHealthChanged, PlayerData::ResetForTests());

std::string PlayerData::MissionCompleteMenu() {
    return CurrentEnemy ? CurrentEnemy->MissionCompleteMenu() : "MissionComplete";
}

std::string PlayerData::MissionFail() {
    return CurrentEnemy ? CurrentEnemy->MissionFail() : "MissionFail";
}

std::shared_ptr<HealthModifierSaveData> PlayerData::GetHealthSaveData() {
    const int index = Database::Instance()->GetShipIndex(
        Account::Instance()->CurrentShipId.HardSetProperty(), false);
    // With one record and index 3, three records are appended, so that slot 3 exists before it is
    // indexed below.
    while (static_cast<int>(PlayerHealthModifiers.size()) < index + 1) {
        auto record = std::make_shared<HealthModifierSaveData>();
        record->Reset(true);
        PlayerHealthModifiers.push_back(std::move(record));
    }
    auto& record = PlayerHealthModifiers[index];
    // A list read from JSON may hold null entries. `record` refers to the slot itself, so the new
    // object stays in the list and later changes to it are kept.
    if (!record) record = std::make_shared<HealthModifierSaveData>();
    return record;
}

float PlayerData::GetCompanionHealth(int index) {
    return GetHealthSaveData()->GetCompanionHealth(index)->Health();
}

void PlayerData::SetHealth(float health) {
    // Written before the event is raised, so listeners that read the health see the new value.
    GetHealthSaveData()->SetHealth(health);
    OnHealthChanged.Invoke();
}

void PlayerData::ResetHealth() {
    GetHealthSaveData()->Reset(true);
    OnHealthChanged.Invoke();
}

std::string PlayerData::GetHealthString() {
    return SerializeToString::JsonSerializeToString(PlayerHealthModifiers);
}

void PlayerData::SetHealthModifiers(const std::string& text) {
    auto list = SerializeToString::JsonDeserializeFromString<HealthList>(text);
    // Records handed out earlier no longer belong to the list after this. An empty list is valid,
    // since GetHealthSaveData fills it again.
    PlayerHealthModifiers = list ? *list : HealthList();
}

void PlayerData::ResetForTests() {
    CurrentEnemy.reset();
    CurrentAlly.reset();
    CurrentTreasureID = TreasureID::None;
    // The leading `::` names the type; inside the class the plain name means the member.
    MapLocationSaveData = ::MapLocationSaveData();
    BonusLoot.reset();
    SettlementID = LocationID::None;
    PlayerHealthModifiers.clear();
    ConvoyHealthModifier = 0.0f;
    RemainingConvoySpawns = 0;
    ConvoyQuestComplete = false;
    // Assigning a new event also drops the subscribers.
    OnHealthChanged = engine::Event<>();
}
