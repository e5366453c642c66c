// The frozen camera behind menus: the snapshot, what the camera draws while frozen, what an
// unfreeze gives back, screen resizes, scene loads, unsupported devices and the controls.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/ships/control/FreezeCamera.h"
#include "game/ships/control/FreezeCameraEffect.h"

namespace freeze_camera_test {
namespace {

// Bits 0, 2, 4 and 6: neither 0, the mask of a frozen camera, nor all ones, so a restore to some
// other value shows up.
constexpr int kMask = 0x55;

// A main camera with the freeze effect and the image that shows its snapshot. FreezeCamera(true)
// only switches the effect on; the next step's picture gives the snapshot and blanks the camera.
// Unfreezing acts at once, so the tests step after a freeze but check right after an unfreeze.
class FreezeCameraTest : public ::testing::Test {
protected:
    FreezeCameraTest() {
        engine::Screen::SetResolution(640, 360);
        auto* root = engine::GameObject::Create("Main Camera");
        root->SetTag("MainCamera");
        // The object stays inactive until the camera settings and FreezeImage are in place, so the
        // effect first becomes active fully set up.
        root->SetActive(false);
        camera = root->AddComponent<engine::Camera>();
        camera->SetCullingMask(kMask);
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
        effect = root->AddComponent<FreezeCameraEffect>();
        image = engine::GameObject::Create("FreezeImage")->AddComponent<engine::RawImage>();
        effect->FreezeImage = image;
        root->SetActive(true);
    }

    // The camera's settings as it last drew.
    const engine::CameraPass* LastPass() const {
        for (const engine::CameraPass& p : engine::Rendering::NullBackend()->lastPasses()) {
            if (p.camera == camera->GetInstanceID()) return &p;
        }
        return nullptr;
    }
    void ExpectNormal() const {
        EXPECT_EQ(camera->cullingMask(), kMask);
        EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Skybox);
        EXPECT_FALSE(image->enabled());
        EXPECT_FALSE(FreezeCameraEffect::IsFreezed());
    }
    // Holds only once a step has followed the freeze. The picture on screen then comes from the
    // image, since the camera itself has mask 0 and clears to a plain colour.
    void ExpectFrozen() const {
        EXPECT_EQ(camera->cullingMask(), 0);
        EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::SolidColor);
        EXPECT_TRUE(image->enabled());
        EXPECT_TRUE(FreezeCameraEffect::IsFreezed());
        EXPECT_TRUE(effect->_isFreezed);
        EXPECT_FALSE(effect->enabled()) << "one snapshot, then the effect rests";
        ASSERT_NE(effect->_renderTexture, nullptr);
        EXPECT_TRUE(effect->_renderTexture->IsCreated());
        EXPECT_EQ(image->texture(), effect->_renderTexture->texture());
    }

    engine::EngineTestHarness engine;
    engine::Camera* camera = nullptr;
    FreezeCameraEffect* effect = nullptr;
    engine::RawImage* image = nullptr;
};

TEST_F(FreezeCameraTest, TwoFreezesThenAnUnfreezeRestoreTheFirstMaskAndMode) {
    engine.Step();
    EXPECT_FALSE(effect->enabled()) << "the registered effect waits switched off";
    ExpectNormal();

    FreezeCameraEffect::FreezeCamera(true);
    EXPECT_TRUE(effect->enabled());
    EXPECT_EQ(camera->cullingMask(), kMask) << "the snapshot waits for the next picture";
    engine.Step();
    ExpectFrozen();
    EXPECT_EQ(effect->_renderTexture->width(), 640);
    EXPECT_EQ(effect->_renderTexture->height(), 360);
    EXPECT_EQ(effect->_renderTexture->depth(), 32);
    EXPECT_EQ(effect->_renderTexture->format(), engine::RenderTextureFormat::ARGB32);

    // Capturing again here would save mask 0 and SolidColor as the settings to give back, and the
    // unfreeze below would leave the camera blank.
    FreezeCameraEffect::FreezeCamera(true);  // finds it frozen: nothing captured again
    engine.Step(2);
    ExpectFrozen();
    ASSERT_NE(LastPass(), nullptr);
    EXPECT_EQ(LastPass()->cullingMask, 0) << "a frozen camera draws nothing";
    EXPECT_EQ(LastPass()->clearFlags, static_cast<int>(engine::CameraClearFlags::SolidColor));

    FreezeCameraEffect::FreezeCamera(false);
    ExpectNormal();
    // The texture object stays and only its storage goes, so a later freeze at the same size can
    // use it again.
    EXPECT_FALSE(effect->_renderTexture->IsCreated()) << "the snapshot's memory is released";
    engine.Step();
    EXPECT_EQ(LastPass()->cullingMask, kMask);

    FreezeCameraEffect::FreezeCamera(false);  // unfreezing again is harmless
    ExpectNormal();
}

