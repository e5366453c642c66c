#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ships/api/ProjectileType.h"

namespace engine {
class Collider;
}

// One hit as the hit notifications of a Health report it.
struct DamageInfo {
    float Amount = 0.0f;  // as passed to TakeDamage (after the player's diminishing returns)
    ProjectileType Type = ProjectileType::None;
    engine::Vector3 HitLocation;                 // world position of the hit
    engine::Ref<engine::Transform> DamageGiver;  // who is credited with the hit
    engine::Collider* Collider = nullptr;        // never filled by TakeDamage
};
