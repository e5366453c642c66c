/*
 * Sets up a collect battle as an encounter and delays its pickups until a collect objective
 * begins. Start resolves the quest, picks a start point, spawns the ally and the quest's ships
 * around it, and hands those ships over as destroy targets. It then fills the inherited pickup
 * fields and goes straight to Mission::Start, so PickupMission::Start does not run.
 * StartCurrentObjective places the pickups, which also lets the inherited physics step begin.
 * Completion goes through the HUD's item panel when there is a picture to show.
 */
#include "game/missions/kinds/EventPickupMission.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

::Factions RandomFaction() {
    // The None entry is filtered out first, so it is returned just when the enum has no other
    // value. Indexing by the result of Range relies on its upper bound being exclusive.
    std::vector<::Factions> factions;
    for (const auto& [value, name] : engine::EnumTraits<::Factions>::kValues) {
        if (value != ::Factions::None) factions.push_back(value);
    }
    if (factions.empty()) return ::Factions::None;
    return factions[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(factions.size())))];
}

}  // namespace

void EventPickupMission::Start() {
    // References that are already set are kept. The cast gives null when the current settlement
    // quest is of another kind, and Start then stops before anything is spawned.
    if (!QuestData) {
        QuestData = std::dynamic_pointer_cast<SettlementCollectQuestData>(
            QuestManager::GetCurrentSettlementQuestData());
    }
    if (!SettlementCollectQuest && QuestData) {
        SettlementCollectQuest =
            std::dynamic_pointer_cast<::SettlementCollectQuest>(QuestData->SettlementQuestData());
    }
    if (!QuestData || !SettlementCollectQuest) {
        engine::Log::Error("The pickup mission has no current collect quest; nothing is placed");
        return;
    }
    const ::SettlementCollectQuest& quest = *SettlementCollectQuest;
    // Copied ahead of the other quest fields because the single-pickup test further down already
    // reads it.
    pickupAmount = quest.pickupAmount;

    if (!enemyShipData) {
        engine::Log::Error("Enemy ship data is null, creating new one");
        Account* account = Account::UnSafeInstance();
        // Without an account the encounter is built for level 1.
        const int level = account ? account->Level() : 1;
        enemyShipData = MissionMap::Encounters::ForLevel(level, false, false);
        enemyShipData->Faction =
            quest.EnemyFaction != ::Factions::None ? quest.EnemyFaction : RandomFaction();
        PlayerData::CurrentEnemy = enemyShipData;
    }
    if (PlayerData::CurrentEnemy) PlayerData::CurrentEnemy->IgnoreDeath = true;

    if (!spawnNetwork) spawnNetwork = engine::Object::FindObjectOfType<NodeNetwork>();
    // The member hides the class of the same name, hence the `::` on the type. PlacePickups later
    // points this member at the mission's own transform, so the work on the real spawn point has
    // to be finished here.
    if (!PlayerSpawner) {
        if (auto* spawner = engine::Object::FindObjectOfType<::PlayerSpawner>()) {
            PlayerSpawner = spawner->transform();
        }
    }
    const NodeNetwork::Node* node = nullptr;
    if (spawnNetwork && !spawnNetwork->Nodes.empty()) {
        node = &spawnNetwork->Nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(spawnNetwork->Nodes.size())))];
        // A node without a point is treated like an empty graph: the origin falls back to the
        // player's spawn, or to the zero vector when there is no spawner either.
        if (!node->myTransform) node = nullptr;
    }
    if (!node)
        engine::Log::Error("The spawn graph has no nodes; the ships start at the player's spawn");
    const engine::Vector3 origin =
        node ? node->myTransform->position()
             : (PlayerSpawner ? PlayerSpawner->position() : engine::Vector3{});
    if (PlayerSpawner) PlayerSpawner->SetPosition(origin);
    // PlacePickups draws no position for a single pickup but uses `randomPosition` as it stands,
    // so it must be set before the collect objective starts.
    if (pickupAmount == 1) randomPosition = origin;

    if (PlayerData::CurrentAlly) {
        if (engine::Transform* ally = SpawnAlly(allyTemplate, origin, *PlayerData::CurrentAlly)) {
            allyList.emplace_back(ally);
        }
    }

    std::vector<engine::Ref<engine::Transform>> targets;
    const int enemies = QuestData->CurrentEnemyAmount;
    for (int i = 0; i < enemies; ++i) {
        engine::Vector3 at = origin;
        if (node && !node->NodeConnections.empty()) {
            const auto& connections = node->NodeConnections;
            // The first ships take the neighbours in order and the surplus is drawn at random.
            // With 3 neighbours and 5 ships, ships 0 to 2 get neighbours 0 to 2, and ships 3 and 4
            // each get a random one of the three. An unset neighbour leaves the ship at the
            // origin.
            const std::size_t index = i < static_cast<int>(connections.size())
                                          ? static_cast<std::size_t>(i)
                                          : static_cast<std::size_t>(engine::Random::Range(
                                                0, static_cast<int>(connections.size())));
            if (connections[index]) at = connections[index]->position();
        }
        if (engine::Transform* enemy = SpawnEnemy(quest.enemyTemplate, at)) {
            targets.emplace_back(enemy);
        }
    }
    if (DynamicDestructibles) DynamicDestructibles->SetDestructibles(targets);
    if (PlayerSpawner) {
        for (const auto& ally : allyList) {
            if (ally) ally->SetRotation(PlayerSpawner->rotation());
        }
    }
    GiveTargetsToLastDestroyCondition(DynamicDestructibles);

    CreateMarker({60.0f, 1.0f, 60.0f});
    pickupTemplates = quest.pickupTemplates;
    iconIndex = quest.iconIndex;
    maxRange = quest.maxRange;
    radius = quest.radius;
    secondsToCollect = quest.secondsToCollect;
    enemyTemplate = quest.enemyTemplate;
    // No pickup exists yet, so the number left is worked out from the quest: 5 wanted and 2
    // collected gives 3. PlacePickups later replaces it with the number it really placed.
    pickupTargetsCount = pickupAmount - static_cast<int>(QuestData->CurrentAmount());

    // Comes last because placing the pickups reads the templates, ranges and amounts filled in
    // above.
    StartMissionObjectives();
}

