#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UiFixture;

class LayoutTest : public UiFixture {
protected:
    // The child's rectangle relative to the group's top-left corner, y downwards.
    static engine::Rect Local(const RectTransform* group, const RectTransform* child) {
        const engine::Rect g = group->screenRect();
        const engine::Rect c = child->screenRect();
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }
    static LayoutElement* Element(RectTransform* rt, float minW, float prefW, float flexW) {
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetMinWidth(minW);
        e->SetPreferredWidth(prefW);
        e->SetFlexibleWidth(flexW);
        return e;
    }
};

struct HCase {
    const char* name;
    float groupWidth;
    bool control, expand;
    TextAnchor alignment;
    // Expected x and width of the two children.
    float x0, w0, x1, w1;
};

TEST_F(LayoutTest, HorizontalGroupSharesOutWidth) {
    // Children: A min 20 preferred 50 flexible 0; B min 30 preferred 100 flexible 1.
    // Padding 10 left, 5 right; spacing 4. Sizes of the children without control: 60 and 40.
    // Totals: min 69, preferred 169.
    const HCase cases[] = {
        {"room beyond preferred goes to the flexible child", 300, true, false,
         TextAnchor::UpperLeft, 10, 50, 64, 231},
        {"force expand gives every child a share", 300, true, true, TextAnchor::UpperLeft, 10,
         50 + 65.5f, 129.5f, 100 + 65.5f},
        {"short of preferred lerps from min", 69 + 50, true, false, TextAnchor::UpperLeft, 10,
         20 + 30 * 0.5f, 10 + 35 + 4, 30 + 70 * 0.5f},
        {"no flexible room: alignment places the row", 300, false, false, TextAnchor::UpperRight,
         300 - 5 - 104, 60, 300 - 5 - 40, 40},
        {"centred row", 300, false, false, TextAnchor::MiddleCenter, 10 + (300 - 119) * 0.5f, 60,
         10 + (300 - 119) * 0.5f + 64, 40},
    };
    for (const HCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group =
            Rect(std::string("Group ") + c.name, canvas->transform(), {c.groupWidth, 80});
        auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetPadding({10, 5, 3, 2});
        h->SetSpacing(4);
        h->SetChildControlWidth(c.control);
        h->SetChildControlHeight(false);
        h->SetChildForceExpandWidth(c.expand);
        h->SetChildForceExpandHeight(false);
        h->SetChildAlignment(c.alignment);
        RectTransform* a = Rect("A", group, {60, 20});
        RectTransform* b = Rect("B", group, {40, 20});
        Element(a, 20, 50, 0);
        Element(b, 30, 100, 1);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        const engine::Rect ra = Local(group, a);
        const engine::Rect rb = Local(group, b);
        EXPECT_NEAR(ra.x, c.x0, 1e-3f);
        EXPECT_NEAR(ra.width, c.w0, 1e-3f);
        EXPECT_NEAR(rb.x, c.x1, 1e-3f);
        EXPECT_NEAR(rb.width, c.w1, 1e-3f);
        // The group's own sizes: padding + children + spacing.
        EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group),
                    c.control ? 15 + 50 + 4 + 100 : 15 + 60 + 4 + 40, 1e-3f);
        // Across the row, the children sit below the top padding (aligned in the height left).
        const float expectedY =
            c.alignment == TextAnchor::MiddleCenter ? 3 + (80 - 5 - 20) * 0.5f : 3;
        EXPECT_NEAR(ra.y, expectedY, 1e-3f);
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupStacksControlledChildrenAndSkipsIgnoredOnes) {
    RectTransform* group = Rect("Column", canvas->transform(), {200, 400});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Rect("A", group);
    RectTransform* ignored = Rect("Ignored", group, {33, 33}, {5, 5});
    RectTransform* inactive = Rect("Inactive", group);
    RectTransform* b = Rect("B", group);
    a->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    b->gameObject()->AddComponent<LayoutElement>()->SetMinHeight(70);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    inactive->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    EXPECT_NEAR(Local(group, a).y, 0, 1e-3f);
    EXPECT_NEAR(Local(group, a).height, 50, 1e-3f);
    EXPECT_NEAR(Local(group, a).width, 200, 1e-3f);  // controlled and expanded across
    EXPECT_NEAR(Local(group, b).y, 60, 1e-3f);
    EXPECT_NEAR(Local(group, b).height, 70, 1e-3f);
    EXPECT_EQ(ignored->anchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(ignored->sizeDelta(), Vector2(33, 33));
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 130, 1e-3f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    // Expected top-left of child 0 and of the last child.
    Vector2 first, last;
};

TEST_F(LayoutTest, GridFillsCellsFromItsCorner) {
    // Group 250 wide: two 100-wide cells with spacing 10 fit per row (flexible).
    const GridCase cases[] = {
        {"rows from the upper left",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         5,
         {0, 0},
         {0, 120}},
        {"rows from the upper right",
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         3,
         {110, 0},
         {110, 60}},
        {"columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         5,
         {0, 0},
         {220, 0}},
        {"fixed three columns",
         GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         4,
         {0, 60},
         {0, 0}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Rect(c.name, canvas->transform(), {250, 300});
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraint == GridLayoutGroup::Constraint::FixedRowCount ? 2
                                                                                            : 3);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < c.count; ++i) cells.push_back(Rect("Cell", group, {7, 7}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        const engine::Rect first = Local(group, cells.front());
        const engine::Rect last = Local(group, cells.back());
        EXPECT_NEAR(first.x, c.first.x, 1e-3f);
        EXPECT_NEAR(first.y, c.first.y, 1e-3f);
        EXPECT_NEAR(last.x, c.last.x, 1e-3f);
        EXPECT_NEAR(last.y, c.last.y, 1e-3f);
        EXPECT_NEAR(first.width, 100, 1e-3f);
        EXPECT_NEAR(first.height, 50, 1e-3f);
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, FitterSizesAColumnOfTextsAndMarkedRebuildsRunBeforeRender) {
    RectTransform* column = Rect("Column", canvas->transform(), {300, 10});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({0, 0, 5, 5});
    v->SetChildForceExpandHeight(false);
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> lines;
    for (int i = 0; i < 3; ++i) {
        auto* t = Rect("Line", column)->gameObject()->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText("Line");
        lines.push_back(t);
    }
    Step();
    const float lineHeight = 20 * Font::Default()->lineHeight;
    EXPECT_NEAR(column->rect().height, 10 + 3 * lineHeight, 1e-2f);

    // A change marks the layout; it is applied in the next frame's render phase, not before.
    lines[1]->SetText("Two\nlines");
    EXPECT_TRUE(LayoutRebuilder::HasMarkedRebuilds());
    EXPECT_NEAR(column->rect().height, 10 + 3 * lineHeight, 1e-2f);
    Step();
    EXPECT_FALSE(LayoutRebuilder::HasMarkedRebuilds());
    EXPECT_NEAR(column->rect().height, 10 + 4 * lineHeight, 1e-2f);
    EXPECT_NEAR(Local(column, lines[2]->rectTransform()).y, 5 + 3 * lineHeight, 1e-2f);
}

// The rebuild keeps each object's layout components sorted out between rebuilds; the results
// must follow components that come, go, or are switched off in between.
TEST_F(LayoutTest, RebuildsFollowLayoutComponentsAddedRemovedAndDisabled) {
    RectTransform* group = Rect("Row", canvas->transform(), {300, 40});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    RectTransform* a = Rect("A", group);
    RectTransform* b = Rect("B", group);
    LayoutElement* base = Element(a, -1, 50, -1);
    Element(b, -1, 30, -1);
    auto rebuiltWidthOfA = [&] {
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        return Local(group, a).width;
    };
    EXPECT_NEAR(rebuiltWidthOfA(), 50, 1e-3f);

    // A second element of higher priority wins; destroyed and replaced by another in the same
    // frame (as many components as before), the replacement counts.
    LayoutElement* over = Element(a, -1, 80, -1);
    over->SetLayoutPriority(2);
    EXPECT_NEAR(rebuiltWidthOfA(), 80, 1e-3f);
    Object::DestroyImmediate(over);
    Element(a, -1, 65, -1)->SetLayoutPriority(2);
    EXPECT_NEAR(rebuiltWidthOfA(), 65, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(a), 65, 1e-3f);

    // Switched off, the elements stop counting; an ignorer added later takes A out of the row.
    a->gameObject()->GetComponents<LayoutElement>()[1]->SetEnabled(false);
    EXPECT_NEAR(rebuiltWidthOfA(), 50, 1e-3f);
    EXPECT_NEAR(Local(group, b).x, 50, 1e-3f);
    base->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(Local(group, b).x, 0, 1e-3f);

    // A size fitter added to the row afterwards sizes it to B alone.
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(group->rect().width, 30, 1e-3f);
}

}  // namespace
}  // namespace engine
