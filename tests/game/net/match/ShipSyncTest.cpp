// The networked ship's movement and state synchronisation: the steering's tenths, the broadside
// side of the camera's yaw, the navigation step, the state buffer and the copy's interpolation
// and extrapolation; and, on a match ship under the match handler, the state messages' timing,
// spawns from Spectator and from Dead, the copy's first state and the owner's correction, the
// broadsides and the server's fire commands, the wreck of a sunk ship and the podium's stop; the
// ship's health as the server's, from the owner's stats through hits and a respawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "MatchFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/match/MatchMessages.h"
#include "game/net/match/MatchShipStats.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/ShipSync.h"

namespace ship_sync_test {
namespace {

using namespace Tindrel::Networking;
namespace gs = platform::gamesparks;
using matchtest::GameState;

// Rounding goes up and not to the nearest tenth, so -0.34 becomes -0.3 while 0.34 becomes 0.4. The
// comparison with the current value comes after the rounding: 0.41 differs from 0.4 by very little
// but rounds to 0.5 and is applied, whereas 0.35 rounds to the 0.4 already set and is not. An
// exact 0.3 must not slip up to 0.4 through float error.
TEST(ShipSyncTest, SteeringIsRoundedUpToTenthsAndASmallChangeIsIgnored) {
    const struct {
        float input, current;
        std::optional<float> applied;
    } cases[] = {
        {0.34f, 0.0f, 0.4f},
        {-0.34f, 0.0f, -0.3f},
        {0.41f, 0.4f, 0.5f},
        {0.35f, 0.4f, std::nullopt},
        {0.3f, 0.0f, 0.3f},
        {1.0f, 0.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " at " << c.current);
        const auto got = SteeringChange(c.input, c.current);
        // Stops the test on a mismatch, so the expected value is not read below when it is empty.
        ASSERT_EQ(got.has_value(), c.applied.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.applied, 1e-6f);
        }
    }
}

// The heading is taken from the yaw and the difference brought round to a full circle. Strictly
// between 0 and 180 it picks side 1, otherwise side 3. A yaw of 80 on 90 gives -10, which is 350,
// so side 3; -90 on 180 gives -270, which is 90, so side 1. Dead ahead and dead astern both count
// as side 3.
TEST(ShipSyncTest, TheCamerasYawRelativeToTheHeadingPicksTheBroadside) {
    const struct {
        float yaw, heading;
        int side;
    } cases[] = {
        {0, 0, 3}, {180, 0, 3}, {90, 0, 1}, {270, 0, 3}, {100, 90, 1}, {80, 90, 3}, {-90, 180, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yaw << " on " << c.heading);
        EXPECT_EQ(FireSideForYaw(c.yaw, c.heading), c.side);
    }
}

// In 0.1 s the full acceleration of 5 changes the speed by 0.5, half of it by 0.25, and the turn
// rate moves by up to 4. Sailing backwards, -15 climbs by the whole 0.5, even without the brake.
// With steering at 0.05 the target is 0.05 of 40, so the turn rate stops at 2 although the step
// would allow 4.
TEST(ShipSyncTest, TheNavigationStepMovesSpeedAndTurnRateTowardsTheInputs) {
    const struct {
        const char* what;
        float throttle, brake, steering, speed, turn;
        float speedAfter, turnAfter;
    } cases[] = {
        // Speed 15, acceleration 5, turn rate 40, steps of 0.1 s.
        {"from rest under sail", 1, 0, 1, 0, 0, 0.5f, 4.0f},
        {"slowing without the brake: half the acceleration", 0, 0, 0, 10, 0, 9.75f, 0},
        {"braking: the whole acceleration", 0, 1, 0, 10, 0, 9.5f, 0},
        {"sailing backwards turns the other way", 0, 0, 1, -15, 0, -14.5f, -4.0f},
        {"the turn rate stops at the steered share", 1, 0, 0.05f, 15, 0, 15, 2.0f},
        {"at top speed nothing changes", 1, 0, 0, 15, 0, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh motion for each case, so that no speed or turn rate carries over from the one
        // before.
        ShipMotion m;
        m.Speed = 15;
        m.Acceleration = 5;
        m.RotationSpeed = 40;
        m.throttle = c.throttle;
        m.brake = c.brake;
        m.steering = c.steering;
        m.currentSpeed = c.speed;
        m.currentTurnRate = c.turn;
        NavigationStep(m, 0.1f);
        EXPECT_NEAR(m.currentSpeed, c.speedAfter, 1e-4f);
        EXPECT_NEAR(m.currentTurnRate, c.turnAfter, 1e-4f);
    }
}

// Fills in the stamp, the place and the speed. Everything else keeps the message's defaults, so
// the heading and the steering play no part in the tests that use it.
MatchMessages::Sync SyncAt(std::int64_t stamp, float x, float z, float speed = 0) {
    MatchMessages::Sync s;
    s.stamp = stamp;
    s.x = x;
    s.z = z;
    s.speed = speed;
    return s;
}

TEST(ShipSyncTest, AStateKnowsItsAgeInWholeStepsAndTheBufferKeepsTheLastTwenty) {
    // The age is the clock less the stamp, in seconds, rounded up to a whole number of steps: 250
    // ms is 12.5 steps of 0.02 s and becomes 13, or 0.26 s. An age that already fits, such as 200
    // ms, must not gain an extra step through float error.
    const auto late = RemoteShipState::From(SyncAt(1000, 0, 0, 21.0526f), 1250, 0.02f);
    EXPECT_FLOAT_EQ(late.startTime, 0.26f) << "12.5 steps round up to 13";
    EXPECT_NEAR(late.interpolationPositionOffset, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(RemoteShipState::From(SyncAt(1000, 0, 0), 1200, 0.02f).startTime, 0.2f)
        << "a whole number of steps stays as it is";

    // Index 0 is the state pushed last and higher indices are older. After stamps 100 to 2100 the
    // buffer holds 20 of the 21, from 2100 down to 200.
    ShipStateBuffer buffer;
    for (int i = 1; i <= 21; ++i) buffer.Push(RemoteShipState::From(SyncAt(i * 100, 0, 0), 0, 0));
    EXPECT_EQ(buffer.Count(), 20);
    EXPECT_EQ(buffer[0].timeStamp, 2100);
    EXPECT_EQ(buffer[19].timeStamp, 200) << "the first state fell out";

    engine::LogCapture log;
    // The buffer logs a stamp older than its newest but does not sort or refuse it. Index 0
    // therefore means the latest arrival, which need not have the highest stamp.
    buffer.Push(RemoteShipState::From(SyncAt(50, 0, 0), 0, 0));
    EXPECT_TRUE(log.Contains("Timestamp inconsistent: 50 should be greater than 2100"));
    EXPECT_EQ(buffer[0].timeStamp, 50) << "kept where it was put";
}

TEST(ShipSyncTest, ACopyStandsBetweenTheStatesAroundTheBackTimeOrSailsOnFromTheNewest) {
    // The default pose is handed in as the copy's present one. The states lie elsewhere, so a step
    // that merely kept the old pose would be noticed.
    const ShipPose origin;
    {
        SCOPED_TRACE("between two states");
        ShipStateBuffer b;
        b.Push(RemoteShipState::From(SyncAt(1000, 0, 0), 1000, 0.02f));
        b.Push(RemoteShipState::From(SyncAt(1400, 10, 0), 1400, 0.02f));
        // 100 ms back from 1300 is 1200: half way from the older to the newer.
        const auto pose = RemoteStep(b, origin, 1300, 100.0f, 0.005f, 0.02f);
        EXPECT_NEAR(pose.position.x, 5.0f, 1e-4f);
    }
    {
        SCOPED_TRACE("equal stamps give the older");
        // With equal stamps the span between the states is 0, and a fraction of it would be a
        // division by zero. The step has to settle on the older state, at x 3, without working one
        // out.
        ShipStateBuffer b;
        b.Push(RemoteShipState::From(SyncAt(1000, 3, 0), 1000, 0.02f));
        b.Push(RemoteShipState::From(SyncAt(1000, 9, 0), 1000, 0.02f));
        EXPECT_NEAR(RemoteStep(b, origin, 1050, 100.0f, 0.005f, 0.02f).position.x, 3.0f, 1e-4f);
    }
    {
        SCOPED_TRACE("a single state later than the back time");
        // The back time is 950, before the one state at 1000, so there is no older state to start
        // from. The copy takes the state's own place and does not go backwards from it.
        ShipStateBuffer b;
        b.Push(RemoteShipState::From(SyncAt(1000, 4, 7), 1000, 0.02f));
        const auto pose = RemoteStep(b, origin, 1050, 100.0f, 0.005f, 0.02f);
        EXPECT_NEAR(pose.position.x, 4.0f, 1e-4f);
        EXPECT_NEAR(pose.position.z, 7.0f, 1e-4f);
    }
    {
        SCOPED_TRACE("the back time is 100 ms, not 0.1 ms");
        // The back time is 1350, and 350 of the 400 ms between the states make 0.875, hence 8.75.
        // Were the 100 read as a tenth of a millisecond, the back time would be past the newest
        // stamp and the copy would sail on beyond 10.
        ShipStateBuffer b;
        b.Push(RemoteShipState::From(SyncAt(1000, 0, 0), 1000, 0.02f));
        b.Push(RemoteShipState::From(SyncAt(1400, 10, 0), 1400, 0.02f));
        // 50 ms after the newest state's stamp the copy still stands between the two.
        EXPECT_NEAR(RemoteStep(b, origin, 1450, 100.0f, 0.005f, 0.02f).position.x, 8.75f, 1e-4f);
    }
    {
        SCOPED_TRACE("extrapolated at the state's speed");
        // The back time of 1900 is well past the state's 1000, so there is nothing to interpolate
        // towards. Each pose is fed into the next call while the clock argument stays at 2000:
        // progress comes from the step of 0.02 s, and 50 of them make the second. RemoteStep keeps
        // that sum in the buffered state itself, so the buffer is changed by being read this way.
        ShipStateBuffer b;
        b.Push(RemoteShipState::From(SyncAt(1000, 0, 0, 10), 1000, 0.02f));
        ShipPose pose;
        for (int i = 0; i < 50; ++i) pose = RemoteStep(b, pose, 2000, 100.0f, 0.005f, 0.02f);
        EXPECT_NEAR(pose.position.z, 10.0f, 0.5f) << "a second at 10 a second";
        EXPECT_NEAR(pose.position.x, 0.0f, 0.05f);
        EXPECT_NEAR(b[0].deltaSinceLastUpdate, 1.0f, 1e-4f);
    }
}

TEST(ShipSyncTest, TheOwnersStatsAreClampedToTheContentsRangesAndMissingOnesTakeTheirDefaults) {
    // Default limits, so the ranges and defaults expected below are the ones built into the type.
    const MatchShipStatLimits limits;
    // A number outside its range moves to the nearest end, as 0 health becomes 1 and a speed of
    // 500 becomes 100. A value that is missing or of another kind takes the default instead, as
    // the text for damage gives 30.
    const auto stats = ReadShipStats(
        platform::gamesparks::GSData(nlohmann::json{
            {"Health", 0}, {"ReloadSpeed", -5}, {"Speed", 500}, {"Damage", "much"}, {"Width", 12}}),
        limits);
    EXPECT_FLOAT_EQ(stats.Health, 1.0f) << "health stays above 0";
    EXPECT_FLOAT_EQ(stats.ReloadSpeed, 50.0f) << "reload stays above 0";
    EXPECT_FLOAT_EQ(stats.Speed, 100.0f);
    EXPECT_FLOAT_EQ(stats.Damage, 30.0f) << "not a number: the default";
    EXPECT_FLOAT_EQ(stats.Width, 12.0f);
    EXPECT_FLOAT_EQ(stats.Length, 43.0f) << "missing: the default";
    // Infinity counts as no number at all: it gives the default of 15 and not the upper end of
    // 100.
    EXPECT_FLOAT_EQ(ReadShipStats(platform::gamesparks::GSData(nlohmann::json{
                                      {"Speed", std::numeric_limits<double>::infinity()}}),
                                  limits)
                        .Speed,
                    15.0f);
}

// Adds helpers that go through Receive, so a spawn or a state takes the handler's own route to the
// ship and depends on the game state as it would in a match.
class ShipSyncMatchTest : public matchtest::MatchTest {
protected:
    void Spawn(const char* user, float x, float z, float heading = 0) {
        gs::RTData spawn;
        spawn.SetString(1, user).SetFloat(2, x).SetFloat(3, z).SetFloat(4, heading);
        Receive(28, spawn);
    }
    // A state in the layout of op code 25: ship id, stamp, steering, sails, x, z, heading, speed
    // and turn rate. The last three are fixed at 90, 12 and 3, numbers that can be told apart when
    // a test checks where each one landed.
    static gs::RTData State(const char* ship, std::int64_t stamp, float x, float z) {
        gs::RTData d;
        d.SetString(1, ship).SetLong(2, stamp).SetFloat(3, 0).SetInt(4, 1).SetFloat(5, x);
        d.SetFloat(6, z).SetFloat(7, 90).SetFloat(8, 12).SetFloat(9, 3);
        return d;
    }
    // Counts over everything sent since the list was last emptied, so callers look at how the
    // number grows.
    std::size_t StatesSent() const {
        std::size_t n = 0;
        for (const auto& s : backend_->session.sentData) n += s.opCode == 25 ? 1 : 0;
        return n;
    }
};

TEST_F(ShipSyncMatchTest, TheOwnShipSendsItsStateAfterASecondThenEveryFourTenths) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* ship = Ship("user-1", "11", true);
    ship->SetAsMaster();
    engine_.Step();
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Spectator);
    // The steps come before the spawn, so a sending timer that ignored the player state would show
    // up here as a count above 0.
    engine_.Step(40);  // nothing goes out while spectating
    EXPECT_EQ(StatesSent(), 0u);

    Spawn("user-1", 5, 6);
    EventManager::SailSpeed(0, true);
    EventManager::UpdateSteeringInputChanged(0.34f);
    std::vector<float> sent;
    // A frame in which the count grows is a frame that sent a state. Its time is noted, and the
    // gaps between those times are what the test measures.
    std::size_t seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        engine_.Step();
        if (StatesSent() > seen) {
            seen = StatesSent();
            sent.push_back(engine::Time::time());
        }
    }
    ASSERT_GE(sent.size(), 2u);
    EXPECT_GE(sent[0], 1.0f - 1e-4f);
    // A state can only go out on a frame, so a gap may miss 0.4 s by up to one frame of a
    // thirtieth.
    for (std::size_t i = 1; i < sent.size(); ++i)
        EXPECT_NEAR(sent[i] - sent[i - 1], 0.4f, 1.0f / 30.0f + 1e-4f);

