#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Cloth.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine::mesh_and_cloth_test {
namespace {

TEST(MeshTest, CubeCarriesWhatABackendDrawsAndNormalsRecalculateToTheFaces) {
    auto cube = Mesh::Cube();
    ASSERT_EQ(cube->vertexCount(), 24);
    EXPECT_EQ(cube->triangles().size(), 36u);
    EXPECT_EQ(cube->uv().size(), 24u);
    EXPECT_EQ(cube->bounds().size(), Vector3(1, 1, 1));
    const std::vector<Vector3> authored = cube->normals();
    cube->RecalculateNormals();
    ASSERT_EQ(cube->normals().size(), 24u);
    for (std::size_t i = 0; i < authored.size(); ++i) {
        EXPECT_NEAR((cube->normals()[i] - authored[i]).Magnitude(), 0.0f, 1e-5f) << i;
        // Each face's normal points away from the centre.
        EXPECT_GT(Vector3::Dot(authored[i], cube->vertices()[i]), 0.0f);
    }
}

TEST(MeshTest, AttributesMustMatchTheVertices) {
    Log::SetMinLevel(LogLevel::Error);
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetColors({Color::Red(), Color::Red(), Color::Red()});
    m.SetTangents({{1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}});
    m.SetUVs(2, {{0, 0}, {0, 1}, {1, 0}});
    m.SetTriangles({0, 1, 2});
    const int version = m.version();

    m.SetNormals({{0, 0, -1}});  // wrong length: kept empty
    EXPECT_TRUE(m.normals().empty());
    m.SetTriangles({0, 1, 3});  // outside the vertices
    m.SetTriangles({0, 1});     // not whole triangles
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    m.SetUVs(7, {{0, 0}, {0, 0}, {0, 0}});
    EXPECT_TRUE(m.GetUVs(7).empty());
    EXPECT_EQ(m.version(), version);  // nothing changed

    // Another vertex count drops what no longer fits; the same count keeps it.
    m.SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(m.colors().size(), 3u);
    m.SetVertices({{0, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(m.colors().empty());
    EXPECT_TRUE(m.tangents().empty());
    EXPECT_TRUE(m.GetUVs(2).empty());
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_GT(m.version(), version);
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    Log::SetMinLevel(LogLevel::Debug);
}

// A 2 x 2 flag: 3 x 3 vertices one unit apart in the x-y plane, the pole side (x = 0) pinned.
class ClothTest : public ::testing::Test {
protected:
    ClothTest() : engine(0.02f) {}
    Cloth* MakeFlag() {
        auto mesh = std::make_shared<Mesh>();
        std::vector<Vector3> v;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                v.emplace_back(static_cast<float>(x), static_cast<float>(y), 0);
        }
        mesh->SetVertices(v);
        std::vector<int> tris;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                const int i = y * 3 + x;
                tris.insert(tris.end(), {i, i + 3, i + 4, i, i + 4, i + 1});
            }
        }
        mesh->SetTriangles(tris);
        flag = GameObject::Create("Flag");
        flag->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh);
        auto* cloth = flag->AddComponent<Cloth>();
        std::vector<ClothSkinningCoefficient> pins(9);
        for (int y = 0; y < 3; ++y) pins[static_cast<std::size_t>(y * 3)].maxDistance = 0.0f;
        cloth->SetCoefficients(pins);
        return cloth;
    }
    EngineTestHarness engine;
    GameObject* flag = nullptr;
};

TEST_F(ClothTest, HangsFromItsPinsAndRestartsWhenSwitchedBackOn) {
    Cloth* cloth = MakeFlag();
    // Laid flat (local y along world z), so that gravity pulls across the cloth.
    flag->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    EXPECT_EQ(cloth->vertices()[8], Vector3(2, 2, 0));  // the mesh's shape until it steps
    engine.Step(30);
    const auto& v = cloth->vertices();
    EXPECT_EQ(v[0], Vector3(0, 0, 0));  // pinned
    EXPECT_EQ(v[6], Vector3(0, 2, 0));
    const Vector3 corner = flag->transform()->TransformPoint(v[8]);
    EXPECT_LT(corner.y, -0.5f);  // the free side hangs down
    // Edges keep close to their length: the corner stays within reach of its pinned side.
    EXPECT_NEAR((v[8] - v[6]).Magnitude(), 2.0f, 0.2f);

    // Stopped game time, stopped cloth.
    const Vector3 before = v[8];
    Time::SetTimeScale(0.0f);
    engine.Step(5);
    EXPECT_EQ(cloth->vertices()[8], before);
    Time::SetTimeScale(1.0f);

    // Off and on again: back to the mesh's own shape.
    cloth->SetEnabled(false);
    engine.Step(3);
    EXPECT_EQ(cloth->vertices()[8], before);  // not stepped while off
    cloth->SetEnabled(true);
    EXPECT_EQ(cloth->vertices()[8], Vector3(2, 2, 0));
}

TEST_F(ClothTest, WindActsInTheWorldAndTurnsWithTheObject) {
    Cloth* cloth = MakeFlag();
    cloth->SetUseGravity(false);
    cloth->SetExternalAcceleration({5, 0, 0});                    // world +x
    flag->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // local +z faces world +x
    engine.Step(10);
    const Vector3 corner = cloth->vertices()[8];
    EXPECT_GT(corner.z, 0.05f);
    EXPECT_NEAR(corner.y, 2.0f, 0.05f);

    // Random gusts draw through Random: the same seed, the same flutter.
    auto run = [&] {
        engine.Reset();
        Random::InitState(7);
        Cloth* c = MakeFlag();
        c->SetUseGravity(false);
        c->SetRandomAcceleration({3, 3, 3});
        engine.Step(10);
        return c->vertices();
    };
    const std::vector<Vector3> first = run();
    EXPECT_NE(first[8], Vector3(2, 2, 0));
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace engine::mesh_and_cloth_test
