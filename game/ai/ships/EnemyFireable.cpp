/*
 * Links a weapon group to the orders that fire it and chooses what it aims at. While enabled it
 * listens to its ship's OnShipAttack, and FireCommand passes each order to OnFireCommand without
 * using the transform it receives. SetTarget handles aiming separately from those orders, through
 * curTarget.
 */
#include "game/ai/ships/EnemyFireable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "game/ai/ships/BehaviorEventListener.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/Ship.h"

namespace {
// FireCommand is overloaded, so the typed pointer picks the version taking a transform. Add and
// Remove share it so that OnDisable names the same handler that OnEnable added.
constexpr void (EnemyFireable::*kFireCommand)(engine::Transform*) = &EnemyFireable::FireCommand;
}

void EnemyFireable::OnEnable() {
    if (!BehaviorAgent) BehaviorAgent = GetComponentInChildren<BehaviorEventListener>();
    if (BehaviorAgent) BehaviorAgent->OnShipAttack.Add(this, kFireCommand);
}

void EnemyFireable::OnDisable() {
    if (BehaviorAgent) BehaviorAgent->OnShipAttack.Remove(this, kFireCommand);
}

void EnemyFireable::Start() {
    Fireable::Start();
}

void EnemyFireable::FireCommand(engine::Transform* /*target*/) {
    OnFireCommand(false);
}

void EnemyFireable::SetTarget(bool reset) {
    if (reset) {
        curTarget = nullptr;
        return;
    }
    if (!player) {
        engine::GameObject* tagged = engine::GameObject::FindWithTag("Player");
        player = tagged ? tagged->GetComponent<Ship>() : nullptr;
    }
    curTarget = player ? player->transform() : nullptr;
}

engine::Transform* EnemyFireable::SpawnProjectile() {
    return SpawnPooledShell();
}

void EnemyFireable::SetLayer(engine::GameObject* instance) {
    // Read on each call, so a group whose object is moved to "Ally" uses the player's fire layer
    // from the next call on.
    const bool ally = gameObject()->layer() == engine::LayerMask::NameToLayer("Ally");
    if (ally) {
        SetPlayerFireLayer(instance);
    } else {
        SetEnemyFireLayer(instance);
    }
}

void EnemyFireable::RemapReferences(const engine::CloneMap& map) {
    Fireable::RemapReferences(map);
    BehaviorAgent = map.Remap(BehaviorAgent);
    player = map.Remap(player);
}
