// The rewards of the assembled game: the endless track's gold and chest rewards and a legendary
// victory's reward list pay into the profile, their chests through the treasure room's gateway
// and the game's room scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/economy/rewards/FlagReward.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace reward_road_test {
namespace {

using mainroad::Afloat;
using mainroad::Shown;

// Runs the assembled game at 30 frames a second, so waits written as 30 * n last n seconds of game
// time. Both tests compare the profile before and after a claim, and use roomVisits to tell how
// often the treasure room was loaded.
class RewardRoadTest : public ::testing::Test {
protected:
    RewardRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        // The listener is registered under this fixture's address and writes to its roomVisits, so
        // the destructor removes it by the same key while the member still exists.
        engine::SceneManager::sceneLoaded.Add(
            this, [this](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == TreasureSceneLoaderUI::kSceneName) ++roomVisits;
            });
    }
    ~RewardRoadTest() override {
        engine::SceneManager::sceneLoaded.Remove(this);
        mainroad::TearDownRun();
    }

    // Without a menu manager the name is empty, so a wait for a certain menu simply goes on while
    // scenes change.
    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }
    // Adds up the cards of all materials, so a chest's grant shows whichever material it holds.
    static int Cards() {
        int cards = 0;
        for (int n : UpgradeMaterials::OwnedUpgradeMaterials()) cards += n;
        return cards;
    }
    static int Gold() { return Account::Instance()->HardCurrency(); }
    static bool RoomLoaded() {
        return engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName);
    }
    // One blow per ship, far larger than the hull is expected to withstand, ends the fight at
    // once.
    static void SinkAll() {
        for (Enemy* e : Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    }

    // Plays the endless wave `wave` (0-based) from its checkpoint and waits for its reward on
    // the track to be claimable.
    bool ClearEndlessWave(int wave) {
        // The checkpoint has to be stored before the scene is loaded. It counts from 0, so 4 plays
        // the 5th wave.
        SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, wave);
        LoadInScenes::Instance()->LoadEndless();
        if (!engine.StepUntil(
                [] { return engine::SceneManager::IsLoaded("Endless") && !Afloat().empty(); },
                30 * 20))
            return false;
        engine.Step(2);
        SinkAll();
        // The end menu can be up before its claim button can be pressed, so the two are waited for
        // one after the other.
        return engine.StepUntil([] { return Menu() == "EndlessComplete"; }, 30 * 15) &&
               engine.StepUntil([] { return TrackClaim() != nullptr; }, 30 * 5);
    }

    // The claim button of the track's reward that waits to be claimed, when a press reaches it.
    static engine::RectTransform* TrackClaim() {
        // The name "Claim" alone doesn't identify the button, so it must also be active, have
        // "Track" among its ancestors and be free at its centre, the very point TapTrackClaim
        // touches. Null means that no such button is there yet.
        for (auto* rect : engine::Object::FindObjectsOfType<engine::RectTransform>()) {
            engine::GameObject* go = rect->gameObject();
            if (go->name() != "Claim" || !go->activeInHierarchy()) continue;
            bool onTrack = false;
            for (engine::Transform* t = rect->transform(); t; t = t->parent())
                onTrack = onTrack || t->gameObject()->name() == "Track";
            const engine::Vector2 at = road::Finger::ScreenRect(*rect).center();
            if (onTrack && road::Finger::BlockedAt(*rect, at).empty()) return rect;
        }
        return nullptr;
    }

    // A player's tap on the track's claim button.
    bool TapTrackClaim() {
        // The button is looked up by its place on the track, because a tap by name could land on
        // another "Claim".
        engine::RectTransform* claim = TrackClaim();
        if (!claim) return false;
        const engine::Vector2 at = road::Finger::ScreenRect(*claim).center();
        engine::Input::SetSource(&script);
        // Touch down and touch up are scripted for two successive frames, each played by its own
        // step, so the game sees a whole tap.
        script.At(script.currentFrame()).TouchBegin(0, at);
        engine.Step();
        script.At(script.currentFrame()).TouchEnd(0, at);
        engine.Step();
        return true;
    }

    // The order of these members matters: the finger takes the script and the engine and so comes
    // after them, and the folder, declared first, is destroyed last.
    engine::TempFolder dataDir{"rewardroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    int roomVisits = 0;
};

