// The equipment screen on its test scene, played by scripted pointer sequences stepped frame by
// frame: the slots' press-and-drag, the grids' drop tracking, the part scroll's scroll or pick
// up, and the screen's equip, switch, unequip and combine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/EquipmentTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/fitting/ItemManager.h"

namespace equipment_screen_test {
namespace {

using Quorvale::Equipment::ItemCategory;
using Quorvale::Equipment::ItemData;
using Quorvale::Equipment::ItemInspector;
using Quorvale::Equipment::ItemManager;
using Quorvale::Equipment::ItemSlot;
using Quorvale::Equipment::PartScroll;
using Quorvale::Equipment::PartScrollItem;
using State = ItemInspector::SelectionState;

// A list item of a set value and icon.
struct ValueItem : ItemData {
    // The ID comes from the value alone, so two items of equal value share an ID. No icon is set,
    // which the slot test uses to get an item that a slot shows as empty.
    explicit ValueItem(int v, EquipmentType type = EquipmentType::Cannon) : value(v) {
        ID = "value" + std::to_string(v);
        Type = type;
    }
    int GetValue() const override { return value; }
    int value;
};

// Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle. The
// tests pass the result straight on as a touch position. The component's object must have a
// RectTransform, as the pointer is used unchecked.
engine::Vector2 Centre(engine::Component& c) {
    const auto corners = c.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Each test gets a freshly loaded scene and drives it through one finger. The helpers write a
// touch for the coming frame and then step that frame, so when a helper returns the screen has
// already handled the input.
class EquipmentScreenTest : public ::testing::Test {
protected:
    // The content types and the physics module are registered and the scripted source is set
    // before the scene loads and the first frames run. The screen is looked up only after two
    // frames.
    EquipmentScreenTest() {
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::Input::Install();
        engine::Input::SetSource(&script);
        engine::SceneManager::LoadScene(content::EquipmentTest::kSceneName);
        engine.Step(2);
        screen = engine::Object::FindObjectOfType<ItemManager>();
    }
    ~EquipmentScreenTest() override {
        // Input holds a pointer to the script, a member of this fixture, so it must let go before
        // the member is destroyed. The time scale is global and would otherwise carry over into
        // the next test.
        engine::Input::SetSource(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }

    // Input for the next frame, then that frame.
    engine::ScriptedInput::Frame Next() { return script.At(script.currentFrame()); }
    void Down(engine::Vector2 at) {
        finger = at;
        Next().TouchBegin(0, at);
        engine.Step();
    }
    // The offset applies to each frame and not to the whole move: {0, 12} over 3 frames travels 36
    // pixels.
    void Move(engine::Vector2 by, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            finger = finger + by;
            Next().TouchMove(0, finger);
            engine.Step();
        }
    }
    // Slides the finger to `to` in steps of at most `step` pixels, one a frame.
    void MoveTo(engine::Vector2 to, float step = 20.0f) {
        while ((to - finger).Magnitude() > step) Move((to - finger).Normalized() * step);
        // Covers what is left, at most one step. It runs even when the finger is already there, so
        // MoveTo takes at least one frame.
        Move(to - finger);
    }
    // Keeps the touch alive at the same point while time passes. At 1/30 s a frame, 8 frames are
    // about 0.27 s.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            Next().TouchMove(0, finger);
            engine.Step();
        }
    }
    void Up() {
        Next().TouchEnd(0, finger);
        engine.Step();
    }
    void Tap(engine::Vector2 at) {
        Down(at);
        Up();
    }
    void Back() {
        Next().KeyPress(engine::KeyCode::Escape);
        engine.Step(2);
    }

