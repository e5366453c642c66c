/*
 * Turns the current encounter record into a running battle: Awake takes the record and the ship
 * templates, Start picks the places, spawns the ships, hands the enemies to the objectives and
 * only then lets the base mission begin. Ships are built through Create, which instantiates a
 * template and passes it to ConfigureShip. Between OnEnable and OnDisable, kill events feed the
 * destructibles and can fail the mission through allyList. PlayerData::CurrentEnemy and
 * enemyShipData are meant to be the same shared record, so code that replaces one also sets the
 * other. The helpers at the end serve derived missions.
 */
#include "game/missions/kinds/DynamicMission.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/DialogueData.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

// A point within 100 units of `position` on the sea plane.
engine::Vector3 NearBy(const engine::Vector3& position) {
    // The circle is flat, so its y becomes the world's z and the height is kept: an offset of (30,
    // -50) moves (10, 0, 20) to (40, 0, -30).
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * 100.0f;
    return {position.x + offset.x, position.y, position.z + offset.y};
}

// Without a database or a matching entry the result is an empty template, which Create later
// reports and turns into a null ship.
engine::Template EnemyTemplate(std::string_view id) {
    Database* db = Database::Instance();
    Database::Enemy* entry = db ? db->GetEnemy(id) : nullptr;
    return entry ? entry->Prefab : engine::Template();
}

// A missing entry counts as level 1, so callers need no null check of their own.
int LevelOf(const std::shared_ptr<MissionMap::ShipTypeLevel>& entry) {
    return entry ? entry->level : 1;
}

}  // namespace

void DynamicMission::ConfigureShip(engine::GameObject& ship, const SpawnedShip& values) {
    // An ally is looked up as StoryAlly first, then as a plain Enemy, so a template with only the
    // general component still gets its values.
    Enemy* enemy = values.ally ? ship.GetComponent<StoryAlly>() : nullptr;
    if (!enemy) enemy = ship.GetComponent<Enemy>();
    if (!enemy) return;
    enemy->SetLevel(values.level);
    enemy->Name = values.name;
    if (values.ally) enemy->LocalisedName = values.localisedName;
    // A name that matches no ShipType leaves the template's own type in place.
    if (auto type = engine::EnumFromName<::ShipType>(values.shipType)) enemy->ShipType = *type;
    enemy->Faction = values.faction;
}

engine::Component* DynamicMission::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<DynamicMission>();
    CopyDynamicInto(*copy);
    return copy;
}

// Only authored fields are copied. The templates, the encounter record, allyList and addCounter
// are left out because Awake and Start fill them for the battle. The destructibles pointer is
// shared, so original and copy refer to one object.
void DynamicMission::CopyDynamicInto(DynamicMission& copy) const {
    CopyMissionInto(copy);
    copy.DynamicDestructibles = DynamicDestructibles;
    copy.spawnNetwork = spawnNetwork;
    copy.PlayerSpawner = PlayerSpawner;
}

// After cloning, both references still hold what the original held; the map exchanges them for
// their counterparts among the cloned objects.
void DynamicMission::RemapReferences(const engine::CloneMap& map) {
    spawnNetwork = map.Remap(spawnNetwork);
    PlayerSpawner = map.Remap(PlayerSpawner);
}

void DynamicMission::Awake() {
    Mission::Awake();
    enemyShipData = PlayerData::CurrentEnemy;
    spawnTemplate = EnemyTemplate("Wanderer");
    // The ally template is read only if an ally is already set at this moment. Start tests
    // CurrentAlly again, and an ally set in between would meet an empty template and not be
    // spawned.
    if (PlayerData::CurrentAlly) allyTemplate = EnemyTemplate("Ally");
    DynamicDifficulty.Key = "dynamic_difficulty_modifier";
    DynamicDifficulty.Owner = this;
    // The default modifier of 0.25 stays until this callback runs; it delivers a whole number, so
    // 2 becomes 2.0.
    DynamicDifficulty.OnValidate(
        [this](std::int64_t value) { dynamicDifficultyModifier = static_cast<float>(value); });
}

void DynamicMission::OnEnable() {
    Mission::OnEnable();
    // Both subscriptions must be removed in OnDisable with the same object and method, or events
    // would still reach a disabled mission.
    EventManager::OnEnemyKilled.Add(this, &DynamicMission::EventManager_OnEnemyKilled);
    EventManager::OnAllyKilled.Add(this, &DynamicMission::EventManager_OnAllyKilled);
}

void DynamicMission::OnDisable() {
    Mission::OnDisable();
    EventManager::OnEnemyKilled.Remove(this, &DynamicMission::EventManager_OnEnemyKilled);
    EventManager::OnAllyKilled.Remove(this, &DynamicMission::EventManager_OnAllyKilled);
}

