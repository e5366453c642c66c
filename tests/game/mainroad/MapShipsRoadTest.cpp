// The world map's ships with the real content, on the map's test sea: a generated encounter
// sails as a roaming ship, hunts the player's display ship and gives up; the goods left in a
// beaten enemy's hold lie on the map as a pile that only the player heading for it collects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/end/Looting.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/factions/NationsManager.h"
#include "game/ships/core/ShipInfo.h"
#include "game/worldmap/MissionMapShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/DeathPile.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace map_ships_road_test {
namespace {

using engine::Vector3;

class MapShipsRoadTest : public ::testing::Test {
protected:
    MapShipsRoadTest() { mainroad::PrepareRun(dataDir.path(), 977); }
    ~MapShipsRoadTest() override { mainroad::TearDownRun(); }

    // The test sea with the map's controller (its pursuit budget of four slots and the
    // profile's piles put back on the map; no roaming ships of its own) and the player's map
    // ship (who the player is).
    bool LoadSea() {
        engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
        engine.Step();
        player = engine::GameObject::Find("Player");
        if (!player) return false;
        player->AddComponent<MissionMap::PlayerMapShip>();
        engine::GameObject* holder = engine::GameObject::Create("MissionMap");
        holder->SetActive(false);
        map = holder->AddComponent<MissionMap::MissionMap>();
        map->DeathPileTemplate = engine::Templates::Find(content::MapShips::kDeathPile);
        map->maxShips = 0;
        map->initialShipSpawns = 0;
        holder->SetActive(true);
        engine.Step();
        return true;
    }

    void MovePlayer(Vector3 at) { player->transform()->SetPosition(at); }

    engine::TempFolder dataDir{"mapships"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    engine::GameObject* player = nullptr;
    MissionMap::MissionMap* map = nullptr;
};

TEST_F(MapShipsRoadTest, AGeneratedEncounterHuntsThePlayerAndGivesUp) {
    engine::LogCapture log(false);
    ASSERT_TRUE(LoadSea());
    Quorvale::Quests::NationsManager::SetAffinity(Factions::Pirate, 0.1f);  // at war
    int hunts = 0, giveUps = 0;
    MissionMapEvents::OnEnemyPersue.Add(this, [&](engine::Transform*) { ++hunts; });
    MissionMapEvents::OnEnemyPassive.Add(this, [&](engine::Transform*) { ++giveUps; });

    const auto record = MissionMap::MissionMapShipData::GenerateShip(Factions::Pirate);
    ASSERT_TRUE(record->MainShipTypeLevel);
    engine::GameObject* go = engine::Object::Instantiate(
        engine::Templates::Find(content::MapShips::kMapShip), content::MapTestSea::Spot(0),
        engine::Quaternion::Euler(0, 90, 0));
    auto* ship = go->GetComponent<MissionMap::MapShip>();
    ship->ShipData = record;
    ship->SetAlly(false);
    ship->SpawnShip();
    ship->PlaySpawnAnimation();
    engine.Step();
    ship->SetShipActive(true);
    ship->SetTarget(content::MapTestSea::Spot(1));
    ASSERT_TRUE(ship->shipMesh) << "the record's hull from the catalogue";
    EXPECT_NE(ship->shipMesh->GetComponent<ShipInfo>(), nullptr);
    EXPECT_EQ(ship->ShipId(), record->MainShipTypeLevel->shipType);
    EXPECT_TRUE(ship->canPersue) << "a pirate at war takes a pursuit slot";

    // The player sails a parallel course 60 units off the ship's route, at its own pace.
    Vector3 at = content::MapTestSea::Spot(0) + Vector3(0, 0, 60);
    float closest = 1e9f;
    bool huntedAndGaveUp = false;
    for (int frame = 0; frame < 30 * 20 && !huntedAndGaveUp; ++frame) {
        at.x += 15.0f / 30.0f;
        MovePlayer(at);
        engine.Step();
        if (hunts > 0) {
            closest = std::min(closest, (ship->transform()->position() - at).Magnitude());
        }
        huntedAndGaveUp = giveUps > 0;
    }
    EXPECT_EQ(hunts, 1) << "it hunted once the grace was over";
    EXPECT_TRUE(huntedAndGaveUp);
    EXPECT_TRUE(ship->disablePersuit) << "for good";
    EXPECT_LT(closest, 60.0f) << "it closed on the player while hunting";
    EXPECT_EQ(map->currentPersuingShips, 1) << "the slot is kept until it arrives";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.All();
}

TEST_F(MapShipsRoadTest, TheGoodsLeftInABeatenHoldAreCollectedOnlyWhenThePileIsTargeted) {
    Account* account = Account::Instance();
    account->ShipInventory.HardSetProperty().clear();
    auto record = MissionMap::MissionMapShipData::GenerateShip(Factions::Pirate);
    record->Cargo.clear();  // a hold of rum only, which the ship's hold has room for
    record->AddCargo(InventoryItem(ItemType::Rum, 10));
    PlayerData::ResetHealth();
    PlayerData::CurrentEnemy = record;
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    ASSERT_TRUE(engine.StepUntil([] { return !mainroad::Afloat().empty(); }, 30 * 30));
    engine.Step(2);
    for (Enemy* e : mainroad::Afloat()) {
        e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                e->health()->transform()->position(), nullptr, nullptr);
    }
    auto* looting = engine::Object::FindObjectOfType<Looting>();
    ASSERT_NE(looting, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return looting->Window->activeSelf(); }, 30 * 10));
    looting->CloseLoot();  // nothing taken: the rum stays in the beaten hold
    ASSERT_TRUE(engine.StepUntil([&] { return account->DeathInventoryPileCount() == 1; }, 30 * 15));
    engine::Time::SetTimeScale(1.0f);

    ASSERT_TRUE(LoadSea());
    auto* pile = engine::Object::FindObjectOfType<MissionMap::DeathPile>();
    ASSERT_NE(pile, nullptr) << "the controller put the profile's pile on the map";
    auto* location = pile->GetComponent<MapLocation>();
    const Vector3 spot = pile->transform()->position();

    // Sailing through it without heading for it leaves it.
    MovePlayer(spot + Vector3(300, 0, 0));
    engine.Step(3);
    MovePlayer(spot);
    engine.Step(3);
    EXPECT_TRUE(pile->gameObject()->activeSelf());
    EXPECT_EQ(account->DeathInventoryPileCount(), 1);
    EXPECT_EQ(account->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), 0);

    // Heading for it (the player's ship marks its destination), the ship collects it.
    MovePlayer(spot + Vector3(300, 0, 0));
    engine.Step(3);
    player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(location);
    MovePlayer(spot);
    engine.Step(3);
    EXPECT_FALSE(pile->gameObject()->activeSelf()) << "the pile leaves the map";
    EXPECT_EQ(account->DeathInventoryPileCount(), 0) << "and the profile";
    EXPECT_EQ(account->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), 10)
        << "its goods are back in the hold";
}

}  // namespace
}  // namespace map_ships_road_test
