/*
 * Tests a pooled scroll list that shows a long data vector through a handful of row objects, which
 * move as the view scrolls. The fixture builds the view, the content and the row template in code;
 * a test then fills the list, sets a scroll position, steps the engine and compares the row
 * indices with a run of consecutive numbers. Indices are read both from the list's own order and
 * from the content's child order, because recycling has to keep the two in step. Selection is
 * tested too, since it must stick to a data index while row objects change hands.
 */
#include "game/presentation/text/PooledScrollRect.h"

#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/text/MenuPart.h"

namespace recycling_list_test {
namespace {

using Quorvale::UI::MenuPart;
using Quorvale::UI::PooledScrollRect;

// A row that counts how often it was handed an item.
class Row : public MenuPart<int> {
public:
    void RefreshLabels() override { ++setups; }
    int setups = 0;
};

class RowList : public PooledScrollRect<int, Row> {
public:
    void OnRefresh() override { ++refreshes; }
    int refreshes = 0;
};

constexpr float kRow = 20.0f;    // row height
constexpr int kVisible = 5;      // rows in the 100-unit view
// The offset keeps an item's value apart from its index, so code that mixes the two up fails:
// index 2 holds 1002.
constexpr int kItemBase = 1000;  // item i is kItemBase + i

// A vertical scroll view 100 units high over rows 20 units high, and its list.
class RecyclingListTest : public ::testing::Test {
protected:
    RecyclingListTest() {
        engine::Templates::Register("Tests/Row", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, kRow});
            root.AddComponent<Row>();
        });
        engine::GameObject* view = engine::GameObject::Create("List");
        // The view stays inactive until its list has a row size and a template, so the list does
        // not go live half configured.
        view->SetActive(false);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        scroll = view->AddComponent<engine::ScrollRect>();
        engine::GameObject* contentObject =
            engine::GameObject::Create("Content", view->transform());
        auto* content = contentObject->AddComponent<engine::RectTransform>();
        // Both anchors on the top edge and a pivot at the top make the content hang from the top
        // of the view and grow downwards, so a normalized position of 1 is the start of the list
        // and 0 its end.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 100});
        contentObject->AddComponent<engine::VerticalLayoutGroup>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Clamping without inertia keeps the view exactly where a test puts it; drift between
        // steps would change which rows are expected.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        list = view->AddComponent<RowList>();
        list->ElementSize = kRow;
        list->Template = engine::Templates::Find("Tests/Row");
        view->SetActive(true);
    }
    // The template registry is reached through static calls, so the name is released here for the
    // next test's constructor to register again. The harness member is still alive while this body
    // runs.
    ~RecyclingListTest() override { engine::Templates::Unregister("Tests/Row"); }

    // Gives the list a fresh vector of consecutive items and steps once so the rows are in place
    // before a test reads them. A count of 0 passes an empty vector, not a null pointer.
    void Fill(int count) {
        auto data = std::make_shared<std::vector<int>>(count);
        std::iota(data->begin(), data->end(), kItemBase);
        list->UpdateElements(data);
        engine.Step();
    }
    // Scrolls so that `rows` rows are out of view above.
    void ScrollToRow(int rows) {
        // The extra half row keeps the target off a row boundary, where rounding could tip the
        // first index either way. With 100 items and rows = 1 the position is 1 - 1.5 / 95; the
        // content can scroll 2000 - 100 = 1900 units, so the view starts 30 units down, in the
        // middle of row 1. The list must hold more than kVisible items, or the divisor is zero or
        // negative.
        const int total = static_cast<int>(list->Data()->size());
        scroll->SetVerticalNormalizedPosition(1.0f - (static_cast<float>(rows) + 0.5f) /
                                                         static_cast<float>(total - kVisible));
        engine.Step();
    }
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (Row* row : list->ActiveElements()) indices.push_back(row->GetIndex());
        return indices;
    }
    static std::vector<int> Range(int first, int count) {
        std::vector<int> out(static_cast<std::size_t>(count));
        std::iota(out.begin(), out.end(), first);
        return out;
    }
    // The rows in the order the content lays them out (after the spacer).
    std::vector<int> LaidOutIndices() const {
        std::vector<int> indices;
        engine::Transform* content = scroll->content();
        EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "Spacer");
        // Starts at 1 because child 0 is the spacer, whose height stands in for the rows culled
        // above. Children without a Row are skipped.
        for (int i = 1; i < content->childCount(); ++i) {
            if (Row* row = content->GetChild(i)->gameObject()->GetComponent<Row>()) {
                indices.push_back(row->GetIndex());
            }
        }
        return indices;
    }

    engine::EngineTestHarness engine;
    engine::ScrollRect* scroll = nullptr;
    RowList* list = nullptr;
};

