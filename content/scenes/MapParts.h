#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/worldmap/mapscene/DummyMapPlayer.h"
#include "game/worldmap/mapscene/MapLayers.h"

namespace content::mapparts {

// The map's physics layers and its sea: "Sea" with the NavMeshSurface of `source` and the flat
// collider "Water" under the surface (layer "Water", for screen rays), `halfSize` each way.
inline void Sea(const engine::NavMeshSource& source, float halfSize) {
    MissionMap::MapLayers::Ensure();
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->AddComponent<engine::NavMeshSurface>()->SetSource(source);
    engine::GameObject* water = engine::GameObject::Create("Water", sea->transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    plane->SetSize({2.0f * halfSize, 1.0f, 2.0f * halfSize});
    plane->SetCenter({0.0f, -5.0f, 0.0f});
}

// The player's display ship `name`: the profile's current ship on layer "MapShip", with a
// kinematic Rigidbody and a box hull.
inline engine::GameObject* PlayerShip(const char* name) {
    engine::GameObject* player = engine::GameObject::Create(name);
    player->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    player->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    player->AddComponent<MissionMap::DummyMapPlayer>()->CurrentPlayerShip = true;
    return player;
}

}  // namespace content::mapparts
