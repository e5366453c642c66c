/*
 * Tests a building's upgrade page together with the account and the progress behind it. The
 * fixture prepares a catalogue with Cloth, a row template and a two-level building; Hold fills an
 * inventory and MakePage opens the page over it. Pressing upgrade takes the goods and starts the
 * timer, which a gem or video skip can end early. Holdings and progress are static state, so a
 * test that loops over upgrades starts each case with a reset and a save id of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/pages/HubMenuUpgrade.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/items/harbourtown/HubResourceItem.h"
#include "game/presentation/widgets/ButtonStateGroup.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "tests/game/hub/LocalVideo.h"

namespace hub_test::hub_menu_upgrade_test {
namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::HubMenuUpgrade;
using Quorvale::Hub::MenuBaseData;
using Quorvale::Hub::ShopUpgrade;
using Quorvale::UI::ButtonStateGroup;

constexpr std::int64_t kSecond = 10'000'000;
constexpr const char* kRow = "HubMenuUpgradeTest/Row";

// A building of two levels whose upgrade asks for Cloth (preset 2.5 at experience 100: 12 at
// base price 1) and takes an hour, and its upgrade page, over a fresh profile.
class HubMenuUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir.path());
        BuildingProgress::SetClock([this] { return now; });
        db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
        db->GlobalStats = std::make_shared<GlobalStats>();
        ItemStats cloth;
        cloth.ItemType = ItemType::Cloth;
        cloth.BasePrice = 1;
        db->GlobalStats->ItemStats.push_back(cloth);
        // Builds the content of each row made from the template. These rows have no Button; the
        // test that looks at taps registers its own version.
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            auto* row = root.AddComponent<HubResourceItem>();
            row->AmountText = root.AddComponent<engine::Text>();
        });
        building = std::make_shared<MenuBaseData>();
        building->_Name = "Hub/Test";
        building->_SaveId = "UpgradeTestBuilding";
        // Fixes the amount asked for: 2.5 x trunc(0.05 x 100) = 12.5, shown and paid as 12.
        building->ExperienceEarned = 100;
        building->BuildTimeInSeconds = {3600};
        for (int i = 0; i < 2; ++i) {
            auto level = std::make_shared<ShopUpgrade>();
            level->UpgradeItems = {InventoryItem(ItemType::Cloth, 2.5f)};
            building->ShopUpgrades.push_back(level);
        }
    }
    // A new run of the game: memory forgotten, the files kept.
    void NewRun() {
        // The clock goes with the reset and has to be set again. A test also has to call
        // Account::Instance again instead of keeping the earlier pointer.
        engine::StaticState::ResetAll();
        BuildingProgress::SetClock([this] { return now; });
    }
    // Templates are registered by name outside the fixture, so the row is removed to let the next
    // SetUp register it again.
    void TearDown() override { engine::Templates::Unregister(kRow); }

    HubMenuUpgrade* MakePage() {
        engine::GameObject* go = engine::GameObject::Create("UpgradeMenu");
        // Inactive while the parts are wired, so the page never wakes up with half of them
        // missing. The building is set last, on the active page, which then has its rows and
        // button to show.
        go->SetActive(false);
        auto* page = go->AddComponent<HubMenuUpgrade>();
        page->ResourceHolder = engine::GameObject::Create("Rows", go->transform())->transform();
        page->ResourceItemTemplate = engine::Templates::Find(kRow);
        auto* trio = engine::GameObject::Create("Upgrade", go->transform())
                         ->AddComponent<ButtonStateGroup>();
        page->UpgradeBtn = trio;
        page->SkipBuildButtonsGroup = engine::GameObject::Create("Skip", go->transform());
        page->TimerText =
            engine::GameObject::Create("Timer", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
        page->SetMenuData(building);
        return page;
    }
    // `amount` Cloth in one stack, announced as the game announces a change of the holdings.
    static void Hold(InventoryType where, int amount) {
        Account* account = Account::Instance();
        auto& list =
            where == InventoryType::ShipInventory ? account->ShipInventory : account->HubInventory;
        // SetProperty replaces the whole list and notifies, so a second Hold overwrites the first
        // amount and does not add to it.
        list.SetProperty({std::make_shared<InventoryItem>(ItemType::Cloth, amount)});
    }
    static int Count(InventoryType where) {
        return Account::Instance()->GetItemCount(where, ItemType::Cloth);
    }

    engine::TempFolder dataDir{"upgrade"};
    engine::EngineTestHarness engine;
    Database* db = nullptr;
    std::shared_ptr<MenuBaseData> building;
    std::int64_t now = 638'000'000'000'000'000;
};

// With 5 of 12 the row is red and the button inactive. The second Hold alone redraws both: no
// method of the page is called in between.
TEST_F(HubMenuUpgradeTest, TheRowsShowTheHeldAgainstTheRequiredAmount) {
    Hold(InventoryType::HubInventory, 5);
    HubMenuUpgrade* page = MakePage();
    ASSERT_EQ(page->Rows().size(), 1u);
    EXPECT_EQ(page->Rows()[0]->AmountText->text(), "<color=red>5</color>/12");
    EXPECT_FALSE(page->allItemsUnlocked);
    EXPECT_EQ(page->UpgradeBtn->ButtonState(), ButtonStateGroup::State::InActive);
    // The page follows the holdings: 12 bring the button to life.
    Hold(InventoryType::HubInventory, 12);
    EXPECT_EQ(page->Rows()[0]->AmountText->text(), "<color=green>12</color>/12");
    EXPECT_EQ(page->UpgradeBtn->ButtonState(), ButtonStateGroup::State::Active);
}

// A settlement pays from the hold first, a harbour building from the warehouse first.
TEST_F(HubMenuUpgradeTest, TheUpgradePaysFromTheRightInventoryFirst) {
    // Both cases own 60 and need 30. The settlement empties the hold of its 10 and takes 20 from
    // the warehouse, leaving 30; the harbour building takes all 30 from the warehouse, leaving 20,
    // and the hold keeps its 10.
    struct Case {
        BuildingType kind;
        int hold, warehouse, holdAfter, warehouseAfter;
    };
    for (const Case& c :
         {Case{BuildingType::Settlement, 10, 50, 0, 30}, Case{BuildingType::Hub, 10, 50, 10, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each case gets a fresh account with both lists emptied. The save id differs by kind, so
        // the upgrade started in the first case is not found running in the second.
        NewRun();
        Account* account = Account::Instance();
        account->ShipInventory.SetProperty({});
        account->HubInventory.SetProperty({});
        building->BuildingType = c.kind;
        building->_SaveId = c.kind == BuildingType::Hub ? "TestHub" : "TestSettlement";
        building->ExperienceEarned = 240;  // 2.5 x trunc(0.05 x 240) = 30
        Hold(InventoryType::ShipInventory, c.hold);
        Hold(InventoryType::HubInventory, c.warehouse);
        HubMenuUpgrade* page = MakePage();
        page->OnClickUpgrade();
        EXPECT_EQ(Count(InventoryType::ShipInventory), c.holdAfter);
        EXPECT_EQ(Count(InventoryType::HubInventory), c.warehouseAfter);
        EXPECT_TRUE(BuildingProgress::Of(building).UpgradeActive());
        page->gameObject()->SetActive(false);
    }
}

// Goods sold after the page was drawn: the press pays nothing and starts nothing.
TEST_F(HubMenuUpgradeTest, AnUpgradePressWithoutTheGoodsPaysNothing) {
    Account* account = Account::Instance();
    Hold(InventoryType::HubInventory, 12);
    HubMenuUpgrade* page = MakePage();
    ASSERT_EQ(page->UpgradeBtn->ButtonState(), ButtonStateGroup::State::Active);
    // Taken away behind the page's back (no notification).
    account->HubInventory.HardSetProperty().front()->Amount = 4.0f;
    // The button is still active from the 12 it was drawn with, so the press has to count again: 4
    // is less than 12, nothing is taken, and the button is redrawn as inactive.
    page->OnClickUpgrade();
    EXPECT_EQ(Count(InventoryType::HubInventory), 4);
    EXPECT_FALSE(BuildingProgress::Of(building).UpgradeActive());
    EXPECT_EQ(page->UpgradeBtn->ButtonState(), ButtonStateGroup::State::InActive);
}

// Unloading the hold into the warehouse moves only what the warehouse has room for and loses
// nothing; a settlement's rows, far from the warehouse, take no tap.
TEST_F(HubMenuUpgradeTest, UnloadingTheHoldMovesOnlyWhatTheWarehouseCanTake) {
    Account* account = Account::Instance();
    account->WarehouseStackSize.SetProperty(20);
    // Room for one item is the base size plus a bonus per account level. Computing it keeps the
    // test independent of the fresh account's level, and the assertion below makes sure that cap -
    // 3 is a positive amount.
    const int cap = account->WarehouseStackSize.HardSetProperty() +
                    account->Level() * WarehouseInventory::StackBonusPerLevel;
    ASSERT_GT(cap, 3);
    Hold(InventoryType::ShipInventory, 10);
    Hold(InventoryType::HubInventory, cap - 3);
    HubMenuUpgrade* page = MakePage();
    // Asks for 10 with room for 3: the warehouse rises to cap and the hold keeps 10 - 3 = 7.
    page->DeliverToWarehouse(ItemType::Cloth, 10);
    EXPECT_EQ(Count(InventoryType::HubInventory), cap);
    EXPECT_EQ(Count(InventoryType::ShipInventory), 7);
    page->DeliverToWarehouse(ItemType::Cloth, 5);
    EXPECT_EQ(Count(InventoryType::ShipInventory), 7) << "the warehouse is full";
    page->gameObject()->SetActive(false);

    building->BuildingType = BuildingType::Settlement;
    building->_SaveId = "TestSettlement";
    // The tap state can be read only from a row with a button, so the template is replaced under
    // the same name. TearDown then removes this version.
    engine::Templates::Unregister(kRow);
    engine::Templates::Register(kRow, [](engine::GameObject& root) {
        auto* row = root.AddComponent<HubResourceItem>();
        row->AmountText = root.AddComponent<engine::Text>();
        row->Button = root.AddComponent<Quorvale::UI::UIButton>();
    });
    // The hold still has 7 Cloth, so the kind of building blocks the tap here, not a lack of
    // goods.
    HubMenuUpgrade* far = MakePage();
    ASSERT_EQ(far->Rows().size(), 1u);
    ASSERT_NE(far->Rows()[0]->Button, nullptr);
    EXPECT_FALSE(far->Rows()[0]->Button->Interactable());
    far->gameObject()->SetActive(false);
    building->BuildingType = BuildingType::Hub;
    building->_SaveId = "TestHub";
    // With the same holdings a harbour building's row can be tapped, even though the warehouse is
    // still full: goods in the hold are enough.
    HubMenuUpgrade* near = MakePage();
    EXPECT_TRUE(near->Rows()[0]->Button->Interactable()) << "goods in the hold to unload";
}

// The input is in ticks. Hours do not wrap at a day, so 26 hours stay 26 and do not become 02, and
// they may take three digits, as 100 does. 3661 s splits into 1 hour, 1 minute and 1 second.
TEST_F(HubMenuUpgradeTest, TheCountdownShowsTheTotalHours) {
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"},
                          Case{26 * 3600, "26:00:00"}, Case{100 * 3600 + 5, "100:00:05"}})
        EXPECT_EQ(HubMenuUpgrade::FormatCountdown(c.seconds * kSecond), c.shown);
}

// An hour's upgrade: the timer counts down, the gem skip costs 10 gems and completes it.
TEST_F(HubMenuUpgradeTest, TheGemSkipCompletesTheUpgrade) {
    Account* account = Account::Instance();
    Hold(InventoryType::HubInventory, 12);
    account->SetIAPCurrency(15);
    HubMenuUpgrade* page = MakePage();
    page->OnClickUpgrade();
    now += 60 * kSecond;
    // The page renews its timer text in a frame, so moving `now` is not enough. Of 3600 s, 3540
    // are left, which is 59 minutes.
    engine.Step();
    EXPECT_EQ(page->TimerText->text(), "00:59:00");
    EXPECT_TRUE(page->SkipBuildButtonsGroup->activeSelf());
    EXPECT_FALSE(page->UpgradeBtn->gameObject()->activeSelf());
    page->SkipWithGems();
    // 15 - 10 = 5. The skip ends the upgrade at once, with 59 minutes still to run.
    EXPECT_EQ(account->IAPCurrency(), 5);
    EXPECT_EQ(BuildingProgress::Of(building).GetLevel(), 1);
    // Now fully upgraded: no rows, no buttons, and a second skip has nothing to pay for.
    EXPECT_EQ(page->UpgradeBtn->ButtonState(), ButtonStateGroup::State::DisableAll);
    EXPECT_FALSE(page->ResourceHolder->gameObject()->activeSelf());
}

// The video skip completes the running upgrade only when the video is watched to its reward.
TEST_F(HubMenuUpgradeTest, TheVideoSkipCompletesTheUpgradeOnlyWhenWatched) {
    // `fill` decides whether there is a video to show, `reward` whether it is watched to the
    // reward; the level rises only with both. A levelAfter of 0 also means that the upgrade is
    // still running and the skip buttons stay visible.
    struct Case {
        const char* name;
        bool fill, reward;
        int levelAfter;
    };
    for (const Case& c : {Case{"watched", true, true, 1}, Case{"closed early", true, false, 0},
                          Case{"no video to show", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        // The files outlive NewRun, so an id per case keeps the upgrade of the case before out of
        // this one.
        building->_SaveId = std::string("VideoSkip ") + c.name;
        LocalVideo video(engine, c.fill, c.reward);
        Hold(InventoryType::HubInventory, 12);
        HubMenuUpgrade* page = MakePage();
        page->OnClickUpgrade();
        ASSERT_TRUE(BuildingProgress::Of(building).UpgradeActive());
        page->SkipWithVideo();
        // The outcome arrives over later frames, not within SkipWithVideo, so frames are run
        // before the level is read.
        video.Frames(40);
        EXPECT_EQ(BuildingProgress::Of(building).GetLevel(), c.levelAfter);
        EXPECT_EQ(BuildingProgress::Of(building).UpgradeActive(), c.levelAfter == 0);
        EXPECT_EQ(page->SkipBuildButtonsGroup->activeSelf(), c.levelAfter == 0);
        // Destroyed at once and not merely hidden, so this page is gone before the next case
        // resets the static state and changes the holdings.
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

}  // namespace
}  // namespace hub_test::hub_menu_upgrade_test
