// The mission scene of an encounter battle: a destroy objective whose targets are the ships the
// encounter mission spawns, and the spawn graph of the battle map.
#include <memory>

#include "content/scenes/SpawnRing.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Transform.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/ships/core/PlayerSpawner.h"

namespace content {

void AddSpawnRing(engine::GameObject& root) {
    auto* network = root.AddComponent<NodeNetwork>();
    constexpr int kNodes = 6;
    constexpr float kRadius = 150.0f;
    std::vector<engine::Transform*> points;
    for (int i = 0; i < kNodes; ++i) {
        engine::GameObject* point = engine::GameObject::Create("Node" + std::to_string(i));
        point->transform()->SetParent(root.transform());
        const float a = static_cast<float>(i) * 6.2831853f / kNodes;
        point->transform()->SetPosition({std::cos(a) * kRadius, 0.0f, std::sin(a) * kRadius});
        points.push_back(point->transform());
    }
    for (int i = 0; i < kNodes; ++i) {
        NodeNetwork::Node node;
        node.myTransform = points[static_cast<std::size_t>(i)];
        node.NodeConnections = {points[static_cast<std::size_t>((i + 1) % kNodes)],
                                points[static_cast<std::size_t>((i + kNodes - 1) % kNodes)]};
        network->Nodes.push_back(node);
    }
}

namespace {

using engine::Vector3;

// The mission places the player's spawn point in its own start, so it starts first.
void MissionBeforeSpawner() {
    engine::ExecutionOrder::Set<DynamicMission>(-50);
    engine::ExecutionOrder::Set<PlayerSpawner>(0);
}

void Build(engine::Scene) {
    MissionBeforeSpawner();
    engine::GameObject* nodes = engine::GameObject::Create("NodeNetwork");
    AddSpawnRing(*nodes);

    engine::GameObject* go = engine::GameObject::Create("MissionDestroy");
    go->SetActive(false);
    auto* mission = go->AddComponent<DynamicMission>();
    mission->DynamicDestructibles = std::make_shared<MissionDestructibles>();
    mission->DynamicDestructibles->LocalisedID = "Objectives/Destroy Targets Objective";
    ObjectiveConditionData destroy;
    destroy.ConditionType = ConditionType::DestroyTargets;
    destroy.Destructibles = {mission->DynamicDestructibles};
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{destroy}));
    go->SetActive(true);
}

const engine::RegisterScene registration("MissionDestroy", Build);

// The encounter mission starts before the player's spawner (it places the spawn point in its
// own start) in every scene that holds one.
const bool kEncounterOrder = [] {
    MissionBeforeSpawner();
    return true;
}();

}  // namespace
}  // namespace content