    // The last state: the ship, its steering in tenths, sails lowered, its place and speed.
    const auto& last = backend_->session.sentData.back();
    const auto keys = SaltreignNetworkGameHandler::FromRTData(last.data);
    EXPECT_EQ(keys.GetString(1), "11");
    // The steering given was 0.34. It travels as 0.4, since the ship applies and sends the value
    // rounded up to tenths.
    EXPECT_NEAR(keys.GetFloat(3).value_or(0), 0.4f, 1e-6f);
    EXPECT_EQ(keys.GetInt(4), 1);
    EXPECT_GT(keys.GetFloat(8).value_or(0), 0.0f) << "under sail it gathers speed";
    EXPECT_EQ(last.intent, gs::DeliveryIntent::UnreliableSequenced);
}

TEST_F(ShipSyncMatchTest, SpawnsComeFromSpectatorAndDeadAndAPlaceOffTheArenaIsIgnored) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* ship = Ship("user-2", "21");
    engine_.Step();
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Spectator);
    Spawn("user-2", 1, 2);
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Alive);
    ship->OnDeath();
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Dead);
    EXPECT_FALSE(ship->alive);
    {
        // Neither a place that is not a number nor one 5000 along z may bring the ship back. The
        // state has to stay Dead, so that the valid spawn below still finds a ship waiting for
        // one.
        engine::LogCapture log;
        ship->OnSpawn({std::numeric_limits<float>::quiet_NaN(), 0, 0});
        ship->OnSpawn({0, 0, 5000});
        EXPECT_EQ(ship->GetPlayerState(), PlayerState::Dead);
    }
    // The same message that spawned the ship from Spectator now respawns it from Dead, at the new
    // place.
    Spawn("user-2", 3, 4);
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Alive);
    EXPECT_FLOAT_EQ(ship->transform()->position().x, 3.0f);
}

