/*
 * Scripted touches and mouse moves are played through the event system frame by frame, and the
 * tests check which objects answer and in what order. Input is queued with script.At(frame), then
 * Step(n) runs the frames; frame numbers carry on through a test, so after Step(3) the next tap
 * starts at frame 3. Clicks are counted through ints handed to MakeButton, while the order of
 * events is read from one log shared by the Recorder components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine::event_system_test {
namespace {

using testing::UiFixture;

// Records the pointer events it receives.
class Recorder : public UIBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // Borrowed from the fixture, so that several recorders write into one list and the order
    // between objects can be compared. Add writes through it unchecked, so it must be set before
    // the first event; Record does that.
    std::vector<std::string>* log = nullptr;
    void Add(const std::string& what) { log->push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Add("begindrag");
        // Keeps where the pointer was when the drag began, which is not where the press began: the
        // drag test presses at x -200 and finds -185 here.
        dragStart = e.position;
    }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
    void OnDrop(PointerEventData& e) override {
        Add("drop from " + (e.pointerDrag ? e.pointerDrag->name() : std::string("?")));
    }
    Vector2 dragStart;
};

class EventSystemTest : public UiFixture {
protected:
    Recorder* Record(RectTransform* rt) {
        auto* r = rt->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, int* clicks) {
        RectTransform* rt = Panel(name, parent, {100, 100}, pos);
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The lambda keeps the pointer, not the count, so the int must outlive each click; the
        // tests use locals that live to the end of the test body.
        b->onClick.AddListener(rt->gameObject(), [clicks] { ++*clicks; });
        return b;
    }
    void Tap(int frame, Vector2 screen) {
        // A tap fills two frames, the touch going down in one and up in the next, so a following
        // tap can start at frame + 2.
        script.At(frame).TouchBegin(0, screen);
        script.At(frame + 1).TouchEnd(0);
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ClickReachesOnlyTheTopmostTarget) {
    int below = 0, above = 0, otherCanvas = 0;
    MakeButton("Below", canvas->transform(), {0, 0}, &below);
    MakeButton("Above", canvas->transform(), {20, 0}, &above);  // later sibling: drawn on top
    // x 30 lies on both buttons: Below spans -50 to 50, Above -30 to 70.
    Tap(0, Screen({30, 0}));
    Step(3);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);

    // A canvas with a higher sorting order is above, even when made earlier.
    Canvas* top = MakeCanvas("Top", 5);
    canvas->SetSortingOrder(1);
    MakeButton("OnTop", top->transform(), {40, 0}, &otherCanvas);
    Tap(3, Screen({30, 0}));
    Step(3);
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(above, 1);

    // A graphic that is no ray target lets the click through to what lies behind.
    top->GetComponentInChildren<Image>()->SetRaycastTarget(false);
    Tap(6, Screen({30, 0}));
    Step(3);
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(above, 2);
}

TEST_F(EventSystemTest, BlockingGroupsStopClicksAndNonBlockingOnesPassThem) {
    int behind = 0, inside = 0;
    MakeButton("Behind", canvas->transform(), {0, 0}, &behind);
    RectTransform* popup = Rect("Popup", canvas->transform(), {400, 400});
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    RectTransform* cover = Panel("Cover", popup, {400, 400});
    // Later than Cover in the same popup, so it is drawn over it: the tap at (100, 100) lands on
    // this button, which spans 50 to 150, and does not count because its group is not
    // interactable.
    Button* covered = MakeButton("Inside", popup, {100, 100}, &inside);

    // Not interactable but blocking: the cover takes the click; nothing behind it fires.
    Tap(0, Screen({0, 0}));
    Tap(2, Screen({100, 100}));
    Step(4);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(inside, 0);
    EXPECT_FALSE(covered->IsInteractable());

    // A group that ignores its parents is interactable again.
    auto* own = covered->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    Tap(4, Screen({100, 100}));
    Step(2);
    EXPECT_EQ(inside, 1);

    // Not blocking rays: clicks go to what lies behind.
    group->SetBlocksRaycasts(false);
    Tap(6, Screen({0, 0}));
    Step(2);
    EXPECT_EQ(behind, 1);
    (void)cover;
}

TEST_F(EventSystemTest, PressAndReleaseReachTheNearestHandlerInTheParents) {
    RectTransform* card = Rect("Card", canvas->transform(), {200, 200});
    Record(card);
    // Card itself has no picture to hit, so the icon catches the ray and the events climb to the
    // Recorder on its parent.
    Panel("Icon", card, {50, 50});  // no handlers of its own
    // Starting outside makes the move to (0, 0) in frame 1 a real entry, 300 being beyond the
    // card's edge at 100.
    script.At(0).MouseMove(Screen({300, 300}));
    script.At(1).MouseMove(Screen({0, 0}));
    script.At(2).MouseDown(0, Screen({0, 0}));
    script.At(3).MouseUp(0, Screen({0, 0}));
    script.At(4).MouseMove(Screen({300, 300}));
    Step(5);
    const std::vector<std::string> expected{"Card:enter", "Card:down", "Card:up", "Card:click",
                                            "Card:exit"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndDropsOnTheTargetUnderThePointer) {
    RectTransform* item = Panel("Item", canvas->transform(), {80, 80}, {-200, 0});
    RectTransform* slot = Panel("Slot", canvas->transform(), {80, 80}, {200, 0});
    Record(item);
    Record(slot);
    ASSERT_EQ(events->pixelDragThreshold(), 10);
    script.At(0).TouchBegin(0, Screen({-200, 0}));
    script.At(1).TouchMove(0, Screen({-194, 0}));  // 6 px: still a press
    script.At(2).TouchMove(0, Screen({-185, 0}));  // 15 px: the drag begins
    script.At(3).TouchMove(0, Screen({200, 0}));
    script.At(4).TouchEnd(0);
    // Runs frames 0 and 1: the 6 px move stays under the threshold of 10, so no drag event may be
    // logged yet.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Item:enter", "Item:down"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    Step(3);
    // The release comes in a fixed order: up on the pressed object, drop on the one under the
    // pointer, then enddrag. No click appears, because the press had turned into a drag.
    const std::vector<std::string> expected{
        "Item:enter", "Item:down", "Item:begindrag",      "Item:drag",    "Item:exit", "Slot:enter",
        "Item:drag",  "Item:up",   "Slot:drop from Item", "Item:enddrag", "Slot:exit"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(item->GetComponent<Recorder>()->dragStart, Screen({-185, 0}));
}

TEST_F(EventSystemTest, ClickListenersFromContentSurviveRemovingCodeListeners) {
    int codeClicks = 0;
    Button* button = MakeButton("Play", canvas->transform(), {0, 0}, &codeClicks);
    GameObject* target = GameObject::Create("Hidden on click");
    button->onClick.AddPersistentListener({target, "SetActive", false});
    button->Press();
    EXPECT_EQ(codeClicks, 1);
    EXPECT_FALSE(target->activeSelf());

    target->SetActive(true);
    // Takes the counting lambda away and leaves the persistent call, so the next tap hides target
    // again while codeClicks stays at 1.
    button->onClick.RemoveAllListeners();
    Tap(0, Screen({0, 0}));
    Step(2);
    EXPECT_EQ(codeClicks, 1);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);

    // Not interactable: no click at all.
    target->SetActive(true);
    button->SetInteractable(false);
    Tap(2, Screen({0, 0}));
    Step(2);
    // target was switched on again before the tap, so finding it still active shows that the
    // persistent call did not run either.
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
}  // namespace engine::event_system_test
