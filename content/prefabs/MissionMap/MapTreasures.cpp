/*
 * Registers the builder for a treasure's spot on the world map. The builder puts the treasure
 * component on the root, hangs a chest and a sign under it, and hands both to the component's
 * fade: the chest's renderer as a group to fade, the sign's transform as one to turn. Each child
 * is therefore created before it is listed.
 */
#include "content/prefabs/MissionMap/MapTreasures.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"

namespace content {
namespace {

const engine::RegisterTemplate kTreasure(MapTreasures::kTreasure, [](engine::GameObject& root) {
    auto* treasure = root.AddComponent<MapTreasure>();
    treasure->LocationID = ::LocationID::None;
    engine::GameObject* chest = engine::GameObject::Create("Chest", root.transform());
    chest->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    chest->transform()->SetLocalScale({5.0f, 3.0f, 4.0f});
    chest->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    auto* renderer = chest->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("TreasureMarker");
    material->SetColor("_Color", engine::Color(0.85f, 0.65f, 0.2f, 1.0f));
    renderer->SetSharedMaterial(material);
    TreasureFade::RendererGroup group;
    group.Renderers.emplace_back(renderer);
    // push_back stores a copy of the group, so the renderer has to be in it by now; adding to
    // `group` afterwards would not reach the fade.
    treasure->fade.fadeRenderers.push_back(group);
    // The sign over the chest faces the camera.
    engine::GameObject* sign = engine::GameObject::Create("Sign", root.transform());
    sign->transform()->SetLocalPosition({0.0f, 8.0f, 0.0f});
    treasure->fade.faceCameraTransforms.emplace_back(sign->transform());
});

}  // namespace
}  // namespace content
