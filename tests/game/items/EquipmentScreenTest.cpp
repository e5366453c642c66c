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
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/screens/ItemManager.h"

namespace {

using Quorvale::Equipment::ItemData;
using Quorvale::Equipment::ItemInspector;
using Quorvale::Equipment::ItemManager;
using Quorvale::Equipment::ItemSlot;
using Quorvale::Equipment::PartScroll;
using Quorvale::Equipment::PartScrollItem;
using State = ItemInspector::SelectionState;

engine::Vector2 Centre(engine::Component& c) {
    const auto corners = c.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class EquipmentScreenTest : public ::testing::Test {
protected:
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
        Move(to - finger);
    }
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

    ItemManager::Category& Cat(int i) { return screen->Categories[static_cast<std::size_t>(i)]; }
    ItemSlot& SlotOf(int category, int index) {
        return *Cat(category).Slots->slots[static_cast<std::size_t>(index)];
    }
    PartScroll& List() { return *screen->ItemScroll; }
    // The shown element of `item`.
    PartScrollItem* ElementOf(const std::shared_ptr<ItemData>& item) {
        for (PartScrollItem* e : List().ActiveElements())
            if (e && e->gameObject()->activeInHierarchy() && e->CurPart() == item) return e;
        return nullptr;
    }
    std::shared_ptr<ItemData> Listed(int index) {
        return (*List().Data())[static_cast<std::size_t>(index)];
    }
    bool InList(int category, const std::shared_ptr<ItemData>& item) {
        const auto& list = *Cat(category).Inventory;
        return std::count(list.begin(), list.end(), item) == 1;
    }
    // Lifts the list's element of `item` upward and carries it to `to`; the finger stays down.
    void CarryFromList(const std::shared_ptr<ItemData>& item, engine::Vector2 to) {
        PartScrollItem* e = ElementOf(item);
        ASSERT_NE(e, nullptr);
        Down(Centre(*e));
        Move({0, 12}, 3);
        MoveTo(to);
        Hold(3);
    }
    // Drags the equipped item of a slot to `to`; the finger stays down.
    void CarryFromSlot(int category, int index, engine::Vector2 to) {
        Down(Centre(SlotOf(category, index)));
        Hold(8);  // past the press's 0.2 s
        MoveTo(to);
        Hold(3);
    }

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
    EXPECT_FALSE(InList(0, item));
}

}  // namespace
