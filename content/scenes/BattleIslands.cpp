/*
 * Turns a battle map's name into land. Outlines picks a list of island edges by the words found in
 * the name, and Place builds each edge into a shore, a wall and a crown. An edge is a plain list
 * of points in world space, where a Vector2's y stands for z. The land that Place builds shares
 * two materials.
 */
#include "content/scenes/BattleIslands.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"

namespace content {

namespace {

using engine::Vector2;

constexpr float kTwoPi = 6.2831853f;
constexpr float kShoreHeight = 1.2f;
constexpr float kCrownHeight = 6.0f;
constexpr float kWallHeight = 10.0f;

// A round island of `radius` about (x, z), its edge rising and falling a little.
std::vector<Vector2> Round(float x, float z, float radius) {
    std::vector<Vector2> out;
    constexpr int kPoints = 20;
    for (int i = 0; i < kPoints; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kPoints;
        // The two waves keep the edge between 0.87 and 1.13 of the radius. At angle 0 the factor
        // is 1.05, so a radius of 20 reaches 21.
        const float r = radius * (1.0f + 0.08f * std::sin(3.0f * a) + 0.05f * std::cos(5.0f * a));
        out.push_back({x + r * std::cos(a), z + r * std::sin(a)});
    }
    return out;
}

// The coast along the west (-x) edge: a shallow arc bulging towards the sea, clear of the
// way ahead of the player's start.
std::vector<Vector2> WestCoast() {
    return {{-250.0f, -290.0f}, {-238.0f, -150.0f}, {-234.0f, 0.0f},   {-238.0f, 150.0f},
            {-250.0f, 290.0f},  {-290.0f, 290.0f},  {-290.0f, -290.0f}};
}

// At `degrees` round the origin, `distance` out.
std::vector<Vector2> RoundAt(float degrees, float distance, float radius) {
    // Degrees run from +x towards +z: 30 degrees at a distance of 240 puts the centre near (208,
    // 120).
    const float a = degrees * kTwoPi / 360.0f;
    return Round(distance * std::cos(a), distance * std::sin(a), radius);
}

bool Has(const std::string& map, const char* word) {
    return map.find(word) != std::string::npos;
}

std::shared_ptr<engine::Material> LandMaterial(const char* name) {
    // Both materials are made on the first call and kept for later ones. Any name other than
    // "IslandSand" gives the grass.
    static std::shared_ptr<engine::Material> sand =
        std::make_shared<engine::Material>("IslandSand");
    static std::shared_ptr<engine::Material> grass =
        std::make_shared<engine::Material>("IslandGrass");
    return std::string(name) == "IslandSand" ? sand : grass;
}

void AddWall(engine::GameObject& go, const std::vector<Vector2>& outline) {
    std::vector<engine::Vector3> verts;
    std::vector<int> tris;
    const int n = static_cast<int>(outline.size());
    for (const Vector2& p : outline) {
        // Two vertices for each point, bottom then top, so point i owns the indices 2i and 2i + 1.
        verts.push_back({p.x, -kWallHeight, p.y});
        verts.push_back({p.x, kWallHeight, p.y});
    }
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first, which closes the ring: with 20 points, i = 19
        // gives j = 0 and a quad of the vertices 38, 39, 0 and 1.
        const int j = (i + 1) % n;
        const int a = i * 2, b = i * 2 + 1, c = j * 2, d = j * 2 + 1;
        tris.insert(tris.end(), {a, b, d, a, d, c});
    }
    go.AddComponent<engine::MeshCollider>()->SetMesh(std::move(verts), std::move(tris));
}

}  // namespace

std::vector<std::vector<Vector2>> BattleIslands::Outlines(const std::string& map) {
    // Tested first, so a name holding both "Islands" and "Town" gets the islands. The match is
    // case-sensitive.
    if (Has(map, "Islands")) {
        return {Round(-85.0f, -20.0f, 18.0f),   Round(90.0f, 10.0f, 16.0f),
                RoundAt(30.0f, 240.0f, 28.0f),  RoundAt(150.0f, 240.0f, 26.0f),
                RoundAt(210.0f, 235.0f, 30.0f), RoundAt(330.0f, 235.0f, 24.0f)};
    }
    if (Has(map, "Coastline") || Has(map, "Town")) {
        return {WestCoast(), Round(90.0f, 10.0f, 16.0f), RoundAt(330.0f, 235.0f, 24.0f)};
    }
    return {};
}

void BattleIslands::Place(const std::vector<std::vector<Vector2>>& outlines,
                          engine::Transform* parent) {
    int n = 0;
    for (const std::vector<Vector2>& outline : outlines) {
        // Fewer than three points enclose no area. A skipped outline takes no number, so the
        // island names run on without a gap.
        if (outline.size() < 3) continue;
        engine::GameObject* island =
            engine::GameObject::Create("Island" + std::to_string(++n), parent);
        // The points already hold world x and z, so the object stays at the origin and is only
        // lowered by 0.4.
        island->transform()->SetPosition({0.0f, -0.4f, 0.0f});
        island->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::ShapeMeshes::Prism(outline, kShoreHeight));
        island->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(LandMaterial("IslandSand"));
        AddWall(*island, outline);
        // The green crown: the outline drawn in towards its middle, standing on the shore.
        Vector2 centre;
        for (const Vector2& p : outline) centre = centre + p;
        // This is the mean of the points, not of the area. For the west coast it is about (-255.7,
        // 0), so the shore point at x = -234 becomes a crown point near x = -240.5.
        centre = centre / static_cast<float>(outline.size());
        std::vector<Vector2> crown;
        for (const Vector2& p : outline) crown.push_back(centre + (p - centre) * 0.7f);
        engine::GameObject* top = engine::GameObject::Create("Crown", island->transform());
        top->transform()->SetLocalPosition({0.0f, kShoreHeight * 0.9f, 0.0f});
        top->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::ShapeMeshes::Prism(crown, kCrownHeight));
        top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(LandMaterial("IslandGrass"));
    }
}

}  // namespace content