TEST_F(FreezeCameraTest, AResizeBetweenFreezesMakesANewSnapshotOfTheNewSize) {
    struct Case {
        int width, height;
        bool newTexture;
    };
    // The first row has no previous texture, so its flag is not read. Going to 1024x512 must give
    // a new object, and freezing again at that size must reuse the one just released.
    const Case cases[] = {{640, 360, false}, {1024, 512, true}, {1024, 512, false}};
    // Holding a reference keeps the old texture alive, so a new one cannot land at the same
    // address and pass for it.
    std::shared_ptr<engine::RenderTexture> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetResolution(c.width, c.height);
        FreezeCameraEffect::FreezeCamera(true);
        engine.Step();
        ExpectFrozen();
        EXPECT_EQ(effect->_renderTexture->width(), c.width);
        EXPECT_EQ(effect->_renderTexture->height(), c.height);
        if (previous) {
            EXPECT_EQ(effect->_renderTexture != previous, c.newTexture);
        }
        previous = effect->_renderTexture;
        FreezeCameraEffect::FreezeCamera(false);
        ExpectNormal();
    }
}

TEST_F(FreezeCameraTest, AFinishedSceneLoadUnfreezesAndAGoneEffectUnregisters) {
    FreezeCameraEffect::FreezeCamera(true);
    engine.Step();
    ExpectFrozen();
    LoadInScenes::OnSceneLoaded.Raise();
    ExpectNormal();

    FreezeCameraEffect::FreezeCamera(true);
    engine.Step();
    // The effect goes while frozen, so its own teardown has to hide the image; nothing else here
    // would.
    engine::Object::DestroyImmediate(effect);
    EXPECT_EQ(FreezeCameraEffect::Instance(), nullptr);
    EXPECT_FALSE(image->enabled());
    FreezeCameraEffect::FreezeCamera(true);  // nothing registered, no camera carries one
    EXPECT_FALSE(FreezeCameraEffect::IsFreezed());
    LoadInScenes::OnSceneLoaded.Raise();  // the subscription went with it
}

TEST_F(FreezeCameraTest, AnotherCamerasEffectIsFoundWhenTheRegisteredOneIsGone) {
    auto* other = engine::GameObject::Create("Other Camera");
    other->AddComponent<engine::Camera>()->SetCullingMask(0x3);
    auto* second = other->AddComponent<FreezeCameraEffect>();
    EXPECT_EQ(FreezeCameraEffect::Instance(), effect) << "the first effect stays registered";
    // This takes the first camera along with its effect, so the fixture's camera and effect
    // pointers must not be used from here on.
    engine::Object::DestroyImmediate(effect->gameObject());
    // By the end of this call the second effect is registered and already switched on, so one step
    // is enough for its snapshot.
    FreezeCameraEffect::FreezeCamera(true);
    EXPECT_EQ(FreezeCameraEffect::Instance(), second);
    engine.Step();
    EXPECT_TRUE(second->_isFreezed);
    EXPECT_EQ(other->GetComponent<engine::Camera>()->cullingMask(), 0);
}

TEST_F(FreezeCameraTest, UnsupportedDevicesNeverFreeze) {
    struct Case {
        bool imageEffects, argb32;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        engine::RenderCapabilities::SetSupportsImageEffects(c.imageEffects);
        engine::RenderCapabilities::SetSupportsRenderTextureFormat(
            engine::RenderTextureFormat::ARGB32, c.argb32);
        // Switched on by hand first, so the check after the call proves that the effect was turned
        // off and not merely left off.
        effect->SetEnabled(true);
        FreezeCameraEffect::FreezeCamera(true);
        EXPECT_FALSE(effect->enabled());
        engine.Step();
        ExpectNormal();
        EXPECT_EQ(effect->_renderTexture, nullptr);
    }
}

TEST_F(FreezeCameraTest, ButtonsTheFreezeObjectAndTheCameraSwitch) {
    struct Case {
        FreezeCameraType type;
        bool frozenBefore, frozenAfter;
    };
    const Case cases[] = {
        {FreezeCameraType::Enable, false, true},  {FreezeCameraType::Enable, true, true},
        {FreezeCameraType::Disable, true, false}, {FreezeCameraType::Toggle, true, false},
        {FreezeCameraType::Toggle, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Sets the row's starting state whatever the previous row left. The step completes a
        // freeze, so the button meets a finished one.
        FreezeCameraEffect::FreezeCamera(c.frozenBefore);
        engine.Step();
        auto* go = engine::GameObject::Create("Button");
        go->AddComponent<engine::Button>();
        go->AddComponent<FreezeCameraButton>()->ButtonType = c.type;
        go->GetComponent<engine::Button>()->onClick.Invoke();
        engine.Step();
        EXPECT_EQ(FreezeCameraEffect::IsFreezed(), c.frozenAfter);
        EXPECT_EQ(camera->cullingMask(), c.frozenAfter ? 0 : kMask);
        engine::Object::DestroyImmediate(go);
    }
    // The last row leaves the camera frozen, which would let the menu's check pass without the
    // menu doing anything.
    FreezeCameraEffect::FreezeCamera(false);

    auto* menu = engine::GameObject::Create("Menu");
    menu->AddComponent<FreezeCamera>();
    engine.Step();
    ExpectFrozen();
    menu->SetActive(false);
    ExpectNormal();

    auto* cutScene = engine::GameObject::Create("CutScene");
    // Kept inactive while the component is added, so that the activation below is the one being
    // tested. The component is handed no camera and still has to switch off the main one.
    cutScene->SetActive(false);
    cutScene->AddComponent<DisableCameraOnEnable>();
    cutScene->SetActive(true);
    EXPECT_FALSE(camera->enabled());
    cutScene->SetActive(false);
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
}  // namespace freeze_camera_test
