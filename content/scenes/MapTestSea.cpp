#include "content/scenes/MapTestSea.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/worldmap/ships/DummyMapPlayer.h"
#include "game/worldmap/ships/MapLayers.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float kIslandRadius = 60.0f;
const Vector3 kIslands[] = {{-200.0f, 0.0f, 150.0f}, {200.0f, 0.0f, -150.0f}};

void Build(engine::Scene) {
    MissionMap::MapLayers::Ensure();
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->AddComponent<engine::NavMeshSurface>()->SetSource(MapTestSea::NavSource());
    engine::GameObject* water = engine::GameObject::Create("Water", sea->transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    plane->SetSize({2.0f * MapTestSea::kHalfSize, 1.0f, 2.0f * MapTestSea::kHalfSize});
    plane->SetCenter({0.0f, -5.0f, 0.0f});

    for (int i = 0; i < static_cast<int>(MapTestSea::kSpotNames.size()); ++i) {
        engine::GameObject* spot = engine::GameObject::Create(MapTestSea::kSpotNames[i]);
        spot->transform()->SetPosition(MapTestSea::Spot(i));
    }

    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    player->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    player->AddComponent<MissionMap::DummyMapPlayer>()->CurrentPlayerShip = true;
}

const engine::RegisterScene registration(MapTestSea::kSceneName, Build);

}  // namespace

engine::NavMeshSource MapTestSea::NavSource() {
    engine::NavMeshSource src;
    src.seaBounds = engine::Rect::MinMaxRect(-kHalfSize, -kHalfSize, kHalfSize, kHalfSize);
    for (const Vector3& c : kIslands) src.circleIslands.push_back({{c.x, c.z}, kIslandRadius});
    src.agentRadius = kShipRadius;
    src.cellSize = 2.0f;
    return src;
}

Vector3 MapTestSea::Spot(int index) {
    static const Vector3 spots[] = {{-400.0f, 0.0f, -400.0f},
                                    {400.0f, 0.0f, -400.0f},
                                    {400.0f, 0.0f, 400.0f},
                                    {-400.0f, 0.0f, 400.0f}};
    return spots[index % 4];
}

}  // namespace content