TEST_F(RecyclingListTest, ALongListKeepsTheVisibleRowsPlusOneAndCullsTheRest) {
    Fill(100);
    // One element more than fits is needed when the view cuts a row: scrolled down 30 units it
    // spans 30 to 130 and touches rows 1 to 6. It is an ASSERT because later checks count on six.
    ASSERT_EQ(list->ActiveElements().size(), static_cast<std::size_t>(kVisible + 1));
    EXPECT_EQ(Indices(), Range(0, 6));
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 0.0f);
    EXPECT_FLOAT_EQ(list->contentAreaSize(), 100 * kRow);

    scroll->SetVerticalNormalizedPosition(0.0f);  // the far end
    engine.Step();
    EXPECT_EQ(Indices(), Range(94, 6));  // first: total - visible - 1, last: total - 1
    // At the end 95 rows lie above the view, yet the spacer covers 94: the six elements must
    // finish at index 99, so the first one is 94.
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 94 * kRow);
    EXPECT_EQ(LaidOutIndices(), Range(94, 6));

    scroll->SetVerticalNormalizedPosition(1.0f);
    engine.Step();
    EXPECT_EQ(Indices(), Range(0, 6));
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 0.0f);
    EXPECT_EQ(LaidOutIndices(), Range(0, 6));
}

TEST_F(RecyclingListTest, ScrollingByOneRowMovesAndSetsUpOneElement) {
    Fill(100);
    // Copied, since recycling reorders the list's own vector and the test needs the old order to
    // tell which object moved.
    const std::vector<Row*> before = list->ActiveElements();
    std::vector<int> setups;
    for (Row* row : before) setups.push_back(row->setups);

    ScrollToRow(1);
    EXPECT_EQ(Indices(), Range(1, 6));
    EXPECT_EQ(LaidOutIndices(), Range(1, 6));
    EXPECT_EQ(list->ActiveElements().back(), before.front());  // the top row went to the bottom
    int setUp = 0;
    // Sums the setups gained by the six objects. One in total means the five rows that stayed in
    // view were not handed their items again.
    for (std::size_t i = 0; i < before.size(); ++i) setUp += before[i]->setups - setups[i];
    EXPECT_EQ(setUp, 1);
    EXPECT_EQ(before.front()->CurPart(), kItemBase + 6);

    ScrollToRow(0);
    EXPECT_EQ(Indices(), Range(0, 6));
    EXPECT_EQ(LaidOutIndices(), Range(0, 6));
    EXPECT_EQ(list->ActiveElements(), before);  // and back to the top
}

TEST_F(RecyclingListTest, AFlingReassignsEveryRowInOrderWithTheSameObjects) {
    Fill(100);
    // A set ignores order, so the later comparison proves that the same objects are in use,
    // whichever index each one took. The jump of ten rows exceeds the six elements, so no row
    // keeps its index.
    const std::set<Row*> objects(list->ActiveElements().begin(), list->ActiveElements().end());
    ScrollToRow(10);
    EXPECT_EQ(Indices(), Range(10, 6));
    EXPECT_EQ(LaidOutIndices(), Range(10, 6));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list->ActiveElements()[i]->CurPart(), kItemBase + 10 + static_cast<int>(i));
    }
    EXPECT_EQ(std::set<Row*>(list->ActiveElements().begin(), list->ActiveElements().end()),
              objects);
    ScrollToRow(3);
    EXPECT_EQ(Indices(), Range(3, 6));
    EXPECT_EQ(LaidOutIndices(), Range(3, 6));
}

