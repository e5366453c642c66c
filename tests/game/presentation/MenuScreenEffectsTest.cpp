// The menus' screen effects: the material values each kind writes, the material's life with the
// graphic, and the canvas handing the effect to the renderer in its place among the drawn items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuScreenEffects.h"

namespace menu_screen_effects_test {
namespace {

using Quorvale::UI::MenuEffectBlur;
using Quorvale::UI::MenuEffectVignetting;

class MenuScreenEffectsTest : public ::testing::Test {
protected:
    // The harness member is constructed before this body runs, so the resolution is set while the
    // engine is up. The 800 by 600 rect expected of the effect in the frame test follows from it.
    MenuScreenEffectsTest() { engine::Screen::SetResolution(800, 600); }

    // A screen canvas with a backdrop, then the effect filling it, then a label panel.
    template <class Effect>
    Effect* OnCanvas(const char* shader) {
        // The three parts are created one after the other under the canvas, and that sibling order
        // is what the frame test expects as draw order. Moving a Part call changes which item lies
        // behind the effect.
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        Part("Backdrop", canvas)->AddComponent<engine::Image>();
        auto* effect = Part("Effect", canvas)->AddComponent<Effect>();
        effect->Shader = shader;
        effect->FillScreen();
        Part("Front", canvas)->AddComponent<engine::Image>();
        return effect;
    }
    // Each part starts at 200 by 100, so a drawn rect of 800 by 600 can only be the result of
    // FillScreen.
    static engine::GameObject* Part(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        return go;
    }
    // Returned by value, so a frame kept by a test does not change when the engine steps again.
    static std::vector<engine::DrawCall> Frame() {
        return engine::Rendering::NullBackend()->lastFrame();
    }

    engine::EngineTestHarness engine;
};

TEST_F(MenuScreenEffectsTest, TheVignetteGrowsWithoutBoundTowardsFullIntensity) {
    EXPECT_FLOAT_EQ(MenuEffectVignetting::ShaderIntensity(0.0f), 0.0f);
    // Half intensity gives 7, and the tests below reuse that number to show that the vignette
    // sends its intensity through this curve.
    EXPECT_NEAR(MenuEffectVignetting::ShaderIntensity(0.5f), 7.0f, 1e-4f);
    EXPECT_GT(MenuEffectVignetting::ShaderIntensity(0.99f), 1.0e5f);
    EXPECT_GT(MenuEffectVignetting::ShaderIntensity(1.0f), 1.0e30f) << "finite, for the shader";
}

TEST_F(MenuScreenEffectsTest, EachKindWritesItsColourAndIntensityAndTheMaterialGoesWithTheGraphic) {
    auto* blur = OnCanvas<MenuEffectBlur>(engine::ScreenEffectShaders::kBlur);
    blur->SetColor({0.0f, 0.5f, 1.0f, 0.5f});
    blur->SetIntensity(3.0f);
    engine::Material* material = blur->material();
    EXPECT_EQ(material->shader(), engine::ScreenEffectShaders::kBlur);
    // The blur scales its intensity by the colour's alpha: 3.0 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 1.5f) << "intensity times alpha";
    const engine::Color tint = material->GetColor("_Color");
    // Each channel goes from white towards the colour by the alpha of 0.5: red 1 to 0 gives 0.5,
    // green 1 to 0.5 gives 0.75, blue stays 1.
    EXPECT_FLOAT_EQ(tint.r, 0.5f) << "white blended halfway to the colour";
    EXPECT_FLOAT_EQ(tint.g, 0.75f);
    EXPECT_FLOAT_EQ(tint.b, 1.0f);

    // Colour and intensity live in the graphic, not in the material, so they must survive the
    // toggle. The material is asked for again because the pointer taken above belongs to the time
    // before disabling.
    blur->SetEnabled(false);
    blur->SetEnabled(true);
    EXPECT_FLOAT_EQ(blur->material()->GetFloat("_Intensity"), 1.5f) << "made again from the values";

    // Unlike the blur, the vignette keeps alpha out of the intensity: 0.5 gives 7 even with an
    // alpha of 0.8, and the alpha reaches the shader in the colour.
    auto* vignette = OnCanvas<MenuEffectVignetting>(engine::ScreenEffectShaders::kVignette);
    vignette->SetColor({0.2f, 0.0f, 0.0f, 0.8f});
    vignette->SetIntensity(0.5f);
    EXPECT_NEAR(vignette->material()->GetFloat("_Intensity"), 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(vignette->material()->GetColor("_Color").a, 0.8f);
}

TEST_F(MenuScreenEffectsTest, TheCanvasHandsTheEffectToTheRendererBetweenWhatIsBehindAndInFront) {
    auto* vignette = OnCanvas<MenuEffectVignetting>(engine::ScreenEffectShaders::kVignette);
    vignette->SetIntensity(0.5f);
    engine.Step();
    const auto frame = Frame();
    std::vector<std::string> order;
    for (const engine::DrawCall& c : frame) {
        // Draw calls of other kinds are left out, so that only the three rects decide the order.
        if (c.kind == engine::DrawCall::Kind::Rect) order.push_back(c.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Backdrop", "Effect", "Front"}));
    const auto effect = std::find_if(frame.begin(), frame.end(), [](const engine::DrawCall& c) {
        return c.effect != engine::ScreenEffect::None;
    });
    // An assertion that stops the test, since the iterator is dereferenced right after.
    ASSERT_NE(effect, frame.end());
    EXPECT_EQ(effect->name, "Effect");
    EXPECT_EQ(effect->effect, engine::ScreenEffect::Vignette);
    EXPECT_NEAR(effect->effectIntensity, 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(effect->rect.width, 800.0f) << "it fills the canvas";
    EXPECT_FLOAT_EQ(effect->rect.height, 600.0f);

    // Any other shader leaves the plain interface look.
    vignette->Shader = "Standard";
    // Shader is a plain field, so writing it changes nothing by itself; disabling and enabling has
    // the material made again with the new name.
    vignette->SetEnabled(false);
    vignette->SetEnabled(true);
    engine.Step();
    for (const engine::DrawCall& c : Frame()) EXPECT_EQ(c.effect, engine::ScreenEffect::None);
}

}  // namespace
}  // namespace menu_screen_effects_test
