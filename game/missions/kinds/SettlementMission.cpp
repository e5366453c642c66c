/*
 * Prepares a settlement battle in two steps. Awake reads the enemy template and lets a running
 * quest choose the settlement, which Start then relies on to read faction and difficulty. Start
 * creates one encounter record per ship, moves the player's spawn point and gives each ship a
 * different node, with SpawnEnemy placing the main ship and SpawnAdds its escorts. Both end in
 * Create, and addCounter carries the escort position from one SpawnAdds call to the next.
 */
#include "game/missions/kinds/SettlementMission.h"

#include <algorithm>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

NodeNetwork* Network(const char* tag) {
    engine::GameObject* go = engine::GameObject::FindWithTag(tag);
    return go ? go->GetComponent<NodeNetwork>() : nullptr;
}

// None, or a number outside the enum that came from the settlement's data, gives 0 and so no
// enemies.
int ShipCount(SettlementMission::Difficulty difficulty) {
    switch (difficulty) {
        case SettlementMission::Difficulty::Easy:
            return SettlementMission::EASY_SHIP_COUNT;
        case SettlementMission::Difficulty::Medium:
            return SettlementMission::NORMAL_SHIP_COUNT;
        case SettlementMission::Difficulty::Hard:
            return SettlementMission::HARD_SHIP_COUNT;
        default:
            return 0;
    }
}

// Returns null for an empty template as well as for a failed instantiation; the values are applied
// only to a ship that exists.
engine::Transform* Create(const engine::Template& shipTemplate, const engine::Vector3& position,
                          const engine::Quaternion& rotation,
                          const DynamicMission::SpawnedShip& values) {
    if (!shipTemplate) return nullptr;
    engine::GameObject* ship = engine::Object::Instantiate(shipTemplate, position, rotation);
    if (!ship) return nullptr;
    DynamicMission::ConfigureShip(*ship, values);
    return ship->transform();
}

}  // namespace

void SettlementMission::Awake() {
    Database* db = Database::Instance();
    Database::Enemy* entry = db ? db->GetEnemy("Wanderer") : nullptr;
    // Without the catalogue entry the template is empty and Create refuses every ship, while Start
    // can still place the player.
    spawnTemplate = entry ? entry->Prefab : engine::Template();
    auto quest = std::dynamic_pointer_cast<SettlementQuestMissionData>(
        QuestManager::GetCurrentSettlementQuestData());
    // A quest without an owner leaves the settlement chosen earlier in place.
    if (quest && quest->QuestOwner != LocationID::None)
        PlayerData::SettlementID = quest->QuestOwner;
}

void SettlementMission::Start() {
    Database* db = Database::Instance();
    Quorvale::Hub::ShopData* settlement =
        db ? db->GetSettlement(PlayerData::SettlementID) : nullptr;
    auto addon = settlement ? settlement->GetAddon<Quorvale::Hub::SettlementAddon>() : nullptr;
    if (addon) {
        faction = addon->Faction;
        difficulty = static_cast<Difficulty>(addon->Difficulty);
    }
    // The spawn point of the battle's essentials, when the scene names none.
    if (!PlayerSpawner) {
        // The leading :: is needed because the member PlayerSpawner hides the class of the same
        // name.
        if (auto* found = engine::Object::FindObjectOfType<::PlayerSpawner>()) {
            PlayerSpawner = found->transform();
        }
    }
    NodeNetwork* players = Network(PLAYER_NETWORK_TAG);
    NodeNetwork* enemies = Network(ENEMY_NETWORK_TAG);
    const int nodes = enemies ? static_cast<int>(enemies->Nodes.size()) : 0;
    // Capped so that every ship can have a node of its own: Hard asks for 3, but a graph with 2
    // nodes gives 2. A missing graph gives 0.
    const int count = std::min(ShipCount(difficulty), nodes);

    const int level = std::max(Account::Instance() ? Account::Instance()->Level() : 1, 1);
    enemyShipData.clear();
    for (int i = 0; i < count; ++i) {
        enemyShipData.push_back(MissionMap::Encounters::ForLevelAndFaction(level, faction));
    }

    if (players && !players->Nodes.empty() && PlayerSpawner) {
        const NodeNetwork::Node& node = players->Nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(players->Nodes.size())))];
        if (node.myTransform) {
            PlayerSpawner->SetPosition(node.myTransform->position());
            PlayerSpawner->SetRotation(node.myTransform->rotation());
        }
    }
    // The player's point has been handled by now, so a battle without enemies still gets it. Past
    // this line enemies is not null, since a count above 0 needs nodes.
    if (count == 0) return;

    // Distinct nodes: the graph's nodes in an order of random keys.
    std::vector<std::pair<float, engine::Transform*>> keyed;
    for (const auto& node : enemies->Nodes) {
        // Each key is drawn once and stored, because a comparison that drew fresh random numbers
        // would break the consistent ordering the sort requires.
        keyed.emplace_back(engine::Random::value(), node.myTransform.Get());
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < count; ++i) {
        engine::Transform* point = keyed[static_cast<std::size_t>(i)].second;
        if (!point) continue;
        const auto& record = *enemyShipData[static_cast<std::size_t>(i)];
        SpawnEnemy(spawnTemplate, point, record);
        // Restarts the escort list for this ship. With two escorts the calls below read entries 0
        // and 1; without the reset the next ship would begin at entry 2.
        addCounter = 0;
        if (!record.Adds) continue;
        for (std::size_t a = 0; a < record.Adds->size(); ++a)
            SpawnAdds(spawnTemplate, point, record);
    }
}

engine::Transform* SettlementMission::SpawnEnemy(const engine::Template& shipTemplate,
                                                 engine::Transform* point,
                                                 const MissionMap::EnemyShipData& enemyData) {
    if (!point) return nullptr;
    DynamicMission::SpawnedShip values;
    values.level = enemyData.MainShipTypeLevel ? enemyData.MainShipTypeLevel->level : 1;
    if (values.level < 1) values.level = 1;
    values.name = enemyData.Name;
    values.shipType = enemyData.MainShipTypeLevel ? enemyData.MainShipTypeLevel->shipType : "";
    values.faction = enemyData.Faction;
    return Create(shipTemplate, point->position(), point->rotation(), values);
}

engine::Transform* SettlementMission::SpawnAdds(const engine::Template& shipTemplate,
                                                engine::Transform* point,
                                                const MissionMap::EnemyShipData& enemyData) {
    if (!point) return nullptr;
    // The point lies at most 1 from the centre: (0.6, 0.8) moves the escort 60 along x and 80
    // along z, which is 100 units away. The height stays that of the node.
    const engine::Vector2 offset = engine::Random::insideUnitCircle();
    const engine::Vector3 position =
        point->position() + engine::Vector3(offset.x * 100.0f, 0.0f, offset.y * 100.0f);
    std::shared_ptr<MissionMap::ShipTypeLevel> entry;
    if (enemyData.Adds && addCounter < static_cast<int>(enemyData.Adds->size())) {
        entry = (*enemyData.Adds)[static_cast<std::size_t>(addCounter)];
    }
    // Advances even when no entry was found; such an escort gets level 1.
    ++addCounter;
    DynamicMission::SpawnedShip values;
    values.level = entry ? entry->level : 1;
    values.shipType = entry ? entry->shipType : "";
    return Create(shipTemplate, position, point->rotation(), values);
}

void SettlementMission::RemapReferences(const engine::CloneMap& map) {
    // Replaces the reference through the clone map, so that a copy can refer to the copied spawn
    // point instead of the original's.
    PlayerSpawner = map.Remap(PlayerSpawner);
}
