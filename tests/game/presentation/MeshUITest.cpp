/*
 * Checks how a mesh becomes canvas geometry and how a filter's mesh and materials reach the
 * graphic that draws them. The graphic expands the mesh's triangle indices into separate vertices,
 * recentred and scaled, and can also produce a scaled copy of the mesh. MeshUI feeds that graphic:
 * it hands over the mesh when enabled and again in late update, and empties the graphic when
 * disabled. The square all tests use stands off the origin, so that recentring and scaling leave
 * visible numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "game/presentation/widgets/MeshCanvasRender.h"
#include "game/presentation/widgets/MeshUI.h"

namespace mesh_ui_test {

using namespace Quorvale::UI;

namespace {

// A square of two triangles standing off the origin, centred on (10, 20, 0).
std::shared_ptr<engine::Mesh> Square() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{9, 19, 0}, {11, 19, 0}, {11, 21, 0}, {9, 21, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // Vertices 0 and 2 are used twice, so six indices run over four vertices and the tests can
    // tell expansion by index from a plain copy of the vertices.
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

// Exposes the geometry a canvas asks the graphic for.
engine::VertexHelper Geometry(const MeshCanvasRender& graphic) {
    engine::VertexHelper vh;
    graphic.GenerateMesh(vh);
    return vh;
}

TEST(MeshCanvasRenderTest, UsesTheFirstIndicesAboutTheBoundsCentreAsATriangleList) {
    engine::EngineTestHarness engine;
    engine::GameObject* go = engine::GameObject::Create("Glow");
    go->AddComponent<engine::RectTransform>();
    auto* graphic = go->AddComponent<MeshCanvasRender>();
    graphic->mesh = Square();
    graphic->lol = 10.0f;
    EXPECT_EQ(Geometry(*graphic).currentVertCount(), 0) << "no indices used by default";

    struct Case {
        int hoi;
        int vertices;
    };
    // The count is cut to whole triangles and to what the mesh has: 4 gives 3, 99 gives the 6
    // indices there are, and a negative number gives none.
    for (const Case c : {Case{6, 6}, Case{4, 3}, Case{99, 6}, Case{-1, 0}}) {
        graphic->hoi = c.hoi;
        const engine::VertexHelper vh = Geometry(*graphic);
        EXPECT_EQ(vh.currentVertCount(), c.vertices) << c.hoi;
        EXPECT_EQ(vh.currentIndexCount(), c.vertices) << "joined three by three: " << c.hoi;
    }
    graphic->hoi = 6;
    const engine::VertexHelper vh = Geometry(*graphic);
    // Vertex 2 is (11, 21). Less the centre (10, 20) that is (1, 1), and times the factor 10 in
    // lol it becomes (10, 10).
    const engine::UIVertex& third = vh.vertices()[2];  // mesh vertex 2
    EXPECT_FLOAT_EQ(third.position.x, 10.0f);
    EXPECT_FLOAT_EQ(third.position.y, 10.0f);
    EXPECT_FLOAT_EQ(third.uv0.x, 1.0f);
    EXPECT_FLOAT_EQ(third.normal.z, -1.0f);
    EXPECT_EQ(third.color, engine::Color32(255, 255, 255, 255)) << "white without a material";
    // Nothing is shared between triangles: each index got a vertex of its own, so the output
    // indices simply count up.
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // The first material's colour colours the vertices.
    auto glow = std::make_shared<engine::Material>("Treasure/CardGlow");
    glow->SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
    // The slot has to exist before a material can be put into it, so the count comes first.
    graphic->SetMaterialCount(1);
    graphic->SetMaterial(glow, 0);
    EXPECT_EQ(Geometry(*graphic).vertices()[0].color, engine::Color32(255, 0, 0, 255));
}

TEST(MeshCanvasRenderTest, UpdateScaleScalesACopyAndLeavesTheAssetAlone) {
    engine::EngineTestHarness engine;
    auto* graphic = engine::GameObject::Create("Glow")->AddComponent<MeshCanvasRender>();
    // Without a mesh there is nothing to copy, and the result is null.
    EXPECT_EQ(graphic->UpdateScale(), nullptr);
    graphic->mesh = Square();
    graphic->Scale = {2.0f, 3.0f, 1.0f};
    const std::shared_ptr<engine::Mesh> scaled = graphic->UpdateScale();
    ASSERT_TRUE(scaled);
    // Scaling is about the origin, not the mesh's centre: 11 * 2 = 22 and 21 * 3 = 63. The bounds
    // follow, with the centre at 20 * 3 = 60.
    EXPECT_FLOAT_EQ(scaled->vertices()[2].x, 22.0f);
    EXPECT_FLOAT_EQ(scaled->vertices()[2].y, 63.0f);
    EXPECT_FLOAT_EQ(scaled->bounds().center.y, 60.0f);
    EXPECT_EQ(scaled->triangles(), graphic->mesh->triangles());
    // The source mesh is a shared asset, so its own vertex must still read 11.
    EXPECT_FLOAT_EQ(graphic->mesh->vertices()[2].x, 11.0f);
}

TEST(MeshUITest, HandsTheFiltersMeshWithItsMaterialsAndFollowsASwapInTheSameFrame) {
    engine::EngineTestHarness engine;
    engine::GameObject* go = engine::GameObject::Create("Glow");
    go->AddComponent<engine::RectTransform>();
    auto* filter = go->AddComponent<engine::MeshFilter>();
    // The filter gets its mesh before MeshUI is added, because adding MeshUI enables it and that
    // is when the mesh is handed over.
    filter->SetSharedMesh(Square());
    auto* renderer = go->AddComponent<MeshCanvasRender>();
    auto* meshUi = go->AddComponent<MeshUI>();
    EXPECT_EQ(renderer->mesh, filter->sharedMesh()) << "when enabled";

    auto a = std::make_shared<engine::Material>("A");
    auto b = std::make_shared<engine::Material>("B");
    meshUi->SetMaterials({a, b});
    ASSERT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(renderer->GetMaterial(0), a);
    EXPECT_EQ(renderer->GetMaterial(1), b);

    // A mesh swapped in the filter is drawn from that frame's late update on.
    auto other = Square();
    // The new square has the same contents as the old one; the checks compare pointers, so they
    // show which object is held.
    filter->SetSharedMesh(other);
    engine.Step();
    EXPECT_EQ(renderer->mesh, other);
    EXPECT_EQ(renderer->GetMaterial(1), b) << "with the same materials";

    // Disabled, the renderer holds nothing; enabled again it draws as before.
    meshUi->SetEnabled(false);
    EXPECT_EQ(renderer->mesh, nullptr);
    EXPECT_EQ(renderer->materialCount(), 0);
    meshUi->SetEnabled(true);
    EXPECT_EQ(renderer->mesh, other);
    EXPECT_EQ(renderer->materialCount(), 2);
}

}  // namespace
}  // namespace mesh_ui_test
