#pragma once

// The parts every AI ship template shares: the body held upright at sea level, the health,
// the tree's listener and tree, the hull holder "ShipModel", the planning agent "Agent" and
// the cone holder "Cones" with its two side cones bound to the ship's cone operations and the
// drawer "ConeDrawer" that lays them out on the sea.
#include <memory>

#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/Ships/ShipBody.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/BehaviorEventListener.h"
#include "game/ai/ships/ConeSize.h"
#include "game/ai/ships/ConeTrigger.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/presentation/screen/ConeDrawer.h"
#include "game/ships/api/SlotType.h"
#include "game/ships/core/BattleLayers.h"

namespace content::AiShipParts {

// The shader of the cones' drawing on the sea.
inline constexpr const char* kConeShader = "Saltreign/FiringCones";

// What the cones of a ship on `layer` never meet. Only a collider of the player's ship makes
// a cone act, and nothing else listens for a cone: an enemy's cones leave out the enemy side
// (its ships, their cones, its structures) and the player's shots, which fill a battle.
inline int ConeExcludeLayers(const char* layer) {
    if (engine::LayerMask::NameToLayer(layer) != engine::LayerMask::NameToLayer("Enemy")) return 0;
    return engine::LayerMask::GetMask({"Enemy", "PlayerFire"});
}

// One side cone: a trigger box reaching out of the ship's side (its local x grows by the cone
// length when the ship starts), bound to the ship's cone operations.
inline void AddCone(engine::Transform* holder, const char* name, ::SlotType slot, float side,
                    Enemy* ship, int excludeLayers) {
    engine::GameObject* cone = engine::GameObject::Create(name, holder);
    cone->SetLayer(holder->gameObject()->layer());
    auto* box = cone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetExcludeLayers(excludeLayers);
    box->SetSize({1.0f, 4.0f, Enemies::kConeDepth});
    box->SetCenter({0.5f * side, 0.0f, 0.0f});
    auto* trigger = cone->AddComponent<ConeTrigger>();
    trigger->OnPlayerEnter.AddPersistentListener(
        {ship, "OnPlayerEnteredCone", static_cast<int>(slot)});
    trigger->OnPlayerExit.AddPersistentListener({ship, "OnPlayerExitedCone", {}});
}

// Builds an AI ship of kind `ShipT` with health `HealthT` on `root`, tagged and layered
// `layer`, running the tree at `treePath` (none for an empty path).
template <class ShipT, class HealthT>
ShipT* Build(engine::GameObject& root, const char* layer, const char* treePath) {
    RegisterContentTypes();
    RegisterAiTasks();
    BattleLayers::Ensure();
    root.SetTag(layer);
    root.SetLayer(engine::LayerMask::NameToLayer(layer));
    AddShipBody(root);
    root.AddComponent<HealthT>();
    root.AddComponent<BehaviorEventListener>();
    auto* tree = root.AddComponent<engine::bt::BehaviorTree>();
    if (treePath && *treePath) {
        tree->SetExternalBehavior(engine::Resources::Load<engine::bt::ExternalBehavior>(treePath));
    }

    engine::GameObject* model = engine::GameObject::Create("ShipModel", root.transform());
    engine::GameObject* agentObject = engine::GameObject::Create("Agent", root.transform());
    auto* agent = agentObject->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(Enemies::kAgentRadius);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);

    auto* ship = root.AddComponent<ShipT>();
    ship->Speed = 10.0f;  // the agent's planning speed; the stats set the sailing speed
    ship->Acceleration = 4.0f;
    ship->RotationSpeed = 25.0f;
    ship->SpawnParent = model->transform();
    ship->Navigator = agent;

    engine::GameObject* cones = engine::GameObject::Create("Cones", root.transform());
    cones->SetLayer(root.layer());
    auto* size = cones->AddComponent<ConeSize>();
    const auto sizes = Enemies::SideConeSize();
    size->SideConeSize.assign(sizes.begin(), sizes.end());
    const int exclude = ConeExcludeLayers(layer);
    AddCone(cones->transform(), "Right", ::SlotType::Right, 1.0f, ship, exclude);
    AddCone(cones->transform(), "Left", ::SlotType::Left, -1.0f, ship, exclude);
    // The cones drawn on the sea, laid out from the holder (each ship's copy has its own
    // material).
    auto* drawer = engine::GameObject::Create("ConeDrawer", cones->transform())
                       ->AddComponent<Quorvale::Water::ConeDrawer>();
    drawer->Point = cones->transform();
    drawer->Material = std::make_shared<engine::Material>(kConeShader);
    return ship;
}

}  // namespace content::AiShipParts
