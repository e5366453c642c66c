// What the window backend draws, read back from its off-screen picture: the particles of a
// system where they fly, and a radial fill's share of its rectangle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/WindowBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace window_drawing_test {

using namespace engine;

namespace {

class WindowDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        WindowOptions options;
        options.visible = false;
        options.frameTime = 1.0f / 30.0f;
        window = WindowBackend::Create(options);
    }
    void TearDown() override {
        window.reset();
        Engine::Reset();
    }

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Frame(1.0f / 30.0f);
    }
    static Texture2D Shot() {
        return Rendering::Backend().Capture(0, Screen::width(), Screen::height(), Color::Black());
    }
    static bool Reddish(const Color32& c) { return c.r > 150 && c.g < 80 && c.b < 80; }
    static bool Greenish(const Color32& c) { return c.g > 150 && c.r < 80 && c.b < 80; }

    std::unique_ptr<WindowBackend> window;
};

TEST_F(WindowDrawingTest, ParticlesShowWhereTheyFlyAndARadialFillDrawsItsShare) {
    if (!window) GTEST_SKIP() << "no off-screen GL context on this machine";
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -20});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetBackgroundColor(Color::Black());

    // A burst that stays where it was made (no speed), two units across each.
    GameObject* fx = GameObject::Create("Burst");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = 2.0f;
    ps->main().startLifetime = 5.0f;
    ps->main().startColor = Color::Red();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {{0.0f, 10}};

    // A quarter of a turn from the top, clockwise: the square's top-right quarter.
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>()->UpdateRootRect();
    GameObject* ringGo = GameObject::Create("Reload", canvasGo->transform());
    auto* rect = ringGo->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({-400, 0});
    auto* fill = ringGo->AddComponent<Image>();
    fill->SetColor(Color::Green());
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillClockwise(true);
    fill->SetFillAmount(0.25f);
    Step(3);

    const Texture2D shot = Shot();
    ASSERT_EQ(shot.width, Screen::width());
    const int cx = Screen::width() / 2, cy = Screen::height() / 2;
    EXPECT_TRUE(Reddish(shot.GetPixel(cx, cy))) << "the particles at the system's place";
    EXPECT_FALSE(Reddish(shot.GetPixel(cx + 200, cy))) << "and nowhere else";

    const int fx0 = cx - 400, fy0 = cy;  // the fill's centre
    EXPECT_TRUE(Greenish(shot.GetPixel(fx0 + 50, fy0 + 50))) << "the filled quarter";
    EXPECT_FALSE(Greenish(shot.GetPixel(fx0 - 50, fy0 + 50))) << "past the fill's share";
    EXPECT_FALSE(Greenish(shot.GetPixel(fx0 - 50, fy0 - 50)));
    EXPECT_FALSE(Greenish(shot.GetPixel(fx0 + 50, fy0 - 50)));

    // Three quarters: all but the top-left.
    fill->SetFillAmount(0.75f);
    Step(1);
    const Texture2D more = Shot();
    EXPECT_TRUE(Greenish(more.GetPixel(fx0 + 50, fy0 - 50)));
    EXPECT_TRUE(Greenish(more.GetPixel(fx0 - 50, fy0 - 50)));
    EXPECT_FALSE(Greenish(more.GetPixel(fx0 - 50, fy0 + 50)));

    // Once the particles have died nothing is left of them.
    Step(160);
    EXPECT_FALSE(Reddish(Shot().GetPixel(cx, cy)));
}

}  // namespace
}  // namespace window_drawing_test
