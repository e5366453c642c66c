/*
 * Turns battle events into progress for kill and convoy quests. Place puts a tracker on a new
 * object of its own, and the tracker listens to EventManager only between OnEnable and OnDisable.
 * A kill is written to the quest record, while a completed convoy mission lowers a counter shared
 * through PlayerData and the saved preferences.
 */
#include "game/quests/governor/QuestTrackers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/SettlementQuestData.h"
#include "game/ships/core/CharacterShip.h"

namespace {

template <class Tracker>
Tracker* PlaceTracker(SettlementQuestMissionData& record, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* tracker = go->AddComponent<Tracker>();
    // The record must already be owned by a shared_ptr, or the weak reference stays empty and
    // kills are not counted. Binding after AddComponent is fine because OnEnable does not read
    // Record.
    tracker->Record = record.weak_from_this();
    return tracker;
}

}  // namespace

QuestKillTracker* QuestKillTracker::Place(SettlementQuestMissionData& record,
                                          const std::string& name) {
    return PlaceTracker<QuestKillTracker>(record, name);
}

void QuestKillTracker::OnEnable() {
    EventManager::OnEnemyKilled.Add(this, &QuestKillTracker::EventManager_OnEnemyKilled);
}

void QuestKillTracker::OnDisable() {
    EventManager::OnEnemyKilled.Remove(this, &QuestKillTracker::EventManager_OnEnemyKilled);
}

// Kills are ignored once the record is gone, when the event names no ship, or when no
// CharacterShip is found from its object. The count is not capped at the quest's amount.
void QuestKillTracker::EventManager_OnEnemyKilled(engine::Transform* ship) {
    const std::shared_ptr<QuestData> record = Record.lock();
    if (!record || !ship) return;
    const CharacterShip* character = ship->gameObject()->GetComponentInParent<CharacterShip>();
    if (!character || character->Faction != record->FactionType) return;
    record->SetCurrentAmount(record->CurrentAmount() + 1);
}

QuestConvoyTracker* QuestConvoyTracker::Place(SettlementQuestMissionData& record,
                                              const std::string& name) {
    return PlaceTracker<QuestConvoyTracker>(record, name);
}

void QuestConvoyTracker::OnEnable() {
    EventManager::OnMissionComplete.Add(this, &QuestConvoyTracker::EventManager_OnMissionComplete);
}

void QuestConvoyTracker::OnDisable() {
    EventManager::OnMissionComplete.Remove(this,
                                           &QuestConvoyTracker::EventManager_OnMissionComplete);
}

void QuestConvoyTracker::EventManager_OnMissionComplete() {
    // Stops at 0, so a further completion leaves 0 instead of -1. The new value is then saved
    // under the preference key, keeping both copies equal.
    PlayerData::RemainingConvoySpawns = std::max(PlayerData::RemainingConvoySpawns - 1, 0);
    SecurePlayerPrefs::SetInt("SettlementConvoyRemainingSpawns", PlayerData::RemainingConvoySpawns);
    EventManager::SaveAllyHealth();
}
