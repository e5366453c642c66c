// The harbour's equipment screen on the road: a captain with a new cannon opens the screen from
// the harbour, fits the cannon into the first slot with the inspector's button and leaves; the
// ship's record and the owned items keep the cannon, the ship's damage grows by its figure, and
// after a restart the screen shows it fitted again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/prefabs/UI/Equipment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/Log.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/shipyard/ShipStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/screens/EquipmentManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/core/PlayerShipData.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentManager;
using Quorvale::Equipment::PartScrollItem;

// A tier 2 cannon as the shop sells it.
constexpr const char* kCannon = "00000000-0000-4000-8000-0000000000c1%1%1%3%2%0%True";

class HarbourEquipmentRoadTest : public ::testing::Test {
protected:
    HarbourEquipmentRoadTest() { mainroad::PrepareRun(dataDir.path(), 82); }
    ~HarbourEquipmentRoadTest() override { mainroad::TearDownRun(); }

    // Opens the screen from the harbour's main menu.
    EquipmentManager* OpenScreen() {
        EXPECT_TRUE(mainroad::EnterHarbour(engine, finger));
        EXPECT_TRUE(engine.StepUntil(
            [] { return road::Finger::Blocked(content::Equipment::kHubButton).empty(); }, 30 * 5))
            << road::Finger::Blocked(content::Equipment::kHubButton);
        finger.Press(content::Equipment::kHubButton);
        engine.Step(3);
        EXPECT_EQ(mainroad::CurrentMenu(), EquipmentManager::kMenu);
        return engine::Object::FindObjectOfType<EquipmentManager>();
    }

    engine::TempFolder dataDir{"harbourequipment"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HarbourEquipmentRoadTest, ABoughtCannonIsFittedAndKeptAcrossARestart) {
    const EquipmentData cannon(kCannon, false);
    ASSERT_GT(cannon.Damage, 0);
    Account::Instance()->OwnedEquipment.SetProperty({kCannon});
    Account::Instance()->Save();
    Account::Instance()->UpdateStats();
    const float damageBefore = Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage);

    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Categories[0].Inventory->size(), 1u);
    PartScrollItem* element = nullptr;
    for (PartScrollItem* e : screen->ItemScroll->ActiveElements())
        if (e->gameObject()->activeInHierarchy() && e->CurPart() &&
            e->CurPart()->ID == cannon.ID)
            element = e;
    ASSERT_NE(element, nullptr) << "the list shows the new cannon";
    const engine::Vector2 at =
        road::Finger::ScreenRect(*element->GetComponent<engine::RectTransform>()).center();
    engine::Input::SetSource(&script);
    script.At(script.currentFrame()).TouchBegin(0, at);
    engine.Step();
    script.At(script.currentFrame()).TouchEnd(0, at);
    engine.Step();
    // Choosing an item with no slot chosen picks the first slot of its grid.
    finger.Press("EquipButton");
    ASSERT_TRUE(screen->Categories[0].Equipped[0]);
    EXPECT_EQ(screen->Categories[0].Equipped[0]->ID, cannon.ID);
    finger.Press(content::Equipment::kHubBack);
    engine.Step(2);
    EXPECT_NE(mainroad::CurrentMenu(), EquipmentManager::kMenu);

    const auto record = Account::Instance()->CurrentShipSaveData();
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->Equipment.empty());
    EXPECT_EQ(EquipmentData(record->Equipment[0], false).ID, cannon.ID);
    EXPECT_EQ(Account::Instance()->OwnedEquipment.HardSetProperty().size(), 1u);
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage),
                    damageBefore + static_cast<float>(cannon.Damage));

    // A new run of the game reads the fitting and the owned items back.
    engine.Reset();
    mainroad::TearDownRun();
    PlayerShipData::ReloadRecords();
    mainroad::PrepareRun(dataDir.path(), 83);
    engine::LogCapture log;
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Categories[0].Equipped[0]);
    EXPECT_EQ(screen->Categories[0].Equipped[0]->ID, cannon.ID);
    EXPECT_TRUE(screen->Categories[0].Inventory->empty());
    EXPECT_FALSE(log.Contains("Could not find equipped item"));
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage),
                    damageBefore + static_cast<float>(cannon.Damage));
}

}  // namespace
