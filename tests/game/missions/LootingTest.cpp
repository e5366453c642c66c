// The loot window: the enemy's hold with the bonus item, the goods gained, the pile left behind
// and the way on to the victory sequence.
#include <gtest/gtest.h>

#include <memory>

#include "content/prefabs/Battle/Loot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Button.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/ShipInventory.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/end/Looting.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/support/ChestRoll.h"

namespace looting_test {
namespace {

// Sums every stack of the type, so goods split over several cells still give one total, and skips
// null entries. A type that is not in the list gives 0, which the checks on tar rely on.
float AmountOf(const InventoryItemList& items, ItemType type) {
    float sum = 0;
    for (const auto& s : items) {
        if (s && s->Type == type) sum += s->Amount;
    }
    return sum;
}

// Builds the loot scene by hand: a player ship with 7 tar, an enemy cargo of rum, silk and iron,
// and 2 jewels as the bonus. Tests open the window through EventManager::ShowLoot, move goods
// through the transfer object and read the result from the grids, the two buttons and
// RequestObtainedLoot.
class LootingTest : public ::testing::Test {
protected:
    LootingTest() {
        PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
        PlayerData::CurrentEnemy->Cargo = {Inventory::Stack(ItemType::Rum, 10),
                                           Inventory::Stack(ItemType::Silk, 5),
                                           Inventory::Stack(ItemType::Iron, 20)};
        PlayerData::BonusLoot = Inventory::Stack(ItemType::Jewels, 2);
        Account::Instance()->ShipInventory.SetProperty({Inventory::Stack(ItemType::Tar, 7)});
        // Only the request for the victory sequence is counted. The callback that comes with it is
        // not run.
        EventManager::OnShowVictoryAnimation.Add(
            this, [this](const std::function<void()>&) { ++victories; });

        engine::GameObject* go = engine::GameObject::Create("Looting");
        // The object stays inactive while the component is added and wired. It is activated as the
        // last step of the constructor, when the grids, the transfer, the window and the buttons
        // are in place.
        go->SetActive(false);
        looting = go->AddComponent<Looting>();
        ship = engine::GameObject::Create("Ship")->AddComponent<ShipInventory>();
        hold = engine::GameObject::Create("Hold")->AddComponent<ShipInventory>();
        hold->InventoryType = InventoryType::EnemyShip;
        // Eight cells leave room for the four stacks the hold offers: three of cargo and the
        // bonus.
        for (Inventory* grid : {static_cast<Inventory*>(ship), static_cast<Inventory*>(hold)}) {
            for (int i = 0; i < 8; ++i) {
                grid->InventorySlots.push_back(
                    engine::GameObject::Create("Cell")->AddComponent<InventorySlot>());
            }
        }
        transfer = engine::GameObject::Create("Transfer")->AddComponent<InventoryTransferSimple>();
        transfer->Left = ship;
        transfer->Right = hold;
        window = engine::GameObject::Create("Window");
        window->SetActive(false);
        done = engine::GameObject::Create("Done");
        all = engine::GameObject::Create("All");
        looting->ShipInventory = ship;
        looting->EnemyInventory = hold;
        looting->InventoryTransfer = transfer;
        looting->Window = window;
        looting->DoneButton = done;
        looting->TransferAllButton = all;
        go->SetActive(true);
    }
    // The time scale and the two PlayerData fields are static and outlive the fixture. Without
    // this clean-up a test that leaves the game frozen by ShowLoot would hand a time scale of 0 to
    // the next one.
    ~LootingTest() override {
        engine.Reset();
        engine::Time::SetTimeScale(1.0f);
        PlayerData::CurrentEnemy.reset();
        PlayerData::BonusLoot.reset();
    }

