// The AI warship templates "Enemies/Wanderer" and "Enemies/Guard" (see Enemies.h).
#include "content/prefabs/Enemies/Enemies.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/BehaviorEventListener.h"
#include "game/ai/ships/ConeSize.h"
#include "game/ai/ships/ConeTrigger.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/weapons/SlotType.h"

namespace content {

std::array<float, 31> Enemies::SideConeSize() {
    std::array<float, 31> sizes{};
    sizes.fill(40.0f);
    sizes[static_cast<int>(ShipType::El_Gigante)] = 60.0f;
    sizes[static_cast<int>(ShipType::Grimjaw)] = 70.0f;
    sizes[static_cast<int>(ShipType::RisingSun)] = 80.0f;
    return sizes;
}

namespace {

// One side cone: a trigger box reaching out of the ship's side (its local x grows by the cone
// length when the ship starts), bound to the ship's cone operations.
void AddCone(engine::Transform* holder, const char* name, ::SlotType slot, float side,
             Enemy* ship) {
    engine::GameObject* cone = engine::GameObject::Create(name, holder);
    cone->SetLayer(holder->gameObject()->layer());
    auto* box = cone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1.0f, 4.0f, Enemies::kConeDepth});
    box->SetCenter({0.5f * side, 0.0f, 0.0f});
    auto* trigger = cone->AddComponent<ConeTrigger>();
    trigger->OnPlayerEnter.AddPersistentListener(
        {ship, "OnPlayerEnteredCone", static_cast<int>(slot)});
    trigger->OnPlayerExit.AddPersistentListener({ship, "OnPlayerExitedCone", {}});
}

// The AI warship with the behaviour tree `tree`.
void Warship(engine::GameObject& root, const char* tree) {
    RegisterContentTypes();
    RegisterAiTasks();
    BattleLayers::Ensure();
    root.SetTag("Enemy");
    root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(20.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
    // Tall enough for the shots aimed 2 units above a ship's origin.
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    root.AddComponent<EnemyHealth>();
    root.AddComponent<BehaviorEventListener>();
    root.AddComponent<engine::bt::BehaviorTree>()->SetExternalBehavior(
        engine::Resources::Load<engine::bt::ExternalBehavior>(tree));

    engine::GameObject* model = engine::GameObject::Create("ShipModel", root.transform());
    engine::GameObject* agentObject = engine::GameObject::Create("Agent", root.transform());
    auto* agent = agentObject->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(Enemies::kAgentRadius);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);

    auto* ship = root.AddComponent<Enemy>();
    ship->Speed = 10.0f;  // the agent's planning speed; the stats set the sailing speed
    ship->Acceleration = 4.0f;
    ship->RotationSpeed = 25.0f;
    ship->SpawnParent = model->transform();
    ship->Navigator = agent;
    ship->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Ground", "Default"});

    engine::GameObject* cones = engine::GameObject::Create("Cones", root.transform());
    cones->SetLayer(root.layer());
    auto* size = cones->AddComponent<ConeSize>();
    const auto sizes = Enemies::SideConeSize();
    size->SideConeSize.assign(sizes.begin(), sizes.end());
    AddCone(cones->transform(), "Right", ::SlotType::Right, 1.0f, ship);
    AddCone(cones->transform(), "Left", ::SlotType::Left, -1.0f, ship);
}

const engine::RegisterTemplate kWanderer(Enemies::kWanderer, [](engine::GameObject& root) {
    Warship(root, Enemies::kWandererTree);
});
const engine::RegisterTemplate kGuard(Enemies::kGuard, [](engine::GameObject& root) {
    Warship(root, Enemies::kGuardTree);
});

}  // namespace
}  // namespace content
