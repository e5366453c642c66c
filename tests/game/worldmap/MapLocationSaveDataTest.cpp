// The map position record: its stored text, the two forms of SetPosition, and CheckLocation
// moving a position of the other map to the loaded map's gate back to it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/api/MapLocationSaveData.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"
#include "game/worldmap/mapscene/locations/MapPosition.h"

namespace map_location_save_data_test {
namespace {

using Quorvale::Serialize::SerializeToString;

// The fixture for the position record. Tests write MissionMapState on the loader to choose which
// map counts as loaded, and the calls to MapPosition take no map argument, so that field has to be
// set before them. Gates are not passed in either: those built by Gate stay in the scene, where
// CheckLocation finds them, so a gate made early in a test still counts for the later records of
// that test.
class MapLocationSaveDataTest : public ::testing::Test {
protected:
    MapLocationSaveDataTest() {
        loader = engine::GameObject::Create("LoadInScenes")->AddComponent<LoadInScenes>();
    }
    // The instance is static and outlives the fixture. This body runs before the members are
    // destroyed, so the pointer is cleared while the harness and the loader's object still exist,
    // and the next test starts without a stale one.
    ~MapLocationSaveDataTest() override { LoadInScenes::SetUnSafeInstance(nullptr); }

    // A gate of the loaded map to `target`, at `at`, with a spawn point when `spawn`.
    MapLocationMissionMapSwitch* Gate(MissionMapState target, engine::Vector3 at, bool spawn) {
        engine::GameObject* go = engine::GameObject::Create("Gate");
        go->transform()->SetPosition(at);
        auto* gate = go->AddComponent<MapLocationMissionMapSwitch>();
        gate->MissionMapScene = target;
        // Without a spawn point, ShipSpawnPoint keeps its default, which sends CheckLocation down
        // its other route: a point near the gate itself.
        if (spawn) {
            engine::GameObject* point = engine::GameObject::Create("SpawnPoint", go->transform());
            // A world position, although the point is a child of the gate: a gate at x = 100 gives
            // a spawn point at x = 105. The 5 units tell the two apart in the results.
            point->transform()->SetPosition(at + engine::Vector3{5.0f, 0.0f, 0.0f});
            // The gate itself is not turned, so a yaw of 90 in a record can only have come from
            // the spawn point.
            point->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            gate->ShipSpawnPoint = point->transform();
        }
        return gate;
    }