TEST_F(ShipSyncMatchTest, TheHealthIsTheServersFromTheOwnersStatsThroughHitsAndARespawn) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* ship = Ship("user-1", "11", true);
    // The component must be on the ship before NetworkAwake runs, since that call hands it the
    // owner's health. Added later, it would miss its starting value.
    auto* health = ship->gameObject()->AddComponent<NetworkHealth>();
    ship->NetworkAwake();  // the health takes the owner's stats (their default 10 here)
    engine_.Step();
    Spawn("user-1", 0, 0);
    // A report with a single entry. Key 1 is the number of entries, and each takes three keys from
    // key 3 on: the player, whether the ship sank, and the health left.
    const auto values = [&](bool died, int left) {
        gs::RTData d;
        d.SetInt(1, 1).SetString(2, "user-2").SetString(3, "user-1").SetInt(4, died ? 1 : 0);
        Receive(32, d.SetInt(5, left));
    };
    values(false, 6);
    // The hull's content stats, made when the first broadside reads them, keep the server's.
    ship->Data = std::make_shared<EnemyShipData>();
    // Reading the content's stats at this point must not refill the ship: the start stays at 10
    // and the current health at the server's 6.
    ship->TryEntityStats();
    EXPECT_FLOAT_EQ(health->StartHealth, 10.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 6.0f);
    // The first value is the stamp and the second the damage. The predicted figure starts from the
    // server's 6, so 6 less 4 leaves 2 in the history.
    health->TakeLocalDamage({700, 4, 2, 50});
    EXPECT_FLOAT_EQ(health->history.back().LocalCalculatedHealth, 2.0f);

    // The flag for a sunk ship comes with a health of 0, and it is this report that kills the
    // ship; no local damage is needed for it.
    values(true, 0);
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Dead);
    Spawn("user-1", 3, 4);
    values(false, 10);  // the server heals the respawned ship
    EXPECT_EQ(ship->GetPlayerState(), PlayerState::Alive);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 10.0f);
    EXPECT_FLOAT_EQ(health->StartHealth, 10.0f);
}

