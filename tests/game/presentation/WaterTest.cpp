// The sea that travels with the player snapped to its grid, the light direction it reads and the
// cone overlay that lays a firing cone out in the space of the cone's origin.
#include <gtest/gtest.h>

#include <memory>

#include "content/prefabs/Effects/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/screen/ConeDrawer.h"
#include "game/presentation/screen/Water.h"

namespace water_test {
namespace {

using engine::Vector3;

class WaterTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and with it a new engine, so a sea or ship from one test is not
    // there in the next.
    engine::EngineTestHarness engine;
};

TEST_F(WaterTest, WaterSnapsToItsGridWithHalvesToTheEvenPointAndKeepsItsHeight) {
    auto* sea = engine::GameObject::Create("Sea");
    sea->transform()->SetPosition({3.0f, -1.0f, 4.0f});
    auto* water = sea->AddComponent<Quorvale::Water::Water>();
    water->Scale = 10.0f;
    engine.Step();
    // With no player registered, a frame must leave the sea alone instead of snapping it to a
    // default point.
    EXPECT_EQ(sea->transform()->position(), Vector3(3.0f, -1.0f, 4.0f)) << "no player yet";
    auto* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({24.9f, 0.0f, -15.0f});
    EventManager::RegisterPlayer(ship->transform());
    EXPECT_EQ(sea->transform()->position(), Vector3(3.0f, -1.0f, 4.0f)) << "moves on its frame";
    engine.Step();
    // In x, 24.9 / 10 = 2.49 rounds to 2 and gives 20. In z, -15 / 10 = -1.5 is a half and goes to
    // the even -2, giving -20. The height stays at the sea's own -1 and is not taken from the
    // ship.
    EXPECT_EQ(sea->transform()->position(), Vector3(20.0f, -1.0f, -20.0f));
    // Halves go to the even multiple, so 2.5 becomes 2 but 3.5 becomes 4, and the results are 20
    // and 40. The other two lie just off a half: -0.49 goes to 0 and 0.51 to 1.
    const struct {
        float x, expected;
    } cases[] = {{25.0f, 20.0f}, {35.0f, 40.0f}, {-4.9f, 0.0f}, {5.1f, 10.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(water->GetPointIndex({c.x, 0, 0}).x, c.expected);
}

TEST_F(WaterTest, PlayerWaterSnapsAtOnceWhenThePlayerIsRegistered) {
    auto* sea = engine::GameObject::Create("Sea");
    auto* water = sea->AddComponent<Quorvale::Water::PlayerWater>();
    water->offset = {0.0f, 0.0f, 2.0f};
    auto* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({7.4f, 3.0f, 1.0f});
    EventManager::RegisterPlayer(ship->transform());
    // No frame is stepped: registering the player moves the sea by itself. With the default scale
    // 7.4 snaps to 7, z is 1 plus the offset of 2, and the ship's height of 3 is ignored.
    EXPECT_EQ(sea->transform()->position(), Vector3(7.0f, 0.0f, 3.0f));
}

TEST_F(WaterTest, LightDirectionIsWrittenOnlyWithASourceAndAMaterial) {
    auto* light = engine::GameObject::Create("Sun");
    light->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* source = light->AddComponent<Quorvale::Water::WaterLichtSource>();
    source->WaterMaterial = std::make_shared<engine::Material>("Water");
    // The w of 1 is a marker. A written light direction has a w of 0, so reading 1 after the first
    // frame proves that nothing was written while the source was null.
    source->WaterMaterial->SetVector("_WorldLightDir", {0.0f, 0.0f, 0.0f, 1.0f});
    engine.Step();
    EXPECT_FLOAT_EQ(source->WaterMaterial->GetVector("_WorldLightDir").w, 1.0f);
    source->LichtSource = light->transform();
    engine.Step();
    const engine::Vector4 dir = source->WaterMaterial->GetVector("_WorldLightDir");
    // A turn of 90 degrees about y swings the forward axis from +z to +x, so the stored vector is
    // the light's forward direction and not its opposite.
    EXPECT_NEAR(dir.x, 1.0f, 1e-4f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dir.w, 0.0f);
}

// The drawer travels like the water and, each frame, gives its material the matrix that takes
// the world into the space of the cone's origin: the origin itself maps to zero and a point
// ahead of it along its forward axis.
TEST_F(WaterTest, TheConeDrawerFollowsThePlayerAndLaysTheConeOutInItsOriginsSpace) {
    auto* holder = engine::GameObject::Create("Cones");
    holder->transform()->SetPosition({50.0f, 0.0f, 20.0f});
    holder->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* overlay = engine::GameObject::Create("ConeOverlay");
    auto* drawer = overlay->AddComponent<Quorvale::Water::ConeDrawer>();
    drawer->Scale = 10.0f;
    // The drawer uses two separate positions: the overlay object snaps to the player, while the
    // matrix comes from this point.
    drawer->Point = holder->transform();
    engine.Step();  // no material: nothing is written, nothing fails
    drawer->Material = std::make_shared<engine::Material>();
    auto* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({14.0f, 0.0f, 26.0f});
    EventManager::RegisterPlayer(ship->transform());
    engine.Step();
    // 14 / 10 = 1.4 rounds to 10 and 26 / 10 = 2.6 rounds to 30. The cone's origin at (50, 0, 20)
    // plays no part here.
    EXPECT_EQ(overlay->transform()->position(), Vector3(10.0f, 0.0f, 30.0f));
    const auto near = [](const Vector3& a, const Vector3& b) {
        return Vector3::Distance(a, b) < 1e-3f;
    };
    const engine::Matrix4x4 m = drawer->Material->GetMatrix("_Transform");
    // Compared with a tolerance because the matrix of a 90 degree turn is not exact in floating
    // point.
    EXPECT_PRED2(near, m.MultiplyPoint({50.0f, 0.0f, 20.0f}), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_PRED2(near, m.MultiplyPoint({55.0f, 0.0f, 20.0f}), Vector3(0.0f, 0.0f, 5.0f))
        << "east is the origin's forward";
    holder->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine.Step();
    // The matrix from the earlier frame would send this point to about (20, 0, -50), so a result
    // of zero shows that the new origin was picked up.
    EXPECT_PRED2(near, drawer->Material->GetMatrix("_Transform").MultiplyPoint({0.0f, 0.0f, 0.0f}),
                 Vector3(0.0f, 0.0f, 0.0f))
        << "written again every frame";
}

TEST_F(WaterTest, TheSeaTemplateIsAnUpFacingGridThatFollowsThePlayer) {
    engine::GameObject* sea =
        engine::Object::Instantiate(engine::Templates::Find(content::Effects::kWater));
    ASSERT_NE(sea, nullptr);
    const auto& mesh = sea->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    const int side = content::Effects::kWaterCells + 1;
    // A grid of n cells has n + 1 vertices along a side. Each cell is two triangles, which makes
    // the 6 indices per cell expected below.
    EXPECT_EQ(mesh->vertexCount(), side * side);
    EXPECT_EQ(mesh->triangles().size(),
              6u * content::Effects::kWaterCells * content::Effects::kWaterCells);
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->tangents().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    // Bounds extents are half sizes, so a grid centred on zero reaches half its full width each
    // way and has no height.
    const float half = 0.5f * content::Effects::kWaterCells * content::Effects::kWaterGridScale;
    EXPECT_EQ(mesh->bounds().center, Vector3());
    EXPECT_EQ(mesh->bounds().extents, Vector3(half, 0.0f, half));
    // Rebuilds the normals from the triangle order, so the check below tests the winding and not
    // the stored values. It has to follow the size check on the normals, since it fills that list
    // itself.
    mesh->RecalculateNormals();  // the winding faces up
    EXPECT_EQ(mesh->normals()[side + 1], Vector3::Up());
    const auto& material = sea->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), "Saltreign/Water");

    auto* ship = engine::GameObject::Create("Player");
    ship->transform()->SetPosition({24.9f, 3.0f, -15.0f});
    EventManager::RegisterPlayer(ship->transform());
    // The template's sea moves on registration, without a frame, and keeps its height of 0
    // although the ship is at 3.
    EXPECT_EQ(sea->transform()->position(), Vector3(20.0f, 0.0f, -20.0f));
}

}  // namespace
}  // namespace water_test
