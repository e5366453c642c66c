// The world map's ship and death-pile templates (see MapShips.h).
#include "content/prefabs/MissionMap/MapShips.h"

#include "content/prefabs/Ships/ShipBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/worldmap/mapscene/AllyMapShip.h"
#include "game/worldmap/mapscene/BossMapShip.h"
#include "game/worldmap/mapscene/CustomMapShip.h"
#include "game/worldmap/mapscene/DeathPile.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/special/TravelingMerchantMapShip.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// Ensure runs before the lookup on each call, so no builder has to rely on another one having set
// the map's layers up first.
int Layer(const char* name) {
    MissionMap::MapLayers::Ensure();
    return engine::LayerMask::NameToLayer(name);
}

// `at` is local to the parent and defaults to the parent's origin. Rotation, scale and layer are
// left as created, so callers that need others set them on the returned object.
GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// The parts every map ship shares, with the ship component `T` on layer `layer`.
template <class T>
void MapShipParts(GameObject& root, const char* layer) {
    // The layer is given object by object: the tap area repeats the ship's layer further down,
    // while the pursuit range takes one of its own.
    root.SetLayer(Layer(layer));
    AddShipBody(root);
    auto* agent = Child(root, "Agent")->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(MapShips::kAgentRadius);
    // The ship's own speed blend eases it in; the agent's advice stays at full speed almost to
    // the destination, so a hunter closes on the point ahead of the player at its hunting pace.
    agent->SetAcceleration(MapShips::kAgentAcceleration);
    // With position and rotation updates both off, the agent does not move its own transform, so
    // the child "Agent" is not driven away from the ship it plans for.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    GameObject* model = Child(root, "Model");
    // The same 2.5 is the spawn animation's EndScale below. Change the two together, or the
    // animation ends at a size other than the one built here.
    model->transform()->SetLocalScale(Vector3(2.5f, 2.5f, 2.5f));
    // What a finger on the map picks: the whole drawn ship, not only its narrow hull.
    GameObject* pick = Child(root, "TapArea");
    pick->SetLayer(Layer(layer));
    // The box hangs under the root and not under "Model", so neither the model's scale nor the
    // spawn animation resizes it. It measures 10 by 8 by 30 against the hull's 3 by 6 by 10 from
    // AddShipBody.
    auto* area = pick->AddComponent<engine::BoxCollider>();
    area->SetSize(MapShips::kTapArea);
    area->SetIsTrigger(true);
    GameObject* range = Child(root, "PersueTrigger");
    // On a separate layer, a query masked to the ship's layer finds the hull and the tap area but
    // not this sphere of 150 units.
    range->SetLayer(Layer(MissionMap::MapLayers::EnemyPersuit));
    auto* sphere = range->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(MapShips::kPersueRadius);
    sphere->SetIsTrigger(true);
    auto* trigger = range->AddComponent<TriggerObject>();
    GameObject* marker = Child(root, "Marker", {0.0f, 20.0f, 0.0f});
    marker->transform()->SetLocalScale(Vector3(8.0f, 8.0f, 8.0f));
    auto* icon = marker->AddComponent<engine::SpriteRenderer>();
    marker->SetActive(false);

    // The ship component comes after the children because its fields point at them. Those fields
    // are filled only once AddComponent has returned, so they are not yet set while the component
    // is being added. Any `T` must offer all the members assigned here.
    auto* ship = root.AddComponent<T>();
    ship->Acceleration = 1.5f;
    ship->RotationSpeed = 3.0f;
    ship->RotationMultiplier = 4.0f;
    ship->AgentAngularSpeed = 120.0f;
    ship->MeshParent = model->transform();
    ship->ShipSpawnAnim.Target = model->transform();
    ship->ShipSpawnAnim.Duration = 1.0f;
    ship->ShipSpawnAnim.EndScale = 2.5f;
    ship->persueTrigger = trigger;
    ship->persueIcon = icon;
}

const engine::RegisterTemplate kMapShip(MapShips::kMapShip, [](GameObject& root) {
    MapShipParts<MissionMap::MapShip>(root, MissionMap::MapLayers::MapEnemy);
});

// The Ally layer reaches the tap area too, but the pursuit range stays on EnemyPersuit as for the
// other ships.
const engine::RegisterTemplate kAllyShip(MapShips::kAllyShip, [](GameObject& root) {
    MapShipParts<MissionMap::AllyMapShip>(root, MissionMap::MapLayers::Ally);
});

// MapShipParts returns nothing, so the menu is set by fetching the component it has just added;
// the lookup must name the same type as the template argument.
const engine::RegisterTemplate kLegendaryShip(MapShips::kLegendaryShip, [](GameObject& root) {
    MapShipParts<MissionMap::CustomMapShip>(root, MissionMap::MapLayers::MapEnemy);
    root.GetComponent<MissionMap::CustomMapShip>()->MissionMenu = MapShips::kLegendaryMenu;
});

const engine::RegisterTemplate kBossShip(MapShips::kBossShip, [](GameObject& root) {
    MapShipParts<MissionMap::BossMapShip>(root, MissionMap::MapLayers::MapEnemy);
    root.GetComponent<MissionMap::BossMapShip>()->MissionMenu = MapShips::kBossMenu;
});

const engine::RegisterTemplate kMerchantShip(MapShips::kMerchantShip, [](GameObject& root) {
    using MissionMap::TravelingMerchant::TravelingMerchantMapShip;
    MapShipParts<TravelingMerchantMapShip>(root, MissionMap::MapLayers::MapEnemy);
    auto* ship = root.GetComponent<TravelingMerchantMapShip>();
    ship->MissionMenu = MapShips::kMerchantMenu;
    // The object has to exist before the next line writes its title. Each run of the builder makes
    // a new one.
    ship->Notification = std::make_shared<Quorvale::UI::NotificationBase>();
    ship->Notification->Title = "Notifications/Travelling Merchant";
});

const engine::RegisterTemplate kDeathPile(MapShips::kDeathPile, [](GameObject& root) {
    root.SetLayer(Layer(MissionMap::MapLayers::MapLocation));
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(MapShips::kPileRadius);
    sphere->SetIsTrigger(true);
    root.AddComponent<TriggerObject>();
    root.AddComponent<MissionMap::DeathPile>();
    root.AddComponent<MapLocation>()->LocationType = LocationType::DroppedLoot;
    // The scale sits on the crate and not on the root, so the pile's trigger sphere keeps its
    // radius of 40.
    GameObject* crate = Child(root, "Crate", {0.0f, 1.0f, 0.0f});
    crate->transform()->SetLocalScale(Vector3(6.0f, 3.0f, 6.0f));
    crate->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    crate->AddComponent<engine::MeshRenderer>();
});

}  // namespace
}  // namespace content
