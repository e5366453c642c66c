/*
 * Hit test answers are checked against a second source after changes to the interface, since
 * placements kept between queries could go stale. The first two fixtures run tables of changes
 * through ExpectEachChange, which restarts the scene for each row, asks, applies the change, asks
 * again, then drops what was kept and asks once more. MovingHitsTest instead lets its changes pile
 * up and compares a lattice of points with Walked, its own walk of the tree. Queries go straight
 * to EventSystem::RaycastAll, with no frame run between a change and the question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HitChanges.h"
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/detail/HitCache.h"

namespace engine::hit_test_test {
namespace {

using testing::Change;
using testing::ExpectEachChange;
using testing::Names;
using testing::UiFixture;

// The hit test keeps each canvas's placements between queries; whatever changes in between
// must show in the next answer exactly as a test from scratch would give i
class HitTestTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        holder = Rect("Holder", canvas->transform());
        low = Panel("Low", holder);
        // Same place as Low and a later sibling, so it is drawn above it and the untouched answer
        // is High, Low.
        high = Panel("High", holder);
        plain = GameObject::Create("Plain", canvas->transform())->transform();
        far = Panel("Far", plain, {100, 100}, {400, 0});
    }

    RectTransform* holder = nullptr;
    RectTransform* low = nullptr;
    RectTransform* high = nullptr;
    Transform* plain = nullptr;
    RectTransform* far = nullptr;
};

TEST_F(HitTestTest, AnswersFollowEveryChangeSinceTheLastQuery) {
    const Vector2 point = Screen({30, 0});
    // Looks the component up at the moment of the call. high and low are read through this each
    // time, so the rows of the table work on the scene of the latest restart and not on the one
    // standing when the table was built.
    auto image = [this](RectTransform* r) { return r->GetComponent<Image>(); };
    const std::vector<Change> changes = {
        {"nothing", [] {}, {"High", "Low"}},
        {"reorder under a bare parent", [this] { low->SetAsLastSibling(); }, {"Low", "High"}},
        {"move the top one away",
         [this] {
             high->SetAnchoredPosition({300, 0});
         },
         {"Low"}},
        {"resize the top one to miss",
         [this] {
             high->SetSizeDelta({20, 20});
         },
         {"Low"}},
        {"stop catching rays",
         [this] { high->GetComponent<Image>()->SetRaycastTarget(false); },
         {"Low"}},
        {"deactivate the bare parent", [this] { holder->gameObject()->SetActive(false); }, {}},
        {"move a plain transform over the point",
         [this] {
             plain->SetLocalPosition({-400, 0, 0});
         },
         {"Far", "High", "Low"}},
        {"reparent under the top one", [this] { low->SetParent(high, false); }, {"Low", "High"}},
        {"clip to a small area",
         [this] {
             holder->gameObject()->AddComponent<RectMask2D>();
             holder->SetSizeDelta({20, 20});
         },
         {}},
        {"a group that lets rays through",
         [this] { high->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"Low"}},
        {"destroy the top one", [this] { Object::DestroyImmediate(high->gameObject()); }, {"Low"}},
        {"a canvas drawn above",
         [this] { Panel("Cover", MakeCanvas("Above", 5)->transform()); },
         {"Cover", "High", "Low"}},
        // Graphics switched off and on again between two queries leave the kept placements
        // standing; any other change with them, or one left off, must still show.
        {"switch the top one off and on again",
         [&] {
             image(high)->SetEnabled(false);
             image(high)->SetEnabled(true);
         },
         {"High", "Low"}},
        {"hide and show the bare parent",
         [this] {
             holder->gameObject()->SetActive(false);
             holder->gameObject()->SetActive(true);
         },
         {"High", "Low"}},
        {"switch the top one off and on, and the low one off",
         [&] {
             image(high)->SetEnabled(false);
             image(high)->SetEnabled(true);
             image(low)->SetEnabled(false);
         },
         {"High"}},
        {"switch the top one off and on, and move the low one away",
         [&] {
             image(high)->SetEnabled(false);
             image(high)->SetEnabled(true);
             low->SetAnchoredPosition({300, 0});
         },
         {"High"}},
        {"switch the top one off, look, switch it on",
         [&] {
             image(high)->SetEnabled(false);
             // The query in between must see High gone, so switching it on again has to be noticed
             // as a change of its own. A failing ASSERT_EQ leaves this lambda only, not the test.
             ASSERT_EQ(Names(EventSystem::RaycastAll(point)), (std::vector<std::string>{"Low"}));
             image(high)->SetEnabled(true);
         },
         {"High", "Low"}},
        {"hide the top one, move it away while hidden, show it",
         [this] {
             high->gameObject()->SetActive(false);
             // false keeps the local placement, so High lands on Far's centre at x 400, well off
             // the point; it must not reappear where it was when it was hidden.
             high->SetParent(far, false);
             high->gameObject()->SetActive(true);
         },
         {"Low"}},
        {"switch the top one off, carry it over the point while off, switch it on",
         [&] {
             image(high)->SetEnabled(false);
             // Two moves happen while High is off: it goes under plain, then plain goes to x 30,
             // which puts High's centre on the point. The names come out as before, but High is
             // now found in a new place.
             high->SetParent(plain, false);
             plain->SetLocalPosition({30, 0, 0});
             image(high)->SetEnabled(true);
         },
         {"High", "Low"}},
    };
    ExpectEachChange(
        changes,
        [this] {
            // googletest has already run SetUp once and will run TearDown once more at the end, so
            // the pair is called in this order to stay balanced.
            TearDown();
            SetUp();
        },
        [point] { return Names(EventSystem::RaycastAll(point)); }, {"High", "Low"});
}

// A change to one canvas's graphics leaves what another canvas keeps standing; the answers
// over both are still those of a test from scratch.
class TwoCanvasHitsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        other = MakeCanvas("Other", 5);
        left = Panel("Left", canvas->transform(), {100, 100}, {-200, 0});
        middle = Panel("Middle", canvas->transform(), {100, 100}, {0, 0});
        right = Panel("Right", other->transform(), {100, 100}, {200, 0});
    }

    // What each of the three places hits, in one list.
    static std::vector<std::string> Everywhere() {
        std::vector<std::string> all;
        for (float x : {-200.0f, 0.0f, 200.0f}) {
            for (const std::string& n : Names(EventSystem::RaycastAll(Screen({x, 0}))))
                all.push_back(n);
            // Closes each place even when nothing was hit, so an empty place still shows in the
            // list as a mark with no name before it.
            all.push_back("|");
        }
        return all;
    }

    Canvas* other = nullptr;
    RectTransform* left = nullptr;
    RectTransform* middle = nullptr;
    RectTransform* right = nullptr;
};

TEST_F(TwoCanvasHitsTest, AChangeOnOneCanvasShowsThereAndNowhereElse) {
    const std::vector<Change> changes = {
        {"a new graphic on the other canvas",
         [this] {
             Panel("New", other->transform(), {100, 100}, {-200, 0});
         },
         {"New", "Left", "|", "Middle", "|", "Right", "|"}},
        {"a graphic moved to the other canvas",
         [this] { middle->SetParent(other->transform(), false); },
         {"Left", "|", "Middle", "|", "Right", "|"}},
        {"a graphic moved over to the first canvas",
         [this] {
             // The two calls go together: the new parent puts Right after Middle, and the new
             // position puts it on the same spot, which leaves the third place empty.
             right->SetParent(canvas->transform(), false);
             right->SetAnchoredPosition({0, 0});
         },
         {"Left", "|", "Right", "Middle", "|", "|"}},
        {"a graphic on the other canvas stops catching rays",
         [this] { right->GetComponent<Image>()->SetRaycastTarget(false); },
         {"Left", "|", "Middle", "|", "|"}},
        {"a graphic on the first canvas switched off",
         [this] { left->GetComponent<Image>()->SetEnabled(false); },
         {"|", "Middle", "|", "Right", "|"}},
        {"a graphic destroyed",
         [this] { Object::DestroyImmediate(right->gameObject()); },
         {"Left", "|", "Middle", "|", "|"}},
        {"a plain parent moved to the other canvas with its graphic",
         [this] {
             Transform* plain = GameObject::Create("Plain", canvas->transform())->transform();
             Panel("Carried", plain, {100, 100}, {-200, 0});
             ASSERT_EQ(Everywhere(), (std::vector<std::string>{"Carried", "Left", "|", "Middle",
                                                               "|", "Right", "|"}));
             // The graphic's own parent stays the same; only the plain object above it changes
             // canvas. Carried leads Left both times, first as the later sibling and then through
             // the higher canvas.
             plain->SetParent(other->transform(), false);
         },
         {"Carried", "Left", "|", "Middle", "|", "Right", "|"}},
        {"a graphic carried out from under a canvas made after it was placed",
         [this] {
             // The root becomes a canvas only once the graphic is in place under it; the hits
             // of every canvas are kept before the graphic leaves.
             GameObject* root = GameObject::Create("Late");
             Transform* plain = GameObject::Create("Plain", root->transform())->transform();
             Panel("Carried", plain, {100, 100}, {200, 0});
             // Carried was placed while no canvas stood above it; from here on it belongs to one
             // that gets order 9 and is listed before Right.
             auto* late = root->AddComponent<Canvas>();
             late->SetSortingOrder(9);
             late->UpdateRootRect();
             ASSERT_EQ(Everywhere(), (std::vector<std::string>{"Left", "|", "Middle", "|",
                                                               "Carried", "Right", "|"}));
             // Brings Carried under the first canvas, below the one of order 5, so the two names
             // at x 200 swap.
             plain->SetParent(canvas->transform(), false);
         },
         {"Left", "|", "Middle", "|", "Right", "Carried", "|"}},
    };
    ExpectEachChange(changes,
                     [this] {
                         TearDown();
                         SetUp();
                     },
                     Everywhere, {"Left", "|", "Middle", "|", "Right", "|"});
}

// Graphics that move keep the kept grid right: after each change, in the order given and
// without anything worked out afresh in between, every point of a fine lattice over the
// canvas hits what a plain walk of the tree finds there (drawn order, topmost first, cut to
// the clipping areas above).
class MovingHitsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        board = Rect("Board", canvas->transform(), {400, 400});
        for (int r = 0; r < 6; ++r) {
            RectTransform* row = Rect("Row" + std::to_string(r), board, {300, 50},
                                      {0, -150.0f + 60.0f * static_cast<float>(r)});
            rows.push_back(row);
            // Buttons are 40 wide at a pitch of 60, so gaps of 20 lie between them. buttons[i] is
            // row i / 6, column i % 6: buttons[14] is row 2, column 2, at x -30 in its row.
            for (int c = 0; c < 6; ++c) {
                buttons.push_back(Panel("B" + std::to_string(r) + std::to_string(c), row, {40, 40},
                                        {-150.0f + 60.0f * static_cast<float>(c), 0}));
            }
        }
        view = Rect("View", canvas->transform(), {100, 100}, {300, 0});
        // Shows 50 either side of its centre. Of the three items, 90 high at y -100, 0 and 100,
        // the outer two begin 55 from the centre and are cut away until the content is scrolled.
        view->gameObject()->AddComponent<RectMask2D>();
        content = Rect("Content", view, {100, 300});
        for (int i = 0; i < 3; ++i) {
            Panel("Item" + std::to_string(i), content, {90, 90},
                  {0, -100.0f + 100.0f * static_cast<float>(i)});
        }
        plain = GameObject::Create("Plain", canvas->transform())->transform();
        Panel("Far", plain, {60, 60}, {-300, 0});
    }

    // What a walk of the tree as it stands finds at `p`.
    std::vector<std::string> Walked(Vector2 p) const {
        std::vector<std::string> found;
        // Visits parents before children and siblings in order, which is drawn order; the reversal
        // afterwards puts the topmost first. inside is passed by value, so a clipping area affects
        // its own object and what lies below it, not its siblings. A plain transform fails the
        // cast, but its children are still walked. Whether an Image is enabled is not looked at,
        // which fits steps that never switch one off.
        std::function<void(const Transform*, bool)> walk = [&](const Transform* t, bool inside) {
            if (!t->gameObject()->activeInHierarchy()) return;
            const auto* rt = dynamic_cast<const RectTransform*>(t);
            if (rt && rt->GetComponent<RectMask2D>() && !rt->ContainsScreenPoint(p)) inside = false;
            const Image* image = t->GetComponent<Image>();
            if (rt && image && image->raycastTarget() && inside && rt->ContainsScreenPoint(p))
                found.push_back(t->name());
            for (const Transform* child : t->children()) walk(child, inside);
        };
        walk(canvas->transform(), true);
        std::reverse(found.begin(), found.end());
        return found;
    }

    RectTransform* board = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<RectTransform*> buttons;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Transform* plain = nullptr;
};

TEST_F(MovingHitsTest, EveryPointHitsWhatTheTreeHoldsAfterEachMove) {
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // Order matters, for each step starts from what the earlier ones left: the empty button is
    // grown again, and the area moved over the board is then resized there.
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a button to another cell",
         [this] {
             buttons[0]->SetAnchoredPosition({-30, 20});
         }},
        {"the same button again",
         [this] {
             buttons[0]->SetAnchoredPosition({30, -20});
         }},
        {"the same button twice between queries",
         [this] {
             buttons[7]->SetAnchoredPosition({-120, 30});
             buttons[7]->SetAnchoredPosition({-100, 10});
         }},
        {"a button grown over many cells",
         [this] {
             buttons[14]->SetSizeDelta({220, 130});
         }},
        {"a button shrunk to nothing",
         [this] {
             buttons[15]->SetSizeDelta({0, 0});
         }},
        {"the empty one grown again",
         [this] {
             buttons[15]->SetSizeDelta({50, 50});
         }},
        {"a button out past every other",
         [this] {
             // Row 3 lies at y 30, so the centre goes to (500, 330), past the lattice's ends at
             // 460 and 260. The step shows whether an outlier leaves the rest right.
             buttons[20]->SetAnchoredPosition({500, 300});
         }},
        {"a row with its buttons",
         [this] {
             rows[2]->SetAnchoredPosition({35, -75});
         }},
        {"a row turned", [this] { rows[3]->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"a row scaled",
         [this] {
             rows[4]->SetLocalScale({1.5f, 0.5f, 1});
         }},
        {"a button's pivot",
         [this] {
             buttons[30]->SetPivot({0, 1});
         }},
        {"a plain transform over the board",
         [this] {
             plain->SetLocalPosition({250, 60, 0});
         }},
        {"the clipped content scrolled",
         [this] {
             content->SetAnchoredPosition({20, 70});
         }},
        {"the clipping area moved over the board",
         [this] {
             view->SetAnchoredPosition({-60, -40});
         }},
        {"the clipping area resized",
         [this] {
             view->SetSizeDelta({220, 40});
         }},
        {"a button into the clipped content", [this] { buttons[5]->SetParent(content, false); }},
        {"moves of many buttons at once",
         [this] {
             for (std::size_t i = 0; i < buttons.size(); i += 2)
                 buttons[i]->SetAnchoredPosition({static_cast<float>(i) * 7.0f - 120.0f, 5.0f});
         }},
        {"the whole board",
         [this] {
             board->SetAnchoredPosition({-40, 25});
         }},
    };
    int compared = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        for (float y = -260.0f; y <= 260.0f; y += 12.0f) {
            for (float x = -460.0f; x <= 460.0f; x += 12.0f) {
                // The fractions keep the points off whole-unit edges, such as a button's at x
                // -170, where two ways of testing may round differently.
                const Vector2 p = Screen({x + 0.37f, y + 0.61f});
                const std::vector<std::string> expected = Walked(p);
                ASSERT_EQ(Names(EventSystem::RaycastAll(p)), expected)
                    << "at " << p.x << ", " << p.y;
                // Empty answers agree too easily, so just the points that hit something are
                // counted for the check at the end.
                if (!expected.empty()) ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);  // the lattice reaches the graphics
}

}  // namespace
}  // namespace engine::hit_test_test
