/*
 * Checks that the stats updater turns game events into named counters and adds up play time in
 * whole seconds, and that the counters are kept in the player prefs as an XML document. The tests
 * add an updater to a new object, raise events through the static event classes and read the
 * counters from the stats manager. Restarting between writing and reading proves that a value came
 * from the store and not from memory.
 */
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "tests/game/profile/social/SocialFixture.h"

namespace social_test::player_stats_test {
namespace {

class PlayerStatsTest : public SocialTest {
protected:
    PlayerStatsUpdater* AddUpdater() {
        return engine::GameObject::Create("Stats")->AddComponent<PlayerStatsUpdater>();
    }
    static std::int64_t Stat(const std::string& name) {
        return PlayerStatsManager::Instance().GetStat(name);
    }
    // Writes the store's file and starts a new run that reads it back.
    void SaveAndRestart() {
        // The order is fixed: save before the old run ends, and load before the first counter is
        // read, because the manager reads the stored document once a run.
        SecurePlayerPrefs::Save();
        Reboot();
        SecurePlayerPrefs::Load(false);
    }
};

// Every game event the updater listens to, with the counters it raises.
TEST_F(PlayerStatsTest, GameEventsRaiseTheirCountersAndSurviveARestart) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<std::string> raised;
    };
    // A shot event counts once whatever amount it carries: the plain shot passes 7 and the fire
    // shot 3, yet each adds 1. Over the whole table cannon_used ends at 7, one for each of the
    // seven shot events, and cannon_normal at 2.
    const std::vector<Case> cases = {
        {"enemy killed", [] { EventManager::EnemyKilled(nullptr); }, {"destroyed_ship"}},
        {"mission won", [] { EventManager::MissionComplete(); }, {"mission_complete"}},
        {"mission failed", [] { EventManager::MissionFail(); }, {"mission_failed"}},
        {"boarding won", [] { EventManager::BoardingComplete(true); }, {"boarding_success"}},
        {"boarding lost", [] { EventManager::BoardingComplete(false); }, {"boarding_failed"}},
        {"quest done", [] { HubEvents::QuestCompleted(); }, {"quest_completed"}},
        {"plain shot",
         [] { EventManager::AmmoUsed(ProjectileType::Cannonball, 7); },
         {"cannon_normal", "cannon_used"}},
        {"no kind",
         [] { EventManager::AmmoUsed(ProjectileType::None, 1); },
         {"cannon_normal", "cannon_used"}},
        {"fire shot",
         [] { EventManager::AmmoUsed(ProjectileType::Fireball, 3); },
         {"cannon_fire", "cannon_used"}},
        {"chain shot",
         [] { EventManager::AmmoUsed(ProjectileType::Chain, 1); },
         {"cannon_chain", "cannon_used"}},
        {"scatter shot",
         [] { EventManager::AmmoUsed(ProjectileType::Scatter, 1); },
         {"cannon_scatter", "cannon_used"}},
        {"mortar ball",
         [] { EventManager::AmmoUsed(ProjectileType::MortarBall, 1); },
         {"cannon_used"}},
        {"network ball",
         [] { EventManager::AmmoUsed(ProjectileType::NetworkCannonball, 1); },
         {"cannon_used"}},
    };
    const std::vector<std::string> all = {"destroyed_ship",   "mission_complete", "mission_failed",
                                          "boarding_success", "boarding_failed",  "quest_completed",
                                          "cannon_normal",    "cannon_fire",      "cannon_chain",
                                          "cannon_scatter",   "cannon_used"};
    std::map<std::string, std::int64_t> expected;
    AddUpdater();
    for (const auto& c : cases) {
        c.raise();
        for (const auto& name : c.raised) ++expected[name];
        // Comparing the full list after each event also catches a counter that rose without being
        // named in the case. A name not yet raised reads as 0 from the map.
        for (const auto& name : all)
            EXPECT_EQ(Stat(name), expected[name]) << c.what << ": " << name;
    }
    SaveAndRestart();
    for (const auto& name : all) EXPECT_EQ(Stat(name), expected[name]) << "after restart: " << name;
}

