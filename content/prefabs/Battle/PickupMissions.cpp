// The pieces of the pickup and rescue battles: the pickups, the splash, the marker, the beacon
// and the merchant (see PickupMissions.h).
#include "content/prefabs/Battle/PickupMissions.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/damage/Health.h"

namespace content {
namespace {

// A block of `size` drawn in the palette's colour `look`.
void Shape(engine::GameObject& go, engine::Vector3 size, const char* look) {
    // The mesh sits on a child so that the scale stays off the root; otherwise it would also
    // stretch a collider placed there. The cube has edges of 1 unit, so the scale equals the final
    // size.
    engine::GameObject* model = engine::GameObject::Create("Model", go.transform());
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    model->transform()->SetLocalScale(size);
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(look));
}

void Pickup(engine::GameObject& root) {
    Shape(root, {4.0f, 1.0f, 4.0f}, "PickupCrate");
}

void Splash(engine::GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 1.2f;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {{0.0f, 40}};
}

// The 1 by 1 footprint makes the root's scale read directly as the width: a scale of 12 gives 12
// units.
void Whirlpool(engine::GameObject& root) {
    Shape(root, {1.0f, 0.05f, 1.0f}, "Whirlpool");
}

// The block is centred on the root, so 20 of its 40 units reach above it and 20 below.
void Beacon(engine::GameObject& root) {
    Shape(root, {1.0f, 40.0f, 1.0f}, "Beacon");
}

void Merchant(engine::GameObject& root) {
    BattleLayers::Ensure();
    root.SetTag("Merchant");
    root.SetLayer(engine::LayerMask::NameToLayer("Ally"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // With height, pitch and roll frozen and gravity off, the ship can still move across the sea
    // and turn about its vertical axis.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
    // The collider is 6 high against a drawn hull of 4, so it reaches 1 unit beyond the hull at
    // top and bottom.
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    auto* health = root.AddComponent<Health>();
    health->StartHealth = PickupMissions::kMerchantHealth;
    // Called after StartHealth is set, so that the reset works from the merchant's own value.
    health->ResetHealth();
    Shape(root, {3.0f, 4.0f, 10.0f}, "MerchantHull");
}

// Crew and cargo share one builder and look the same; only their paths differ.
const engine::RegisterTemplate kCrew(PickupMissions::kCrewPickup, Pickup);
const engine::RegisterTemplate kCargo(PickupMissions::kCargoPickup, Pickup);
const engine::RegisterTemplate kSplash(PickupMissions::kSplash, Splash);
const engine::RegisterTemplate kWhirlpool(PickupMissions::kWhirlpool, Whirlpool);
const engine::RegisterTemplate kBeacon(PickupMissions::kBeacon, Beacon);
const engine::RegisterTemplate kMerchant(PickupMissions::kMerchant, Merchant);

}  // namespace
}  // namespace content
