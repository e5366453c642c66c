// Scene dressing: the lightning's wait and flash, the edge marker along its box, the layer
// drawing distances and the swimming whale.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/screen/EnvironmentEffects.h"

namespace environment_effects_test {
namespace {

using engine::Vector3;

// Gives each test a scene with a main camera, a sky of known exposure and a flash template. The
// harness member is built before the constructor body runs and destroyed after the destructor
// body, so the engine exists during both.
class EnvironmentEffectsTest : public ::testing::Test {
protected:
    EnvironmentEffectsTest() {
        // Templates are registered by name for the whole process, so the destructor has to take
        // this one out again.
        engine::Templates::Register("Test/LightningFlash", [](engine::GameObject& root) {
            root.AddComponent<engine::SpriteRenderer>();
        });
        // The fixture keeps its own pointer to the shared sky, so a test can compare it with
        // whatever sky the lightning puts in its place.
        sky_ = std::make_shared<engine::Material>("Skybox");
        sky_->SetFloat("_Exposure", 1.3f);
        engine::RenderSettings::SetSkybox(sky_);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetFarClipPlane(1000.0f);
    }
    // Clears the state that outlives a test: the registered template and the global skybox.
    ~EnvironmentEffectsTest() override {
        engine::Templates::Unregister("Test/LightningFlash");
        engine::RenderSettings::SetSkybox(nullptr);
    }
    // Builds the storm inactive and activates it last, so the wait is drawn from the limits set
    // here. The flash then falls between 2.0 and 2.5 s after activation, a window narrow enough to
    // test from both sides.
    Lightning* MakeLightning() {
        auto* go = engine::GameObject::Create("Storm");
        go->SetActive(false);
        auto* lightning = go->AddComponent<Lightning>();
        lightning->LightningTemplate = engine::Templates::Find("Test/LightningFlash");
        lightning->RandomTimeMin = 2.0f;
        lightning->RandomTimeMax = 2.5f;
        lightning->YOffset = 40.0f;
        go->SetActive(true);
        return lightning;
    }
    engine::EngineTestHarness engine{0.05f};
    std::shared_ptr<engine::Material> sky_;
};

// Follows one flash on the clock: at 1.9 s even the shortest wait is still running, at 2.55 s the
// longest is over, and at 3.05 s the sky has settled again.
TEST_F(EnvironmentEffectsTest, LightningFlashesWithinItsWaitOnItsOwnSkyCopy) {
    Lightning* lightning = MakeLightning();
    // The flash object already exists once the storm is active, though it stays disabled until its
    // time.
    ASSERT_NE(lightning->Flash(), nullptr);
    EXPECT_NE(lightning->SkyBox(), sky_) << "the shared sky material is never changed";
    // The copy replaces the scene's skybox, so brightening it is visible while the material the
    // test holds keeps its 1.3.
    EXPECT_EQ(engine::RenderSettings::skybox(), lightning->SkyBox());
    EXPECT_FLOAT_EQ(lightning->Exposure(), 1.3f);
    engine.StepSeconds(1.9f);
    EXPECT_FALSE(lightning->Flash()->enabled());
    engine.StepSeconds(0.65f);
    // The wait may have been as short as 2.0 s, so the flash has to be on still 0.55 s after it
    // started.
    EXPECT_TRUE(lightning->Flash()->enabled());
    // The camera is at the origin, so the height is just YOffset.
    EXPECT_FLOAT_EQ(lightning->Flash()->transform()->position().y, 40.0f);
    EXPECT_FLOAT_EQ(sky_->GetFloat("_Exposure"), 1.3f);
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(lightning->SkyBox()->GetFloat("_Exposure"), 1.3f, 1e-3f) << "back after 0.3 s";
}

TEST_F(EnvironmentEffectsTest, DisablingDuringTheWaitMeansNoFlash) {
    Lightning* lightning = MakeLightning();
    engine.StepSeconds(1.0f);
    // Switched off at 1.0 s, before the earliest possible flash. The next five seconds pass the
    // latest one, so a wait that merely carried on would show here.
    lightning->gameObject()->SetActive(false);
    engine.StepSeconds(5.0f);
    EXPECT_FALSE(lightning->Flash()->enabled());
}

// Makes the trigger callbacks callable from the test, so enter, stay and exit can be sent by hand
// without physics contacts.
class TestEdge : public WorldEdge {
public:
    using WorldEdge::OnTriggerEnter;
    using WorldEdge::OnTriggerExit;
    using WorldEdge::OnTriggerStay;
};

// The box is 100 long and centred on the origin, so it ends at z = 50 and z = -50. The marker is
// 20 long and must not stick out, which leaves its centre the range from -40 to 40.
TEST_F(EnvironmentEffectsTest, EdgeMarkerFollowsAlongTheBoxAndStopsAtItsEnds) {
    auto* edgeObject = engine::GameObject::Create("Edge");
    edgeObject->SetActive(false);
    auto* box = edgeObject->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 2.0f, 100.0f});
    auto* edge = edgeObject->AddComponent<TestEdge>();
    edge->PlaneLengte = 20.0f;
    edge->WorldEdgeObj = engine::GameObject::Create("Marker");
    // Hidden at the start, so that the enter event is what shows it.
    edge->WorldEdgeObj->SetActive(false);
    edgeObject->SetActive(true);
    // The test does not set this flag itself; it has to be on by the time the edge has woken,
    // since the callbacks depend on it.
    EXPECT_TRUE(box->isTrigger());