TEST_F(ShipSyncMatchTest, ASpectatingCopysFirstStateSpawnsItAndTheOwnShipTakesACorrection) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* copy = Ship("user-2", "21");
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    // Deliberately different from the 3 that the state carries as its turn rate, so that a
    // correction written to the wrong field would be seen at the end.
    own->RotationSpeed = 25;
    engine_.Step();
    Spawn("user-1", 0, 0);

    engine::LogCapture log;
    // The copy is still spectating, so its first state is used as a spawn: it becomes Alive at 7
    // with heading 90, and the state is not buffered. From the next one on, states go to the
    // buffer and the copy moves by interpolation.
    Receive(25, State("21", 500, 7, 8));
    EXPECT_TRUE(log.Contains("force spawning"));
    EXPECT_EQ(copy->GetPlayerState(), PlayerState::Alive);
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 7.0f);
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(copy->proxyStates.Count(), 0);
    Receive(25, State("21", 900, 9, 8));
    EXPECT_EQ(copy->proxyStates.Count(), 1) << "later states are buffered";

    // A state naming the own ship is a correction from the server. Place, speed and turn rate are
    // taken over at once, without the buffer that copies use.
    Receive(25, State("11", 900, 20, 30));
    EXPECT_TRUE(log.Contains("Receive correction!"));
    EXPECT_FLOAT_EQ(own->transform()->localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(own->transform()->localPosition().z, 30.0f);
    EXPECT_FLOAT_EQ(own->currentSpeed, 12.0f);
    EXPECT_FLOAT_EQ(own->currentRotation, 3.0f);
    EXPECT_FLOAT_EQ(own->RotationSpeed, 25.0f) << "the hull keeps its turn rate";
}