    engine::EngineTestHarness engine;
    LoadInScenes* loader = nullptr;
};

TEST_F(MapLocationSaveDataTest, TheStoredTextHasThePositionRotationAndMapNumber) {
    MapLocationSaveData record;
    // The text is compared whole, so key order, the missing spaces and the ".0" on whole numbers
    // are all part of the stored form.
    EXPECT_EQ(SerializeToString::JsonSerializeToString(record),
              R"({"Position":{"x":0.0,"y":0.0,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("MissionMapState":0})");
    // 10.5 and -4 are exact in binary, so the text and the values read back can be compared
    // without a tolerance.
    record.Position = {10.5f, 0.0f, -4.0f};
    record.Rotation = {0.0f, 90.0f, 0.0f};
    record.MissionMapState = MissionMapState::MissionMap_Christmas;
    const std::string text = SerializeToString::JsonSerializeToString(record);
    // The map is stored as its number, not its name, so renumbering the enum would change what
    // existing text means.
    EXPECT_EQ(text,
              R"({"Position":{"x":10.5,"y":0.0,"z":-4.0},"Rotation":{"x":0.0,"y":90.0,"z":0.0},)"
              R"("MissionMapState":2})");
    auto back = SerializeToString::JsonDeserializeFromString<MapLocationSaveData>(text);
    // A failed read would give null; the assertion stops the test before the lines below
    // dereference it.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Position.x, 10.5f);
    EXPECT_EQ(back->Rotation.y, 90.0f);
    EXPECT_EQ(back->MissionMapState, MissionMapState::MissionMap_Christmas);
    back->Reset();
    EXPECT_EQ(back->MissionMapState, MissionMapState::None);
    EXPECT_EQ(back->Position.x, 0.0f);
}

TEST_F(MapLocationSaveDataTest, SetPositionStoresThePoseOnTheLoadedMap) {
    loader->MissionMapState = MissionMapState::MissionMap;
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({3.0f, 0.0f, 7.0f});
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    MapLocationSaveData record;
    MapPosition::SetPosition(record, *ship->transform());
    EXPECT_EQ(record.Position.z, 7.0f);
    // The turn goes through a quaternion and back to degrees, which costs some rounding; the
    // position does not, and is compared exactly.
    EXPECT_NEAR(record.Rotation.y, 45.0f, 1e-3f);
    EXPECT_EQ(record.MissionMapState, MissionMapState::MissionMap);
    loader->MissionMapState = MissionMapState::MissionMap_Christmas;
    // The same record is used again, so the old values must be overwritten: x goes from 3 to 1 and
    // the map follows the loader's new state.
    MapPosition::SetPosition(record, {1.0f, 0.0f, 2.0f},
                             engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(record.Position.x, 1.0f);
    // A half turn may come back as 180 or as -180, which are the same heading.
    EXPECT_NEAR(std::fabs(record.Rotation.y), 180.0f, 1e-3f);
    EXPECT_EQ(record.MissionMapState, MissionMapState::MissionMap_Christmas);
}

TEST_F(MapLocationSaveDataTest, CheckLocationMovesAPositionOfTheOtherMapToItsGate) {
    loader->MissionMapState = MissionMapState::MissionMap_Christmas;
    // Placed first and given a spawn point, so a search that took whichever gate came first would
    // end at x = -45 instead of 105.
    Gate(MissionMapState::None, {-50.0f, 0.0f, 0.0f}, true);  // leads nowhere: not the way back
    Gate(MissionMapState::MissionMap, {100.0f, 0.0f, 0.0f}, true);

    MapLocationSaveData same;
    same.Position = {1.0f, 0.0f, 1.0f};
    same.MissionMapState = MissionMapState::MissionMap_Christmas;
    MapPosition::CheckLocation(same);
    EXPECT_EQ(same.Position.x, 1.0f) << "the same map keeps its position";

    MapLocationSaveData fromMain;
    fromMain.Position = {1.0f, 0.0f, 1.0f};
    fromMain.MissionMapState = MissionMapState::MissionMap;
    // The record's map differs from the loaded one, so the gate leading to the record's map is
    // looked for. Its spawn point supplies position and yaw, and the record then names the loaded
    // map.
    MapPosition::CheckLocation(fromMain);
    EXPECT_EQ(fromMain.Position.x, 105.0f) << "the gate's spawn point";
    EXPECT_NEAR(fromMain.Rotation.y, 90.0f, 1e-3f);
    EXPECT_EQ(fromMain.MissionMapState, MissionMapState::MissionMap_Christmas);

    // The gate to MissionMap is still in the scene, so the record staying as it was comes from no
    // map being loaded, not from a missing gate.
    loader->MissionMapState = MissionMapState::None;
    MapLocationSaveData noMap;
    noMap.MissionMapState = MissionMapState::MissionMap;
    MapPosition::CheckLocation(noMap);
    EXPECT_EQ(noMap.MissionMapState, MissionMapState::MissionMap);
}

TEST_F(MapLocationSaveDataTest, AGateWithoutASpawnPointLeavesTheStateOnTheOldMap) {
    loader->MissionMapState = MissionMapState::MissionMap;
    Gate(MissionMapState::MissionMap_Christmas, {20.0f, 0.0f, 30.0f}, false);
    MapLocationSaveData record;
    // 420 units from the gate along x, so a record that was not moved fails the distance check
    // below.
    record.Position = {-400.0f, 0.0f, 0.0f};
    record.Rotation = {0.0f, 10.0f, 0.0f};
    record.MissionMapState = MissionMapState::MissionMap_Christmas;
    MapPosition::CheckLocation(record);
    // No navigation mesh here: the point falls back to the gate itself.
    EXPECT_LE(std::hypot(record.Position.x - 20.0f, record.Position.z - 30.0f), 10.5f);
    // There is no spawn point to take a heading from, so the old yaw stays.
    EXPECT_EQ(record.Rotation.y, 10.0f);
    EXPECT_EQ(record.MissionMapState, MissionMapState::MissionMap_Christmas);

    MapLocationSaveData noGate;
    noGate.Position = {7.0f, 0.0f, 7.0f};
    // The one gate here leads to MissionMap_Christmas, so None matches nothing and the position
    // stays.
    noGate.MissionMapState = MissionMapState::None;
    MapPosition::CheckLocation(noGate);
    EXPECT_EQ(noGate.Position.x, 7.0f) << "a fresh record has no gate to go to";
}

}  // namespace
}  // namespace map_location_save_data_test
