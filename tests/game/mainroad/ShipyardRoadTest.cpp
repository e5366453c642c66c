// The shipyard on the road: the harbour's shipyard sells the second ship and makes it the
// current one, the cargo moves as the ships' holds allow, and after a restart of the game the
// next battle sails that ship from its saved record with the crew it had.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/scenes/Hub.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/IHub.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/startup/StartFlow.h"
#include "game/worldmap/api/IWorldMap.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace shipyard_road_test {
namespace {

using Quorvale::Hub::BuildingProgress;

class ShipyardRoadTest : public ::testing::Test {
protected:
    ShipyardRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~ShipyardRoadTest() override { mainroad::TearDownRun(); }

    void StartInTheHub() { ASSERT_TRUE(mainroad::EnterHarbour(engine, finger)); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }
    static std::string Current() { return Account::Instance()->CurrentShipId.HardSetProperty(); }
    static int Cargo() {
        int units = 0;
        for (const auto& stack : Account::Instance()->ShipInventory.HardSetProperty())
            units += stack ? static_cast<int>(stack->Amount) : 0;
        return units;
    }
    static int Stored(ItemType type) {
        return Account::Instance()->GetItemCount(InventoryType::HubInventory, type);
    }
    static void Load(ItemType type) {
        Account::Instance()->AddInventoryItem(InventoryType::ShipInventory,
                                              InventoryItem(type, 20));
    }

    engine::TempFolder dataDir{"shipyardroad"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(ShipyardRoadTest, TheSecondShipIsBoughtSailedAndKeepsItsCrewAcrossARestart) {
    StartInTheHub();
    ASSERT_EQ(Current(), "El_Gigante");
    // Loot of earlier voyages: nine full stacks, what the first ship's nine slots hold.
    const ItemType goods[] = {ItemType::Lumber, ItemType::Stone,     ItemType::Cloth,
                              ItemType::Rope,   ItemType::Iron,      ItemType::Tar,
                              ItemType::Coffee, ItemType::Gunpowder, ItemType::Brick};
    for (ItemType type : goods) Load(type);
    ASSERT_EQ(Account::Instance()->GetShipInventorySpace(), 9);
    ASSERT_EQ(Cargo(), 180);
    Account::Instance()->SetHardCurrency(2600);

    // The shipyard's button opens the shipyard on the current ship.
    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShipYard"; }, 30 * 2)) << Menu();
    auto* shop = Quorvale::Garage::GarageMenu::Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentShipId(), "El_Gigante");
    EXPECT_TRUE(road::Finger::Shown("SelectedBadge"));

    // The next ship is for sale: its price, then the purchase.
    Press("NextShip");
    EXPECT_EQ(shop->CurrentShipId(), "Grimjaw");
    ASSERT_TRUE(road::Finger::Shown("BuyShip"));
    EXPECT_EQ(shop->ItemName->text(), "Grimjaw");
    Press("BuyShip");
    EXPECT_EQ(Current(), "Grimjaw") << "a bought ship becomes the current one";
    EXPECT_EQ(Account::Instance()->HardCurrency(), 100);
    PlayerShipData* grimjaw = Database::Instance()->GetShipData("Grimjaw");
    ASSERT_TRUE(grimjaw && grimjaw->GetShipStats()->Unlocked);
    EXPECT_EQ(Account::Instance()->CurrentShipSaveData(), grimjaw->GetShipStats());
    EXPECT_TRUE(road::Finger::Shown("SelectedBadge"));
    EXPECT_EQ(Account::Instance()->GetShipInventorySpace(), 11);
    EXPECT_EQ(Cargo(), 180) << "the bigger hold takes the whole cargo";

    // Two more stacks fill the new ship; the first ship cannot hold them: switching back puts
    // the cargo into the warehouse, as much of each kind as it takes.
    Load(ItemType::Rum);
    Load(ItemType::Tobacco);
    Press("PreviousShip");
    ASSERT_TRUE(road::Finger::Shown("SelectShip"));
    Press("SelectShip");
    EXPECT_EQ(Current(), "El_Gigante");
    EXPECT_EQ(Cargo(), 0);
    for (ItemType type : goods) EXPECT_EQ(Stored(type), 20);
    EXPECT_EQ(Stored(ItemType::Rum), 20);

    // And to the second ship again, for the next voyage.
    Press("NextShip");
    Press("SelectShip");
    EXPECT_EQ(Current(), "Grimjaw");
    const int capacity = PlayerShipData::MaxCrew();
    ASSERT_GT(capacity, 7);
    EXPECT_EQ(ShipProfile::Get().CurrentCrew(), capacity) << "a new ship comes manned";
    // Seven hands lost, as a battle's hits take them.
    ShipProfile::Get().SetCurrentCrew(capacity - 7);
    Press("ShipyardClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // A new run of the game reads the records back from the save file.
    const std::shared_ptr<ShipStats> before = grimjaw->GetShipStats();
    mainroad::ReadSaveAgain();
    // The new run holds no live record yet (the store's reset here forgets the listeners that
    // the profile's first start subscribed).
    PlayerShipData::ReloadRecords();
    engine.Step(5);
    ASSERT_NE(grimjaw->GetShipStats(), before) << "read again from the store";
    EXPECT_TRUE(grimjaw->GetShipStats()->Unlocked);
    EXPECT_EQ(grimjaw->GetShipStats()->CurrentCrew, capacity - 7);
    EXPECT_EQ(Current(), "Grimjaw");

    // The next battle sails the second ship from its record.
    Press("EndlessButton");
    Press("PlayEndless");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("Endless") &&
                   engine::Object::FindObjectOfType<Player>() != nullptr;
        },
        30 * 40));
    auto* player = engine::Object::FindObjectOfType<Player>();
    EXPECT_EQ(player->ShipID, "Grimjaw");
    EXPECT_EQ(player->ShipSaveStats, grimjaw->GetShipStats());
    auto* crew = player->GetComponentInChildren<PlayerHealth>();
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->CurrentCrewCount(), capacity - 7);
}

