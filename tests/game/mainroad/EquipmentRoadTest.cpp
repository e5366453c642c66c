// The equipment screen on the road: on its test scene a player lifts a cannon out of the list
// onto a slot, fits a sail with the inspector's button, and feeds a spare cannon into the
// fitted one over the inspector, all through scripted touches at the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/scenes/EquipmentTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/items/equipment/fitting/ItemManager.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace equipment_road_test {
namespace {

using Quorvale::Equipment::ItemData;
using Quorvale::Equipment::ItemManager;
using Quorvale::Equipment::PartScrollItem;

engine::Vector2 Centre(engine::Component& c) {
    return road::Finger::ScreenRect(*c.GetComponent<engine::RectTransform>()).center();
}

class EquipmentRoadTest : public ::testing::Test {
protected:
    EquipmentRoadTest() { mainroad::PrepareRun(dataDir.path(), 79); }
    ~EquipmentRoadTest() override { mainroad::TearDownRun(); }

    void Touch(engine::Vector2 at) { finger.TouchAt(at); }
    void Slide(engine::Vector2 to) { finger.SlideTo(to); }
    void Lift() { finger.Up(); }
    // Lifts the list's element of `item` and drops it at `to`.
    void DragFromList(const std::shared_ptr<ItemData>& item, engine::Vector2 to) {
        PartScrollItem* element = nullptr;
        for (PartScrollItem* e : screen->ItemScroll->ActiveElements())
            if (e->gameObject()->activeInHierarchy() && e->CurPart() == item) element = e;
        ASSERT_NE(element, nullptr);
        Touch(Centre(*element));
        Slide(Centre(*element) + engine::Vector2{0, 60});
        Slide(to);
        Lift();
    }
    engine::Vector2 SlotAt(int category, int index) {
        return Centre(*screen->Categories[static_cast<std::size_t>(category)]
                           .Slots->slots[static_cast<std::size_t>(index)]);
    }
    std::shared_ptr<ItemData> Item(EquipmentType type, int nth) {
        for (const auto& item : screen->data)
            if (item->Type == type && nth-- == 0) return item;
        return nullptr;
    }
    bool Listed(int category, const std::shared_ptr<ItemData>& item) {
        const auto& list = *screen->Categories[static_cast<std::size_t>(category)].Inventory;
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    engine::TempFolder dataDir{"equipmentroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    ItemManager* screen = nullptr;
};

TEST_F(EquipmentRoadTest, APlayerFitsACannonAndASailAndCombinesASpareCannon) {
    engine::Input::SetSource(&script);
    engine::SceneManager::LoadScene(content::EquipmentTest::kSceneName);
    engine.Step(2);
    screen = engine::Object::FindObjectOfType<ItemManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(road::Finger::Shown("PartScroll"));
    EXPECT_FALSE(road::Finger::Shown("Inspector"));

    // A cannon lifted out of the list onto the third cannon slot.
    const auto cannon = Item(EquipmentType::Cannon, 0);
    DragFromList(cannon, SlotAt(0, 2));
    EXPECT_EQ(screen->Categories[0].Equipped[2], cannon);
    EXPECT_FALSE(Listed(0, cannon));

    // A sail fitted with the inspector's button: the slot turns the list to the sails.
    const auto sail = Item(EquipmentType::Sail, 1);
    Touch(SlotAt(1, 0));
    Lift();
    ASSERT_TRUE(road::Finger::Shown("Inspector"));
    PartScrollItem* element = nullptr;
    for (PartScrollItem* e : screen->ItemScroll->ActiveElements())
        if (e->gameObject()->activeInHierarchy() && e->CurPart() == sail) element = e;
    ASSERT_NE(element, nullptr) << "the list shows the sails";
    Touch(Centre(*element));
    Lift();
    finger.Press("EquipButton");
    EXPECT_EQ(screen->Categories[1].Equipped[0], sail);
    EXPECT_FALSE(Listed(1, sail));
    finger.Press("InspectorClose");
    EXPECT_FALSE(road::Finger::Shown("Inspector"));

    // A spare cannon fed into the fitted one over the inspector's slot.
    Touch(SlotAt(0, 2));
    Lift();
    const int level = cannon->Level;
    const auto spare = Item(EquipmentType::Cannon, 2);
    engine::RectTransform* zone = road::Finger::Shown("InspectorEquipment");
    ASSERT_NE(zone, nullptr);
    DragFromList(spare, road::Finger::ScreenRect(*zone).center());
    EXPECT_FALSE(Listed(0, spare));
    EXPECT_GT(cannon->Level, level);
    EXPECT_EQ(screen->Categories[0].Equipped[2], cannon);
}

}  // namespace
}  // namespace equipment_road_test
