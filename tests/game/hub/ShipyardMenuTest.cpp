// The shipyard's list: the first ship of a new profile, browsing, switching with the cargo
// transfer, buying, the models and their sails, the selection states and the tier tracker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/shipyard/GarageNotices.h"
#include "game/hub/shipyard/GarageSelectionHandler.h"
#include "game/hub/shipyard/RequirementHandler.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/hub/ShipyardFixture.h"

namespace shipyard_test::shipyard_menu_test {
namespace {

using Quorvale::Garage::GarageSelectionHandler;
using Quorvale::Garage::RequirementHandler;
using State = GarageSelectionHandler::SelectedState;

// Short names for the two inventories that a ship change touches: Cargo and Load work on the ship,
// Stored and Store on the warehouse.
class ShipyardMenuTest : public ShipyardTest {
protected:
    static Account* Profile() { return Account::Instance(); }
    static int Cargo(ItemType type) {
        return Profile()->GetItemCount(InventoryType::ShipInventory, type);
    }
    static int Stored(ItemType type) {
        return Profile()->GetItemCount(InventoryType::HubInventory, type);
    }
    // Adds to what is already aboard, so a test that needs exact amounts has to empty the
    // inventory first.
    static void Load(std::vector<std::pair<ItemType, int>> goods) {
        for (auto [type, amount] : goods)
            Profile()->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(type, amount));
    }
    static void Store(std::vector<std::pair<ItemType, int>> goods) {
        for (auto [type, amount] : goods)
            Profile()->AddInventoryItem(InventoryType::HubInventory, InventoryItem(type, amount));
    }
};

TEST_F(ShipyardMenuTest, ANewProfilesFirstShipOwnedFromTheStartBecomesCurrent) {
    // Must come before the menu is made: the first ship is chosen while the list is being built,
    // and only a profile without a current ship needs one.
    Profile()->CurrentShipId.SetProperty("");
    GarageMenu* menu = MakeShipyard();
    ASSERT_EQ(menu->Items.size(), 3u) << "the shop ships only";
    EXPECT_EQ(menu->_shipIds, (std::vector<std::string>{"Cutter", "Brig", "Galleon"}));
    EXPECT_EQ(Profile()->CurrentShipId.HardSetProperty(), "Cutter");
    EXPECT_EQ(Profile()->CurrentPlayerShipData(), cutter.get());
    EXPECT_EQ(Profile()->CurrentShipSaveData(), cutter->GetShipStats());
    EXPECT_EQ(GarageMenu::Shop(), menu);
    EXPECT_EQ(menu->GetItem("Galleon"), menu->Items[2].Get());
    // GetItem never reports an unknown id; it falls back to index 0. A caller cannot tell a ship
    // that is not sold from the Cutter by the result alone.
    EXPECT_EQ(menu->GetItem("Raft"), menu->Items[0].Get()) << "not sold: the first entry";
}

// With three ships, next from index 2 goes to 0 and previous from 0 goes to 2. When clamped, both
// stay where they are, while steps inside the list work the same in either mode.
TEST_F(ShipyardMenuTest, BrowsingWrapsOrStopsAtTheEnds) {
    Profile()->CurrentShipId.SetProperty("Cutter");
    GarageMenu* menu = MakeShipyard();
    struct Case {
        bool clamp;
        int from;
        bool next;
        int to;
    };
    const Case cases[] = {
        {false, 2, true, 0}, {false, 0, false, 2}, {false, 1, true, 2},
        {true, 2, true, 2},  {true, 0, false, 0},  {true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous") +
                     (c.clamp ? " clamped" : ""));
        menu->clampItemSelect = c.clamp;
        menu->ShowItem(c.from);
        if (c.next)
            menu->ShowNextItem();
        else
            menu->ShowPreviousItem();
        EXPECT_EQ(menu->CurrentItemIndex(), c.to);
        // Exactly one model is active after each step, also when a clamped step did not move.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menu->Items[i]->gameObject()->activeSelf(), i == c.to) << i;
    }
}

// Goods go to the warehouse only as far as it has room, and the player is asked only if the rest
// still needs more slots than the new ship has.
TEST_F(ShipyardMenuTest, SwitchingMovesWhatTheNewShipCannotHoldToTheWarehouse) {
    // The Cutter: 10 slots; the Brig: 2. Stacks of 20, the warehouse holds 30 of each kind.
    struct Case {
        const char* name;
        std::vector<std::pair<ItemType, int>> cargo, warehouse;
        bool confirm;  // the answer to the warning, when it comes
        bool warned;
        std::vector<std::pair<ItemType, int>> cargoAfter, warehouseAfter;
        const char* currentAfter;
    };
    // First case: 30 Rum make two stacks, 20 and 10, and fill both slots. Second: 80 goods need
    // four stacks; the warehouse takes 30 Rum and, on top of its 5, 25 Tar, which leaves 10 and
    // 15, one slot each. Third: only 10 Iron can be stored, so three kinds remain for two slots;
    // after the warning the other 10 Iron are thrown away. Fourth: the warehouse is full and
    // nothing can move.
    const Case cases[] = {
        {"it fits",
         {{ItemType::Rum, 30}},
         {},
         true,
         false,
         {{ItemType::Rum, 30}},
         {{ItemType::Rum, 0}},
         "Brig"},
        {"the warehouse takes the excess",
         {{ItemType::Rum, 40}, {ItemType::Tar, 40}},
         {{ItemType::Tar, 5}},
         true,
         false,
         {{ItemType::Rum, 10}, {ItemType::Tar, 15}},
         {{ItemType::Rum, 30}, {ItemType::Tar, 30}},
         "Brig"},
        {"the warning, then discard",
         {{ItemType::Iron, 20}, {ItemType::Tar, 20}, {ItemType::Rum, 20}},
         {{ItemType::Iron, 20}, {ItemType::Tar, 30}, {ItemType::Rum, 30}},
         true,
         true,
         {{ItemType::Iron, 0}, {ItemType::Tar, 20}, {ItemType::Rum, 20}},
         {{ItemType::Iron, 30}, {ItemType::Tar, 30}, {ItemType::Rum, 30}},
         "Brig"},
        {"declining changes nothing",
         {{ItemType::Iron, 20}, {ItemType::Tar, 20}, {ItemType::Rum, 20}},
         {{ItemType::Iron, 30}, {ItemType::Tar, 30}, {ItemType::Rum, 30}},
         false,
         true,
         {{ItemType::Iron, 20}, {ItemType::Tar, 20}, {ItemType::Rum, 20}},
         {{ItemType::Iron, 30}, {ItemType::Tar, 30}, {ItemType::Rum, 30}},
         "Cutter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one profile, so both inventories and the current ship are put back
        // first; the case before usually ended on the Brig.
        Profile()->ShipInventory.HardSetProperty().clear();
        Profile()->HubInventory.SetHardSetProperty(InventoryBehaviour::EmptyHubInventory());
        Profile()->CurrentShipId.SetProperty("Cutter");
        Profile()->SetCurrentPlayerShipData(cutter.get());
        Load(c.cargo);
        Store(c.warehouse);
        GarageMenu* menu = MakeShipyard();
        // Index 1 is the Brig. It was not bought in this test, so SelectItem changes ships without
        // asking about ownership.
        menu->SelectItem(1);
        EXPECT_EQ(menu->TransferWarningShown(), c.warned);
        // Declining needs no call: as long as the discard is not confirmed, the Cutter remains the
        // current ship and both inventories keep their amounts.
        if (c.warned && c.confirm) menu->DiscardInventoryRemainder();
        // Only the kinds listed are checked, which is why a kind that must be gone is listed with
        // 0.
        for (auto [type, amount] : c.cargoAfter) EXPECT_EQ(Cargo(type), amount) << "cargo";
        for (auto [type, amount] : c.warehouseAfter) EXPECT_EQ(Stored(type), amount) << "warehouse";
        EXPECT_EQ(Profile()->CurrentShipId.HardSetProperty(), c.currentAfter);
        // Destroyed at once, so that the next case does not build its menu beside this one.
        engine::Object::DestroyImmediate(menu->gameObject());
    }
}

// A refused purchase must leave the record locked and raise no event. A successful one takes the
// money, unlocks and saves the ship, makes it current and tells both the menu's listeners and the
// hub's.
TEST_F(ShipyardMenuTest, BuyingMakesTheShipCurrentAndRaisesTheUnlock) {
    Profile()->CurrentShipId.SetProperty("Cutter");
    GarageMenu* menu = MakeShipyard();
    std::vector<std::string> unlocked;
    HubEvents::OnUnlockShip.Add(this, [&](const std::string& id) { unlocked.push_back(id); });
    std::vector<GaragePlayer*> bought;
    menu->OnItemPurchased.Add(this, [&](GaragePlayer* model) { bought.push_back(model); });
    // BuyItem is given no ship; it buys the one being shown.
    menu->ShowItem(1);

    // One below the price of 2.5 * 1000 = 2500. The exact amount further down is enough and leaves
    // 0.
    Profile()->SetHardCurrency(2499);
    EXPECT_FALSE(menu->BuyItem(CurrencyType::HardCurrency, {}));
    EXPECT_FALSE(brig->GetShipStats()->Unlocked);
    EXPECT_TRUE(unlocked.empty());

    Profile()->SetHardCurrency(2500);
    ASSERT_TRUE(menu->BuyItem(CurrencyType::HardCurrency, {}));
    EXPECT_EQ(Profile()->HardCurrency(), 0);
    // The live record and the saved one are checked separately, since either could be changed
    // without the other.
    EXPECT_TRUE(brig->GetShipStats()->Unlocked);
    EXPECT_TRUE(ShipStats::LoadStats(brig.get())->Unlocked) << "saved";
    EXPECT_EQ(Profile()->CurrentShipId.HardSetProperty(), "Brig");
    EXPECT_EQ(Profile()->CurrentShipSaveData(), brig->GetShipStats());
    EXPECT_EQ(bought, std::vector<GaragePlayer*>{menu->Items[1].Get()});
    EXPECT_EQ(unlocked, std::vector<std::string>{"Brig"});
    EXPECT_GT(ShipProfile::Get().CurrentCrew(), 0) << "a new ship comes manned";
    HubEvents::OnUnlockShip.RemoveAll(this);
}

TEST_F(ShipyardMenuTest, AModelIsBuiltOnceAndItsSailsMoveOneAfterAnother) {
    Profile()->CurrentShipId.SetProperty("Cutter");
    GarageMenu* menu = MakeShipyard();
    GaragePlayer* model = menu->Items[0].Get();
    menu->ShowItem(0);
    ASSERT_TRUE(model->spawned);
    ASSERT_TRUE(model->ShipInfo);
    // Counts hulls under the model, including inactive ones, because browsing hides a model
    // without removing it. A second hull would mean that showing the ship again had spawned it
    // anew.
    const auto hulls = [&] { return model->GetComponentsInChildren<ShipInfo>(true).size(); };
    EXPECT_EQ(hulls(), 1u);
    menu->ShowItem(1);
    menu->ShowItem(0);
    EXPECT_EQ(hulls(), 1u) << "built once";

    const auto lowered = [&] {
        std::vector<bool> sails;
        for (const auto& sail : model->ShipInfo->SailAnim)
            sails.push_back(sail->GetBool("LowerSails"));
        return sails;
    };
    // With scaled time stopped the sails must still move, so their delays have to run on real
    // time.
    engine::Time::SetTimeScale(0.0f);
    // Showing the ship may already have set some sails, so all three start from a known state.
    for (const auto& sail : model->ShipInfo->SailAnim) sail->SetBool("LowerSails", false);
    model->OnSelect(true, 0);
    // One sail follows another at a fixed delay. The first is down at 0.85 s and the second at
    // 1.65 s, when the third is still waiting.
    engine.StepSeconds(0.85f);
    EXPECT_EQ(lowered(), (std::vector<bool>{true, false, false}));
    engine.StepSeconds(0.8f);
    EXPECT_EQ(lowered(), (std::vector<bool>{true, true, false}));
    // A change of mind: the third sail's call is cancelled, and they go up again in turn.
    model->OnDeselect();
    engine.StepSeconds(0.85f);
    // Raising starts again with the first sail. The second is still down as its turn has not come,
    // and the third never came down because its pending call was dropped.
    EXPECT_EQ(lowered(), (std::vector<bool>{false, true, false}));
    engine.StepSeconds(2.0f);
    EXPECT_EQ(lowered(), (std::vector<bool>{false, false, false}));
    // The time scale is global and would stay at zero for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// Ownership comes before requirements: a current ship is Selected, an owned one CanSelect. For a
// ship not owned, an unmet requirement decides between Locked and Purchase.
TEST_F(ShipyardMenuTest, TheSelectionStateFollowsOwnershipAndRequirements) {
    auto shipyard = std::make_shared<Quorvale::Hub::MenuBaseData>();
    shipyard->_SaveId = "Shipyard";
    for (int i = 0; i < 3; ++i)
        shipyard->ShopUpgrades.push_back(std::make_shared<Quorvale::Hub::ShopUpgrade>());
    Profile()->CurrentShipId.SetProperty("Cutter");
    GarageMenu* menu = MakeShipyard();
    // Gives the menu the building whose level the tier requirements are measured against. Nothing
    // here upgrades it, so a required level of 2 is not met.
    menu->SetMenuData(shipyard);
    engine::GameObject* panel = engine::GameObject::Create("Selection");
    // Kept inactive until the handler knows its menu, as it needs that once it starts to run.
    panel->SetActive(false);
    auto* handler = panel->AddComponent<GarageSelectionHandler>();
    handler->GarageMenu = menu;
    panel->SetActive(true);

    // Fills in every field whatever the type is; the type decides which one counts. Neither the
    // Galleon nor the Kraken requirement is met in this test.
    const auto require = [](UnlockType type) {
        Requirement r;
        r.UnlockType = type;
        r.UpgradeLevelRequired = 2;
        r.ShipID = "Galleon";
        r.BossID = "Kraken";
        return r;
    };
    struct Case {
        const char* name;
        int shown;
        std::vector<Requirement> requirements;
        State state;
    };
    // Tier, ship and boss requirements lock the ship. Treasure and store-only requirements still
    // lead to Purchase, as those are settled by the way of buying.
    const Case cases[] = {
        {"current", 0, {}, State::Selected},
        {"for sale", 1, {}, State::Purchase},
        {"locked by tier", 1, {require(UnlockType::ShipyardTierRequired)}, State::Locked},
        {"treasure (this ship asks none)",
         1,
         {require(UnlockType::TreasureRequired)},
         State::Purchase},
        {"ship", 1, {require(UnlockType::ShipRequired)}, State::Locked},
        {"boss", 1, {require(UnlockType::BossKillRequired)}, State::Locked},
        {"store only", 1, {require(UnlockType::IAPOnly)}, State::Purchase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before ShowItem, which works out the state. From the second case on the same index
        // is shown again and again, so ShowItem has to refresh even when the index does not
        // change.
        brig->Requirements = c.requirements;
        menu->ShowItem(c.shown);
        EXPECT_EQ(handler->selectedState, c.state);
    }
    // Bought: the ship is the current one at once and shows so.
    brig->Requirements.clear();
    menu->ShowItem(1);
    Profile()->SetHardCurrency(2500);
    ASSERT_TRUE(menu->BuyItem(CurrencyType::HardCurrency, {}));
    // Nothing is shown again between the purchase and this check, so buying itself has to refresh
    // the state.
    EXPECT_EQ(handler->selectedState, State::Selected);
    // Owned but not current, then chosen.
    menu->ShowItem(0);
    handler->OnSelect();
    menu->ShowItem(1);
    EXPECT_EQ(handler->selectedState, State::CanSelect) << "owned";
    handler->OnSelect();
    EXPECT_EQ(handler->selectedState, State::Selected);
    EXPECT_EQ(Profile()->CurrentShipId.HardSetProperty(), "Brig");
    // A release switch that is not on outweighs the unlocked record, even for the current ship.
    // Going to the Cutter and back makes the handler work out the state again.
    brig->FireBaseID = "brig_released";
    menu->ShowItem(0);
    menu->ShowItem(1);
    EXPECT_NE(handler->selectedState, State::Selected) << "not released: not owned";
    brig->FireBaseID.clear();
}

TEST_F(ShipyardMenuTest, TheNoticesFollowTheShownShip) {
    auto shipyard = std::make_shared<Quorvale::Hub::MenuBaseData>();
    shipyard->_SaveId = "Shipyard";
    for (int i = 0; i < 3; ++i)
        shipyard->ShopUpgrades.push_back(std::make_shared<Quorvale::Hub::ShopUpgrade>());
    Profile()->CurrentShipId.SetProperty("Cutter");
    // The shipyard has no upgrades, so a required level of 1 is enough to bring up the notice for
    // the Galleon, and for no other ship.
    galleon->LevelRequired = 1;
    brig->FireBaseID = "brig_released";
    GarageMenu* menu = MakeShipyard();
    menu->SetMenuData(shipyard);
    engine::GameObject* panel = engine::GameObject::Create("Notices");
    panel->SetActive(false);
    auto* tier = panel->AddComponent<Quorvale::Garage::GarageLevelRequiredUI>();
    tier->GarageMenu = menu;
    tier->Notice = engine::GameObject::Create("TierNotice");
    auto* soon = panel->AddComponent<Quorvale::Garage::ComingSoonShipYard>();
    soon->GarageMenu = menu;
    soon->ShipID = "Brig";
    soon->Overlay = panel->AddComponent<engine::CanvasGroup>();
    soon->Overlay->SetAlpha(0.0f);
    panel->SetActive(true);
    // Runs one frame so that both notices have started before the first ship is shown.
    engine.Step();

    struct Case {
        int shown;
        bool tierNotice;
    };
    // The Brig comes last on purpose: the overlay part below goes on from it.
    for (const Case c : {Case{0, false}, Case{2, true}, Case{1, false}}) {
        menu->ShowItem(c.shown);
        EXPECT_EQ(tier->Notice->activeSelf(), c.tierNotice) << c.shown;
    }
    // The Brig waits on its switch: its overlay fades in on real time, one unit a second.
    engine::Time::SetTimeScale(0.0f);
    // Half a second gives 0.5, with some tolerance for whole frames. Another second would make
    // 1.5, but the value stops at 1; after the change to the Cutter, 1.1 s bring it down to 0 and
    // no further.
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(soon->Overlay->alpha(), 0.5f, 0.05f);
    engine.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(soon->Overlay->alpha(), 1.0f);
    menu->ShowItem(0);
    engine.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(soon->Overlay->alpha(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    brig->FireBaseID.clear();
}

TEST_F(ShipyardMenuTest, TheHighestTierRisesOneStepPerRefresh) {
    // The tier is kept in the preferences, so an old value has to go before the handler is
    // created.
    engine::PlayerPrefs::DeleteKey(RequirementHandler::kPreference);
    auto* tiers = engine::GameObject::Create("Tiers")->AddComponent<RequirementHandler>();
    Requirement level;
    level.UnlockType = UnlockType::ShipyardTierRequired;
    level.UpgradeLevelRequired = 2;
    // A tier's requirements have to be met to move on to the next one. Tiers 0 and 1 both ask for
    // level 2, and the last asks for nothing.
    tiers->Tiers = {{0, {level}}, {1, {level}}, {2, {}}};
    EXPECT_EQ(tiers->HighestTier(), 0);
    // The event carries a level counted from zero: 0 means level 1, which is short of 2. The first
    // event with 1 meets both tiers at once but raises the result only from 0 to 1; the next makes
    // it 2, and a third finds no further tier.
    EventManager::ShipyardTierUpgraded(0);
    EXPECT_EQ(tiers->HighestTier(), 0) << "level 1 of 2";
    EventManager::ShipyardTierUpgraded(1);
    EXPECT_EQ(tiers->HighestTier(), 1);
    EventManager::ShipyardTierUpgraded(1);
    EXPECT_EQ(tiers->HighestTier(), 2);
    EventManager::ShipyardTierUpgraded(1);
    EXPECT_EQ(tiers->HighestTier(), 2) << "the last tier";
    // The stored preference has to follow the tier, so that the progress is kept.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RequirementHandler::kPreference, 0), 2);
}

}  // namespace
}  // namespace shipyard_test::shipyard_menu_test