    // The shown control of that name.
    static engine::RectTransform* Control(const std::string& name) {
        // Inactive objects are skipped, so a control inside a closed panel counts as not shown.
        // Where several active objects share the name, the first one found is returned.
        for (auto* rect : engine::Object::FindObjectsOfType<engine::RectTransform>())
            if (rect->gameObject()->name() == name && rect->gameObject()->activeInHierarchy())
                return rect;
        return nullptr;
    }
    // The assertion ends only this helper. The calling test records the failure and carries on.
    void Press(const std::string& name) {
        engine::RectTransform* rect = Control(name);
        ASSERT_NE(rect, nullptr) << name << " is not shown";
        Tap(Centre(*rect));
    }
    static bool Shown(const std::string& name) { return Control(name) != nullptr; }
    // Equips the list's item at `index` of the shown category into slot `slot` of `category`
    // with the inspector's button.
    void EquipByButton(int category, int slot, const std::shared_ptr<ItemData>& item) {
        // Tapping a selected slot can deselect it, so the tap is made only when needed. The slot
        // is chosen before the item, because choosing it turns the list to its category and
        // ElementOf finds only shown items.
        if (!SlotOf(category, slot).Selected()) Tap(Centre(SlotOf(category, slot)));
        PartScrollItem* e = ElementOf(item);
        ASSERT_NE(e, nullptr);
        Tap(Centre(*e));
        // An empty slot offers Equip and an occupied one offers Switch, so the same helper fills
        // both.
        Press(Shown("EquipButton") ? "EquipButton" : "SwitchButton");
    }
    std::shared_ptr<ItemData> Item(EquipmentType type, int nth) {
        for (const auto& item : screen->data)
            if (item->Type == type && nth-- == 0) return item;
        return nullptr;
    }

    // The categories are in the order cannon 0, sail 1, hull 2. The same index selects a
    // category's slots, its equipped items and its inventory list.
    ItemManager::Category& Cat(int i) { return screen->Categories[static_cast<std::size_t>(i)]; }
    ItemSlot& SlotOf(int category, int index) {
        return *Cat(category).Slots->slots[static_cast<std::size_t>(index)];
    }
    PartScroll& List() { return *screen->ItemScroll; }
    // The shown element of `item`.
    PartScrollItem* ElementOf(const std::shared_ptr<ItemData>& item) {
        // Items are matched by pointer, not by ID or value. The result is null when the item is
        // equipped or the list shows another category, so callers check it or make sure the item
        // is listed.
        for (PartScrollItem* e : List().ActiveElements())
            if (e && e->gameObject()->activeInHierarchy() && e->CurPart() == item) return e;
        return nullptr;
    }
    std::shared_ptr<ItemData> Listed(int index) {
        return (*List().Data())[static_cast<std::size_t>(index)];
    }
    bool InList(int category, const std::shared_ptr<ItemData>& item) {
        const auto& list = *Cat(category).Inventory;
        // The item must be listed exactly once, so a true result also rules out a double entry.
        return std::count(list.begin(), list.end(), item) == 1;
    }
    // Lifts the list's element of `item` upward and carries it to `to`; the finger stays down.
    void CarryFromList(const std::shared_ptr<ItemData>& item, engine::Vector2 to) {
        PartScrollItem* e = ElementOf(item);
        ASSERT_NE(e, nullptr);
        Down(Centre(*e));
        // Three moves of 12 add up to 36, just over the 35 pixels of upward travel at which the
        // list gives up the item. With fewer the finger would only be dragging on the list.
        Move({0, 12}, 3);
        MoveTo(to);
        // The screen picks its drop target with a frame's delay, so a few still frames let the
        // choice settle before the test releases or checks anything.
        Hold(3);
    }
    // Drags the equipped item of a slot to `to`; the finger stays down.
    void CarryFromSlot(int category, int index, engine::Vector2 to) {
        Down(Centre(SlotOf(category, index)));
        // 8 frames are about 0.27 s. The drag itself starts only with the movement that follows,
        // as holding still is not enough.
        Hold(8);  // past the press's 0.2 s
        MoveTo(to);
        Hold(3);
    }

    // The fixed step makes time depend only on the number of frames, which the waits in these
    // tests count on. As the first member, the harness is built before the script and destroyed
    // after it.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    engine::Vector2 finger;
    ItemManager* screen = nullptr;
};

TEST_F(EquipmentScreenTest, ACannonDraggedFromTheListIsEquipped) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(List().Data()->size(), 3u);
    const auto item = Listed(0);
    CarryFromList(item, Centre(SlotOf(0, 0)));
    Up();
    EXPECT_EQ(Cat(0).Equipped[0], item);
    // Equipping moves the item: it must be in the slot and gone from the list, or it would exist
    // twice.
    EXPECT_FALSE(InList(0, item));
}

}  // namespace

