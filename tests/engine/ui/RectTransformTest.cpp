/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle on a 1280 x
 * 720 screen whose y axis points up. Expected values are worked out by hand from the parent's
 * corners and compared with the screen rectangle. Later tests change the parent, the local
 * position or the canvas scale, and check that dependent values are derived again. Rectangles are
 * written as x, y, width, height, with x and y at the lower left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::rect_transform_test {
namespace {

using testing::UiFixture;

class RectTransformTest : public UiFixture {};

// The four fields are compared separately and without aborting, so one failure shows each field
// that is off. The tolerance absorbs float rounding in the layout arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangle) {
    // A 400 x 300 parent centred on the screen: its corners are (440, 210) .. (840, 510).
    RectTransform* parent = Rect("Parent", canvas->transform(), {400, 300});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Qualified because the plain name Rect inside a test body is the helper that creates an
        // object.
        engine::Rect screen;
        Vector2 size;
    };
    // The anchors pick a point or span in the parent, the anchored position shifts the pivot from
    // there, and the size delta is added to the anchor span. For the top-left case the anchor is
    // (440, 510), the pivot lands on (450, 490), and 50 units hang below it, giving y = 440. For
    // the stretched case the size is 400 - 20 by 300 - 40.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {590, 335, 100, 50},
         {100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -20},
         {450, 440, 100, 50},
         {100, 50}},
        {"bottom-right, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {80, 40},
         {-5, 5},
         {755, 215, 80, 40},
         {80, 40}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {450, 230, 380, 260},
         {380, 260}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 30},
         {0, 0},
         {440, 480, 400, 30},
         {400, 30}},
        {"pivot moves the rectangle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {0, 0},
         {640, 360, 100, 100},
         {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Rect(c.name, parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->screenRect(), c.screen);
        EXPECT_NEAR(rt->rect().width, c.size.x, 1e-3f);
        EXPECT_NEAR(rt->rect().height, c.size.y, 1e-3f);
        // The local rectangle is measured from the pivot: with pivot x = 1 and width 80 it starts
        // at -80.
        EXPECT_NEAR(rt->rect().x, -c.pivot.x * c.size.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    RectTransform* parent = Rect("Parent", canvas->transform(), {400, 300});
    RectTransform* stretched = Rect("Stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-20, -20});
    RectTransform* corner = Rect("Corner", parent, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});

    // The parent now spans (340, 260) .. (940, 460). The stretched child keeps its margin of 10 on
    // each side, and the corner child stays centred on (940, 460).
    parent->SetSizeDelta({600, 200});
    ExpectRect(stretched->screenRect(), {350, 270, 580, 180});
    ExpectRect(corner->screenRect(), {935, 455, 10, 10});

    // Writing the local position moves the anchored position (tweens do this).
    corner->SetLocalPosition({0, 0, 0});
    // Local zero is the parent's pivot, here its centre. The anchor sits at (300, 100) from there,
    // so the offset back is (-300, -100).
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-300, -100));

    // Parenting without keeping the pose keeps the anchored position in the new parent.
    RectTransform* other = Rect("Other", canvas->transform(), {100, 100}, {200, 0});
    // With a zero offset the expected place depends only on the new parent's top right corner,
    // (890, 410).
    corner->SetAnchoredPosition({0, 0});
    corner->SetParent(other, false);
    ExpectRect(corner->screenRect(), {885, 405, 10, 10});
    // Keeping the pose keeps the screen place and works the anchored position out again.
    corner->SetParent(parent, true);
    ExpectRect(corner->screenRect(), {885, 405, 10, 10});
    // The child's centre is still at (890, 410), while its anchor is back at (940, 460).
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-50, -50));
}

TEST_F(RectTransformTest, EdgeInsetsOffsetsAndContainment) {
    RectTransform* parent = Rect("Parent", canvas->transform(), {400, 300});
    RectTransform* rt = Rect("Child", parent);
    // Each call places one axis and leaves the other alone. The top edge goes to 510 - 10 = 500,
    // so the bottom is at 450. The later call for the right edge replaces x and width but keeps
    // that y.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 120);
    ExpectRect(rt->screenRect(), {460, 450, 120, 50});
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 40);
    ExpectRect(rt->screenRect(), {800, 450, 40, 50});

    RectTransform* s = Rect("Stretch", parent);
    s->SetAnchorMin({0, 0});
    s->SetAnchorMax({1, 1});
    // Offsets run from the anchored corners: (440, 210) + (10, 20) and (840, 510) + (-30, -40)
    // give corners (450, 230) and (810, 470).
    s->SetOffsetMin({10, 20});
    s->SetOffsetMax({-30, -40});
    ExpectRect(s->screenRect(), {450, 230, 360, 240});
    EXPECT_EQ(s->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(s->offsetMax(), Vector2(-30, -40));
    // The width passed in is the final one, not an addition to the 400 that the anchors span.
    s->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(s->rect().width, 100, 1e-3f);

    // A rotated rectangle contains points by its own axes.
    RectTransform* r = Rect("Rotated", canvas->transform(), {200, 20});
    r->SetLocalEulerAngles({0, 0, 90});
    // After the turn the rectangle covers x 630 .. 650 and y 260 .. 460. The second point would be
    // inside only without the rotation.
    EXPECT_TRUE(r->ContainsScreenPoint({640, 450}));
    EXPECT_FALSE(r->ContainsScreenPoint({720, 360}));
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAndScalerSetsTheScale) {
    auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
    ASSERT_NE(rt, nullptr);
    ExpectRect(rt->screenRect(), {0, 0, 1280, 720});

    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({640, 480});
    struct Case {
        float match;
        CanvasScaler::ScreenMatchMode mode;
        float scale;
    };
    // The width ratio is 1280 / 640 = 2 and the height ratio 720 / 480 = 1.5. Match 0 takes the
    // first, match 1 the second, and 0.5 their geometric mean, the square root of 3. Expand takes
    // the smaller ratio and Shrink the larger. The last case must leave the scale at 2, because
    // the child check after the loop counts on it.
    const Case cases[] = {
        {0.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2.0f},
        {1.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.5f},
        {0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.7320508f},
        {0.0f, CanvasScaler::ScreenMatchMode::Expand, 1.5f},
        {0.0f, CanvasScaler::ScreenMatchMode::Shrink, 2.0f},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        scaler->SetScreenMatchMode(c.mode);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas shrinks in its own units as the scale grows, so the product still covers the
        // screen.
        EXPECT_NEAR(rt->rect().width, 1280 / c.scale, 1e-2f);
        ExpectRect(rt->screenRect(), {0, 0, 1280, 720});
    }
    // A child keeps its canvas size and grows on screen with the scale.
    RectTransform* child = Rect("Child", canvas->transform(), {100, 100});
    EXPECT_NEAR(child->screenRect().width, 200, 1e-3f);
}

}  // namespace
}  // namespace engine::rect_transform_test
