#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::clipping_test {
namespace {

using testing::UiFixture;

std::string TopHit(Vector2 screen) {
    const auto hits = EventSystem::RaycastAll(screen);
    return hits.empty() ? std::string("-") : hits.front().gameObject->name();
}

// A list viewport 200 x 100 at the canvas centre over a button ("Beneath") that lies below
// it; the list's content holds rows 100 units tall, the second of which has scrolled below
// the viewport, right over the button.
class ClippingTest : public UiFixture {
protected:
    void BuildList() {
        beneath = Panel("Beneath", canvas->transform(), {200, 100}, {0, -100});
        viewport = Panel("Viewport", canvas->transform(), {200, 100}, {0, 0});
        RectTransform* content = Rect("Content", viewport, {200, 200}, {0, -50});
        Panel("RowA", content, {200, 100}, {0, 50});
        Panel("RowB", content, {200, 100}, {0, -50});  // lies over "Beneath"
    }
    RectTransform* beneath = nullptr;
    RectTransform* viewport = nullptr;
};

TEST_F(ClippingTest, RowsOutsideTheClippingAreaLetTapsThrough) {
    struct Case {
        const char* what;
        void (*setup)(GameObject& viewport);
        const char* belowViewport;
    };
    const Case cases[] = {
        {"no clipping", [](GameObject&) {}, "RowB"},
        {"rect mask", [](GameObject& v) { v.AddComponent<RectMask2D>(); }, "Beneath"},
        {"mask over the viewport image", [](GameObject& v) { v.AddComponent<Mask>(); }, "Beneath"},
        {"hidden mask graphic still clips",
         [](GameObject& v) { v.AddComponent<Mask>()->SetShowMaskGraphic(false); }, "Beneath"},
        {"disabled rect mask",
         [](GameObject& v) { v.AddComponent<RectMask2D>()->SetEnabled(false); }, "RowB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        BuildList();
        c.setup(*viewport->gameObject());
        EXPECT_EQ(TopHit(Screen({0, -100})), c.belowViewport);
        EXPECT_EQ(TopHit(Screen({0, 0})), "RowA");  // inside: the row still takes it
        TearDown();
    }
}

TEST_F(ClippingTest, MaskWithoutGraphicClipsNothingAndNestedAreasIntersect) {
    RectTransform* area = Rect("Area", canvas->transform(), {200, 200}, {0, 0});
    area->gameObject()->AddComponent<Mask>();  // no graphic: no clipping
    Panel("Wide", area, {400, 50}, {0, 0});
    EXPECT_EQ(TopHit(Screen({150, 0})), "Wide");

    // A clipped area inside another: only where both overlap.
    RectTransform* outer = Rect("Outer", canvas->transform(), {100, 100}, {300, 0});
    outer->gameObject()->AddComponent<RectMask2D>();
    RectTransform* inner = Rect("Inner", outer, {100, 100}, {50, 0});
    inner->gameObject()->AddComponent<RectMask2D>();
    Panel("Cell", inner, {300, 300}, {0, 0});
    EXPECT_EQ(TopHit(Screen({320, 0})), "Cell");  // in both
    EXPECT_EQ(TopHit(Screen({270, 0})), "-");     // in outer only
    EXPECT_EQ(TopHit(Screen({380, 0})), "-");     // in inner only
}

TEST_F(ClippingTest, ScrolledOutRowNoLongerTakesATapMeantForTheButtonBeneath) {
    BuildList();
    viewport->gameObject()->AddComponent<RectMask2D>();
    int clicks = 0;
    auto* button = beneath->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(beneath->gameObject(), [&clicks] { ++clicks; });
    script.At(0).TouchBegin(0, Screen({0, -100}));
    script.At(1).TouchEnd(0);
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// A world-space canvas of 200 x 100 units at scale 0.01 (2 x 1 world units) at the origin,
// seen by a camera 10 units in front of it.
class WorldCanvasTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camGo->SetTag("MainCamera");
        GameObject* go = GameObject::Create("World");
        auto* rt = go->AddComponent<RectTransform>();
        world = go->AddComponent<Canvas>();
        world->SetRenderMode(RenderMode::WorldSpace);  // placed by its own transform from now
        rt->SetSizeDelta({200, 100});
        rt->SetPosition({0, 0, 0});
        rt->SetLocalScale({0.01f, 0.01f, 0.01f});
        Panel("Left", rt, {100, 100}, {-50, 0});
        Panel("Right", rt, {100, 100}, {50, 0});
    }
    Vector2 ScreenOf(Vector3 p) const {
        const Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    Camera* camera = nullptr;
    Canvas* world = nullptr;
};

TEST_F(WorldCanvasTest, HitThroughTheEventCamera) {
    EXPECT_EQ(TopHit(ScreenOf({-0.5f, 0.2f, 0})), "Left");
    EXPECT_EQ(TopHit(ScreenOf({0.5f, -0.2f, 0})), "Right");
    EXPECT_EQ(TopHit(ScreenOf({1.5f, 0, 0})), "-");
    const auto hits = EventSystem::RaycastAll(ScreenOf({0.5f, 0, 0}));
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits.front().worldPosition.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hits.front().worldPosition.z, 0.0f, 1e-3f);

    // Turned away from the camera's view: the ray misses it; a canvas behind the camera too.
    world->transform()->SetPosition({0, 0, -20});
    EXPECT_EQ(TopHit({640, 360}), "-");

    // Its own event camera, looking from the side, wins over the main camera.
    world->transform()->SetPosition({0, 0, 0});
    GameObject* side = GameObject::Create("Side");
    side->transform()->SetPosition({5, 0, -10});
    auto* sideCam = side->AddComponent<Camera>();
    world->SetWorldCamera(sideCam);
    const Vector3 s = sideCam->WorldToScreenPoint({0.5f, 0, 0});
    EXPECT_EQ(TopHit({s.x, s.y}), "Right");
}

TEST_F(WorldCanvasTest, ScreenCanvasesStayAboveAndNoCameraMeansNoHit) {
    Panel("Overlay", canvas->transform(), {100, 100}, {0, 0});
    EXPECT_EQ(TopHit({640, 360}), "Overlay");
    const Vector2 beside = ScreenOf({0.9f, 0, 0});  // beside the overlay panel
    EXPECT_EQ(TopHit(beside), "Right");
    Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(TopHit(beside), "-");
}

}  // namespace
}  // namespace engine::clipping_test