TEST_F(RewardRoadTest, TheEndlessTracksGoldAndChestRewardsPayIntoTheProfile) {
    engine.Step(2);
    // The 5th wave's reward is 500 gold.
    ASSERT_TRUE(ClearEndlessWave(4));
    EXPECT_FALSE(Shown("Continue")) << "the reward waits to be claimed";
    const int gold = Gold();
    ASSERT_TRUE(TapTrackClaim());
    // Checked straight after the tap's two frames, so the gold has to be paid by the claim itself
    // and not by a later animation.
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_TRUE(engine.StepUntil([] { return Shown("Continue"); }, 30 * 2));
    EXPECT_EQ(roomVisits, 0);

    // The 20th wave's big reward is a chest: opened and granted at once, shown in the room,
    // which unloads again once it has been seen.
    ASSERT_TRUE(ClearEndlessWave(19));
    // Counted after the wave is won, so cards from the fight itself don't pass for the chest's.
    const int cards = Cards();
    ASSERT_TRUE(TapTrackClaim());
    EXPECT_GT(Cards(), cards);
    // The visit count keeps the wait from ending before the room has come up, and the second half
    // holds it until the room is gone again.
    ASSERT_TRUE(engine.StepUntil(
        [this] {
            finger.SeeTheTreasureRoom();
            return roomVisits == 1 && !RoomLoaded();
        },
        30 * 20));
    engine.Step(2);
    EXPECT_EQ(Menu(), "EndlessComplete") << "the track is back";
    EXPECT_TRUE(Shown("Continue"));
    ASSERT_TRUE(road::Finger::Blocked("Continue").empty()) << road::Finger::Blocked("Continue");
}

TEST_F(RewardRoadTest, ALegendaryVictoryPaysItsListThroughOneVisitOfTheRoom) {
    engine.Step(2);
    auto ship = std::make_shared<MissionMap::LegendaryEnemyShipData>();
    // Assigning through the base reference copies only the ordinary encounter's part; the
    // legendary fields are filled in below.
    static_cast<MissionMap::EnemyShipData&>(*ship) = *content::Battle::RoadEncounter();
    ship->ShipData = std::make_shared<LegendaryShipDataBase>();
    auto gold = std::make_shared<MoneyReward>();
    gold->_amount = 700;
    auto chests = std::make_shared<ChestReward>();
    chests->_name = "Rare";
    chests->_amount = 2;
    auto flags = std::make_shared<FlagReward>();
    flags->Flag = {"Pirate"};
    // The chests stand before the gold, yet the gold is expected right after the tap on Claim,
    // without waiting for the room.
    ship->ShipData->Rewards = {chests, gold, flags};
    ship->SaveData = std::make_shared<LegendaryShipSaveData>();
    ship->SaveData->Id = "RoadLegend";

    PlayerData::ResetHealth();
    // The enemy has to be in place before the battle is loaded, and the battle number is read
    // before that too, so that its change marks the new battle.
    PlayerData::CurrentEnemy = ship;
    const int previous = GameManager::BattleNumber();
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    ASSERT_TRUE(engine.StepUntil(
        [previous] {
            return GameManager::BattleNumber() != previous &&
                   engine::Object::FindObjectOfType<DynamicMission>() && !Afloat().empty();
        },
        30 * 30));
    engine.Step(2);
    ASSERT_NE(engine::Object::FindObjectOfType<TreasureSceneLoaderUI>(), nullptr)
        << "the battle's essentials hold the gateway";
    SinkAll();
    ASSERT_TRUE(finger.UntilPastTheLoot("Claim", 30 * 20));
    // Being shown isn't enough for a press, so this waits until nothing covers the button.
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Claim").empty(); }, 30 * 10));
    EXPECT_TRUE(Shown("MissionCompleteLegendary")) << "the legendary ship's own end screen";

    // Both counts are taken after the battle and its loot, just before the claim.
    const int goldBefore = Gold();
    const int cards = Cards();
    ASSERT_TRUE(finger.Tap("Claim"));
    // A lower bound: with 300 before the claim, anything from 1000 up passes.
    EXPECT_GE(Gold(), goldBefore + 700) << "the list's gold goes into the gold bar";
    EXPECT_FALSE(Shown("NavButtons"));
    ASSERT_TRUE(engine.StepUntil([this] { return roomVisits == 1; }, 30 * 20));
    // The player hurries through the room: it deals at once and opens the cards by itself.
    if (auto* room = OpenTreasureAnimation::Instance()) {
        // Set as soon as the room's load has been counted, before SeeTheTreasureRoom is first
        // called in this test.
        room->TreasureDelay = 0.1f;
        room->StartCardAnim = 0.2f;
        room->OpenCardsDirect = true;
    }
    EXPECT_GT(Cards(), cards) << "both chests were opened and granted";
    // The whole list is compared, so a second entry, even the same flag again, would fail.
    EXPECT_EQ(RewardClaims::ReadUnlocks<std::string>("FlagUnlocks"),
              std::vector<std::string>{"Pirate"});
    EXPECT_FALSE(Shown("NavButtons")) << "the list ends after the room";
    // The way on must appear and the room must be unloaded; either one alone doesn't end the wait.
    ASSERT_TRUE(engine.StepUntil(
        [this] {
            finger.SeeTheTreasureRoom();
            return Shown("NavButtons") && !RoomLoaded();
        },
        30 * 40));
    EXPECT_FALSE(RoomLoaded());
    // Three more seconds give a further visit, such as one for the flag alone, time to show up in
    // the count.
    engine.Step(30 * 3);
    EXPECT_EQ(roomVisits, 1) << "one visit for the chests and the flag";
}

}  // namespace
}  // namespace reward_road_test
