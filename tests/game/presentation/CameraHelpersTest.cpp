// Per-camera helpers: fog for one camera only, objects that face or follow the camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "game/presentation/effects/CameraHelpers.h"

namespace camera_helpers_test {
namespace {

// The depth fixes the place of the camera in the frame, lower ones rendering first. The tag is
// what makes a camera the main one that the helpers look for.
engine::Camera* MakeCamera(const char* name, float depth, bool main) {
    auto* go = engine::GameObject::Create(name);
    if (main) go->SetTag("MainCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetDepth(depth);
    return cam;
}

// Places the camera with the setting between two plain ones. The one before shows that the
// override does not start early, the one after that it is taken back. Both scene values are tried,
// so the setting must be able to switch fog on as well as off.
TEST(CameraHelpersTest, AFogSettingChangesTheFogForItsOwnCameraOnly) {
    engine::EngineTestHarness engine;
    for (const bool sceneFog : {true, false}) {
        SCOPED_TRACE(sceneFog);
        engine::RenderSettings::SetFog(sceneFog);
        engine::Camera* before = MakeCamera("Before", 0.0f, true);
        engine::Camera* own = MakeCamera("Own", 1.0f, false);
        own->gameObject()->AddComponent<CameraFogSetting>()->enableFog = !sceneFog;
        engine::Camera* after = MakeCamera("After", 2.0f, false);
        engine.Step();
        // The null backend records the passes of the last step, in depth order, with the fog state
        // each was drawn with. The size is asserted because the indexing below would run out of
        // bounds on a shorter list.
        const auto& passes = engine::Rendering::NullBackend()->lastPasses();
        ASSERT_EQ(passes.size(), 3u);
        EXPECT_EQ(passes[0].camera, before->GetInstanceID());
        EXPECT_EQ(passes[0].fog, sceneFog);
        EXPECT_EQ(passes[1].camera, own->GetInstanceID());
        EXPECT_EQ(passes[1].fog, !sceneFog);
        EXPECT_EQ(passes[2].camera, after->GetInstanceID());
        EXPECT_EQ(passes[2].fog, sceneFog);
        // The override must not leak into the scene setting, which reads the same after the frame
        // as before it.
        EXPECT_EQ(engine::RenderSettings::fog(), sceneFog);
        // Removes this round's cameras, so the next one again counts three passes.
        engine.Reset();
    }
}

TEST(CameraHelpersTest, BillboardsAndFlaresFollowTheMainCameraAndWaitWithoutOne) {
    engine::EngineTestHarness engine;
    auto* billboard = engine::GameObject::Create("Label");
    billboard->transform()->SetPosition({5.0f, 1.0f, 5.0f});
    billboard->AddComponent<CameraFacingBillboard>();
    auto* flare = engine::GameObject::Create("Flare");
    flare->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* fix = flare->AddComponent<LensFlareCameraClipFix>();
    // No camera exists yet. Both helpers must get through their updates without one and leave
    // their objects where they were placed.
    engine.Step(2);
    EXPECT_EQ(flare->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(fix->Camera.Get(), nullptr);
    EXPECT_NEAR(engine::Quaternion::Angle(billboard->transform()->rotation(),
                                          engine::Quaternion::Identity()),
                0.0f, 0.01f);

    engine::Camera* cam = MakeCamera("Main Camera", 0.0f, true);
    // A different angle on each axis, roll included. The label takes over the camera's whole
    // rotation instead of turning towards its position, so a dropped axis would show.
    const engine::Quaternion turned = engine::Quaternion::Euler(30.0f, 45.0f, 10.0f);
    cam->transform()->SetRotation(turned);
    cam->transform()->SetPosition({0.0f, 20.0f, -30.0f});
    engine.Step();
    EXPECT_NEAR(engine::Quaternion::Angle(billboard->transform()->rotation(), turned), 0.0f, 0.05f);
    EXPECT_EQ(billboard->transform()->position(), engine::Vector3(5.0f, 1.0f, 5.0f));
    // The helper was not given this camera; it picked it up by itself in the first step after the
    // camera appeared. From then on the flare is moved to the camera's position, as the second
    // move shows.
    EXPECT_EQ(fix->Camera.Get(), cam);
    cam->transform()->SetPosition({4.0f, 5.0f, 6.0f});
    engine.Step();
    EXPECT_EQ(flare->transform()->position(), engine::Vector3(4.0f, 5.0f, 6.0f));
}

}  // namespace
}  // namespace camera_helpers_test
