#include "content/prefabs/MissionMap/MapTreasures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/worldmap/locations/MapTreasure.h"

namespace content {
namespace {

const engine::RegisterTemplate kTreasure(MapTreasures::kTreasure, [](engine::GameObject& root) {
    root.AddComponent<MapTreasure>()->LocationID = ::LocationID::None;
    engine::GameObject* chest = engine::GameObject::Create("Chest", root.transform());
    chest->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    chest->transform()->SetLocalScale({5.0f, 3.0f, 4.0f});
    chest->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    chest->AddComponent<engine::MeshRenderer>();
});

}  // namespace
}  // namespace content
