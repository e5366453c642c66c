/*
 * Runs the canyon battle from the current settlement quest, which holds the kill count. Awake
 * fetches the quest, Start counts the placed enemy ships, and SpawnEnemies fills the gap up to the
 * quest's amount, so the count must come first. Kills and the player's loss arrive as EventManager
 * events while the component is enabled. The kill that completes the quest sets completed_, puts a
 * new record in PlayerData::CurrentEnemy and schedules the victory.
 */
#include "game/missions/kinds/SettlementCanyon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/ai/ships/AllyHealth.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

// The profile's level; the profile is made when there is none yet.
int ProfileLevel() {
    return Account::Instance() ? Account::Instance()->Level() : 1;
}

}  // namespace

engine::Component* SettlementCanyon::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<SettlementCanyon>();
    CopyDynamicInto(*copy);
    // The quest is not copied here; the copy looks it up in its own Awake.
    copy->EnemyTemplate = EnemyTemplate;
    return copy;
}

void SettlementCanyon::Awake() {
    DynamicMission::Awake();
    // The cast gives null when the running quest is of another kind or there is none; SpawnEnemies
    // and the kill handler then return at once.
    questData = std::dynamic_pointer_cast<SettlementCanyonQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    if (questData) EnemyFaction = questData->EnemyFaction;
    if (PlayerData::CurrentEnemy) PlayerData::CurrentEnemy->IgnoreDeath = true;
}

void SettlementCanyon::OnEnable() {
    EventManager::OnEnemyKilled.Add(this, &SettlementCanyon::EventManager_OnEnemyKilled);
    EventManager::OnPlayerKilled.Add(this, &SettlementCanyon::EventManager_OnPlayerKilled);
}

void SettlementCanyon::OnDisable() {
    EventManager::OnEnemyKilled.Remove(this, &SettlementCanyon::EventManager_OnEnemyKilled);
    EventManager::OnPlayerKilled.Remove(this, &SettlementCanyon::EventManager_OnPlayerKilled);
}

bool SettlementCanyon::IsEnemyShip(const engine::GameObject& ship) {
    return ship.GetComponent<Enemy>() && !ship.GetComponent<AllyHealth>() &&
           !ship.GetComponent<CompanionHealth>();
}

void SettlementCanyon::Start() {
    EnemiesLeft = 0;
    for (CharacterShip* ship : engine::Object::FindObjectsOfType<CharacterShip>()) {
        // Healing comes before the two filters, so the player's ship and allies are reset as well,
        // not only the enemies counted below.
        if (Health* h = ship->health()) h->ResetHealth();
        if (ship->IsPlayerController()) continue;
        if (!IsEnemyShip(*ship->gameObject())) continue;
        ++EnemiesLeft;
    }
    SpawnEnemies();
}

void SettlementCanyon::SpawnEnemies() {
    if (!questData) return;
    auto* network = engine::Object::FindObjectOfType<NodeNetwork>();
    if (!network || network->Nodes.empty()) return;
    const int level = ProfileLevel();
    // A quest for 8 ships with 3 placed spawns 5; with 8 or more placed the result is zero or
    // negative and the loop does not run.
    const int count = static_cast<int>(questData->Amount()) - EnemiesLeft;
    for (int i = 0; i < count; ++i) {
        // Nodes are drawn with repetition, so two ships may get the same one. The result indexes
        // the list directly, which needs Range to leave out its upper bound.
        const NodeNetwork::Node& node = network->Nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(network->Nodes.size())))];
        if (!node.myTransform) continue;
        auto record = MissionMap::Encounters::ForLevel(level, false, false);
        engine::GameObject* ship = engine::Object::Instantiate(
            EnemyTemplate, node.myTransform->position(), node.myTransform->rotation());
        if (!ship) continue;
        SpawnedShip values;
        values.level = record->MainShipTypeLevel ? record->MainShipTypeLevel->level : level;
        values.faction = record->Faction;
        values.shipType = record->MainShipTypeLevel ? record->MainShipTypeLevel->shipType : "";
        ConfigureShip(*ship, values);
    }
}

void SettlementCanyon::EventManager_OnEnemyKilled(engine::Transform* item) {
    // One victory: kills after the quest is complete change nothing.
    if (!questData || completed_ || !item) return;
    if (!IsEnemyShip(*item->gameObject())) return;
    questData->SetCurrentAmount(questData->CurrentAmount() + 1);
    engine::Log::Info("Enemy Killed");
    if (!questData->IsQuestComplete(questData->QuestOwner)) return;
    // Set before the delay starts, so a further kill within it can neither schedule a second
    // victory nor replace the record.
    completed_ = true;
    questData->SetCurrentAmount(questData->Amount());
    // Half the amount, rounded down: 7 ships give 3.5 and so 3.
    const int enemies =
        static_cast<int>(std::floor(static_cast<float>(questData->Amount()) * 0.5f));
    auto record = MissionMap::Encounters::ForCanyon(ProfileLevel(), EnemyFaction, enemies);
    record->IgnoreDeath = true;
    PlayerData::CurrentEnemy = record;
    // The callbacks capture nothing, so they do not depend on this component still existing when
    // the delay ends.
    engine::tween::Tweens::DelayedCall(
        kVictoryDelay,
        [] { EventManager::ShowVictoryAnimation([] { OpenMenu("MissionComplete", false); }); },
        true);
}

void SettlementCanyon::EventManager_OnPlayerKilled() {
    EventManager::ShowDefeatAnimation([] { OpenMenu("MissionFail", true); });
}
