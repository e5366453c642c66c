/*
 * Checks that shadow and outline components alter the geometry a graphic generates, from vertex
 * order and colours through to the final mesh. The tests attach an effect to the same object as a
 * graphic, regenerate that graphic and compare flattened triangle vertices. One test uses the
 * image on a panel, the other a hand-made triangle, so that attributes beyond position and colour
 * can be followed as well. The effect copies come first in the vertex stream and the untouched
 * original last, which the index arithmetic in the assertions relies on.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VertexHelper.h"

namespace engine::mesh_effects_test {
namespace {

using testing::UiFixture;

// A graphic with its own geometry: one triangle with a normal and a second uv set.
class Wedge : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper& vh) const override {
        // The triangle below uses indices 0, 1 and 2, so the helper has to start empty.
        vh.Clear();
        UIVertex v;
        v.normal = {0, 1, 0};
        v.color = Color32(255, 0, 0, 255);
        for (const Vector2 p : {Vector2(0, 0), Vector2(0, 10), Vector2(10, 0)}) {
            v.position = {p.x, p.y, 0};
            v.uv0 = p * 0.1f;
            v.uv1 = {1, 2};
            vh.AddVert(v);
        }
        vh.AddTriangle(0, 1, 2);
    }
};

class MeshEffectsTest : public UiFixture {
protected:
    // Runs the graphic's whole mesh generation, effects included, and unrolls the triangles into
    // three vertices each. A quad therefore gives 6 entries, and indices here count triangle
    // corners, not shared vertices.
    std::vector<UIVertex> Stream(const Graphic& g) {
        VertexHelper vh;
        g.GenerateMesh(vh);
        std::vector<UIVertex> out;
        vh.GetUIVertexStream(out);
        return out;
    }
};

TEST_F(MeshEffectsTest, ShadowDrawsAnOffsetCopyBeneathTheGraphic) {
    RectTransform* rt = Panel("Icon", canvas->transform(), {40, 20});
    auto* image = rt->gameObject()->GetComponent<Image>();
    image->SetColor({1, 1, 1, 0.5f});
    const std::vector<UIVertex> plain = Stream(*image);
    ASSERT_EQ(plain.size(), 6u);  // one quad
    EXPECT_EQ(plain[0].position, Vector3(-20, -10, 0));
    EXPECT_EQ(plain[2].position, Vector3(20, 10, 0));

    auto* shadow = rt->gameObject()->AddComponent<Shadow>();
    const std::vector<UIVertex> shaded = Stream(*image);
    ASSERT_EQ(shaded.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(shaded[i].position, plain[i].position + Vector3(1, -1, 0));
        // Effect alpha 0.5 times the vertex's own 0.5.
        EXPECT_EQ(shaded[i].color, Color32(0, 0, 0, 64));
        EXPECT_EQ(shaded[i + 6].position, plain[i].position);  // original on top
        EXPECT_EQ(shaded[i + 6].color, plain[i].color);
    }

    shadow->SetUseGraphicAlpha(false);
    shadow->SetEffectDistance({2000, -3});  // each axis within +-600
    EXPECT_EQ(shadow->effectDistance(), Vector2(600, -3));
    // Without the graphic's alpha only the effect's own 0.5 counts, hence 128 instead of 64.
    EXPECT_EQ(Stream(*image)[0].color, Color32(0, 0, 0, 128));

    const int before = image->version();
    shadow->SetEnabled(false);
    EXPECT_GT(image->version(), before);  // the look changed
    EXPECT_EQ(Stream(*image).size(), 6u);
}

TEST_F(MeshEffectsTest, OutlineShadesTheFourDiagonalsOfCustomGeometry) {
    GameObject* go = Rect("Flag", canvas->transform())->gameObject();
    auto* wedge = go->AddComponent<Wedge>();
    auto* outline = go->AddComponent<Outline>();
    const Color border{0.152f, 0.0667f, 0.0275f, 0.6275f};
    outline->SetEffectColor(border);
    const std::vector<UIVertex> out = Stream(*wedge);
    // Four copies and the original, at three vertices each.
    ASSERT_EQ(out.size(), 15u);
    std::set<std::pair<float, float>> offsets;
    for (std::size_t copy = 0; copy < 4; ++copy) {
        // The wedge's first vertex lies at the origin, so its position in a copy is exactly that
        // copy's offset. Collecting these in a set ignores the order of the copies, while a
        // repeated offset would leave fewer than four entries.
        const UIVertex& first = out[copy * 3];
        offsets.insert({first.position.x, first.position.y});
        // The wedge is fully opaque, so multiplying by its alpha leaves the border colour as it
        // was set.
        EXPECT_EQ(first.color, Color32(border));
        EXPECT_EQ(first.normal, Vector3(0, 1, 0));  // other attributes are kept
    }
    EXPECT_EQ(offsets, (std::set<std::pair<float, float>>{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}}));
    EXPECT_EQ(out[12].position, Vector3(0, 0, 0));
    EXPECT_EQ(out[12].color, Color32(255, 0, 0, 255));

    // What a drawing backend takes: a mesh with every vertex attribute.
    VertexHelper vh;
    wedge->GenerateMesh(vh);
    Mesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 15);
    EXPECT_EQ(mesh.triangles().size(), 15u);
    // Index 14 is the last vertex of the original triangle, behind the 12 outline vertices, so its
    // red colour and second uv set must arrive unchanged.
    EXPECT_EQ(mesh.normals()[14], Vector3(0, 1, 0));
    EXPECT_EQ(mesh.uv2()[14], Vector2(1, 2));
    EXPECT_EQ(mesh.colors()[14], Color(1, 0, 0, 1));
    ASSERT_EQ(go->GetComponents<Shadow>().size(), 1u);  // an outline is a shadow
}

}  // namespace
}  // namespace engine::mesh_effects_test
