/*
 * Layout groups, grids and size fitters are built under the fixture's canvas, rebuilt, and their
 * children's rectangles compared with sizes worked out by hand. The rebuild is reached in two
 * ways: ForceRebuildLayoutImmediate lays a tree out on the spot, while a change marks a layout
 * that RunMarkedRebuilds, or the next frame run by Step, then applies. MarkedRebuildTest plays the
 * second against the first, so it needs no hand-worked numbers. Local gives positions measured
 * from a group's top-left corner, and Element sets the three width values a group reads from a
 * child.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::layout_test {
namespace {

using testing::UiFixture;

class LayoutTest : public UiFixture {
protected:
    // The child's rectangle relative to the group's top-left corner, y downwards.
    static engine::Rect Local(const RectTransform* group, const RectTransform* child) {
        const engine::Rect g = group->screenRect();
        const engine::Rect c = child->screenRect();
        // Screen y grows upwards, so the distance from the top is the difference of the two upper
        // edges. A group whose top is at 400 and a child whose top is at 390 give y 10.
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }
    static LayoutElement* Element(RectTransform* rt, float minW, float prefW, float flexW) {
        // A second call on the same object adds a second element beside the first, and the
        // priority test depends on that. That test passes -1 for the widths it leaves open.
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
    // control lets the group set the children's widths from their LayoutElement; without it they
    // keep 60 and 40. expand hands leftover width to children that are not flexible too.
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
    // Worked through: at width 300, 300 - 169 = 131 are left over. Without expand B takes them,
    // 100 + 131 = 231; with it each child gets 65.5. At width 119, 119 - 69 = 50 of the 100
    // between min and preferred are there, so both children stand halfway, A at 35 and B at 65.
    // Without control the row is 60 + 4 + 40 = 104 wide, and right alignment starts it at 300 - 5
    // - 104 = 191.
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
        // Centred, the 20 high child sits in the 75 left by the padding: 3 + (80 - 5 - 20) / 2 =
        // 30.5.
        EXPECT_NEAR(ra.y, expectedY, 1e-3f);
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupStacksControlledChildrenAndSkipsIgnoredOnes) {
    RectTransform* group = Rect("Column", canvas->transform(), {200, 400});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    // Without this the spare height of 400 - 130 would be shared out and A would not stay at 50.
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Rect("A", group);
    RectTransform* ignored = Rect("Ignored", group, {33, 33}, {5, 5});
    RectTransform* inactive = Rect("Inactive", group);
    RectTransform* b = Rect("B", group);
    a->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    // Just a minimum is given, and it serves as the preferred height as well: 50 + 10 + 70 = 130,
    // checked at the end.
    b->gameObject()->AddComponent<LayoutElement>()->SetMinHeight(70);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    inactive->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    EXPECT_NEAR(Local(group, a).y, 0, 1e-3f);
    EXPECT_NEAR(Local(group, a).height, 50, 1e-3f);
    EXPECT_NEAR(Local(group, a).width, 200, 1e-3f);  // controlled and expanded across
    // A's 50 plus one spacing of 10. The ignored and the inactive child between them add neither
    // height nor a gap.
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
    // How the corners come out: in the flexible cases two columns fit, since 3 * 100 + 2 * 10 =
    // 320 exceeds 250, so the fifth child starts the third row at y 120. Two fixed rows put the
    // fifth child in the third column at x 220, and its cell runs past the group's edge. From the
    // lower left the first child begins at the bottom of the block of cells, y 60, not at the
    // bottom of the 300 high group.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Rect(c.name, canvas->transform(), {250, 300});
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // Flexible cases are handed 3 as well and do not heed it: with three columns the fifth
        // child would be at (110, 60), not (0, 120).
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
    // Vertical only: the width of 300 stays, while the height of 10 is replaced by padding plus
    // lines.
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
    // The third text moved down by one line height: the top padding of 5, one line of the first
    // text and two of the second stand above it.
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
    // over is gone from here on and must not be used. The new element brings the count back to
    // two, so a rebuild that noticed changes by count alone would still answer 80.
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

// A marked rebuild re-lays only what a change reaches; whatever it is, the layout must come out
// as a full rebuild of the whole tree would leave it.
class MarkedRebuildTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The test calls SetUp again for each case on the same fixture object, so pointers from
        // the previous scene have to go before new ones are added.
        rows.clear();
        cells.clear();
        column = Rect("Column", canvas->transform(), {400, 100});
        auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetChildControlWidth(true);
        v->SetChildControlHeight(true);
        v->SetSpacing(3);
        auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
        fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int r = 0; r < 4; ++r) {
            RectTransform* row = Rect("Row" + std::to_string(r), column);
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetChildControlWidth(true);
            h->SetChildControlHeight(true);
            h->SetChildForceExpandWidth(false);
            h->SetPadding({2, 2, 1, 1});
            rows.push_back(row);
            for (int c = 0; c < 3; ++c) {
                // The third cell of a row is flexible and takes what is left. Row 0 in a width of
                // 400: less padding 4 and three times 40 leaves 276, so that cell ends 316 wide.
                // cells[i] is row i / 3, cell i % 3.
                RectTransform* cell = Rect("Cell" + std::to_string(r) + std::to_string(c), row);
                Element(cell, 20.0f + 5.0f * c, 40.0f + 10.0f * r, c == 2 ? 1.0f : 0.0f)
                    ->SetMinHeight(10.0f + static_cast<float>(r + c));
                RectTransform* label = Rect("Label", cell);
                // Stretched over its cell with no margin, so the label's rectangle shows whether a
                // cell's new size also reached what lies under it.
                label->SetAnchorMin({0, 0});
                label->SetAnchorMax({1, 1});
                label->SetSizeDelta({0, 0});
                cells.push_back(cell);
            }
        }
        // A wrapped text whose height follows the width it is given.
        RectTransform* noteRow = Rect("NoteRow", column);
        auto* h = noteRow->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetChildControlWidth(true);
        h->SetChildControlHeight(true);
        note = Rect("Note", noteRow)->gameObject()->AddComponent<Text>();
        note->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        note->SetText("a few words that wrap over more than one line of the column");
        rows.push_back(noteRow);
        // Settled, with nothing left marked by the building.
        LayoutRebuilder::RunMarkedRebuilds();
        ASSERT_FALSE(LayoutRebuilder::HasMarkedRebuilds());
    }

    std::vector<std::string> Snapshot() const {
        std::vector<std::string> out;
        // Walks inactive objects too and lists parents before children. Text with six decimals
        // makes the comparison exact to that digit, and the names say which rectangle differs.
        std::function<void(const Transform*)> walk = [&](const Transform* t) {
            if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
                const engine::Rect r = rt->screenRect();
                out.push_back(t->name() + " " + std::to_string(r.x) + "," + std::to_string(r.y) +
                              " " + std::to_string(r.width) + "x" + std::to_string(r.height));
            }
            for (const Transform* c : t->children()) walk(c);
        };
        walk(column);
        return out;
    }

    RectTransform* column = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<RectTransform*> cells;
    Text* note = nullptr;
};

TEST_F(MarkedRebuildTest, ComesOutAsAFullRebuildWouldLeaveIt) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    auto element = [this](int i) {
        return cells[static_cast<std::size_t>(i)]->GetComponent<LayoutElement>();
    };
    const std::vector<Case> cases = {
        {"widen one cell", [&] { element(4)->SetPreferredWidth(90); }},
        {"narrow the widest row's cell", [&] { element(10)->SetPreferredWidth(25); }},
        {"widen the column",
         [&] {
             column->SetSizeDelta({520, column->sizeDelta().y});
         }},
        {"heighten a cell", [&] { element(3)->SetMinHeight(30); }},
        {"make a cell flexible", [&] { element(0)->SetFlexibleWidth(3); }},
        {"deactivate a cell", [&] { cells[7]->gameObject()->SetActive(false); }},
        {"destroy a cell", [&] { Object::DestroyImmediate(cells[5]->gameObject()); }},
        {"add a cell", [&] { Element(Rect("Extra", rows[1]), 30, 60, 0); }},
        {"move a cell to the front", [&] { cells[2]->SetAsFirstSibling(); }},
        {"pad a row",
         [&] {
             rows[2]->GetComponent<HorizontalLayoutGroup>()->SetPadding({9, 9, 4, 4});
         }},
        {"lengthen the wrapped text",
         [&] { note->SetText(std::string(300, 'w') + " and a few more words at the end"); }},
        // Marked where nothing lays it out, then put where a row does, before the rebuild.
        {"a loose text put into a row",
         [&] {
             // Setting the text marks it while the canvas is its parent; the move into row 0 comes
             // after, so the rebuild has to go by where the text is when it runs.
             auto* loose = Rect("Loose", canvas->transform())->gameObject()->AddComponent<Text>();
             loose->SetText("loose words");
             loose->rectTransform()->SetParent(rows[0], false);
         }},
        {"a row's label switched off and on",
         [&] {
             cells[4]->gameObject()->SetActive(false);
             cells[4]->gameObject()->SetActive(true);
             element(4)->SetPreferredWidth(75);
         }},
        {"two changes in different rows",
         [&] {
             // Cells 1 and 9 are in rows 0 and 3. The minimum of 35 is under cell 9's preferred
             // 70, and the row has room, so the visible move comes from cell 1.
             element(1)->SetPreferredWidth(70);
             element(9)->SetMinWidth(35);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TearDown();
        SetUp();
        const std::vector<std::string> before = Snapshot();
        c.apply();
        ASSERT_TRUE(LayoutRebuilder::HasMarkedRebuilds());
        LayoutRebuilder::RunMarkedRebuilds();
        const std::vector<std::string> marked = Snapshot();
        // Guards against an idle case: two equal layouts would pass the comparison below whatever
        // the rebuild did.
        EXPECT_NE(marked, before) << "the change moved nothing";
        // The marked result is stored before this runs. If the marked rebuild missed a rectangle,
        // the full one moves it and the two lists differ.
        LayoutRebuilder::ForceRebuildLayoutImmediate(column);
        EXPECT_EQ(Snapshot(), marked);
    }
}

}  // namespace
}  // namespace engine::layout_test

namespace engine::layout_test {
namespace {

// A row built inside a closed panel, filled while closed, then opened with some of its
// children switched off: the row lays out the children that are on once the panel shows. The
// panel's own picture marks the panel too, though no layout group lays the row out from there.
TEST_F(LayoutTest, ARowFilledInAClosedPanelIsLaidOutWhenThePanelOpens) {
    RectTransform* panel = Rect("Panel", canvas->transform(), {600, 200});
    panel->gameObject()->AddComponent<Image>();
    RectTransform* info = Rect("Info", panel, {600, 200});
    RectTransform* row = Rect("Row", info, {600, 110});
    panel->gameObject()->SetActive(false);
    // Added while the panel is closed, so neither the group nor the slots put in later are active
    // in the hierarchy during the next two frames.
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(16);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    Step();
    std::vector<RectTransform*> slots;
    for (int i = 0; i < 5; ++i) slots.push_back(Rect("Slot", row, {100, 100}));
    Step();
    panel->gameObject()->SetActive(true);
    // The panel opens and these go off within one frame, before the layout runs, so just two slots
    // may count.
    for (int i = 2; i < 5; ++i) slots[i]->gameObject()->SetActive(false);
    Step();
    // Two slots and one gap are 2 * 100 + 16 = 216 wide, which starts the row at 192; the second
    // slot follows at 192 + 116 = 308. With five slots counted the row would start at 18.
    EXPECT_NEAR(Local(row, slots[0]).x, (600 - 216) * 0.5f, 1e-2f);
    EXPECT_NEAR(Local(row, slots[1]).x, (600 - 216) * 0.5f + 116, 1e-2f);
}

}  // namespace
}  // namespace engine::layout_test
