/*
 * Checks that ray hits on a canvas stay right while an image that is no ray target is shown, moved
 * and hidden over the queried point. SetUp puts a cover on the point and a button, a number and a
 * bare holder away from it, and Churn disturbs the number between queries. The first test runs a
 * table of changes, from a start that rebuilds the scene and churns, and compares the names hit at
 * the point, topmost first. The second steps whole frames and reads the draw calls, to see that
 * drawing follows the number although the hits stay the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HitChanges.h"
#include "UiFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Mask.h"

namespace engine::unhittable_churn_test {
namespace {

using testing::Change;
using testing::ExpectEachChange;
using testing::Names;
using testing::UiFixture;

// Numbers that catch no rays come, go and move over the screen between queries, as those over
// the hits of a battle do: the hit test keeps what it worked out through them. Every change
// that can change what a point hits must still show, also when it comes with such numbers.
class UnhittableChurnTest : public UiFixture {
protected:
    // Sibling order decides the expected lists: Cover, Button, Numbers, Holder, a later sibling
    // lying above an earlier one. Cover spans x from -50 to 50 and Button from 250 to 350, so at
    // first the point hits Cover alone.
    void SetUp() override {
        UiFixture::SetUp();
        cover = Panel("Cover", canvas->transform());
        button = Panel("Button", canvas->transform(), {100, 100}, {300, 0});
        numbers = Rect("Numbers", canvas->transform(), {1280, 720});
        number = Panel("Number", numbers, {160, 80}, {300, 200});
        // Number lies above Cover and Button, so if it caught rays it would head the list whenever
        // it is shown over the point.
        number->GetComponent<Image>()->SetRaycastTarget(false);
        number->gameObject()->SetActive(false);
        // Without an image the holder can't be hit itself. Its x of -300 cancels a child's x of
        // 300, which the reparenting cases rely on.
        holder = Rect("Holder", canvas->transform(), {100, 100}, {-300, 0});
    }

    static std::vector<std::string> At(Vector2 p) { return Names(EventSystem::RaycastAll(p)); }
    std::vector<std::string> AtPoint() const { return At(point); }

    // The number shows over the point, moves across it and goes, with a look at each step;
    // none of that changes what the point hits.
    void Churn() {
        // Taken on entry rather than fixed to Cover, since the re-ordering case churns while
        // Button and Cover are both hit.
        const std::vector<std::string> before = AtPoint();
        number->gameObject()->SetActive(true);
        number->SetAnchoredPosition({0, 0});
        EXPECT_EQ(AtPoint(), before) << "a number shown over the point";
        number->SetAnchoredPosition({20, 10});
        // Off and on with no query between: two changes are made, yet the image ends as it began.
        number->GetComponent<Image>()->SetEnabled(false);
        number->GetComponent<Image>()->SetEnabled(true);
        EXPECT_EQ(AtPoint(), before) << "a number moved over the point";
        number->gameObject()->SetActive(false);
        EXPECT_EQ(AtPoint(), before) << "a number gone";
        // Shown again, moving, when the change comes.
        number->gameObject()->SetActive(true);
        // 160 wide and centred on -20, the number spans x from -100 to 60, so it still covers the
        // point.
        number->SetAnchoredPosition({-20, 0});
    }

    Image* image(RectTransform* r) const { return r->GetComponent<Image>(); }

    const Vector2 point = Screen({0, 0});
    RectTransform* cover = nullptr;
    RectTransform* button = nullptr;
    RectTransform* numbers = nullptr;
    RectTransform* number = nullptr;
    RectTransform* holder = nullptr;
};

// The lambdas capture the fixture, not the rectangles, so they use the pointers set by the latest
// SetUp. A failed ASSERT inside one leaves just that lambda.
TEST_F(UnhittableChurnTest, EveryChangeThatCanChangeAHitShowsThroughTheNumbers) {
    const std::vector<Change> changes = {
        {"the button moved onto the point",
         [this] {
             button->SetAnchoredPosition({0, 0});
         },
         {"Button", "Cover"}},
        {"the button's image switched on over the point",
         [this] {
             // The query after the move makes the hit test settle on Cover alone, so the change
             // has to overturn a result already worked out. Several later cases are built the same
             // way.
             image(button)->SetEnabled(false);
             button->SetAnchoredPosition({0, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             Churn();
             image(button)->SetEnabled(true);
         },
         {"Button", "Cover"}},
        {"the button shown over the point",
         [this] {
             button->gameObject()->SetActive(false);
             button->SetAnchoredPosition({0, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             Churn();
             button->gameObject()->SetActive(true);
         },
         {"Button", "Cover"}},
        {"the button reparented onto the point",
         [this] { button->SetParent(holder, false); },
         {"Button", "Cover"}},
        {"the bare parent of the button moved onto the point",
         [this] {
             // Passing false keeps the anchored position: the button's 300 under the holder's -300
             // would land on the point, as in the case before. Setting it to 0 leaves the button
             // at -300 until the holder moves.
             button->SetParent(holder, false);
             button->SetAnchoredPosition({0, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             Churn();
             holder->SetAnchoredPosition({0, 0});
         },
         {"Button", "Cover"}},
        {"the button re-ordered below the cover",
         [this] {
             button->SetAnchoredPosition({0, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Button", "Cover"}));
             Churn();
             // The first sibling lies beneath Cover, so the same two names come back in the other
             // order.
             button->SetAsFirstSibling();
         },
         {"Cover", "Button"}},
        {"the button made a ray target",
         [this] {
             image(button)->SetRaycastTarget(false);
             button->SetAnchoredPosition({0, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             Churn();
             image(button)->SetRaycastTarget(true);
         },
         {"Button", "Cover"}},
        {"the cover switched off", [this] { image(cover)->SetEnabled(false); }, {}},
        {"a number made a ray target",
         [this] {
             number->SetAnchoredPosition({0, 0});
             image(number)->SetRaycastTarget(true);
         },
         {"Number", "Cover"}},
        {"a number shown over the point holding a button",
         [this] {
             // Hidden first, so that adding Inner changes no hit yet. Once shown, Inner is hit
             // while its parent Number, still no ray target, stays out of the list.
             number->gameObject()->SetActive(false);
             Panel("Inner", number);
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             number->SetAnchoredPosition({0, 0});
             number->gameObject()->SetActive(true);
         },
         {"Inner", "Cover"}},
        {"a number holding a button hidden, carried onto the point and shown",
         [this] {
             // Inner is queried at its old place over Button before it is carried off. Under the
             // holder the kept 300 becomes 300 - 300 = 0, on the point.
             number->SetAnchoredPosition({300, 0});
             Panel("Inner", number);
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             ASSERT_EQ(At(Screen({300, 0})), (std::vector<std::string>{"Inner", "Button"}));
             number->gameObject()->SetActive(false);
             number->SetParent(holder, false);
             number->gameObject()->SetActive(true);
         },
         {"Inner", "Cover"}},
        {"the image of a mask (catching no rays) taken away lets the button out",
         [this] {
             // The mask's window lies away from the point; the button under it reaches over.
             RectTransform* window = Rect("Window", canvas->transform(), {20, 20}, {200, 0});
             // The window spans x from 190 to 210, and the button at -200 inside it lands on 200 -
             // 200 = 0. The mask cuts the button off there until its image is destroyed.
             window->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
             window->gameObject()->AddComponent<Mask>();
             button->SetParent(window, false);
             button->SetAnchoredPosition({-200, 0});
             ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
             Churn();
             Object::DestroyImmediate(window->GetComponent<Image>());
         },
         {"Button", "Cover"}},
    };
    // Each from a start where the numbers came, moved and went, and with one shown and moving.
    ExpectEachChange(
        changes,
        [this] {
            // SetUp assigns the rectangle pointers anew after the engine reset, so nothing a
            // change did carries over to the next one.
            TearDown();
            SetUp();
            ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
            Churn();
        },
        [this] { return AtPoint(); }, {"Cover"});
}

// The draw pass keeps its own placements: the numbers the hit test passes over are drawn
// where they stand each frame, and are gone from the frame once they go.
TEST_F(UnhittableChurnTest, TheNumbersDrawWhereTheyStandEachFrameWhileTheHitsStand) {
    // Reads the last frame's rect calls in draw order. numberX stays 0 when no Number was drawn,
    // so it means something only together with the names.
    auto drawn = [] {
        std::vector<std::string> names;
        float numberX = 0.0f;
        for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
            if (c.kind != DrawCall::Kind::Rect) continue;
            names.push_back(c.name);
            if (c.name == "Number") numberX = c.rect.center().x;
        }
        return std::pair{names, numberX};
    };
    // A frame has to run before there are draw calls to read.
    Step();
    EXPECT_EQ(drawn().first, (std::vector<std::string>{"Cover", "Button"}));
    for (const float x : {0.0f, 40.0f, -60.0f}) {
        SCOPED_TRACE(x);
        number->gameObject()->SetActive(true);
        number->SetAnchoredPosition({x, 0});
        // This query falls between the move and the frame: the hit test sees the canvas first, and
        // the draw must still pick up the new place.
        ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
        Step();
        const auto [names, numberX] = drawn();
        EXPECT_EQ(names, (std::vector<std::string>{"Cover", "Button", "Number"}));
        // For x = 40 the centre is drawn at 640 + 40 = 680.
        EXPECT_FLOAT_EQ(numberX, Screen({x, 0}).x);
        number->gameObject()->SetActive(false);
        ASSERT_EQ(AtPoint(), (std::vector<std::string>{"Cover"}));
        Step();
        EXPECT_EQ(drawn().first, (std::vector<std::string>{"Cover", "Button"}));
    }
}

}  // namespace
}  // namespace engine::unhittable_churn_test
