/*
 * Builds a small square sea with two round islands, four spots and the player's ship, and
 * registers it as a scene by name. The navigation source and the water collider both take
 * kHalfSize, so they cover the same square.
 */
#include "content/scenes/MapTestSea.h"

#include <cmath>
#include <vector>

#include "content/scenes/MapParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Transform.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float kIslandRadius = 60.0f;
const Vector3 kIslands[] = {{-200.0f, 0.0f, 150.0f}, {200.0f, 0.0f, -150.0f}};

void Build(engine::Scene) {
    mapparts::Sea(MapTestSea::NavSource(), MapTestSea::kHalfSize);

    for (int i = 0; i < static_cast<int>(MapTestSea::kSpotNames.size()); ++i) {
        engine::GameObject* spot = engine::GameObject::Create(MapTestSea::kSpotNames[i]);
        spot->transform()->SetPosition(MapTestSea::Spot(i));
    }

    mapparts::PlayerShip("Player");
}

const engine::RegisterScene registration(MapTestSea::kSceneName, Build);

}  // namespace

engine::NavMeshSource MapTestSea::NavSource() {
    engine::NavMeshSource src;
    src.seaBounds = engine::Rect::MinMaxRect(-kHalfSize, -kHalfSize, kHalfSize, kHalfSize);
    // The navigation source is flat, so an island's z goes in as the second coordinate.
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
    // The index wraps round, so Spot(5) is the same corner as Spot(1); it must not be negative.
    return spots[index % 4];
}

}  // namespace content
