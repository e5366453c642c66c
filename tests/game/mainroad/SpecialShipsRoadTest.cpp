// The world map's special ships with the real content: the legendary ship stands at its named
// point, engaging it opens its own dialog, Battle loads the standard legendary battle and the
// victory's claim saves it defeated; the boss chain puts its first boss on the map, whose
// battle is the sea monster, and once it is beaten the next boss, whose battle is the wave
// boss.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MapSpecialShips.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace special_ships_road_test {
namespace {

using Controller = MissionMap::MissionMap;

// Runs each encounter from the map into its battle, using the save lists as the link between the
// two. LoadMap brings up the map, Engage puts the player beside a named ship until its dialog
// shows, and a tap on Battle loads the scene chosen for that ship. Engaging also leaves the
// encounter in PlayerData::CurrentEnemy. Defeats are read back from or written to the save
// helpers, and the boss test loads the map a second time so that it reflects the changed list.
class SpecialShipsRoadTest : public ::testing::Test {
protected:
    SpecialShipsRoadTest() { mainroad::PrepareRun(dataDir.path(), 5188); }
    ~SpecialShipsRoadTest() override { mainroad::TearDownRun(); }

    // Waits up to 20 seconds of game time for both the map controller and the placeholder scene.
    // After success the comma expression steps 30 more frames, one second, and yields true; on a
    // timeout the && skips it and the result is false.
    bool LoadMap() {
        LoadInScenes::Instance()->LoadMissionMap();
        return engine.StepUntil(
                   [] {
                       return Controller::Instance() &&
                              engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
                   },
                   30 * 20) &&
               (engine.Step(30), true);
    }

    // Sails the player's ship alongside `name` until the ship's own menu `menu` opens.
    bool Engage(const char* name, const char* menu) {
        // A tutorial window may be open over the map, so it is closed first if it is shown.
        if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        engine::GameObject* enemy = engine::GameObject::Find(name);
        if (!player || !enemy) return false;
        // The target is set before the ship is moved, so the frames that follow see the player
        // both aimed at the enemy and close to it.
        player->GetComponent<MissionMap::PlayerMapShip>()->SetEnemyTarget(enemy->transform());
        for (int frame = 0; frame < 30 * 5; ++frame) {
            // Repeated before every step from the enemy's current position, so the player stays 30
            // units to its side even if either ship moves in between. With the enemy at x = 100
            // the player is put at x = 130.
            player->transform()->SetPosition(enemy->transform()->position() +
                                             engine::Vector3(30.0f, 0.0f, 0.0f));
            engine.Step();
            if (road::Finger::Shown(menu)) return true;
        }
        // Reached after 150 frames without the menu, which is five seconds of game time.
        return false;
    }

    // A loaded scene is not enough: the caller goes on to sink whatever is afloat, and with no
    // enemy there yet it would hit nothing.
    bool BattleLoaded(const char* scene) {
        return engine.StepUntil(
            [scene] {
                return engine::SceneManager::IsLoaded(scene) && !mainroad::Afloat().empty();
            },
            30 * 30);
    }

    engine::TempFolder dataDir{"specialships"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(SpecialShipsRoadTest, TheLegendaryShipIsEngagedFoughtAndClaimedDefeated) {
    ASSERT_TRUE(LoadMap());
    engine::GameObject* legend = engine::GameObject::Find("ElGigante");
    ASSERT_NE(legend, nullptr) << "the legendary ship is on the map";
    // Compares the distance from the spawn point with a tolerance of 60 units, so the ship need
    // not stand exactly on it.
    EXPECT_LT((legend->transform()->position() - content::MapSpecialShips::kNamedSpawn).Magnitude(),
              60.0f)
        << "at its named point";
    auto stored = LegendaryShipSaveDataHelper::LoadList();
    // Guards the front() calls below, which need a list that is not empty.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front()->Id, "ElGigante");
    EXPECT_FALSE(stored.front()->Defeated);

    ASSERT_TRUE(Engage("ElGigante", "EngageCombatUILegendaryShip"));
    // The cast gives null if the current enemy is of another kind, so the next assertion checks
    // both the encounter and its save data before they are used.
    auto encounter =
        std::dynamic_pointer_cast<MissionMap::LegendaryEnemyShipData>(PlayerData::CurrentEnemy);
    ASSERT_TRUE(encounter && encounter->SaveData);
    EXPECT_EQ(encounter->SaveData->Id, "ElGigante");
    PlayerData::ResetHealth();
    ASSERT_TRUE(finger.Tap("EngageCombatUILegendaryShip/Battle"))
        << road::Finger::Blocked("EngageCombatUILegendaryShip/Battle");
    ASSERT_TRUE(BattleLoaded("Fort_Easy_A")) << "the standard legendary battle";
    engine.Step(2);
    // Damage of a billion to each ship afloat ends the fight at once, through the same health
    // component that the battle uses.
    for (Enemy* e : mainroad::Afloat())
        e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    ASSERT_TRUE(finger.UntilPastTheLoot("Claim", 30 * 20));
    // An empty string from Blocked means that nothing keeps the button from being tapped. Waiting
    // for that keeps the tap from being lost.
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Claim").empty(); }, 30 * 10));
    ASSERT_TRUE(finger.Tap("Claim"));
    // Read again from the save, because the list loaded earlier dates from before the battle.
    const auto after = LegendaryShipSaveDataHelper::LoadList();
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(after.front()->Defeated) << "the claim saves it defeated";
}

TEST_F(SpecialShipsRoadTest, TheFirstBossFightsAsTheSeaMonsterAndTheNextAsTheWaveBoss) {
    ASSERT_TRUE(LoadMap());
    ASSERT_NE(engine::GameObject::Find("BossKraken"), nullptr) << "the first boss of the chain";
    // One boss of the chain is on the map at a time, so the second must be absent until the first
    // is marked defeated.
    EXPECT_EQ(engine::GameObject::Find("BossNestMother"), nullptr) << "the next waits";
    ASSERT_TRUE(Engage("BossKraken", "EngageCombatUIBossShip"));
    PlayerData::ResetHealth();
    ASSERT_TRUE(finger.Tap("EngageCombatUIBossShip/Battle"));
    // Only the scene's name is checked, as this test does not fight the battle; the defeat is
    // written to the save instead.
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("SeaMonsterBoss"); }, 30 * 30));

    // Beaten (as its victory screen's claim marks it), the next boss stands on the map.
    auto list = BossShipSaveDataHelper::LoadList();
    // The flag is set on the loaded list and the list is saved before the map loads again, since
    // the map chooses its boss from what is saved.
    BossShipSaveDataHelper::SetDefeat(list, "BossKraken", true);
    BossShipSaveDataHelper::Save(list);
    ASSERT_TRUE(LoadMap());
    // The beaten boss must be gone as well as the next one present, which shows that the chain
    // moved on rather than grew.
    EXPECT_EQ(engine::GameObject::Find("BossKraken"), nullptr);
    ASSERT_NE(engine::GameObject::Find("BossNestMother"), nullptr);
    ASSERT_TRUE(Engage("BossNestMother", "EngageCombatUIBossShip"));
    PlayerData::ResetHealth();
    ASSERT_TRUE(finger.Tap("EngageCombatUIBossShip/Battle"));
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("BossWave"); }, 30 * 30));
}

}  // namespace
}  // namespace special_ships_road_test