namespace {

// ---- slots ----

TEST_F(EquipmentScreenTest, ASlotPressBecomesADragOnlyAfterItsDelayAndAfterMoving) {
    const auto cannon = Item(EquipmentType::Cannon, 0);
    EquipByButton(0, 0, cannon);
    Press("InspectorClose");
    ItemSlot& slot = SlotOf(0, 0);
    // Moving a lot at once: no drag until more than 0.2 s have passed since the press.
    Down(Centre(slot));
    // Taken after Down has stepped, so it is the time of the frame that handled the press.
    const float pressed = engine::Time::time();
    // Twelve frames are 0.4 s, which ends the loop even if no drag starts. The limit falls at
    // about the sixth move, so the drag is due around the seventh.
    for (int i = 0; i < 12 && !slot.dragging; ++i) {
        Move({0, -20});
        if (engine::Time::time() - pressed <= 0.2f) {
            EXPECT_FALSE(slot.dragging) << "frame " << i;
        }
    }
    EXPECT_TRUE(slot.dragging);
    EXPECT_GT(engine::Time::time() - pressed, 0.2f);
    Up();
    // Held still: never.
    const auto sail = Item(EquipmentType::Sail, 0);
    EquipByButton(1, 0, sail);
    Press("InspectorClose");
    Down(Centre(SlotOf(1, 0)));
    Hold(30);
    // Thirty still frames are a full second, five times the delay, so time alone cannot start a
    // drag. The press stays registered until the finger lifts.
    EXPECT_FALSE(SlotOf(1, 0).dragging);
    EXPECT_TRUE(SlotOf(1, 0).pointerDown);
    Up();
    EXPECT_FALSE(SlotOf(1, 0).pointerDown);
}

TEST_F(EquipmentScreenTest, ASlotShowsTheItemsBadgeAndGlowAndAnItemWithoutIconAsEmpty) {
    ItemSlot& slot = SlotOf(0, 2);
    const struct {
        int level;
        bool withIcon;
        bool badge;
        // The three rows are level 0 with an icon, level 1 with an icon and level 3 without one.
        // The last shows that a missing icon hides the badge whatever the level is.
        const char* text;
    } rows[] = {{0, true, false, nullptr}, {1, true, true, "1"}, {3, false, false, nullptr}};
    for (const auto& row : rows) {
        auto item = std::make_shared<Quorvale::Equipment::EquipmentData>(
            std::string(content::EquipmentTest::kSeeds[1]), row.withIcon);
        item->Level = row.level;
        slot.UpdateItem(item);
        EXPECT_EQ(slot.LevelContainer->activeSelf(), row.badge) << row.level;
        if (row.text) {
            EXPECT_EQ(slot.Level->text(), row.text);
        }
        EXPECT_EQ(slot.EmptyIcon->activeSelf(), !row.withIcon) << row.level;
        // An item without an icon is not kept as the slot's current item, so the slot really is
        // empty and does not just look so.
        EXPECT_EQ(slot.CurItem != nullptr, row.withIcon) << row.level;
        if (!row.withIcon) {
            EXPECT_EQ(slot.Icon->sprite(), slot.defaultSprite);
        }
    }
    // The rare glow of the second seed.
    slot.UpdateItem(Item(EquipmentType::Cannon, 1));
    EXPECT_TRUE(slot.Glow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(slot.Glow->color().g, 1.0f);
    EXPECT_FLOAT_EQ(slot.Glow->color().r, 0.0f);
    // A slot without icon takes no drag.
    slot.UpdateItem(std::make_shared<ValueItem>(5));
    Down(Centre(slot));
    Hold(8);
    Move({0, -20}, 5);
    // The press is refused from the start: pointerDown stays false although the finger is down and
    // moves well past the delay.
    EXPECT_FALSE(slot.pointerDown);
    EXPECT_FALSE(slot.dragging);
    Up();
}

TEST_F(EquipmentScreenTest, TheIconOverTwoSlotsMakesTheNearerCurrentInTheNextFrame) {
    const auto cannon = Item(EquipmentType::Cannon, 0);
    ItemSlot& first = SlotOf(0, 0);
    ItemSlot& second = SlotOf(0, 1);
    CarryFromList(cannon, Centre(first));
    ItemCategory& grid = *Cat(0).Slots;
    ASSERT_EQ(grid.CurSlot(), &first);
    // Slide right until the icon lies nearer the second slot, still touching the first.
    const float middle = (Centre(first).x + Centre(second).x) * 0.5f;
    while (finger.x <= middle + 2.0f) Move({2, 0});
    // The loop moves 2 pixels at a time, so it stops between 2 and 4 pixels past the middle, where
    // the icon touches both slots. The grid lists the slots it has entered in the order they were
    // entered.
    ASSERT_EQ(grid.SlotsEntered, (std::vector<int>{0, 1}));
    EXPECT_NE(first.state, ItemSlot::DroppableContainerState::None);
    // Entering a slot and choosing the nearer one happen at different times, so one more frame
    // passes before the current slot is read.
    Hold(1);
    EXPECT_EQ(grid.CurSlot(), &second);
    Up();
    EXPECT_EQ(Cat(0).Equipped[1], cannon);
}

TEST_F(EquipmentScreenTest, AnIncompatibleSlotKeepsItsDropStateUntilCompatibleAgain) {
    const auto cannon = Item(EquipmentType::Cannon, 0);
    ItemSlot& slot = SlotOf(0, 0);
    CarryFromList(cannon, Centre(slot));
    ASSERT_EQ(slot.state, ItemSlot::DroppableContainerState::ObjectInside);
    slot.SetCompatible(false, nullptr);
    MoveTo(Centre(slot) + engine::Vector2{0, -200});
    Hold(3);
    // While the slot is incompatible it ignores the icon's leaving, so its state is out of date
    // here on purpose. It is cleared only when the icon enters and leaves again after the slot
    // turns compatible.
    EXPECT_EQ(slot.state, ItemSlot::DroppableContainerState::ObjectInside);
    slot.SetCompatible(true, nullptr);
    MoveTo(Centre(slot));
    MoveTo(Centre(slot) + engine::Vector2{0, -200});
    Hold(3);
    EXPECT_EQ(slot.state, ItemSlot::DroppableContainerState::None);
    Up();
}

TEST_F(EquipmentScreenTest, TheBackKeyDuringASlotDragDropsAsAReleaseWould) {
    const auto cannon = Item(EquipmentType::Cannon, 0);
    EquipByButton(0, 0, cannon);
    Press("InspectorClose");
    CarryFromSlot(0, 0, Centre(SlotOf(0, 4)));
    Back();
    // The back key ends the press, hides the icon and makes the drop while the finger is still
    // down. The later lift belongs to a press that is already over and must not drop a second
    // time.
    EXPECT_FALSE(SlotOf(0, 0).pointerDown);
    EXPECT_FALSE(screen->ItemScroll->DragItem->gameObject()->activeSelf());
    EXPECT_EQ(Cat(0).Equipped[4], cannon);
    EXPECT_EQ(Cat(0).Equipped[0], nullptr);
    Up();  // the finger's lift changes nothing more
    EXPECT_EQ(Cat(0).Equipped[4], cannon);
}

// ---- the part scroll ----

TEST_F(EquipmentScreenTest, TheListScrollsSidewaysAndPicksUpOnlyAfterUpwardMoves) {
    const struct {
        engine::Vector2 move;
        int moves;
        int pickedAt;  // the move that picks the item up, 0 = none
    } rows[] = {
        {{0, 12}, 3, 3},   // 12, 24, 36 > 35
        {{0, -12}, 6, 0},  // downward never counts
        {{12, 0}, 6, 0},   // sideways scrolls
        {{0, 3}, 20, 0},   // moves of 3 or less never count
        {{-6, 12}, 4, 3},  // the vertical part counts
    };
    // Upward travel adds up over the moves, but each move must exceed 3 pixels to count: 20 moves
    // of 3 cover 60 pixels and pick up nothing. For {-6, 12} only the 12 counts, so the third move
    // reaches 36 in spite of the sideways drift.
    for (const auto& row : rows) {
        int ended = 0;
        // The callback refers to this pass's own counter, so it has to be removed before the pass
        // ends.
        List().OnDragEnded.Add(this, [&ended] { ++ended; });
        PartScrollItem* element = ElementOf(Listed(0));
        ASSERT_NE(element, nullptr);
        Down(Centre(*element));
        int picked = 0;
        for (int i = 1; i <= row.moves; ++i) {
            Move(row.move);
            // Keeps only the first move that picked the item up; the state stays Item in the moves
            // after it.
            if (!picked && List().dragState == PartScroll::DragState::Item) picked = i;
        }
        EXPECT_EQ(picked, row.pickedAt) << row.move.x << "," << row.move.y;
        Up();
        EXPECT_EQ(ended, 1) << "a drag that only scrolled also ends";
        List().OnDragEnded.RemoveAll(this);
        engine.Step();
        // A release can leave an item selected and the inspector open. Closing it gives the next
        // row the same start.
        if (Shown("InspectorClose")) Press("InspectorClose");
    }
}

TEST_F(EquipmentScreenTest, ASidewaysDragMovesTheList) {
    engine::RectTransform* content = List()._scrollRect()->content();
    const float before = content->anchoredPosition().x;
    PartScrollItem* element = ElementOf(Listed(1));
    Down(Centre(*element));
    Move({-15, 0}, 6);
    // Six moves of 15 pulled the finger 90 pixels to the left, and the content follows it.
    EXPECT_LT(content->anchoredPosition().x, before);
    EXPECT_EQ(List().dragState, PartScroll::DragState::ScrollRect);
    Up();
}

TEST_F(EquipmentScreenTest, TheListShowsTheHighestValueFirst) {
    auto items = std::make_shared<ItemManager::ItemList>(
        ItemManager::ItemList{std::make_shared<ValueItem>(9), std::make_shared<ValueItem>(12),
                              std::make_shared<ValueItem>(3)});
    // The items are passed in the order 9, 12, 3 and read back as 12, 9, 3, so the list itself
    // does the sorting.
    List().UpdateElements(items);
    std::vector<int> order;
    for (const auto& item : *List().Data()) order.push_back(item->GetValue());
    EXPECT_EQ(order, (std::vector<int>{12, 9, 3}));
}

TEST_F(EquipmentScreenTest, ATapSelectsTogglesAndTheBackKeyCancelsIt) {
    const auto first = Listed(0);
    const auto second = Listed(1);
    Tap(Centre(*ElementOf(first)));
    EXPECT_EQ(screen->curInventoryItem, first);
    // Only one list item can be held: choosing the second drops the first, and tapping the second
    // again leaves none.
    Tap(Centre(*ElementOf(second)));
    EXPECT_EQ(screen->curInventoryItem, second);
    EXPECT_FALSE(ElementOf(first)->IsSelected());
    Tap(Centre(*ElementOf(second)));
    EXPECT_EQ(screen->curInventoryItem, nullptr);
    // The back key during a press: the lift changes nothing.
    Down(Centre(*ElementOf(first)));
    // The key cancels the press itself, so the lift that follows must not count as a tap that
    // selects.
    Back();
    Up();
    EXPECT_EQ(screen->curInventoryItem, nullptr);
    EXPECT_FALSE(ElementOf(first)->IsSelected());
}

TEST_F(EquipmentScreenTest, TheListsDragEndsWhileTheIconStillShows) {
    bool iconShown = false;
    int touching = -1;
    // The listener notes what the drag icon looks like at the moment the event fires. The drop is
    // decided from what the icon touches, so the icon must still be active with its contacts
    // counted, and may be hidden only afterwards. touching starts at -1, so a missing call also
    // fails.
    List().OnDragEnded.Add(this, [&] {
        iconShown = List().DragItem->gameObject()->activeSelf();
        touching = List().DragItem->counter;
    });
    CarryFromList(Listed(0), Centre(SlotOf(0, 3)));
    Up();
    EXPECT_TRUE(iconShown);
    EXPECT_GE(touching, 1);
    EXPECT_FALSE(List().DragItem->gameObject()->activeSelf());
    List().OnDragEnded.RemoveAll(this);
}

// ---- the screen ----

TEST_F(EquipmentScreenTest, TheInspectorFollowsItsStateTable) {
    ItemInspector& inspector = *screen->Inspector;
    const auto filled = Item(EquipmentType::Cannon, 0);
    const auto sail = Item(EquipmentType::Sail, 0);
    // Stands for a selected slot with nothing in it: a plain ItemData that carries only the type
    // the slot accepts.
    const auto emptySlot = std::make_shared<ItemData>();
    emptySlot->Type = EquipmentType::Cannon;
    enum Step { EquipSet, EquipCleared, InvSet, InvCleared };
    const struct {
        std::vector<Step> steps;
        State expected;
    } rows[] = {
        {{EquipSet}, State::EquipmentSelected},
        {{EquipCleared}, State::None},
        {{InvSet}, State::InventorySelected},
        {{InvCleared}, State::None},
        {{EquipSet, EquipSet}, State::EquipmentSelected},
        {{EquipSet, EquipCleared}, State::None},
        {{EquipSet, InvSet}, State::BothSelected},
        {{EquipSet, InvCleared}, State::EquipmentSelected},
        {{InvSet, EquipSet}, State::BothSelected},
        {{InvSet, EquipCleared}, State::InventorySelected},
        {{InvSet, InvSet}, State::InventorySelected},
        {{InvSet, InvCleared}, State::None},
        {{EquipSet, InvSet, EquipSet}, State::BothSelected},
        {{EquipSet, InvSet, EquipCleared}, State::InventorySelected},
        {{EquipSet, InvSet, InvSet}, State::BothSelected},
        {{EquipSet, InvSet, InvCleared}, State::EquipmentSelected},
    };
    for (const auto& row : rows) {
        // The state depends on the steps before it, so each row begins from a closed inspector.
        inspector.Close();
        for (Step step : row.steps) {
            if (step == EquipSet) inspector.SetEquipmentSelection(filled);
            if (step == EquipCleared) inspector.SetEquipmentSelection(nullptr);
            if (step == InvSet) inspector.SetInventorySelection(sail);
            // The held side is cleared with an empty item and the equipped side with null. Both
            // forms must count as nothing selected.
            if (step == InvCleared) inspector.SetInventorySelection(std::make_shared<ItemData>());
        }
        EXPECT_EQ(inspector.state, row.expected) << "row " << (&row - rows);
        EXPECT_EQ(inspector.gameObject()->activeSelf(), row.expected != State::None);
    }
    // The buttons of the two-sided state: by the equipped item and the two types.
    const struct {
        std::shared_ptr<ItemData> equipped, held;
        bool combine, equip, swap, unequip;
    } buttons[] = {
        {filled, Item(EquipmentType::Cannon, 1), true, false, true, true},
        {filled, sail, true, false, false, true},
        {emptySlot, Item(EquipmentType::Cannon, 1), false, true, false, false},
        {emptySlot, sail, false, false, false, false},
    };
    // Combine needs only an equipped item and accepts a different type, as with cannon and sail.
    // Switch also needs matching types, and so does Equip, which is for an empty slot. An empty
    // slot and a sail for a cannon slot leave no button at all.
    for (const auto& row : buttons) {
        inspector.Close();
        inspector.SetEquipmentSelection(row.equipped);
        inspector.SetInventorySelection(row.held);
        EXPECT_EQ(inspector.CombineButton->activeSelf(), row.combine);
        EXPECT_EQ(inspector.EquipButton->activeSelf(), row.equip);
        EXPECT_EQ(inspector.SwitchButton->activeSelf(), row.swap);
        EXPECT_EQ(inspector.UnequipButton->activeSelf(), row.unequip);
        if (row.combine) {
            // The price shown is that of the held item, the one that is used up, and not of the
            // equipped one.
            EXPECT_EQ(inspector.CombinePrice->text(), std::to_string(row.held->GetPrice()));
        }
    }
    inspector.Close();
    inspector.SetEquipmentSelection(filled);
    EXPECT_TRUE(inspector.UnequipButton->activeSelf());
    Back();
    EXPECT_EQ(inspector.state, State::None);
    EXPECT_FALSE(inspector.gameObject()->activeSelf());
}

TEST_F(EquipmentScreenTest, EquippingIntoAnOccupiedSlotSelectsTheReplacedItemAndOffersSwitch) {
    const auto a = Item(EquipmentType::Cannon, 0);
    const auto b = Item(EquipmentType::Cannon, 1);
    EquipByButton(0, 2, a);
    EXPECT_EQ(Cat(0).Equipped[2], a);
    EXPECT_FALSE(InList(0, a));
    Tap(Centre(*ElementOf(b)));
    ASSERT_TRUE(Shown("SwitchButton"));
    EXPECT_FALSE(Shown("EquipButton"));
    Press("SwitchButton");
    EXPECT_EQ(Cat(0).Equipped[2], b);
    EXPECT_TRUE(InList(0, a));
    EXPECT_FALSE(InList(0, b));
    // The replaced item becomes the held one, so pressing Switch again would swap the two back.
    EXPECT_EQ(screen->curInventoryItem, a);
    EXPECT_EQ(screen->Inspector->state, State::BothSelected);
    EXPECT_TRUE(Shown("SwitchButton"));
    // Selecting a slot greys the other categories' slots out while an item is held.
    Tap(Centre(*ElementOf(a)));
    // The item is already held, so the first tap lets it go and the second takes it up again,
    // which applies the greying anew. The 12 frames after it, 0.4 s, give the fade time to finish.
    Tap(Centre(*ElementOf(a)));
    engine.Step(12);
    EXPECT_NEAR(SlotOf(1, 0).Incompatible->color().a, 0.35f, 0.01f);
    EXPECT_NEAR(SlotOf(0, 0).Incompatible->color().a, 0.0f, 0.01f);
}

TEST_F(EquipmentScreenTest, ADraggedSlotItemSwapsReturnsOrLeavesTheSlots) {
    const auto a = Item(EquipmentType::Cannon, 0);
    const auto b = Item(EquipmentType::Cannon, 1);
    EquipByButton(0, 0, a);
    EquipByButton(0, 1, b);
    Press("InspectorClose");
    const engine::Vector2 outside{0, -300};
    const struct {
        int from;
        int to;  // -1: off the slots
        std::shared_ptr<ItemData> first, second, selected;
    } drags[] = {
        {0, 1, b, a, nullptr},   // onto an occupied slot: the two swap
        {0, 0, b, a, nullptr},   // onto its own slot: back in place
        {0, -1, nullptr, a, b},  // off the slots: into the list, still selected
    };
    // Each drag starts from what the one before it left. The first turns a, b into b, a; the
    // second changes nothing; the third takes b out of slot 0 and into the list, where it stays
    // selected.
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.to);
        if (Shown("InspectorClose")) Press("InspectorClose");
        const engine::Vector2 to =
            drag.to < 0 ? Centre(SlotOf(0, drag.from)) + outside : Centre(SlotOf(0, drag.to));
        CarryFromSlot(0, drag.from, to);
        Up();
        engine.Step();
        EXPECT_EQ(Cat(0).Equipped[0], drag.first);
        EXPECT_EQ(Cat(0).Equipped[1], drag.second);
        EXPECT_FALSE(InList(0, a));
        // Only the last drag expects b to be selected, and it is also the only one that puts b
        // into the list.
        EXPECT_EQ(InList(0, b), drag.selected == b);
        EXPECT_EQ(screen->curInventoryItem, drag.selected);
    }
    // The item left its slot for good: switching it into another slot puts the replaced item
    // into the list, not into the emptied slot.
    Tap(Centre(SlotOf(0, 1)));
    // b is still held from the last drag, so tapping the slot that holds a offers a switch.
    ASSERT_TRUE(Shown("SwitchButton"));
    Press("SwitchButton");
    EXPECT_EQ(Cat(0).Equipped[1], b);
    EXPECT_EQ(Cat(0).Equipped[0], nullptr);
    EXPECT_TRUE(InList(0, a));
}