void EventPickupMission::StartCurrentObjective() {
    PickupMission::StartCurrentObjective();
    MissionObjective* objective = CurrentMissionObjective();
    if (!objective) return;
    for (const auto& record : objective->ObjectiveConditionData) {
        if (record.ConditionType != ConditionType::CollectTargets) continue;
        SpawnPickupTemplates();
        if (UIBehaviour && QuestData) {
            // PlacePickups gives the HUD its total; the pickups collected in earlier attempts are
            // added here.
            UIBehaviour->AddCurrentPickupAmount(static_cast<int>(QuestData->CurrentAmount()));
        }
        StartCoroutine(StartBeginDialogue());
    }
}

void EventPickupMission::MissionComplete() {
    active = false;
    // The sprite is the quest's item image that PlacePickups put there. Without one there is no
    // panel whose closing could trigger the victory, so it is shown directly.
    if (UIBehaviour && UIBehaviour->collectedItem && UIBehaviour->collectedItem->sprite()) {
        UIBehaviour->ShowItemUI();
        UIBehaviour->ItemUIClosed.Add(this, &EventPickupMission::ShowVictory);
    } else {
        ShowVictory();
    }
}

void EventPickupMission::ShowVictory() {
    // Unsubscribes first, so closing the panel again cannot start the victory a second time.
    if (UIBehaviour) UIBehaviour->ItemUIClosed.Remove(this, &EventPickupMission::ShowVictory);
    PickupMission::ShowVictory();
}
