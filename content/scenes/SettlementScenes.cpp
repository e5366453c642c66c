// The settlement quests' battle scenes:
//
//   "SettlementCanyon"  the canyon battle: the SettlementCanyon mission (its enemies from
//                       "Enemies/Wanderer") with a ring of spawn nodes round the player's start
//   "Settlement"        a settlement battle: the SettlementMission set-up with the player's
//                       graph (tagged "PlayerNodeNetwork", near the player's start) and the
//                       enemies' graph (tagged "EnemyNodeNetwork", further out), the settlement's
//                       defence on its island and a hostile fort on the coast; without a
//                       settlement from the profile, one Easy pirate ship
//
// Both load with a battle environment and "Essentials" (the player's spawn point).
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/Structures/Structures.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/kinds/SettlementCanyon.h"
#include "game/missions/kinds/SettlementMission.h"
#include "game/ships/core/PlayerSpawner.h"

namespace content {
namespace {

using engine::Vector3;

// `count` nodes on a circle of `radius` round `center`, each connected to its two neighbours.
NodeNetwork* Ring(const char* name, const char* tag, int count, float radius, Vector3 center) {
    engine::GameObject* root = engine::GameObject::Create(name);
    if (tag) root->SetTag(tag);
    auto* network = root->AddComponent<NodeNetwork>();
    std::vector<engine::Transform*> points;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* point =
            engine::GameObject::Create("Node" + std::to_string(i), root->transform());
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(count);
        point->transform()->SetPosition(center +
                                        Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius));
        // Facing the middle of the ring.
        point->transform()->LookAt(center);
        points.push_back(point->transform());
    }
    for (int i = 0; i < count; ++i) {
        NodeNetwork::Node node;
        node.myTransform = points[static_cast<std::size_t>(i)];
        node.NodeConnections = {points[static_cast<std::size_t>((i + 1) % count)],
                                points[static_cast<std::size_t>((i + count - 1) % count)]};
        network->Nodes.push_back(node);
    }
    return network;
}

engine::Template Wanderer() {
    return engine::Templates::Find(Enemies::kWanderer);
}

void BuildCanyon(engine::Scene) {
    Ring("NodeNetwork", nullptr, 6, 220.0f, {});
    engine::GameObject* go = engine::GameObject::Create("SettlementCanyon");
    go->SetActive(false);
    go->AddComponent<SettlementCanyon>()->EnemyTemplate = Wanderer();
    go->SetActive(true);
}

void BuildSettlement(engine::Scene) {
    Ring("PlayerNodeNetwork", SettlementMission::PLAYER_NETWORK_TAG, 3, 40.0f, {0, 0, -180});
    Ring("EnemyNodeNetwork", SettlementMission::ENEMY_NETWORK_TAG, 5, 200.0f, {0, 0, 60});
    engine::Object::Instantiate(engine::Templates::Find(Structures::kSettlementDefence),
                                Vector3(0.0f, 0.0f, 120.0f), engine::Quaternion::Identity());
    engine::Object::Instantiate(engine::Templates::Find(Structures::kFort),
                                Vector3(-220.0f, 0.0f, 40.0f), engine::Quaternion::Identity());
    engine::GameObject* go = engine::GameObject::Create("SettlementMission");
    auto* setUp = go->AddComponent<SettlementMission>();
    // A settlement that the profile does not name: a lone pirate.
    setUp->faction = Factions::Pirate;
    setUp->difficulty = SettlementMission::Difficulty::Easy;
}

const bool kRegistered = [] {
    // The set-up places the player's spawn point in its own start, so it starts first.
    engine::ExecutionOrder::Set<SettlementMission>(-50);
    engine::ExecutionOrder::Set<PlayerSpawner>(0);
    engine::SceneBuilders::Register("SettlementCanyon", BuildCanyon);
    engine::SceneBuilders::Register("Settlement", BuildSettlement);
    return true;
}();

}  // namespace
}  // namespace content
