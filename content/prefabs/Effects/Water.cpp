// The sea surface template: a flat grid of kWaterCells x kWaterCells cells of kWaterGridScale
// units, centred on its object, facing up, that follows the player's ship on its grid.
#include <memory>
#include <vector>

#include "content/prefabs/Effects/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/presentation/screen/Water.h"

namespace content {
namespace {

// Builds the grid row by row along z, so the vertex at column x of row z has index z * side + x;
// the triangle loop below relies on that order.
std::shared_ptr<engine::Mesh> WaterGrid(int cells, float cellSize) {
    // A row of cells has one more vertex than cells: 60 cells give 61 per side and 3721 in all.
    const int side = cells + 1;
    // Half the full width, subtracted to centre the mesh: 60 cells of 10 units run from -300 to
    // 300.
    const float half = 0.5f * static_cast<float>(cells) * cellSize;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uvs;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            vertices.push_back({static_cast<float>(x) * cellSize - half, 0.0f,
                                static_cast<float>(z) * cellSize - half});
            normals.push_back(engine::Vector3::Up());
            tangents.push_back({1.0f, 0.0f, 0.0f, -1.0f});
            uvs.push_back({static_cast<float>(x), static_cast<float>(z)});  // one tile a cell
        }
    }
    std::vector<int> triangles;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // The cell's near corner and the one a row further along z. With side 61, the first
            // cell has a = 0 and b = 61, giving triangles 0, 61, 1 and 1, 61, 62.
            const int a = z * side + x;
            const int b = a + side;
            // Clockwise seen from above.
            for (int i : {a, b, a + 1, a + 1, b, b + 1}) triangles.push_back(i);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetUv(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void Water(engine::GameObject& root) {
    // Runs before the load below, which asks for one of the content types.
    RegisterContentTypes();
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(
        WaterGrid(Effects::kWaterCells, Effects::kWaterGridScale));
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    // If the material does not load, the mesh and its follower are still set up, just with no
    // material assigned.
    if (auto asset = engine::Resources::Load<MaterialAsset>(Effects::kWaterMaterial)) {
        renderer->SetSharedMaterial(asset->Material());
    }
    // The same constant sizes the cells, so the follower's grid and the mesh's cells stay equal.
    root.AddComponent<Quorvale::Water::PlayerWater>()->Scale = Effects::kWaterGridScale;
}

const engine::RegisterTemplate kWater(Effects::kWater, Water);

}  // namespace
}  // namespace content