// The order matters: the record must exist before any spawn reads it, the player's place is fixed
// before the ally's and enemies' places, and the targets are handed over before the base class
// starts the objectives.
void DynamicMission::Start() {
    if (!enemyShipData) {
        engine::Log::Error("Enemy ship data is null, creating new one");
        const int level = Account::Instance() ? Account::Instance()->Level() : 1;
        enemyShipData = MissionMap::Encounters::ForLevel(level, false, false);
        PlayerData::CurrentEnemy = enemyShipData;
    }

    if (!spawnNetwork) spawnNetwork = engine::Object::FindObjectOfType<NodeNetwork>();
    if (!PlayerSpawner) {
        if (auto* found = engine::Object::FindObjectOfType<::PlayerSpawner>()) {
            PlayerSpawner = found->transform();
        }
    }
    // Where the enemies appear: a neighbour of the player's node. A graph that cannot place
    // the battle leaves everything at the spawner's authored point.
    engine::Transform* spawnPoint = PlayerSpawner.Get();
    // From here on, a null node means that the graph could not place the battle; the later steps
    // that need a neighbour or a facing direction test it.
    const NodeNetwork::Node* node = nullptr;
    if (!spawnNetwork || spawnNetwork->Nodes.empty()) {
        engine::Log::Error("The spawn graph has no nodes; the ships start at the player's spawn");
    } else {
        // The index relies on Range excluding its upper bound: five nodes give 0 to 4. The empty
        // list was ruled out above.
        node = &spawnNetwork->Nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(spawnNetwork->Nodes.size())))];
        if (node->NodeConnections.empty() || !node->myTransform) {
            engine::Log::Error(
                "The spawn node has no connections; the ships start at the "
                "player's spawn");
            node = nullptr;
        }
    }
    // The spawner moves before origin is read, so the ally appears around the new place and not
    // the authored one.
    if (node && PlayerSpawner) PlayerSpawner->SetPosition(node->myTransform->position());
    const engine::Vector3 origin = PlayerSpawner
                                       ? PlayerSpawner->position()
                                       : (node ? node->myTransform->position() : engine::Vector3{});

    if (PlayerData::CurrentAlly) {
        if (engine::Transform* ally = SpawnAlly(allyTemplate, origin, *PlayerData::CurrentAlly)) {
            // Only a ship that was really created enters the list, so a failed ally spawn cannot
            // later count as a lost ally.
            allyList.emplace_back(ally);
        }
    }

    if (node) {
        const auto& connections = node->NodeConnections;
        spawnPoint = connections[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(connections.size())))];
    }
    // An empty connection falls back to the player's origin for the main enemy, and the escorts
    // below are then skipped.
    const engine::Vector3 spawnPosition = spawnPoint ? spawnPoint->position() : origin;

    std::vector<engine::Ref<engine::Transform>> targets;
    if (engine::Transform* enemy = SpawnEnemy(spawnTemplate, spawnPosition)) {
        targets.emplace_back(enemy);
    }
    if (enemyShipData->Adds && spawnPoint) {
        for (std::size_t i = 0; i < enemyShipData->Adds->size(); ++i) {
            if (engine::Transform* add = SpawnAdds(spawnTemplate, *spawnPoint)) {
                targets.emplace_back(add);
            }
        }
    }
    // The target list must be complete here, since the destroy condition receives these
    // destructibles further down.
    if (DynamicDestructibles) DynamicDestructibles->SetDestructibles(targets);

    // Without a node the enemy position is the spawner's own position, which gives no direction to
    // turn to.
    if (node) {
        if (PlayerSpawner) PlayerSpawner->LookAt(spawnPosition);
        for (auto it = allyList.rbegin(); it != allyList.rend(); ++it) {
            if (*it) (*it)->LookAt(spawnPosition);
        }
    }

    GiveTargetsToLastDestroyCondition(DynamicDestructibles);

    const auto faction = engine::EnumName(enemyShipData->Faction);
    engine::Log::Info("Battle started: " + std::to_string(targets.size()) +
                      " enemy ships of level " +
                      std::to_string(LevelOf(enemyShipData->MainShipTypeLevel)) + ", faction " +
                      std::string(faction ? *faction : "None") +
                      (enemyShipData->Name.empty() ? "" : ", led by " + enemyShipData->Name));

    Mission::Start();
}

// Returns null for an empty template or a failed instantiation, so callers must check before
// storing the ship.
engine::Transform* DynamicMission::Create(const engine::Template& shipTemplate,
                                          const engine::Vector3& position,
                                          const SpawnedShip& values) {
    if (!shipTemplate) {
        engine::Log::Error("The encounter's ship template is missing");
        return nullptr;
    }
    engine::GameObject* ship =
        engine::Object::Instantiate(shipTemplate, position, engine::Quaternion::Identity());
    if (!ship) return nullptr;
    ConfigureShip(*ship, values);
    return ship->transform();
}

// The main enemy stands exactly at the given position, while allies and escorts are scattered
// around theirs. enemyShipData must be set, which Start ensures.
engine::Transform* DynamicMission::SpawnEnemy(const engine::Template& shipTemplate,
                                              const engine::Vector3& position) {
    SpawnedShip values;
    values.level = LevelOf(enemyShipData->MainShipTypeLevel);
    values.name = enemyShipData->Name;
    values.shipType =
        enemyShipData->MainShipTypeLevel ? enemyShipData->MainShipTypeLevel->shipType : "";
    values.faction = enemyShipData->Faction;
    return Create(shipTemplate, position, values);
}

