// What the battles pay on the road, through the economy: the encounter's gold from the reward
// roll, paid through the gold counter with coins flying to the end screen's counter and an earn
// event; the experience of a won canyon battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "content/scenes/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/ai/ships/Enemy.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/economy/core/CurrencyUI.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/SettlementCanyon.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "platform/firebase/IAnalytics.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/AnalyticsRecorder.h"

namespace economy_road_test {
namespace {

using mainroad::Afloat;
using mainroad::Shown;

// Each test puts an encounter or quest into the game's static state, loads the battle's scenes,
// sinks the ships by direct damage and claims the reward through scripted touches. The claims are
// then checked against values read before the payment. The statics outlive a test, so the
// destructor clears what the fixture's tests set.
class EconomyRoadTest : public ::testing::Test {
protected:
    EconomyRoadTest() { mainroad::PrepareRun(dataDir.path(), 2468); }
    ~EconomyRoadTest() override {
        // The canyon test leaves its quest in this static; without the reset a later test would
        // start with it.
        QuestManager::SetCurrentSettlementQuest(nullptr);
        mainroad::TearDownRun();
    }

    // Waits up to 900 frames, thirty seconds at the harness's step of 1/30, for the scene, its
    // mission object and at least one enemy. The comma expression then runs two more frames and
    // yields true; on a timeout the && skips them and the result is false.
    bool Loaded(const char* mission) {
        return engine.StepUntil(
                   [mission] {
                       return engine::SceneManager::IsLoaded(mission) &&
                              engine::Object::FindObjectOfType<DynamicMission>() &&
                              !Afloat().empty();
                   },
                   30 * 30) &&
               (engine.Step(2), true);
    }
    // The damage is applied at once to every ship now afloat, with no frame stepped, so callers
    // must step the engine to see what follows from it.
    void SinkAll() {
        for (Enemy* e : Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
    }
    using Recorder = testsupport::AnalyticsRecorder;

    // The order matters: the finger is built from the script and the engine, so both must be
    // declared before it.
    engine::TempFolder dataDir{"economyroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(EconomyRoadTest, AVictoryPaysTheRolledGoldWithFlyingCoins) {
    const auto record = content::Battle::RoadEncounter();
    ASSERT_TRUE(record->GoldReward) << "the roll's first item is the gold";
    // The roll must lie between half and three quarters of this worth. The casts drop fractions: a
    // worth of 101 gives bounds of 50 and 75, from 50.5 and 75.75.
    const float worth =
        static_cast<float>(RewardManager::GetGoldForXp(record->Experience, record->TotalLevel));
    const int gold = static_cast<int>(record->GoldReward->Amount);
    EXPECT_GE(gold, static_cast<int>(0.5f * worth));
    EXPECT_LE(gold, static_cast<int>(0.75f * worth));

    auto analytics = std::make_shared<Recorder>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    Account* account = Account::Instance();
    const int before = account->HardCurrency();
    PlayerData::ResetHealth();
    // This is the same record whose gold was read above, so the amount expected after the claim is
    // the one this battle carries.
    PlayerData::CurrentEnemy = record;
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    ASSERT_TRUE(Loaded(content::Battle::kMissionDestroy));
    SinkAll();
    ASSERT_TRUE(finger.UntilPastTheLoot("NormalClaim", 30 * 20));
    auto* counter = engine::Object::FindObjectOfType<CurrencyUI>();
    ASSERT_NE(counter, nullptr) << "the end screen shows the gold counter";
    ASSERT_TRUE(finger.Tap("NormalClaim"));

    int flying = 0;
    engine.StepUntil(
        [&] {
            // The count starts again on every frame, so it tells how many coins fly at the same
            // moment. A timeout leaves it at zero and the check below fails.
            flying = 0;
            for (const auto& icon : counter->CurrentCurrencyUI()->Pool())
                flying += icon && icon->IsPlaying();
            return flying > 0;
        },
        30 * 3);
    EXPECT_GE(flying, 2) << "coins fly to the counter";
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    EXPECT_EQ(account->HardCurrency(), before + gold);
    EXPECT_EQ(counter->CurrencyText->text(), std::to_string(account->HardCurrency()));
    // The recorder's entry is matched as a whole, so a payment of 60 must end in " Gold 60"; any
    // other amount is not found.
    const std::string earned = std::string(platform::firebase::names::EventEarnVirtualCurrency) +
                               " Gold " + std::to_string(gold);
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), earned),
              analytics->events.end())
        << "the earn event of the payment";
}

TEST_F(EconomyRoadTest, ACanyonVictoryPaysItsExperience) {
    Account* account = Account::Instance();
    auto quest = std::make_shared<SettlementCanyonQuestData>();
    QuestManager::SetCurrentSettlementQuest(quest);
    PlayerData::ResetHealth();
    PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(1, false, false);
    LoadInScenes::Instance()->LoadCustomScenes({"Battlemap_Islands", content::Battle::kEssentials,
                                                "VictoryAnimation", "DefeatAnimation",
                                                "SettlementCanyon"});
    ASSERT_TRUE(Loaded("SettlementCanyon"));
    const int xpBefore = account->Experience();
    const int levelBefore = account->Level();
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            // Sinking is repeated on every poll, so ships that come afloat after the first blow
            // are sunk too.
            SinkAll();
            return PlayerData::CurrentEnemy && PlayerData::CurrentEnemy->Experience > 0;
        },
        30 * 20))
        << "the canyon's reward record pays combat experience";
    // Half the quest's amount, rounded down: 9 gives 4 ships. Each pays the experience of the
    // player's level, taken as at least 1.
    const int enemies = static_cast<int>(quest->Amount()) / 2;
    EXPECT_EQ(PlayerData::CurrentEnemy->Experience,
              enemies * RewardManager::GetExperienceFromCombatLevel(std::max(1, levelBefore)));
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 20))
        << Quorvale::UI::MenuManager::Instance()->CurrentMenuName() << " scale "
        << engine::Time::timeScale();
    ASSERT_TRUE(finger.Tap("NormalClaim"));
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    // Either sign of progress is enough, because a new level may leave the experience figure lower
    // than before.
    EXPECT_TRUE(account->Level() > levelBefore || account->Experience() > xpBefore)
        << "experience paid";
}

}  // namespace
}  // namespace economy_road_test