TEST_F(RecyclingListTest, TheHighlightFollowsTheDataIndex) {
    Fill(100);
    std::vector<int> selected;
    list->OnPartSelected.Add([&](int item) { selected.push_back(item); });
    Row* row = list->ActiveElements()[2];
    row->Select();
    EXPECT_EQ(selected, (std::vector<int>{kItemBase + 2}));
    EXPECT_EQ(list->CurrentElement(), row);
    EXPECT_EQ(list->CurrentPart(), kItemBase + 2);
    EXPECT_TRUE(row->Selected());

    // Rows 4 to 9 are now shown, so a highlight left on the object that had index 2 would appear
    // on the wrong item.
    ScrollToRow(4);  // index 2 leaves the view; its object now shows another index
    for (Row* r : list->ActiveElements()) EXPECT_FALSE(r->IsSelected()) << r->GetIndex();
    ScrollToRow(0);  // back: whichever object shows index 2 is highlighted
    for (Row* r : list->ActiveElements()) EXPECT_EQ(r->IsSelected(), r->GetIndex() == 2);
}

TEST_F(RecyclingListTest, SelectingTappingAgainAndSelectingAnother) {
    Fill(100);
    std::vector<int> deselected;
    list->OnPartDeselected.Add([&](int item) { deselected.push_back(item); });
    Row* first = list->ActiveElements()[0];
    Row* second = list->ActiveElements()[1];

    first->Select();
    second->Select();
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(list->PreviousElement(), first);
    EXPECT_EQ(list->CurrentElement(), second);
    EXPECT_EQ(list->CurrentPart(), kItemBase + 1);

    second->Select();  // again: deselects
    // The list holds one item only: moving the selection from the first row to the second did not
    // raise OnPartDeselected, while selecting the current row again did.
    EXPECT_EQ(deselected, (std::vector<int>{kItemBase + 1}));
    EXPECT_EQ(list->CurrentElement(), nullptr);
    EXPECT_FALSE(second->IsSelected());

    // With deselecting switched off, a second Select on the current row leaves it selected and
    // raises no further event.
    list->CanDeselect = false;
    first->Select();
    first->Select();
    EXPECT_EQ(list->CurrentElement(), first);
    EXPECT_EQ(deselected.size(), 1u);
}

TEST_F(RecyclingListTest, EmptyAndShortLists) {
    Fill(100);
    // Held as engine references, which turn false once their object is destroyed; raw pointers
    // would dangle after Fill(0) and could not be tested.
    const std::vector<engine::Ref<Row>> old(list->ActiveElements().begin(),
                                            list->ActiveElements().end());
    list->ActiveElements()[0]->Select();
    Fill(0);
    EXPECT_TRUE(list->ActiveElements().empty());
    EXPECT_EQ(list->CurrentElement(), nullptr);
    for (const auto& row : old) EXPECT_FALSE(static_cast<bool>(row));

    // Fewer items than rows: one element each, never recycled, refreshed on every change.
    Fill(3);
    EXPECT_EQ(Indices(), Range(0, 3));
    const std::vector<Row*> rows = list->ActiveElements();
    const int refreshes = list->refreshes;
    for (float position : {0.5f, 0.0f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(position);
        // Called directly, as the loop never steps the engine. Three passes must add exactly three
        // refreshes.
        list->ScrollMoved({});
        EXPECT_EQ(list->ActiveElements(), rows);
        EXPECT_EQ(Indices(), Range(0, 3));
    }
    EXPECT_EQ(list->refreshes, refreshes + 3);

    // Exactly as many items as elements: nothing is ever culled.
    Fill(kVisible + 1);
    scroll->SetVerticalNormalizedPosition(0.0f);
    engine.Step();
    EXPECT_EQ(Indices(), Range(0, 6));
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 0.0f);
}

}  // namespace
}  // namespace recycling_list_test