    auto* ship = engine::GameObject::Create("Ship");
    auto* hull = ship->AddComponent<engine::BoxCollider>();
    edge->OnTriggerEnter(*hull);
    EXPECT_TRUE(edge->WorldEdgeObj->activeSelf());
    struct Case {
        float shipZ;
        float markerZ;
    };
    // Ships at 10 and -39 lie within the range and the marker copies their z. Ships at 45 and -80
    // lie beyond it, so the marker stops at 40 and -40.
    const Case cases[] = {{10.0f, 10.0f}, {-39.0f, -39.0f}, {45.0f, 40.0f}, {-80.0f, -40.0f}};
    for (const Case& c : cases) {
        // The ship stays 5 units off to the side, yet the marker has to keep x = 0: it follows
        // along the box and not across it.
        ship->transform()->SetPosition({5.0f, 0.0f, c.shipZ});
        edge->OnTriggerStay(*hull);
        const Vector3 p = edge->WorldEdgeObj->transform()->position();
        EXPECT_NEAR(p.z, c.markerZ, 1e-3f) << "ship at " << c.shipZ;
        EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    }
    edge->OnTriggerExit(*hull);
    EXPECT_FALSE(edge->WorldEdgeObj->activeSelf());
}

// Layer 20 is asked for and gets 30, the component's own default, as the test sets no distance.
// Layer 21 has a name but is not asked for, and the second name matches no layer, so no other
// entry may change, layer 0 included.
TEST_F(EnvironmentEffectsTest, LayerDistanceShortensOnlyItsTwoLayers) {
    engine::LayerMask::SetLayerName(20, "Islands");
    engine::LayerMask::SetLayerName(21, "Rocks");
    auto* go = engine::GameObject::Create("Cam");
    auto* cam = go->AddComponent<engine::Camera>();
    auto* distance = go->AddComponent<LayerDistance>();
    distance->Layer = "Islands";
    distance->Layer2 = "NoSuchLayer";
    engine.Step();
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[20], 30.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[21], 0.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[0], 0.0f);
    // Layer names are shared by the whole process, so they are cleared for the tests that follow.
    engine::LayerMask::SetLayerName(20, "");
    engine::LayerMask::SetLayerName(21, "");
}

// A yaw of 90 degrees turns forward from z to x. The default speed is 2.5 units per second, so two
// seconds bring the whale to x = 5.
TEST_F(EnvironmentEffectsTest, WhaleSwimsForwardAtItsSpeed) {
    auto* whale = engine::GameObject::Create("Whale");
    whale->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    whale->AddComponent<WhaleMovement>();
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(whale->transform()->position().x, 5.0f, 1e-2f);
}

