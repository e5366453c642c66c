#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    EngineTestHarness engine;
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
    EXPECT_FLOAT_EQ(ahead.x, 640.0f);
    EXPECT_FLOAT_EQ(ahead.y, 360.0f);
    EXPECT_FLOAT_EQ(ahead.z, 10.0f);
    // At the top edge of a 60 degree view.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToViewportPoint({0.0f, top, 10.0f}).y, 1.0f, 1e-5f);
    // Behind: negative depth, mirrored.
    const Vector3 behind = cam->WorldToViewportPoint({1.0f, top, -10.0f});
    EXPECT_FLOAT_EQ(behind.z, -10.0f);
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

}  // namespace