TEST_F(EquipmentScreenTest, AnItemCombinesOnlyWhenDroppedOnTheInspectorsEquippedItem) {
    const auto target = Item(EquipmentType::Cannon, 0);
    const auto source = Item(EquipmentType::Cannon, 1);
    const auto sail = Item(EquipmentType::Sail, 0);
    EquipByButton(0, 0, target);
    const int level = target->Level;
    // Off the zone before the release: nothing.
    const engine::Vector2 zone = Centre(*screen->Inspector->SelectedEquipmentSlot);
    CarryFromList(source, zone);
    MoveTo(zone + engine::Vector2{0, -250});
    Hold(3);
    Up();
    EXPECT_TRUE(InList(0, source));
    // Passing over the zone is not enough. Leaving it before the release cancels the combining, so
    // the source stays listed and the target gains no level.
    EXPECT_EQ(target->Level, level);
    // Onto it: the source is fed into the target.
    Tap(Centre(SlotOf(0, 0)));
    // The slot may or may not still be selected after the first drag. If the tap above deselected
    // it, this one selects it again.
    if (!SlotOf(0, 0).Selected()) Tap(Centre(SlotOf(0, 0)));
    CarryFromList(source, zone);
    Up();
    EXPECT_FALSE(InList(0, source));
    EXPECT_GT(target->Level, level);
    EXPECT_EQ(Cat(0).Equipped[0], target);
    // With an empty slot selected the zone combines nothing.
    Press("InspectorClose");
    Tap(Centre(SlotOf(1, 0)));
    // Fatal, because the rest means something only if the selected slot is empty.
    ASSERT_EQ(screen->curEquipmentItem, nullptr);
    CarryFromList(sail, Centre(*screen->Inspector->SelectedEquipmentSlot));
    // Read while the finger still holds the sail over the zone: without an equipped item the zone
    // does not even arm itself.
    EXPECT_FALSE(screen->isCombining);
    Up();
    // Fails only if the sail is listed and equipped at once; being in just one of the two places
    // is accepted.
    EXPECT_FALSE(InList(1, sail) && Cat(1).Equipped[0] == sail);
}