    // As a member the harness exists before the constructor body creates its first object. The raw
    // pointers below only refer to scene objects; nothing in the fixture deletes them.
    engine::EngineTestHarness engine;
    Looting* looting = nullptr;
    ShipInventory* ship = nullptr;
    ShipInventory* hold = nullptr;
    InventoryTransferSimple* transfer = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* done = nullptr;
    engine::GameObject* all = nullptr;
    int victories = 0;
};

TEST_F(LootingTest, TheHoldOffersTheCargoWithTheBonusLastAndFreezesTheGame) {
    // The bonus has left PlayerData before anything is shown, because activating the window in the
    // fixture already took it over.
    EXPECT_FALSE(PlayerData::BonusLoot);
    EventManager::ShowLoot();
    ASSERT_EQ(hold->GetItems().size(), 4u);
    EXPECT_EQ(hold->GetItems().back()->Type, ItemType::Jewels);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_FALSE(done->activeSelf());
    // The grids work on copies: the encounter's cargo is untouched.
    EXPECT_EQ(PlayerData::CurrentEnemy->Cargo.size(), 3u);
    // A second showing keeps the grids, and the bonus is not added again.
    looting->SetLoot();
    // These are the three cargo stacks; a bonus added a second time would make them four.
    EXPECT_EQ(looting->remainingItems.size(), 3u);
}

// The gain is the ship grid less the cargo the player came with, and it never drops below zero.
// Taking everything leaves 7 tar in the grid against 7 in the cargo, so tar counts as 0 and only
// the enemy's goods remain.
TEST_F(LootingTest, GoodsGainedAreWhatTheShipGridHoldsBeyondTheCargo) {
    struct Case {
        const char* name;
        bool takeAll;
        bool giveOwn;  // moves 3 of the player's own tar into the hold
        float rum, jewels, tar;
        bool doneShown;
    };
    const Case cases[] = {
        {"take all", true, false, 10, 2, 0, true},
        {"take none", false, false, 0, 0, 0, false},
        {"give own goods", false, true, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A repeated showing keeps the grids as they are, so these three fields are put back by
        // hand. Otherwise the second case would start from the goods moved in the first, and
        // without jewels to offer.
        looting->inventoryInitialized = false;
        looting->bonusClaimed = false;
        looting->bonusLoot = Inventory::Stack(ItemType::Jewels, 2);
        EventManager::ShowLoot();
        if (c.giveOwn) {
            // The player's tar shows in the first cell of the cargo grid.
            transfer->OnLeftSlot(ship->InventorySlots[0].Get());
            // Three of the 7 tar go across, which leaves 4 in the ship grid. The gain in tar must
            // then read 0 and not 4 - 7 = -3.
            transfer->OnArrowClick(3);
            transfer->Transfer();
        }
        if (c.takeAll) transfer->TransferAll();
        // The two buttons stand in for each other: the done button appears when the hold has been
        // emptied, and until then the button that takes everything is shown.
        EXPECT_EQ(done->activeSelf(), c.doneShown);
        EXPECT_EQ(all->activeSelf(), !c.doneShown);
        for (int ask = 0; ask < 2; ++ask) {  // asking twice gives the same answer
            auto gained = EventManager::RequestObtainedLoot();
            ASSERT_TRUE(gained);
            EXPECT_EQ(AmountOf(*gained, ItemType::Rum), c.rum);
            EXPECT_EQ(AmountOf(*gained, ItemType::Jewels), c.jewels);
            EXPECT_EQ(AmountOf(*gained, ItemType::Tar), c.tar);
        }
        // The pile is the hold as offered less what was taken; the player's own goods that
        // were moved across are not in it.
        const InventoryItemList pile = looting->LeftInHold();
        EXPECT_EQ(AmountOf(pile, ItemType::Rum), 10 - c.rum);
        EXPECT_EQ(AmountOf(pile, ItemType::Jewels), 2 - c.jewels);
        EXPECT_EQ(AmountOf(pile, ItemType::Tar), 0);
        // The account keeps its piles from one case to the next, so only the difference counts.
        // Completing the mission adds one pile when something was left in the hold and none when
        // it was emptied.
        const int before = Account::Instance()->DeathInventoryPileCount();
        MissionEvents::MissionComplete();
        EXPECT_EQ(Account::Instance()->DeathInventoryPileCount() - before, c.takeAll ? 0 : 1);
    }
}

TEST_F(LootingTest, ClosingStartsTheVictoryASecondLaterOnRealTime) {
    for (const bool chest : {false, true}) {
        SCOPED_TRACE(chest ? "chest drops but no chest menu" : "no chest");
        // Both passes use the same counter, so it has to start from zero again.
        victories = 0;
        EventManager::ShowLoot();
        if (chest) {
            // A false result ends the test here, since the second pass would then say nothing
            // about a chest.
            ASSERT_TRUE(test_support::RandomDropsAChest(Account::Instance()->Level()));
        }
        looting->CloseLoot();
        EXPECT_FALSE(window->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Closing has just set the scale back to 1. Freezing it again shows that the wait does not
        // use scaled time, which would never run out here. After 0.9 s nothing has happened; at
        // 0.9 + 0.2 = 1.1 s the second is over.
        engine::Time::SetTimeScale(0.0f);
        engine.StepSeconds(0.9f);
        EXPECT_EQ(victories, 0);
        engine.StepSeconds(0.2f);
        EXPECT_EQ(victories, 1);
        engine::Time::SetTimeScale(1.0f);
    }
}

// Uses the window from the content template in place of the hand-wired one, so the references
// stored in the template are tested too.
TEST_F(LootingTest, TheWindowTemplateTakesTheWholeHoldWithItsButton) {
    engine::GameObject* root =
        engine::Object::Instantiate(engine::Templates::Find(content::Loot::kLooting));
    auto* window = root->GetComponent<Looting>();
    ASSERT_NE(window, nullptr);
    looting->gameObject()->SetActive(false);  // only the template's window answers
    EventManager::ShowLoot();
    ASSERT_TRUE(window->Window);
    EXPECT_TRUE(window->Window->activeSelf());
    ASSERT_TRUE(window->TransferAllButton);
    // The click goes through the button's own event, so the test also fails if the template does
    // not connect the button to the transfer.
    window->TransferAllButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(window->DoneButton->activeSelf());
    EXPECT_EQ(window->GetObtainedLoot().size(), 3u);  // the bonus went to the fixture's window
}

}  // namespace
}  // namespace looting_test
