// The mission scenes of the collect and rescue battles (see PickupMissionScenes.h).
#include "content/scenes/PickupMissionScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/PickupMissions.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/SpawnRing.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/missions/kinds/EventPickupMission.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/kinds/RandomPickupMission.h"
#include "game/missions/kinds/RandomRescueMission.h"
#include "game/missions/kinds/RescueMission.h"
#include "game/missions/kinds/RescueMissionNPC.h"
#include "game/quests/DialogueData.h"
#include "game/ships/core/PlayerSpawner.h"

namespace content {
namespace {

// Makes one objective with a record per kind, in the order given; a kind listed twice gives two
// records, an empty list none. Kinds passed together land in the same objective, so steps that
// follow one another need a call each, as in BuildEventPickup.
std::shared_ptr<MissionObjective> Objective(std::vector<ConditionType> kinds) {
    std::vector<ObjectiveConditionData> records;
    for (ConditionType kind : kinds) {
        ObjectiveConditionData record;
        record.ConditionType = kind;
        records.push_back(record);
    }
    return std::make_shared<MissionObjective>(records);
}

// The pieces every pickup battle shows.
void PickupLooks(PickupMission& mission) {
    // Taking the base class lets the event and random missions pass through here too. The rescue
    // builders set a beacon instead.
    mission.whirlpool = engine::Templates::Find(PickupMissions::kWhirlpool);
    mission.splash = engine::Templates::Find(PickupMissions::kSplash);
}

void BuildPickup(engine::Scene) {
    engine::GameObject* go = engine::GameObject::Create(PickupMissionScenes::kPickup);
    // The mission is added to an inactive object that is switched on last, so its templates and
    // objectives are in place before it becomes active. The other builders here keep this order; a
    // new field belongs before the final SetActive.
    go->SetActive(false);
    auto* mission = go->AddComponent<PickupMission>();
    PickupLooks(*mission);
    mission->Objectives.push_back(Objective({ConditionType::CollectTargets}));
    go->SetActive(true);
}

void BuildEventPickup(engine::Scene) {
    // The mission places the player's spawn point in its own start, so it starts first.
    engine::ExecutionOrder::Set<EventPickupMission>(-50);
    engine::ExecutionOrder::Set<PlayerSpawner>(0);
    // The node graph is made ahead of the mission object, so it already exists when the mission is
    // switched on.
    AddSpawnRing(*engine::GameObject::Create("NodeNetwork"));
    engine::GameObject* go = engine::GameObject::Create(PickupMissionScenes::kEventPickup);
    go->SetActive(false);
    auto* mission = go->AddComponent<EventPickupMission>();
    PickupLooks(*mission);
    mission->DynamicDestructibles = std::make_shared<MissionDestructibles>();
    mission->DynamicDestructibles->LocalisedID = "Objectives/Destroy Targets Objective";
    // The order of these two pushes is the order of play: sinking is entry 0 and collecting entry
    // 1, whose start places the pickups.
    mission->Objectives.push_back(Objective({ConditionType::DestroyTargets}));
    mission->Objectives.push_back(Objective({ConditionType::CollectTargets}));
    go->SetActive(true);
}

std::shared_ptr<DialogueData> Dialogue(const char* path) {
    return engine::Resources::Load<DialogueData>(path);
}

void BuildRandomPickup(engine::Scene) {
    engine::GameObject* go = engine::GameObject::Create(PickupMissionScenes::kRandomPickup);
    go->SetActive(false);
    auto* mission = go->AddComponent<RandomPickupMission>();
    PickupLooks(*mission);
    mission->pickupTemplate = engine::Templates::Find(PickupMissions::kCargoPickup);
    mission->rescueTemplate = engine::Templates::Find(PickupMissions::kCrewPickup);
    // Copies the field set just above, so the cargo template must be found first. The list holds
    // cargo alone; the crew template goes only into rescueTemplate.
    mission->pickupTemplates = {mission->pickupTemplate};
    // Both dialogues are loaded because the choice between cargo and crew is not made in this
    // builder.
    mission->beginDialogueCargo = Dialogue("dialogue/RandomCargoBegin");
    mission->beginDialogueCrew = Dialogue("dialogue/RandomCrewBegin");
    mission->enemyTemplate = engine::Templates::Find(Enemies::kGuard);
    mission->Objectives.push_back(Objective({ConditionType::CollectTargets}));
    go->SetActive(true);
}

void BuildRescue(engine::Scene) {
    // The object takes the mission's fixed name, not the scene's. BuildRandomRescue uses the same
    // one, so a search by that name finds either kind of rescue.
    engine::GameObject* go = engine::GameObject::Create(RescueMission::kObjectName);
    go->SetActive(false);
    auto* mission = go->AddComponent<RescueMission>();
    mission->beacon = engine::Templates::Find(PickupMissions::kBeacon);
    mission->Objectives.push_back(Objective({ConditionType::Rescue}));
    go->SetActive(true);
}

void BuildRandomRescue(engine::Scene) {
    engine::GameObject* go = engine::GameObject::Create(RescueMission::kObjectName);
    go->SetActive(false);
    auto* mission = go->AddComponent<RandomRescueMission>();
    mission->beacon = engine::Templates::Find(PickupMissions::kBeacon);
    mission->merchantTemplate = engine::Templates::Find(PickupMissions::kMerchant);
    mission->enemyTemplate = engine::Templates::Find(Enemies::kWanderer);
    mission->conflictDialogue = Dialogue("dialogue/RescueConflict");
    mission->endDialogue = Dialogue("dialogue/RandomRescueEnd");
    go->SetActive(true);
}

// The builders are passed here, not called. These constants share their names with the strings in
// PickupMissionScenes, so the strings need the qualifier.
const engine::RegisterScene kPickup(PickupMissionScenes::kPickup, BuildPickup);
const engine::RegisterScene kEventPickup(PickupMissionScenes::kEventPickup, BuildEventPickup);
const engine::RegisterScene kRandomPickup(PickupMissionScenes::kRandomPickup, BuildRandomPickup);
const engine::RegisterScene kRescue(PickupMissionScenes::kRescue, BuildRescue);
const engine::RegisterScene kRandomRescue(PickupMissionScenes::kRandomRescue, BuildRandomRescue);

}  // namespace
}  // namespace content
