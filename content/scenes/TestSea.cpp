/*
 * Builds a flat sea of 400 by 400 units with a round island, a square atoll with a lagoon, and one
 * ship for each name in TestSea. Each island is one outline in x and z, which feeds both the
 * navigation source and the wall mesh, so planned paths and solid shores agree. Build sets up the
 * navigation surface and the water first, then the islands and the ships.
 */
#include "content/scenes/TestSea.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace content {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kIslandHeight = 8.0f;

// The points stand 15 degrees apart and run from +x towards +z: i = 0 gives (c.x + radius, c.z), i
// = 6 gives (c.x, c.z + radius).
std::vector<Vector2> WestOutline() {
    std::vector<Vector2> out;
    const Vector3 c = TestSea::IslandWestCenter();
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 24.0f;
        out.push_back({c.x + std::cos(a) * TestSea::IslandWestRadius(),
                       c.z + std::sin(a) * TestSea::IslandWestRadius()});
    }
    return out;
}

// A square ring from 70 to 130 with a 30 x 30 lagoon; the channel into the lagoon along
// z = 100 is one unit wide.
std::vector<Vector2> AtollOutline() {
    // The last four points and the first trace the channel: the outline breaks off at z = 100.5,
    // runs round the lagoon and comes back at z = 99.5. A ship's box is 3 wide, so it cannot pass.
    return {{70, 70},  {130, 70},  {130, 130}, {70, 130}, {70, 100.5f}, {85, 100.5f},
            {85, 115}, {115, 115}, {115, 85},  {85, 85},  {85, 99.5f},  {70, 99.5f}};
}

// Walls along the outline (and a flat top when the outline is convex) as a static mesh.
void AddIslandCollider(engine::GameObject* go, const std::vector<Vector2>& outline, bool top) {
    std::vector<Vector3> verts;
    std::vector<int> tris;
    const int n = static_cast<int>(outline.size());
    for (const Vector2& p : outline) {
        verts.push_back({p.x, -kIslandHeight, p.y});
        verts.push_back({p.x, kIslandHeight, p.y});
    }
    // Point i owns vertex 2i at the bottom and 2i + 1 at the top. The modulo closes the ring: with
    // 24 points, i = 23 joins vertices 46 and 47 to 0 and 1.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const int a = i * 2, b = i * 2 + 1, c = j * 2, d = j * 2 + 1;
        tris.insert(tris.end(), {a, b, d, a, d, c});
    }
    // A fan from top vertex 1, starting with {1, 3, 5}. On the atoll's concave outline it would
    // roof over the lagoon.
    if (top) {
        for (int i = 1; i + 1 < n; ++i) tris.insert(tris.end(), {1, i * 2 + 1, (i + 1) * 2 + 1});
    }
    go->AddComponent<engine::MeshCollider>()->SetMesh(std::move(verts), std::move(tris));
}

void BuildShip(const char* name, const Vector3& at) {
    engine::GameObject* ship = engine::GameObject::Create(name);
    ship->transform()->SetPosition(at);
    auto* rb = ship->AddComponent<engine::Rigidbody>();
    rb->SetMass(500.0f);
    // With no gravity and y frozen the hull keeps its starting height; it can only slide in x and
    // z and turn about y.
    rb->SetUseGravity(false);
    rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                       engine::RigidbodyConstraints::FreezeRotationX |
                       engine::RigidbodyConstraints::FreezeRotationZ);
    ship->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 2.0f, 10.0f});
    engine::GameObject* agentObject = engine::GameObject::Create("Agent", ship->transform());
    auto* agent = agentObject->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(TestSea::kShipRadius);
    agent->SetSpeed(10.0f);
    // The agent leaves its transform alone, so it stays a child carried along by the ship's body.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
}

void Build(engine::Scene) {
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->AddComponent<engine::NavMeshSurface>()->SetSource(TestSea::NavSource());
    engine::GameObject* water = engine::GameObject::Create("Water", sea->transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    // The box spans y from -5.5 to -4.5, below the hulls, whose undersides are at -1.
    plane->SetSize({400.0f, 1.0f, 400.0f});
    plane->SetCenter({0.0f, -5.0f, 0.0f});

    AddIslandCollider(engine::GameObject::Create("IslandWest"), WestOutline(), true);
    AddIslandCollider(engine::GameObject::Create("Atoll"), AtollOutline(), false);

    for (int i = 0; i < static_cast<int>(TestSea::kShipNames.size()); ++i) {
        BuildShip(TestSea::kShipNames[i], TestSea::ShipStart(i));
    }
}

const engine::RegisterScene registration(TestSea::kSceneName, Build);

}  // namespace

engine::NavMeshSource TestSea::NavSource() {
    engine::NavMeshSource src;
    src.seaBounds = engine::Rect::MinMaxRect(-200.0f, -200.0f, 200.0f, 200.0f);
    src.islands = {WestOutline(), AtollOutline()};
    src.agentRadius = kShipRadius;
    src.cellSize = 1.0f;
    return src;
}

Vector3 TestSea::ShipStart(int index) {
    static const Vector3 starts[] = {
        {-150.0f, 0.0f, -20.0f}, {150.0f, 0.0f, -150.0f}, {0.0f, 0.0f, 150.0f}};
    // Starts repeat after three, so index 3 shares the place of index 0; the index must not be
    // negative.
    return starts[index % 3];
}

}  // namespace content