// A ship granted by the store or the treasure room while the shipyard shows it: its record is
// unlocked with every slot at the top, and the shipyard makes it the current ship.
TEST_F(ShipyardRoadTest, AGrantedShipBecomesCurrentInTheLoadedShipyard) {
    StartInTheHub();
    ASSERT_NE(Quorvale::Garage::GarageMenu::Shop(), nullptr);
    EXPECT_FALSE(providers::Provider<IWorldMap>::Get().CurrentShipIsSpoopy());
    ASSERT_TRUE(providers::Provider<IHub>::Installed());
    IHub& hub = providers::Provider<IHub>::Get();

    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShipYard"; }, 30 * 2)) << Menu();
    Press("PreviousShip");
    ASSERT_EQ(Quorvale::Garage::GarageMenu::Shop()->CurrentShipId(), "RisingSun");
    EXPECT_TRUE(road::Finger::Shown("Requirements")) << "it needs the Grimjaw and a tier";

    // As the store's ship product grants it.
    EXPECT_FALSE(hub.UnlockShip("NoSuchShip", true));
    ASSERT_TRUE(hub.UnlockShip("RisingSun", true));
    hub.RefreshShipyard("RisingSun");
    PlayerShipData* risingSun = Database::Instance()->GetShipData("RisingSun");
    ASSERT_NE(risingSun, nullptr);
    EXPECT_TRUE(risingSun->GetShipStats()->Unlocked);
    EXPECT_EQ(risingSun->GetShipStats()->GetUpgrade(UpgradeSlotType::Hull)->Level, 4);
    EXPECT_EQ(Current(), "RisingSun");
    EXPECT_TRUE(road::Finger::Shown("SelectedBadge"));

    // The treasure room's prize of a ship already owned keeps its record.
    risingSun->GetShipStats()->CustomName = "Dawn";
    ShipStats::SaveStats("RisingSun", *risingSun->GetShipStats());
    Quorvale::MiniGames::Treasury::ShipTreasure prize;
    prize.ShipName = "RisingSun";
    prize.GetTreasury();
    EXPECT_EQ(ShipStats::LoadStats(risingSun)->CustomName, "Dawn");
    EXPECT_EQ(ShipStats::LoadStats(risingSun)->GetUpgrade(UpgradeSlotType::Hull)->Level, 4);

    // The older daily reward's ship day hands its ship to the shipyard the same way.
    PlayerShipData* grimjaw = Database::Instance()->GetShipData("Grimjaw");
    ASSERT_NE(grimjaw, nullptr);
    ASSERT_FALSE(grimjaw->GetShipStats()->Unlocked);
    ASSERT_TRUE(hub.UnlockShip("Grimjaw", false));
    EXPECT_TRUE(grimjaw->GetShipStats()->Unlocked);
    EXPECT_TRUE(ShipStats::LoadStats(grimjaw)->Unlocked) << "and saved";
}

}  // namespace
}  // namespace shipyard_road_test