TEST_F(ShipSyncMatchTest, ABroadsideNeedsALivingShipAndReloadedGunsAndAlwaysReportsTheCooldown) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    // Pairs of side and gun count: four guns on side 1, two on side 3 and none on side 2.
    own->broadsides = {{1, 4}, {3, 2}};
    // In milliseconds, while the cooldown event reports seconds: hence 2.0 right after the shot
    // and about 1.0 a second later.
    own->stats.ReloadSpeed = 2000;
    engine_.Step();
    std::vector<int> fired;
    std::vector<float> cooldowns;
    // Packs side and guns into one number, so 14 is side 1 with four guns.
    NetworkEventManager::OnPlayerFiredLocally.Add(
        &fired, [&](int dir, std::int64_t, int guns) { fired.push_back(dir * 10 + guns); });
    NetworkEventManager::OnDirectionalCooldownChanged.Add(
        &cooldowns, [&](int, float, float left) { cooldowns.push_back(left); });
    // Counts the fire messages that reached the session. A refused shot must not send one, even
    // where it reports the cooldown.
    auto broadsides = [&] {
        std::size_t n = 0;
        for (const auto& s : backend_->session.sentData) n += s.opCode == 26 ? 1 : 0;
        return n;
    };

    NetworkEventManager::DirectionalFireInput(1);  // spectating: nothing at all
    EXPECT_EQ(broadsides(), 0u);
    EXPECT_TRUE(cooldowns.empty());

    Spawn("user-1", 0, 0);
    NetworkEventManager::DirectionalFireInput(1);
    EXPECT_EQ(broadsides(), 1u);
    EXPECT_EQ(fired, std::vector<int>{14});
    ASSERT_EQ(cooldowns.size(), 1u);
    EXPECT_NEAR(cooldowns[0], 2.0f, 1e-4f);

    engine_.StepSeconds(1.0f);  // reloading: only the cooldown
    NetworkEventManager::DirectionalFireInput(1);
    EXPECT_EQ(broadsides(), 1u);
    ASSERT_EQ(cooldowns.size(), 2u);
    EXPECT_NEAR(cooldowns[1], 1.0f, 0.05f);

    // Side 1 is still reloading here, so this shot going out shows that each side keeps its own
    // reload time.
    NetworkEventManager::DirectionalFireInput(3);  // the other side has its own guns
    EXPECT_EQ(broadsides(), 2u);
    NetworkEventManager::DirectionalFireInput(2);  // no guns there
    EXPECT_EQ(broadsides(), 2u);

    own->OnDeath();
    // Longer than the two seconds of reloading, so that the guns are ready again and being dead is
    // the only thing left to stop the shot.
    engine_.StepSeconds(3.0f);
    cooldowns.clear();
    NetworkEventManager::DirectionalFireInput(1);  // dead: nothing at all
    EXPECT_EQ(broadsides(), 2u);
    EXPECT_TRUE(cooldowns.empty());
    // The callbacks hold references to this test's local lists. They have to be removed before
    // those go out of scope, or a later broadcast would write to dead memory.
    NetworkEventManager::OnPlayerFiredLocally.RemoveAll(&fired);
    NetworkEventManager::OnDirectionalCooldownChanged.RemoveAll(&cooldowns);
}

