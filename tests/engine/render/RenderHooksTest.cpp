/*
 * Checks in which order cameras run their pre-render and post-render hooks, and that what a hook
 * or a light changes reaches the right camera pass. Components and camera events write to one
 * shared log, which is emptied before each test. The fog and light tests instead step the engine
 * and read the passes that the null backend recorded, one per camera in drawing order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"

namespace engine::render_hooks_test {
namespace {

// Shared by the components and the event handlers, so that one list shows how their calls
// interleave.
std::vector<std::string> gLog;

// Writes down its camera's render hooks.
class HookLog : public Behaviour {
public:
    void OnPreRender() override { gLog.push_back(gameObject()->name() + " pre"); }
    void OnPostRender() override { gLog.push_back(gameObject()->name() + " post"); }
};

// Turns the scene's fog to its own setting for its camera only.
class FogForThisCamera : public Behaviour {
public:
    bool enableFog = false;
    // Carries the scene's setting from the pre hook to the post hook of the same camera; it is
    // read afresh each time, so a later change to the scene's fog is respected.
    bool previous = false;
    void OnPreRender() override {
        previous = RenderSettings::fog();
        RenderSettings::SetFog(enableFog);
    }
    void OnPostRender() override { RenderSettings::SetFog(previous); }
};

class RenderHooksTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Camera* MakeCamera(const char* name, float depth) {
        GameObject* go = GameObject::Create(name);
        auto* cam = go->AddComponent<Camera>();
        cam->SetDepth(depth);
        go->AddComponent<HookLog>();
        return cam;
    }
    EngineTestHarness engine;
};

TEST_F(RenderHooksTest, EachCameraHearsItsOwnHooksInDrawOrder) {
    // Made first but given the greater depth, so the expected order can come only from depth, not
    // from creation.
    Camera* late = MakeCamera("Late", 5);
    MakeCamera("Early", -1);
    // The event is shared by all cameras and passes the one being drawn. Its handlers run after
    // that camera's own components.
    Camera::onPreRender().Add(static_cast<const void*>(this), [](Camera* c) {
        gLog.push_back("event pre " + c->gameObject()->name());
    });
    Camera::onPostRender().Add(static_cast<const void*>(this), [](Camera* c) {
        gLog.push_back("event post " + c->gameObject()->name());
    });
    engine.Step();
    EXPECT_EQ(gLog, (std::vector<std::string>{"Early pre", "event pre Early", "Early post",
                                              "event post Early", "Late pre", "event pre Late",
                                              "Late post", "event post Late"}));

    // A disabled hook stays silent; a camera drawn on request runs its hooks too.
    gLog.clear();
    // Silences the component's two lines only; the event handlers do not depend on it.
    late->gameObject()->GetComponent<HookLog>()->SetEnabled(false);
    late->Render();
    EXPECT_EQ(gLog, (std::vector<std::string>{"event pre Late", "event post Late"}));
}

TEST_F(RenderHooksTest, FogCanBeSwitchedForOneCameraOnly) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.6f, 0.7f, 0.8f, 1});
    RenderSettings::SetAmbientSkyColor({0.3f, 0.5f, 0.9f, 1});
    MakeCamera("World", 0);
    Camera* ui = MakeCamera("Clear", 1);
    // Left at its default, which switches fog off. The post hook puts it back before "Top" is
    // drawn, so passes 0 and 2 have fog and pass 1 has none.
    ui->gameObject()->AddComponent<FogForThisCamera>();
    MakeCamera("Top", 2);
    engine.Step();
    const auto& passes = Rendering::NullBackend()->lastPasses();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].name, "World");
    EXPECT_TRUE(passes[0].fog);
    EXPECT_EQ(passes[0].fogColor, Color(0.6f, 0.7f, 0.8f, 1));
    EXPECT_EQ(passes[0].skyColor, Color(0.3f, 0.5f, 0.9f, 1));
    EXPECT_FALSE(passes[1].fog);
    EXPECT_TRUE(passes[2].fog);
    EXPECT_TRUE(RenderSettings::fog());  // the scene's own setting is back

    // A reset also returns the render settings to their defaults, so the fog switched on above is
    // off again.
    engine.Reset();
    EXPECT_FALSE(RenderSettings::fog());
}

// A pass takes its light from the enabled directional light: not a point light, not a disabled
// or destroyed one; without one, the default sun.
TEST_F(RenderHooksTest, APassIsLitByTheEnabledDirectionalLight) {
    MakeCamera("World", 0);
    // Steps one frame first, so each call reads the light as it stands after the latest change.
    auto lightAt = [this] {
        engine.Step();
        return Rendering::NullBackend()->lastPasses().at(0).lightColor;
    };
    const Color sun = lightAt();
    GameObject* pointObject = GameObject::Create("Lamp");
    auto* lamp = pointObject->AddComponent<Light>();
    // Its type is left at the default, which is not directional, so even a red lamp leaves the
    // pass colour as it was.
    lamp->SetColor({1, 0, 0, 1});
    EXPECT_EQ(lightAt(), sun);
    GameObject* sky = GameObject::Create("Sun");
    // A quarter turn about x points the object's forward axis straight down, the direction
    // expected of the pass below.
    sky->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* light = sky->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetColor({0.5f, 0.25f, 1, 1});
    light->SetIntensity(2.0f);
    // Colour times intensity, alpha included and without a cap at 1: 0.5, 0.25, 1, 1 times 2 gives
    // 1, 0.5, 2, 2.
    EXPECT_EQ(lightAt(), Color(1, 0.5f, 2, 2));
    EXPECT_LT(
        (Rendering::NullBackend()->lastPasses().at(0).lightDirection - Vector3::Down()).Magnitude(),
        1e-4f);
    light->SetEnabled(false);
    EXPECT_EQ(lightAt(), sun);
    light->SetEnabled(true);
    EXPECT_EQ(lightAt(), Color(1, 0.5f, 2, 2));
    Object::DestroyImmediate(sky);
    EXPECT_EQ(lightAt(), sun);
}

}  // namespace
}  // namespace engine::render_hooks_test