// Entries are matched by texture and not by the index stored with them. Renderer a carries index
// 3, but its map is already the scene's entry 0, so it gets 0. Renderer b's map is new and is
// appended as entry 1.
TEST_F(EnvironmentEffectsTest, LightMapsAlreadyInTheSceneAreReusedOthersAdded) {
    auto known = std::make_shared<engine::Texture2D>();
    auto own = std::make_shared<engine::Texture2D>();
    engine::LightmapSettings::SetLightmaps({{known, nullptr}});
    auto* island = engine::GameObject::Create("Island");
    island->SetActive(false);
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    auto* script = island->AddComponent<Quorvale::LightMap::LightMapScript>();
    script->Renderers = {{a, 3, {0.5f, 0.5f, 0.25f, 0.0f}, known, nullptr},
                         {b, 0, {1.0f, 1.0f, 0.0f, 0.0f}, own, nullptr}};
    island->SetActive(true);
    engine.Step();
    EXPECT_EQ(a->lightmapIndex, 0) << "the scene's own entry";
    EXPECT_EQ(b->lightmapIndex, 1);
    // The scale and offset are copied to the renderer along with the index; without them it would
    // sample the wrong part of the map.
    EXPECT_FLOAT_EQ(a->lightmapScaleOffset.z, 0.25f);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[1].lightmapColor, own);
    // The lightmap list is global, so it is emptied for the next test.
    engine::LightmapSettings::SetLightmaps({});
}

// The single child renderer is enough to fill the levels. After the first frame no level is forced
// (-1); at about 3.15 s level 1 is forced, and at about 6.15 s level 2.
TEST_F(EnvironmentEffectsTest, LodGroupingBuildsThreeLevelsAndCyclesTheForcedLevel) {
    auto* root = engine::GameObject::Create("Islands");
    // The child and lodObject have to be there before the grouping wakes and collects renderers.
    root->SetActive(false);
    engine::GameObject::Create("Near", root->transform())->AddComponent<engine::MeshRenderer>();
    auto* group = root->AddComponent<engine::LODGroup>();
    auto* grouping = root->AddComponent<LODGrouping>();
    grouping->lodObject = root;
    root->SetActive(true);
    engine.Step();
    ASSERT_EQ(group->GetLODs().size(), 3u);
    EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0.5f);
    EXPECT_EQ(group->GetLODs()[2].renderers.size(), 1u);
    EXPECT_EQ(group->forcedLOD(), -1);
    engine.StepSeconds(3.1f);
    EXPECT_EQ(group->forcedLOD(), 1);
    // Opened after the first change of level, so the message has to come from the second one.
    engine::LogCapture log;
    engine.StepSeconds(3.0f);
    EXPECT_EQ(group->forcedLOD(), 2);
    EXPECT_TRUE(log.Contains("UpDated the lods"));
}

// A copy is drawn at its location plus the distance of Source from SourcePosition. The reference
// stays at the origin, so moving the source to (1, 2, 3) takes the location (0, 0, 10) to (1, 2,
// 13).
TEST_F(EnvironmentEffectsTest, DrawMeshHelperDrawsAtTheLocationsShiftedWithTheSource) {
    auto* helper = engine::GameObject::Create("Copies")->AddComponent<DrawMeshHelper>();
    // An empty mesh will do, because only the number and the positions of the draws are checked.
    helper->Original = std::make_shared<engine::Mesh>();
    auto* a = engine::GameObject::Create("A")->transform();
    auto* b = engine::GameObject::Create("B")->transform();
    a->SetPosition({10.0f, 0.0f, 0.0f});
    b->SetPosition({0.0f, 0.0f, 10.0f});
    helper->Locations = {a, b};
    helper->Source = engine::GameObject::Create("Source")->transform();
    helper->SourcePosition = engine::GameObject::Create("Reference")->transform();
    engine.Step();
    ASSERT_EQ(engine::Graphics::DrawsThisFrame().size(), 2u);
    EXPECT_EQ(engine::Graphics::DrawsThisFrame()[0].position, Vector3(10.0f, 0.0f, 0.0f));
    helper->Source->SetPosition({1.0f, 2.0f, 3.0f});
    engine.Step();
    ASSERT_EQ(engine::Graphics::DrawsThisFrame().size(), 2u) << "draws last one frame";
    EXPECT_EQ(engine::Graphics::DrawsThisFrame()[1].position, Vector3(1.0f, 2.0f, 13.0f));
}

}  // namespace
}  // namespace environment_effects_test
