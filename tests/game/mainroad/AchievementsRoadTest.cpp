// The achievements on the road: the first battle's kills and a cleared endless wave advance
// the achievements of the game's catalogue, and a new run of the game reads them back from
// the save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Hub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShipStats.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"

namespace achievements_road_test {
namespace {

using Quorvale::Achievements::AchievementCondition;
using Quorvale::Achievements::AchievementManager;

int Progress(const char* id) {
    auto record = AchievementManager::GetAchievementCondition(id);
    return record ? record->CurrentAmount() : -1;
}

// A new run of the game: the save store reads its file again and the achievements are made
// anew from it.
void Restart(engine::EngineTestHarness& engine) {
    if (AchievementManager* manager = AchievementManager::UnSafeInstance())
        engine::Object::DestroyImmediate(manager->gameObject());
    mainroad::ReadSaveAgain();
    engine.Step(5);
}

class AchievementsRoadTest : public road::RoadBattle {
protected:
    Player* ThePlayer() {
        engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
        return ship ? ship->GetComponent<Player>() : nullptr;
    }
};

TEST_F(AchievementsRoadTest, TheFirstBattlesKillsCountAndAreSavedAcrossARestart) {
    StartBattle();
    ASSERT_NE(AchievementManager::UnSafeInstance(), nullptr)
        << "the manager is made when the first place has loaded";
    ASSERT_EQ(Progress("DestroyShips"), 0);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, player, Afloat))
        << Afloat().size() << " " << road::Finger::Blocked("Sail1");
    EXPECT_EQ(Progress("DestroyShips"), content::Battle::kEncounterShips);
    EXPECT_EQ(Progress("EndlessWaves"), 0) << "no wave in a story battle";

    Restart(engine);
    EXPECT_EQ(Progress("DestroyShips"), content::Battle::kEncounterShips)
        << "read back from the save file";
}

TEST_F(AchievementsRoadTest, AClearedEndlessWaveCountsAndIsSavedAcrossARestart) {
    PrepareRun();
    engine::Screen::SetResolution(1280, 720);
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    ASSERT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    for (const char* control : {"EndlessButton", "PlayEndless"}) {
        ASSERT_TRUE(
            engine.StepUntil([&] { return road::Finger::Blocked(control).empty(); }, 30 * 5))
            << road::Finger::Blocked(control);
        finger.Tap(control);
    }
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("Endless") && EndlessManager::Instance() &&
                   !mainroad::Afloat().empty();
        },
        30 * 40));
    ASSERT_EQ(LoadInScenes::CurrentSceneState(), SceneState::Endless);
    ASSERT_EQ(Progress("EndlessWaves"), 0);

    // The wave's ships come in turn: the player sinks what is afloat until the wave is done.
    int cleared = 0;
    EventManager::OnWaveClear.Add(static_cast<const void*>(&cleared), [&](int) { ++cleared; });
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    for (int round = 0; round < 10 && cleared == 0; ++round) {
        road::SinkByBroadsides(finger, engine, player, Afloat);
        engine.StepUntil([&] { return cleared > 0 || !Afloat().empty(); }, 30 * 10);
    }
    ASSERT_EQ(cleared, 1) << "the first wave was cleared";
    EXPECT_EQ(Progress("EndlessWaves"), 1);

    Restart(engine);
    EXPECT_EQ(Progress("EndlessWaves"), 1) << "read back from the save file";
}

// A ship whose record was marked owned while no achievement listened (a restore, an older save)
// counts as bought when the achievements are made anew.
TEST_F(AchievementsRoadTest, AShipOwnedByItsRecordCountsAfterARestart) {
    PrepareRun();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_NE(AchievementManager::UnSafeInstance(), nullptr);
    const int owned = Progress("BuyShips");
    ASSERT_GE(owned, 0);
    PlayerShipData* grimjaw = Database::Instance()->GetShipData("Grimjaw");
    ASSERT_NE(grimjaw, nullptr);
    auto record = grimjaw->GetShipStats();
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->Unlocked) << "a new profile does not own the Grimjaw";
    record->Unlocked = true;
    ShipStats::SaveStats(grimjaw->name(), *record);
    EXPECT_EQ(Progress("BuyShips"), owned) << "no unlock was announced";

    Restart(engine);
    EXPECT_EQ(Progress("BuyShips"), owned + 1);
}

}  // namespace
}  // namespace achievements_road_test
