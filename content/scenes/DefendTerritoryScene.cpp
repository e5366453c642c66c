// The defended-territory battle (see DefendTerritoryScene.h).
#include "content/scenes/DefendTerritoryScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Enemies/Enemies.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/missions/objectives/DefendTerritoryObjective.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/MissionObjective.h"
#include "game/missions/objectives/ObjectiveConditionData.h"

namespace content {
namespace {

using engine::Vector3;

// Creates a parent at the scene's root with one child for each position, in list order, named by
// index: "AttackerSpawns0" to "AttackerSpawns2". Callers hand on the parent, so the children's
// order is what tells the points apart.
engine::Transform* Points(const char* name, const std::vector<Vector3>& at) {
    engine::Transform* parent = engine::GameObject::Create(name)->transform();
    for (std::size_t i = 0; i < at.size(); ++i) {
        engine::GameObject* point =
            engine::GameObject::Create(std::string(name) + std::to_string(i), parent);
        point->transform()->SetPosition(at[i]);
    }
    return parent;
}

void Build(engine::Scene) {
    constexpr Vector3 t = DefendTerritoryScene::kTerritory;
    engine::Transform* zones = Points("Territory", {t});
    // A trigger reports ships without blocking them. With radius 30 around z = 40 it reaches from
    // z = 10 to z = 70, so the origin lies outside it.
    auto* zone = zones->GetChild(0)->gameObject()->AddComponent<engine::SphereCollider>();
    zone->SetRadius(DefendTerritoryScene::kTerritoryRadius);
    zone->SetIsTrigger(true);

    engine::GameObject* go = engine::GameObject::Create(DefendTerritoryScene::kDefence);
    // Kept inactive until its template, spawns and three point parents are set, so that it never
    // wakes half configured.
    go->SetActive(false);
    auto* defence = go->AddComponent<DefendTerritoryObjective>();
    defence->EnemyTemplate = engine::Templates::Find(Enemies::kTerritoryAttacker);
    defence->EnemySpawns = {{ShipType::El_Gigante, 1}, {ShipType::Grimjaw, 2}};
    defence->TerritoryTriggersParent = zones;
    defence->SpawnLocationsParent = Points(
        "AttackerSpawns", {{-150.0f, 0.0f, 230.0f}, {0.0f, 0.0f, 240.0f}, {150.0f, 0.0f, 230.0f}});
    // The targets lie 12 to either side of the centre, well inside the zone's radius of 30, so a
    // ship that reaches one has entered the territory.
    defence->EnemyTargetPositionsParent = Points(
        "TerritoryPoints", {t + Vector3(-12.0f, 0.0f, 0.0f), t + Vector3(12.0f, 0.0f, 0.0f)});
    go->SetActive(true);

    engine::GameObject* missionObject =
        engine::GameObject::Create(DefendTerritoryScene::kSceneName);
    missionObject->SetActive(false);
    auto* mission = missionObject->AddComponent<Mission>();
    ObjectiveConditionData holdOut;
    holdOut.ConditionType = ConditionType::TimeLimit;
    holdOut.TimeLimit = DefendTerritoryScene::kHoldOut;
    // Makes the clock running out a success, where a time limit would otherwise suggest failure.
    holdOut.SuccessOnZero = true;
    ObjectiveConditionData clear;
    clear.ConditionType = ConditionType::EnableSceneObjects;
    clear.ObjectiveDescriptionKey = "Objectives/Drive Off The Attackers";
    // The order matters: holding out comes first, clearing the attackers second. Each objective
    // has a single condition.
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{holdOut}));
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{clear}));
    // Activated last, when the defence is already active and both objectives are in the list.
    missionObject->SetActive(true);
}

const engine::RegisterScene registration(DefendTerritoryScene::kSceneName, Build);

}  // namespace
}  // namespace content
