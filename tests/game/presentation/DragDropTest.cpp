/*
 * Exercises draggable and droppable widgets without real input. Tests call the pointer handlers
 * directly or move a transform, then step a frame and read the result. A running drag reads the
 * pointer data again in later frames, so a test steers it by changing the same object in place.
 * The drop zone learns of draggables through their colliders, so its current one changes only
 * after a step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/UIDraggable.h"
#include "game/presentation/widgets/UIDroppable.h"

namespace drag_drop_test {

using namespace Quorvale::UI;

namespace {

// Counts how often a drag begins and ends. The overrides do not call the base class, so they only
// record that the hooks were reached.
class CountingDraggable : public UIDraggable {
public:
    int initiated = 0, ended = 0;
    void DragInitiate(engine::PointerEventData&) override { ++initiated; }
    void DragEnd(engine::PointerEventData&) override { ++ended; }
};

class DragDropTest : public ::testing::Test {
protected:
    // The object is sized and placed before it becomes active, because the widgets take the size
    // of their collider from the rectangle when they set themselves up.
    template <class T>
    T* MakeBox(const char* name, engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPosition(at);
        auto* box = go->AddComponent<T>();
        go->SetActive(true);
        return box;
    }

    // The data is shared so that it outlives the press: the caller must keep it until the drag has
    // ended and move the pointer by writing to position.
    std::shared_ptr<engine::PointerEventData> PointerAt(float x, float y) {
        auto data = std::make_shared<engine::PointerEventData>();
        data->position = {x, y};
        return data;
    }

    engine::EngineTestHarness engine;
};

TEST_F(DragDropTest, DragKeepsTheGrabOffsetOrSnapsTheTargetToThePointer) {
    for (bool snap : {false, true}) {
        auto* drag = MakeBox<CountingDraggable>("Drag", {100, 100, 5}, {20, 20});
        drag->SnapToCursor = snap;
        auto pointer = PointerAt(110, 100);  // 10 pixels right of the pivot
        drag->OnPointerDown(*pointer);
        // The offset is the pointer minus the box position, 110 - 100 = 10 in x. Its z is 0
        // although the box lies at z 5.
        EXPECT_EQ(drag->offset, engine::Vector3(10, 0, 0));
        pointer->position = {210, 150};
        engine.Step();
        // Without snapping the offset is taken off again, 210 - 10 = 200, and the box keeps its z
        // of 5. With snapping it lands on the pointer itself and its z becomes 0.
        const engine::Vector3 expected =
            snap ? engine::Vector3(210, 150, 0) : engine::Vector3(200, 150, 5);
        EXPECT_EQ(drag->transform()->position(), expected) << "snap " << snap;
        // Removes the box so that the next pass works with a single draggable.
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragDropTest, ReleaseOrDragControlsOffEndTheDragInTheNextFrame) {
    for (bool release : {true, false}) {
        auto* drag = MakeBox<CountingDraggable>("Drag", {0, 0, 0}, {20, 20});
        auto pointer = PointerAt(0, 0);
        drag->OnPointerDown(*pointer);
        // A drag begins with the press itself, before the pointer has moved.
        EXPECT_EQ(drag->initiated, 1);
        engine.Step();
        if (release)
            drag->OnPointerUp(*pointer);
        else
            drag->UseDragControls = false;
        // The pointer moves after the drag was told to stop. The frame that ends the drag must not
        // follow it, so the box is expected to stay at the origin.
        pointer->position = {50, 50};
        EXPECT_EQ(drag->ended, 0);
        engine.Step();
        EXPECT_EQ(drag->ended, 1);
        EXPECT_EQ(drag->transform()->position(), engine::Vector3(0, 0, 0));
        // Further frames must not report the end a second time.
        engine.Step(3);
        EXPECT_EQ(drag->ended, 1);
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragDropTest, NotInteractableDraggableIgnoresThePointer) {
    auto* drag = MakeBox<CountingDraggable>("Drag", {0, 0, 0}, {20, 20});
    // A widget that is not interactable must refuse the press itself. No drag begins, so the later
    // pointer position of 40 leaves the box where it was.
    drag->SetInteractableValue(false);
    int downs = 0;
    drag->onDown.AddListener([&] { ++downs; });
    auto pointer = PointerAt(5, 0);
    drag->OnPointerDown(*pointer);
    pointer->position = {40, 0};
    engine.Step();
    EXPECT_FALSE(drag->pointerDown);
    EXPECT_EQ(drag->initiated, 0);
    EXPECT_EQ(drag->transform()->position(), engine::Vector3(0, 0, 0));
}

// The widgets make their own parts when they become active, so they are there without a step.
// MakeBox adds nothing but the rectangle and the widget.
TEST_F(DragDropTest, SetUpMakesCollidersBodyAndImage) {
    auto* drop = MakeBox<UIDroppable>("Drop", {0, 0, 0}, {100, 60});
    auto* drag = MakeBox<UIDraggable>("Drag", {0, 0, 0}, {20, 30});
    ASSERT_NE(drop->myColl.Get(), nullptr);
    EXPECT_TRUE(drop->myColl->isTrigger());
    // The collider takes the size of the rectangle, so the area that reacts matches the one laid
    // out.
    EXPECT_EQ(drop->myColl->size(), engine::Vector2(100, 60));
    auto* body = drop->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_NE(drop->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(drop->Graphic(), drop->GetComponent<engine::Image>());
    ASSERT_NE(drag->myColl.Get(), nullptr);
    EXPECT_EQ(drag->myColl->size(), engine::Vector2(20, 30));
    EXPECT_EQ(drop->Order(), 1);
}

TEST_F(DragDropTest, ZoneForgetsOnlyWhenItsCurrentDraggableLeaves) {
    auto* drop = MakeBox<UIDroppable>("Drop", {0, 0, 0}, {100, 100});
    auto* a = MakeBox<UIDraggable>("A", {500, 0, 0}, {20, 20});
    auto* b = MakeBox<UIDraggable>("B", {-500, 0, 0}, {20, 20});
    // A first step with both draggables far outside gives a known start: the zone has none, and
    // the later moves count as entering.
    engine.Step();
    EXPECT_EQ(drop->Current(), nullptr);
    a->transform()->SetPosition({10, 0, 0});
    engine.Step();
    EXPECT_EQ(drop->Current(), a);
    b->transform()->SetPosition({-10, 0, 0});
    engine.Step();
    EXPECT_EQ(drop->Current(), b);  // the last to enter
    // Both draggables are inside at this point and b is the current one. If leaving cleared the
    // zone without comparing, moving a out would wrongly forget b.
    a->transform()->SetPosition({500, 0, 0});
    engine.Step();
    EXPECT_EQ(drop->Current(), b);  // another one leaving keeps it
    b->transform()->SetPosition({-500, 0, 0});
    engine.Step();
    EXPECT_EQ(drop->Current(), nullptr);
}

TEST_F(DragDropTest, MoveToPositionParentsTheObjectLastUnderTheZone) {
    auto* drop = MakeBox<UIDroppable>("Drop", {0, 0, 0}, {100, 100});
    engine::GameObject::Create("First", drop->transform());
    auto* drag = MakeBox<UIDraggable>("Drag", {10, 0, 0}, {20, 20});
    // The object changes its parent before the coroutine first waits, so the result can be checked
    // without stepping a frame.
    drop->StartCoroutine(drop->MoveToPosition(drag->transform()));
    EXPECT_EQ(drag->transform()->parent(), drop->transform());
    // "First" already holds index 0, so 1 means that the object was added behind the existing
    // child.
    EXPECT_EQ(drag->transform()->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace drag_drop_test