TEST_F(ShipSyncMatchTest, TheServersFireCommandPlaysACopysArmedSideAndOnlyEchoesToTheOwnShip) {
    handler_->SwitchGameState(GameState::Playing);
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    own->broadsides = {{1, 4}, {3, 2}};
    auto* copy = Ship("user-2", "21");
    // One armed side and one without guns, so that the same command can be tried with and without
    // something to fire.
    copy->broadsides = {{1, 6}};  // no guns on the left
    std::vector<int> remote;
    std::vector<StatusEffectType> ended;
    // The gun count must come from the copy's own broadsides, since the message does not carry it.
    // The stamp is passed through unchanged.
    NetworkEventManager::OnRemoteFiredLocally.Add(
        &remote, [&](int dir, std::int64_t stamp, int guns, NetworkPlayerShip* ship) {
            EXPECT_EQ(ship, copy);
            EXPECT_EQ(stamp, 777);
            remote.push_back(dir * 10 + guns);
        });
    NetworkEventManager::OnStatusEffectEnded.Add(
        &ended, [&](StatusEffectType type) { ended.push_back(type); });
    // Ship id, side, stamp and a count of 0 hit players, so no hit entries follow and the shot is
    // all there is to handle.
    auto fire = [&](const char* ship, int side) {
        gs::RTData d;
        d.SetString(1, ship).SetInt(2, side).SetLong(3, 777).SetInt(4, 0);
        Receive(26, d);
    };

    // Side 3 has no guns on the copy and must stay silent. Side 1 gives 16: side 1 with six guns.
    const struct {
        int side;
        std::vector<int> heard;
    } cases[] = {{3, {}}, {1, {16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        remote.clear();
        fire("21", c.side);
        EXPECT_EQ(remote, c.heard);
    }
    EXPECT_TRUE(ended.empty());

    remote.clear();
    // The own ship played its shot when the captain fired, so the echo must not play it again.
    // What it does do is end the loaded chain shot, which a copy's fire must not, as the check
    // above shows.
    fire("11", 1);
    EXPECT_TRUE(remote.empty()) << "the own ship fired already";
    EXPECT_EQ(ended, std::vector<StatusEffectType>{StatusEffectType::ChainShot_Loaded});
    NetworkEventManager::OnRemoteFiredLocally.RemoveAll(&remote);
    NetworkEventManager::OnStatusEffectEnded.RemoveAll(&ended);
}

// One report can name the same ship more than once. The entries are applied in order and each
// raises the health event, so stopping at the first match would lose the heal and keeping just the
// last would hide the hit.
TEST_F(ShipSyncMatchTest,
       EveryHealthEntryNamingTheShipIsAppliedAndADeathOpensTheScoresASecondLater) {
    auto* menus = Menus();
    handler_->SwitchGameState(GameState::Spectator);
    auto* own = Ship("user-1", "11", true);
    own->gameObject()->AddComponent<NetworkHealth>();
    own->NetworkAwake();  // the health takes the stat health as its start
    own->SetAsMaster();
    engine_.Step();
    Spawn("user-1", 0, 0);
    auto* health = own->GetComponent<NetworkHealth>();
    ASSERT_FLOAT_EQ(health->StartHealth, 10.0f);

    // A predicted hit on the damage channel is kept by its stamp until the server's figure.
    NetworkEventManager::OnPlayerDamagedLocally.Broadcast("user-1", {77, 3, 1, 20});
    ASSERT_EQ(health->history.size(), 1u);
    EXPECT_EQ(health->history[0].TimeStamp, 77);
    // The start of 10 less the predicted 3. The figure is kept beside its stamp until the server's
    // own arrives.
    EXPECT_FLOAT_EQ(health->history[0].LocalCalculatedHealth, 7.0f);

    // A hit, then a heal to full in the same report: both show, the last one stays.
    gs::RTData update;
    // Three entries of three keys each, starting at keys 3, 6 and 9. The middle one names user-2,
    // and its 7 must not reach this ship.
    update.SetInt(1, 3).SetString(2, "user-2");
    update.SetString(3, "user-1").SetInt(4, 0).SetInt(5, 4);
    update.SetString(6, "user-2").SetInt(7, 0).SetInt(8, 7);
    update.SetString(9, "user-1").SetInt(10, 0).SetInt(11, 10);
    // Reads the health from inside the event, so the list also shows that the new value is already
    // set when listeners are called.
    std::vector<float> shown;
    health->OnHealthChangedEvent.Add(&shown, [&] { shown.push_back(health->CurrentHealth()); });
    Receive(32, update);
    EXPECT_EQ(shown, (std::vector<float>{4, 10}));

    // A death in play: Dead at once, the score screen a second of real time later.
    NetworkEventManager::NetworkPlayerRequestRespawn();  // the captain set sail
    ASSERT_EQ(handler_->gameState(), GameState::Playing);
    // One entry whose flag is 1 and whose health is 0. The ship turns Dead while the message is
    // being handled; the event for the score screen follows on a timer.
    gs::RTData death;
    death.SetInt(1, 1).SetString(2, "user-2").SetString(3, "user-1").SetInt(4, 1).SetInt(5, 0);
    bool died = false;
    EventManager::OnPlayerDied.Add(&died, [&] { died = true; });
    Receive(32, death);
    EXPECT_EQ(own->GetPlayerState(), PlayerState::Dead);
    // Half a second is too early and 1.2 in all is past the second, so the two checks enclose the
    // delay from both sides.
    engine_.StepSeconds(0.5f);
    EXPECT_FALSE(died);
    engine_.StepSeconds(0.7f);
    EXPECT_TRUE(died);
    EXPECT_EQ(menus->CurrentMenuName(), "ScoreScreen");
    // The match goes on; the sunk captain sees the spectators' page.
    auto* pages = menus->GetMenuInfo("ScoreScreen", false, false)
                      ->MenuRect->GetComponent<Quorvale::UI::UISwitchMenu>();
    ASSERT_NE(pages, nullptr);
    // Page 2 is chosen because the captain sank while the match is still Playing. The check after
    // it makes sure that the page is also shown and not merely selected.
    EXPECT_EQ(pages->SelectedIndex(), 2);
    EXPECT_TRUE(pages->Menus[2].Get()->gameObject()->activeSelf());
    // Removed because the callback refers to the local flag, which ends with this test.
    EventManager::OnPlayerDied.RemoveAll(&died);
}

}  // namespace

namespace {

TEST_F(ShipSyncMatchTest, ASunkShipLeavesItsWreckWhereItSankAndThePodiumStopsTheShip) {
    // Registers an empty template under a name, and has to come before the lookup below, which
    // finds it by that name. The wreck needs no content, as its place is all that is checked.
    const engine::RegisterTemplate wreck("Tests/Wreck", [](engine::GameObject&) {});
    handler_->SwitchGameState(GameState::Spectator);
    auto* ship = Ship("user-2", "21");
    ship->DestroyedEffect = engine::Templates::Find("Tests/Wreck");
    engine_.Step();
    // Away from the origin on both axes, so that a wreck left at the default place would fail the
    // distance check.
    Spawn("user-2", 12, -7);
    ship->OnDeath();
    // Ends the test here if there is no wreck, because the next line reads its position.
    ASSERT_TRUE(ship->wreck) << "without a pool the ship makes its own wreck";
    EXPECT_NEAR(engine::Vector3::Distance(ship->wreck->position(), {12, 0, -7}), 0.0f, 1e-4f);

    // The podium: a hull the catalogue lacks keeps the plain one, and the ship no longer moves.
    engine::LogCapture log;
    auto* spot = engine::GameObject::Create("Spot");
    // Given a height and a far z, so the ship has to be moved to the spot by the call itself.
    spot->transform()->SetPosition({0, 4, 2000});
    ship->SetVictoryState(0, spot->transform());
    EXPECT_TRUE(ship->gameEnded);
    EXPECT_TRUE(ship->ShipID.empty());
    // Ten frames give the movement code its chance to pull the ship away. With gameEnded set,
    // neither the navigation nor the buffered states may move it off the spot.
    engine_.Step(10);
    EXPECT_FLOAT_EQ(ship->transform()->position().z, 2000.0f) << "on the podium it stays";
}

}  // namespace
}  // namespace ship_sync_test