TEST_F(PlayerStatsTest, ADisabledUpdaterCountsNothing) {
    auto* updater = AddUpdater();
    // The events do not pass through the game object, so the updater itself has to stop counting
    // when disabled.
    updater->SetEnabled(false);
    EventManager::EnemyKilled(nullptr);
    EventManager::AmmoUsed(ProjectileType::Fireball, 1);
    EXPECT_EQ(Stat("destroyed_ship"), 0);
    EXPECT_EQ(Stat("cannon_used"), 0);
}

TEST_F(PlayerStatsTest, PlayTimeAddsWholeSecondsAtEachStep) {
    auto* updater = AddUpdater();
    for (int i = 0; i < 10; ++i) engine::Time::BeginFrame(10.0f);  // 100 s since start
    EventManager::ApplicationLostFocus();
    EXPECT_EQ(Stat("game_time_new"), 100);
    // 257 steps of 0.1 s add 25.7 s. The counter goes from 100 to 125, and the last save time is
    // also 125, so the remaining 0.7 s is not yet marked as counted.
    for (int i = 0; i < 257; ++i) engine::Time::BeginFrame(0.1f);  // 125.7 s
    EventManager::ApplicationLostFocus();
    EXPECT_EQ(Stat("game_time_new"), 125);
    EXPECT_EQ(updater->LastSaveTime(), 125);
    // No further time passes here, and 0.7 s is less than a whole second, so none of these three
    // events adds anything.
    EventManager::LoadScene();
    EventManager::ApplicationPause();
    EventManager::ApplicationQuit();
    EXPECT_EQ(Stat("game_time_new"), 125);
}

TEST_F(PlayerStatsTest, CountersChangeWithoutBoundsAndReadsAddNothing) {
    auto& stats = PlayerStatsManager::Instance();
    // A counter that was not set before starts from 0, so taking 3 away gives -3; there is no
    // floor at zero.
    stats.DecrementStat("boarding_failed", 3);
    EXPECT_EQ(stats.GetStat("boarding_failed"), -3);
    stats.SetStats("destroyed_ship", 40);
    stats.IncrementStat("destroyed_ship", 2);
    EXPECT_EQ(stats.GetStat("destroyed_ship"), 42);
    // Taken before the lookup of an unknown name, to show that such a read returns 0 without
    // storing a new item.
    const std::string before = SecurePlayerPrefs::GetString("PlayerStatsData", "");
    EXPECT_EQ(stats.GetStat("never_counted"), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetString("PlayerStatsData", ""), before);
    // The stored text is compared character by character, XML declaration included. It is already
    // in the prefs here, with no call to Save().
    EXPECT_EQ(before,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?><root><item><key><string>boarding_failed"
              "</string></key><value><long>-3</long></value></item><item><key><string>"
              "destroyed_ship</string></key><value><long>42</long></value></item></root>");
}

TEST_F(PlayerStatsTest, AnUnreadableStoredDocumentKeepsWhatReadAndWarns) {
    // Set before the manager is first used in this run. The repeated key stops the reading: the
    // first value, 5, stays, the 6 is not taken, and a warning is logged.
    SecurePlayerPrefs::SetString(
        "PlayerStatsData",
        "<root><item><key><string>a</string></key><value><long>5</long></value></item>"
        "<item><key><string>a</string></key><value><long>6</long></value></item></root>");
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("a"), 5);
    EXPECT_TRUE(Logged("PlayerStatsData does not read"));
    Reboot();  // the counters are read once a run
    SecurePlayerPrefs::SetString("PlayerStatsData", "not xml at all");
    // Nothing could be read from this text, so the counter is 0 and the 5 of the earlier run is
    // gone.
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("a"), 0);
}

}  // namespace
}  // namespace social_test::player_stats_test
