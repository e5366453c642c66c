// How the interface looks with a palette: images by their names' colours and shapes, bars
// filled to their share over their track, texts recoloured, world-space canvases drawn where
// the camera sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Text.h"

namespace engine::canvas_look_test {
namespace {

using testing::UiFixture;

class CanvasLookTest : public UiFixture {
protected:
    static const DrawCall* Find(const std::string& name) {
        for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
            if (c.name == name) return &c;
        }
        return nullptr;
    }
};

TEST_F(CanvasLookTest, BarsFillTheirShareOverTheirTrackAndShapesAndTextColoursComeFromThePalette) {
    ASSERT_TRUE(Palette::LoadJson(R"({"entries": {
        "Hull": {"color": "#00FF00", "empty": "#FF0000", "track": "#00000080", "shape": "bar"},
        "Ring": {"color": "#FF0000", "shape": "ring"},
        "Caption": "#FFFFFF"}})",
                                  "test"));
    auto* bar = Panel("Hull", canvas->transform(), {200, 20}, {0, 0})->GetComponent<Image>();
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Panel("Ring", canvas->transform(), {64, 64}, {0, 100});
    // A tinted image without an entry keeps its tint; an untinted one stays as it is.
    Panel("Tinted", canvas->transform(), {10, 10}, {0, -100})
        ->GetComponent<Image>()
        ->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* caption = Rect("Caption", canvas->transform(), {200, 40}, {0, 200})
                        ->gameObject()
                        ->AddComponent<Text>();
    caption->SetText("Ahoy");
    Step();

    const DrawCall* track = Find("Hull (track)");
    const DrawCall* fill = Find("Hull");
    ASSERT_TRUE(track && fill);
    EXPECT_FLOAT_EQ(track->rect.width, 200.0f);
    EXPECT_FLOAT_EQ(fill->rect.width, 50.0f);
    EXPECT_FLOAT_EQ(fill->rect.x, track->rect.x);
    EXPECT_EQ(fill->shape, SpriteShape::Bar);
    EXPECT_NEAR(fill->color.r, 0.75f, 0.01f) << "a quarter full: mostly the empty colour";
    EXPECT_NEAR(fill->color.g, 0.25f, 0.01f);
    EXPECT_NEAR(track->color.a, 0.5f, 0.01f);
    ASSERT_TRUE(Find("Ring"));
    EXPECT_EQ(Find("Ring")->shape, SpriteShape::Ring);
    ASSERT_TRUE(Find("Tinted"));
    EXPECT_NEAR(Find("Tinted")->color.b, 0.6f, 0.01f);
    const DrawCall* text = Find("Caption");
    ASSERT_TRUE(text && !text->glyphs.empty());
    EXPECT_FLOAT_EQ(text->glyphs[0].color.r, 1.0f) << "the default grey becomes the entry's white";

    // Emptied, the bar shows only its track.
    bar->SetFillAmount(0.0f);
    Step();
    EXPECT_TRUE(Find("Hull (track)"));
    EXPECT_FALSE(Find("Hull"));
}

TEST_F(CanvasLookTest, AWorldSpaceCanvasIsDrawnWhereTheMainCameraSeesIt) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    Canvas* world = MakeCanvas("ShipBars", 0);
    world->SetRenderMode(RenderMode::WorldSpace);
    world->transform()->SetPosition({0, 0, 0});
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    Panel("Bar", world->transform(), {100, 10}, {0, 0});
    Step();
    const DrawCall* bar = Find("Bar");
    ASSERT_TRUE(bar) << "the world-space canvas is drawn";
    // Centred on the screen, where the camera looks, a unit wide at ten units away.
    EXPECT_NEAR(bar->rect.center().x, 640.0f, 2.0f);
    EXPECT_NEAR(bar->rect.center().y, 360.0f, 2.0f);
    EXPECT_GT(bar->rect.width, 10.0f);

    camGo->transform()->SetPosition({0, 0, 10});  // now behind the camera
    Step();
    EXPECT_FALSE(Find("Bar"));
}

}  // namespace
}  // namespace engine::canvas_look_test
