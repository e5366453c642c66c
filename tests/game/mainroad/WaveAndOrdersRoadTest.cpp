// A cleared endless wave raises its banner over the battle, which goes again as the end screen
// opens; the convoy that a governor's page sends out takes the player's orders in its battle:
// told to stay it holds its place, told to follow it keeps with the player's ship.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/Endless.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Screen.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/ships/control/Player.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace wave_and_orders_road_test {
namespace {

// Drives the game by simulated touches and fixed frames, and checks what shows on screen against
// ship positions. The fixture owns the save folder, the engine and the finger, and each test walks
// its own road from harbour or map into a battle. Waits are frame budgets: at 30 frames to the
// game second, kFps * 10 allows ten seconds. Every stage waits for its scene, menu or button
// before the next touch, because objects looked up earlier may not outlive a change of scene.
constexpr int kFps = 30;

class WaveAndOrdersRoadTest : public ::testing::Test {
protected:
    WaveAndOrdersRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 4242);
        engine::Screen::SetResolution(1280, 720);
    }
    // The current settlement quest is static and would outlast the fixture, so it is cleared here
    // before the run is torn down.
    ~WaveAndOrdersRoadTest() override {
        QuestManager::SetCurrentSettlementQuest(nullptr);
        mainroad::TearDownRun();
    }

    // A failed ASSERT leaves only this method, not the calling test, so the tests check the
    // resulting menu or object themselves where it matters.
    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    static Player* PlayersShip() {
        engine::GameObject* go = engine::GameObject::FindWithTag("Player");
        return go ? go->GetComponent<Player>() : nullptr;
    }

    engine::TempFolder dataDir{"waveorders"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    // Declared last because it is built from script and engine; members are destroyed in reverse
    // order, so it also goes before them.
    road::Finger finger{script, engine};
};

TEST_F(WaveAndOrdersRoadTest, AClearedEndlessWaveShowsItsBannerUntilTheEndScreen) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Press("EndlessButton");
    ASSERT_EQ(mainroad::CurrentMenu(), "EndlessMenu");
    Press("PlayEndless");
    // A loaded scene alone is not enough: the wave must have put a ship afloat, or there would be
    // nothing to sink.
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded("Endless") && !mainroad::Afloat().empty(); },
        kFps * 40));
    engine.Step(2);
    EXPECT_EQ(road::Finger::Shown(content::EndlessScenes::kWaveCleared), nullptr)
        << "no banner while the wave is fought";

    Player* player = PlayersShip();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, player, mainroad::Afloat));
    bool bannerSeen = false;
    // Stops at whichever comes first, banner or end screen. If the end screen opens without a
    // banner, bannerSeen stays false and the check below fails, rather than this wait timing out.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            bannerSeen = road::Finger::Shown(content::EndlessScenes::kWaveCleared) != nullptr;
            return bannerSeen || mainroad::CurrentMenu() == "EndlessComplete";
        },
        kFps * 10));
    EXPECT_TRUE(bannerSeen) << "the cleared wave's banner shows over the battle";
    ASSERT_TRUE(
        engine.StepUntil([] { return mainroad::CurrentMenu() == "EndlessComplete"; }, kFps * 10));
    engine.Step(3);
    EXPECT_EQ(road::Finger::Shown(content::EndlessScenes::kWaveCleared), nullptr)
        << "the banner went with its animation as the end screen opened";
}

TEST_F(WaveAndOrdersRoadTest, TheConvoyStaysAndFollowsAsThePlayerOrders) {
    ASSERT_TRUE(road::SailToTheMap(engine));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("QuestLogButton").empty(); }, kFps * 5));
    Quorvale::Quests::NationsManager::SetAffinity(Factions::British, 0.5f);
    ASSERT_TRUE(road::SailInto(engine, "ClarenceTown"));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("SettlementPanel"); }, kFps * 5));
    Press("GovernorTab");
    auto* page = engine::Object::FindObjectOfType<Quorvale::Quests::SettlementQuestsUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_governorQuestItems.size(), 2u);
    // A captain who has already brought the governor's lost cargo home: the convoy is next.
    page->_settlementQuestsTab[0]->UnlockQuest(0);
    Press("CloseSettlement");
    ASSERT_TRUE(road::SailInto(engine, "ClarenceTown"));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("SettlementPanel"); }, kFps * 5));
    Press("GovernorTab");
    page = engine::Object::FindObjectOfType<Quorvale::Quests::SettlementQuestsUI>();
    ASSERT_NE(page, nullptr);
    // The finger finds its targets by name, so the second quest card gets a name of its own to be
    // pressed by.
    page->_governorQuestItems[1]->gameObject()->SetName("ConvoyCard");
    Press("ConvoyCard");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            // The cast gives null both for no quest and for a quest of another kind, so only a
            // convoy quest ends the wait.
            return std::dynamic_pointer_cast<SettlementConvoyQuestData>(
                       QuestManager::GetCurrentSettlementQuestData()) != nullptr;
        },
        kFps * 10))
        << "the convoy quest is taken";
    // The panel may already have closed when the quest was taken, and pressing a missing button
    // would fail the test.
    if (road::Finger::Shown("CloseSettlement")) Press("CloseSettlement");

    // An attacker catches the player; the encounter dialog offers the battle.
    StoryAlly* convoy = road::IntoTheConvoysBattle(engine, finger);
    ASSERT_NE(convoy, nullptr);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Stay").empty(); }, kFps * 5))
        << "the convoy sails and its orders show: " << road::Finger::Blocked("Stay");
    EXPECT_EQ(convoy->state, StoryEnemyState::Hostile);

    // Stay: after a moment to finish its run and take way off, the convoy holds its place.
    Press("Stay");
    engine.Step(kFps * 6);
    const engine::Vector3 held = convoy->transform()->position();
    engine.Step(kFps * 4);
    EXPECT_LT(engine::Vector3::Distance(convoy->transform()->position(), held), 3.0f)
        << "the convoy stays where it was told";

    // Follow: the convoy sets its course for the player's ship, not for the enemy it fought,
    // and closes on it.
    Player* player = PlayersShip();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 ship = player->transform()->position();
    Press("Follow");
    engine.Step(kFps * 3);
    // Starts huge so that the first distance replaces it: enemies 60 and 35 away leave 35. The
    // convoy is skipped, as it is an Enemy too and could be listed.
    float enemyOff = 1.0e9f;
    for (Enemy* e : mainroad::Afloat()) {
        if (e != convoy)
            enemyOff =
                std::min(enemyOff, engine::Vector3::Distance(e->transform()->position(), ship));
    }
    // With every enemy more than 20 from the ship, a destination within 5 of the ship is over 15
    // from any of them.
    ASSERT_GT(enemyOff, 20.0f) << "the enemy lies off, so the two courses differ";
    EXPECT_LT(engine::Vector3::Distance(convoy->Navigator->destination(), ship), 5.0f)
        << "the convoy steers for the player's ship";
    // Measured to the ship's position saved before the order: from 60 away, the convoy must be
    // under 40 six seconds later.
    const float apart = engine::Vector3::Distance(convoy->transform()->position(), ship);
    engine.Step(kFps * 6);
    EXPECT_LT(engine::Vector3::Distance(convoy->transform()->position(), ship), apart - 20.0f)
        << "and comes up to it";
}

}  // namespace
}  // namespace wave_and_orders_road_test