TEST_F(EquipmentScreenTest, UnequippingAndSelectingASlotShowTheirCategory) {
    const auto sail = Item(EquipmentType::Sail, 0);
    Press("SailTab");
    EquipByButton(1, 0, sail);
    Press("InspectorClose");
    Press("CannonTab");
    ASSERT_EQ(screen->curInventoryCategory, &Cat(0));
    // A slot of another category switches the list to its category.
    Tap(Centre(SlotOf(1, 0)));
    EXPECT_EQ(screen->curInventoryCategory, &Cat(1));
    // Unequipping while the list shows another category switches it back.
    Press("HullTab");
    ASSERT_EQ(screen->curInventoryCategory, &Cat(2));
    Press("UnequipButton");
    EXPECT_EQ(screen->curInventoryCategory, &Cat(1));
    EXPECT_TRUE(InList(1, sail));
    EXPECT_EQ(Cat(1).Equipped[0], nullptr);
    // The unequipped sail goes back to its own list and becomes the held item there.
    EXPECT_EQ(screen->curInventoryItem, sail);
}

TEST_F(EquipmentScreenTest, AHeldItemFedAcrossATabChangeLeavesItsOwnList) {
    const auto sail = Item(EquipmentType::Sail, 0);
    const auto cannon = Item(EquipmentType::Cannon, 0);
    const auto feed = Item(EquipmentType::Cannon, 1);
    Press("SailTab");
    EquipByButton(1, 0, sail);
    Press("InspectorClose");
    // Hold a cannon, then select the sail: the list turns to the sails, the cannon stays held.
    Press("CannonTab");
    Tap(Centre(*ElementOf(feed)));
    Tap(Centre(SlotOf(1, 0)));
    ASSERT_EQ(screen->curInventoryCategory, &Cat(1));
    ASSERT_EQ(screen->curInventoryItem, feed);
    // The list shows the sails, but the fed item is a cannon. It must be removed from the cannon
    // list, found by the item's own category and not by the one on show.
    Press("CombineButton");
    EXPECT_FALSE(InList(0, feed));
    // Three cannons were listed and one was fed, which leaves 2. The sail list keeps its single
    // unequipped sail.
    EXPECT_EQ(Cat(0).Inventory->size(), 2u);
    EXPECT_EQ(Cat(1).Inventory->size(), 1u);
    // Equip with the list turned away from the slot's category: the item goes into the
    // selected slot and out of its own list only.
    Tap(Centre(SlotOf(0, 5)));
    Tap(Centre(*ElementOf(cannon)));
    // Turns the list away after both the slot and the item are chosen, so the button works from
    // the selection and not from the list on show.
    Press("SailTab");
    Press("EquipButton");
    EXPECT_EQ(Cat(0).Equipped[5], cannon);
    EXPECT_FALSE(InList(0, cannon));
    EXPECT_EQ(Cat(1).Equipped[0], sail);
    // Using the shown category instead would have put the cannon among the sails, so the sail
    // slots are searched for it.
    EXPECT_EQ(std::count(Cat(1).Equipped.begin(), Cat(1).Equipped.end(), cannon), 0);
}

}  // namespace
}  // namespace equipment_screen_test
