// The pieces of the battle's "Essentials" scene that the ships need: the input manager, the
// spawn manager with its pools "Projectiles" and "Ships", and the player's ship.
#include "content/prefabs/Battle/Essentials.h"

#include "content/prefabs/Effects/Effects.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/control/InputManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipDeath.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/ships/weapons/SpawnManager.h"
#include "game/ships/weapons/SpawnPool.h"

namespace content {
namespace {

void InputManagerTemplate(engine::GameObject& root) {
    root.AddComponent<InputManager>()->PauseMenu = "PauseMenu";
}

void SpawnManagerTemplate(engine::GameObject& root) {
    root.AddComponent<SpawnManager>();
    for (const char* name : {Essentials::kProjectilePool, Essentials::kShipPool}) {
        engine::GameObject* pool = engine::GameObject::Create(name, root.transform());
        pool->AddComponent<SpawnPool>()->poolName = name;
    }
}

void PlayerTemplate(engine::GameObject& root) {
    RegisterContentTypes();
    BattleLayers::Ensure();
    root.SetTag("Player");
    root.SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The turning torque is an impulse every physics step; the angular drag keeps the spin it
    // builds up to a fraction of the helm's own turn.
    body->SetAngularDrag(20.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 2.0f, 10.0f});
    root.AddComponent<PlayerHealth>();
    engine::GameObject* model = engine::GameObject::Create("ShipModel", root.transform());
    auto* player = root.AddComponent<Player>();
    player->Acceleration = 4.0f;
    player->RotationSpeed = 25.0f;
    player->SpawnParent = model->transform();
    player->ShipObject = model->transform();
    player->BankCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    player->FireLayer = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
    player->RamDamageLayer = engine::LayerMask::GetMask({"Enemy"});
    player->RamHitEffectTemplate = engine::Templates::Find(Effects::kRamHit);
    player->ramAudioClip = engine::Resources::Load<engine::AudioClip>(Effects::kRamClip);
    // The player's ship sinks when the defeat is complete; it stays for the defeat screen.
    root.AddComponent<ShipDeath>()->CanDestroyObject = false;
}

const engine::RegisterTemplate kInput(Essentials::kInputManager, InputManagerTemplate);
const engine::RegisterTemplate kSpawn(Essentials::kSpawnManager, SpawnManagerTemplate);
const engine::RegisterTemplate kPlayer(Essentials::kPlayer, PlayerTemplate);

}  // namespace
}  // namespace content
