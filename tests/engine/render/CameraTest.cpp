/*
 * Checks the camera's conversions between world, screen and viewport, its rays, the choice of the
 * main camera, its pixel size and its culling. The harness supplies the engine state, with a
 * screen of 1280 by 720 that the expected numbers rest on. Tests build cameras as components of
 * game objects, change them or the screen, and compare the next answer, so a stale value shows up
 * as a failure.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace camera_test {

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    EngineTestHarness engine;
    // The pose is shifted and turned about all three axes, so a mistake in the order of rotation
    // and translation is not hidden by a zero.
    Camera* MakeCamera(const char* name, bool ortho) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({3.0f, 4.0f, -5.0f});
        go->transform()->SetEulerAngles({20.0f, 35.0f, 5.0f});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(ortho);
        return cam;
    }
};

TEST_F(CameraTest, ConversionsRoundTripForBothProjections) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera("Cam", ortho);
        const Vector3 points[] = {{3.0f, 4.0f, 5.0f}, {-2.0f, 0.5f, 10.0f}, {8.0f, -3.0f, 40.0f}};
        for (const Vector3& p : points) {
            // The z of a screen or viewport point carries the depth ahead of the camera; without
            // it the way back could not pick one point along the ray.
            const Vector3 screen = cam->WorldToScreenPoint(p);
            EXPECT_TRUE(cam->ScreenToWorldPoint(screen) == p);
            const Vector3 viewport = cam->WorldToViewportPoint(p);
            EXPECT_TRUE(cam->ViewportToWorldPoint(viewport) == p);
            EXPECT_TRUE(cam->ViewportToScreenPoint(viewport) == screen);
            EXPECT_TRUE(cam->ScreenToViewportPoint(screen) == viewport);
        }
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, TheCentreIsHalfTheScreenAndPointsBehindAreFlagged) {
    GameObject* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    const Vector3 ahead = cam->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    // The camera sits at the origin looking along +z, so a point straight ahead lands on 1280 / 2
    // and 720 / 2. Its z is the distance ahead, not a value from 0 to 1.
    EXPECT_FLOAT_EQ(ahead.x, 640.0f);
    EXPECT_FLOAT_EQ(ahead.y, 360.0f);
    EXPECT_FLOAT_EQ(ahead.z, 10.0f);
    // At the top edge of a 60 degree view.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToViewportPoint({0.0f, top, 10.0f}).y, 1.0f, 1e-5f);
    // Behind: negative depth, mirrored.
    const Vector3 behind = cam->WorldToViewportPoint({1.0f, top, -10.0f});
    EXPECT_FLOAT_EQ(behind.z, -10.0f);
    // Dividing by a negative depth flips both axes: the height that gave y = 1 in front gives 0
    // here, and a point right of the centre lands left of 0.5.
    EXPECT_NEAR(behind.y, 0.0f, 1e-5f);
    EXPECT_LT(behind.x, 0.5f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
    Camera* cam = MakeCamera("Cam", false);
    const Ray centre = cam->ScreenPointToRay({640.0f, 360.0f, 0.0f});
    EXPECT_TRUE(centre.direction == cam->transform()->forward());
    EXPECT_TRUE(centre.origin == cam->transform()->position() + cam->transform()->forward() * 0.3f);
    const Ray corner = cam->ViewportPointToRay({1.0f, 1.0f, 0.0f});
    // The ray through the corner meets the corner of the far view too.
    const Vector3 far = cam->ViewportToWorldPoint({1.0f, 1.0f, 100.0f});
    EXPECT_TRUE((far - corner.origin).Normalized() == corner.direction);

    // Orthographic rays run parallel, so even the one through a corner follows the forward
    // direction.
    cam->SetOrthographic(true);
    const Ray ortho = cam->ViewportPointToRay({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ortho.direction == cam->transform()->forward());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("Plain", false);
    Camera* a = MakeCamera("A", false);
    Camera* b = MakeCamera("B", false);
    a->gameObject()->SetTag("MainCamera");
    b->gameObject()->SetTag("MainCamera");
    // Both are tagged, so the earlier one, a, wins. Disabling the component or deactivating its
    // object takes a camera out of the choice; the plain one stays enabled but lacks the tag.
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], plain);
}

TEST_F(CameraTest, PixelSizeComesFromTheScreenOrTheTargetTexture) {
    Camera* cam = MakeCamera("Cam", false);
    EXPECT_EQ(cam->pixelWidth(), 1280);
    EXPECT_EQ(cam->pixelHeight(), 720);
    Screen::SetResolution(800, 600);
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    cam->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    engine.Reset();
    EXPECT_EQ(Screen::width(), 1280);
}

// The camera keeps the planes it culls with between questions: every change that moves the
// view must show in the next answer, whatever was asked before it.
TEST_F(CameraTest, CullingFollowsEveryChangeOfTheView) {
    struct Case {
        const char* what;
        Vector3 point;
        // The change must turn this answer round, so a row needs a point that crosses the edge of
        // the view.
        bool seenBefore;
        void (*setUp)(Camera&);
        void (*change)(Camera&);
    };
    const auto none = [](Camera&) {};
    // By default the view at depth 10 reaches about 5.77 up and, at 1280 / 720, about 10.26
    // across. So y = 7 needs 90 degrees (reach 10) or an orthographic size of 8, and x = 12 needs
    // an aspect of 2.5 (reach 14.4) or the wider screen (reach 20.5).
    const Case cases[] = {
        {"moved past it",
         {0.0f, 0.0f, 10.0f},
         true,
         none,
         [](Camera& c) {
             c.transform()->SetPosition({0.0f, 0.0f, 20.0f});
         }},
        {"turned away",
         {0.0f, 0.0f, 10.0f},
         true,
         none,
         [](Camera& c) {
             c.transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
         }},
        {"wider view",
         {0.0f, 7.0f, 10.0f},
         false,
         none,
         [](Camera& c) { c.SetFieldOfView(90.0f); }},
        {"wider aspect", {12.0f, 0.0f, 10.0f}, false, none, [](Camera& c) { c.SetAspect(2.5f); }},
        {"wider screen",
         {12.0f, 0.0f, 10.0f},
         false,
         none,
         [](Camera&) { Screen::SetResolution(2560, 720); }},
        {"near plane out",
         {0.0f, 0.0f, 0.5f},
         true,
         none,
         [](Camera& c) { c.SetNearClipPlane(1.0f); }},
        {"far plane in",
         {0.0f, 0.0f, 900.0f},
         true,
         none,
         [](Camera& c) { c.SetFarClipPlane(500.0f); }},
        {"orthographic",
         {0.0f, 7.0f, 10.0f},
         false,
         [](Camera& c) { c.SetOrthographicSize(8.0f); },
         [](Camera& c) { c.SetOrthographic(true); }},
        {"orthographic size",
         {0.0f, 7.0f, 10.0f},
         true,
         [](Camera& c) {
             c.SetOrthographic(true);
             c.SetOrthographicSize(8.0f);
         },
         [](Camera& c) { c.SetOrthographicSize(5.0f); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The wider screen row changes a shared setting, which would otherwise carry over into the
        // rows after it.
        Screen::SetResolution(1280, 720);
        GameObject* go = GameObject::Create("Cam");
        auto* cam = go->AddComponent<Camera>();
        k.setUp(*cam);
        const Bounds box(k.point, {0.01f, 0.01f, 0.01f});
        EXPECT_EQ(cam->Sees(box, 0), k.seenBefore);
        // The first question fills the kept planes and the second can use them, so the change
        // below has to make them out of date.
        EXPECT_EQ(cam->Sees(box, 0), k.seenBefore) << "asked again, unchanged";
        k.change(*cam);
        EXPECT_EQ(cam->Sees(box, 0), !k.seenBefore);
        Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace camera_test