engine::Transform* DynamicMission::SpawnAlly(const engine::Template& shipTemplate,
                                             const engine::Vector3& position,
                                             const MissionMap::EnemyShipData& allyData) {
    SpawnedShip values;
    values.level = LevelOf(allyData.MainShipTypeLevel);
    values.name = allyData.Name;
    values.shipType = allyData.MainShipTypeLevel ? allyData.MainShipTypeLevel->shipType : "";
    values.faction = allyData.Faction;
    values.localisedName = allyData.LocalisedName;
    values.ally = true;
    return Create(shipTemplate, NearBy(position), values);
}

// Successive calls walk through the Adds list by addCounter: with two entries, the first call
// takes entry 0, the second entry 1, and a third would get level 1 and no ship type. The counter
// advances even if creation fails, so one bad spawn does not shift the entries of the next.
// Escorts get no name.
engine::Transform* DynamicMission::SpawnAdds(const engine::Template& shipTemplate,
                                             const engine::Transform& spawnPoint) {
    SpawnedShip values;
    if (PlayerData::CurrentEnemy) values.faction = PlayerData::CurrentEnemy->Faction;
    std::shared_ptr<MissionMap::ShipTypeLevel> entry;
    if (enemyShipData->Adds && addCounter < static_cast<int>(enemyShipData->Adds->size())) {
        entry = (*enemyShipData->Adds)[static_cast<std::size_t>(addCounter)];
    }
    ++addCounter;
    values.level = LevelOf(entry);
    values.shipType = entry ? entry->shipType : "";
    engine::Transform* ship = Create(shipTemplate, NearBy(spawnPoint.position()), values);
    // Puts this battle's record back as the current enemy after the spawn; the next escort reads
    // its faction from there.
    PlayerData::CurrentEnemy = enemyShipData;
    return ship;
}

void DynamicMission::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    if (DynamicDestructibles) DynamicDestructibles->DestructibleKilled(enemy);
}

void DynamicMission::EventManager_OnAllyKilled(engine::Transform* ally) {
    if (DynamicDestructibles) DynamicDestructibles->DestructibleKilled(ally);
    // Only the loss of the last ally this mission spawned fails it; a placed or story ally's
    // death, or any death when none was spawned, leaves the mission running.
    const std::size_t before = allyList.size();
    // The size comparison separates a loss from an unrelated death: 1 to 0 fails the mission, 2 to
    // 1 does not, and 0 to 0 means the dead ship was never in the list.
    std::erase_if(allyList, [ally](const auto& entry) { return entry.Raw() == ally; });
    if (allyList.size() < before && allyList.empty()) MissionEvents::ExternalFailMission();
}

int DynamicMission::PlayerLevel() {
    Account* account = Account::UnSafeInstance();
    return account ? account->Level() : 1;
}

// Replaces whatever record Awake took. Both pointers share one object, so the IgnoreDeath mark is
// also seen through PlayerData::CurrentEnemy.
void DynamicMission::UseEncounterOfPlayerLevel() {
    enemyShipData = MissionMap::Encounters::ForLevel(PlayerLevel(), false, false);
    enemyShipData->IgnoreDeath = true;
    PlayerData::CurrentEnemy = enemyShipData;
}

// Can be called repeatedly: a held player is kept, and a failed search leaves the reference empty
// for the next call to try again.
void DynamicMission::FindTaggedPlayer(engine::Ref<engine::Transform>& player) {
    if (player) return;
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("Player")) {
        player = tagged->transform();
    }
}

int DynamicMission::CollidersAt(const engine::Vector3& at, float radius) {
    return static_cast<int>(
        engine::Physics::OverlapSphere(at, radius, engine::Physics::DefaultRaycastLayers).size());
}

void DynamicMission::ShowPausedDialogue(const DialogueData* dialogue, std::function<void()> then) {
    // Nothing in this method lifts the pause again, so a caller whose battle goes on must see to
    // the time scale itself.
    engine::Time::SetTimeScale(0.0f);
    // The dialogue may outlive the mission, so the callback holds a checked reference in place of
    // a bare this.
    engine::Ref<DynamicMission> self(this);
    Quorvale::UI::DialogueText::ShowDialogue(dialogue, nullptr, [self, then = std::move(then)] {
        if (self && then) then();
    });
}

void DynamicMission::ShowVictorySequence() {
    // Time may still be stopped by a paused dialogue, so it is restored before the completion
    // event and the animation.
    engine::Time::SetTimeScale(1.0f);
    MissionEvents::MissionComplete();
    // The menu's name is looked up when the animation calls back, after completion has been
    // announced, and the menu is not saved in the history.
    EventManager::ShowVictoryAnimation([] { OpenMenu(PlayerData::MissionCompleteMenu(), false); });
}

void DynamicMission::OpenMenu(const std::string& menu, bool saveInHistory) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OpenMenu(menu, true, saveInHistory);
    }
}
