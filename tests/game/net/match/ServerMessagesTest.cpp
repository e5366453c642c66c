// The server messages of a match: the keys each send writes, what each received message
// reaches, and the router between them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "platform/gamesparks/RTPacket.h"

namespace server_messages_test {
namespace {

using matchtest::GameState;
using matchtest::MatchTest;
using Tindrel::Networking::MessageHandler;
using Tindrel::Networking::NetworkArgument;
using Tindrel::Networking::NetworkEventManager;
using Tindrel::Networking::PickupType;
using Tindrel::Networking::SaltreignNetworkGameHandler;
namespace gs = platform::gamesparks;

// ---- the record ----

TEST(ServerMessageDataTest, AWholeNumberOutOfThirtyTwoBitsReadsAsNoneAsAnInt) {
    // An empty read means that the int getter must refuse the stored number instead of cutting it
    // down to fit.
    struct Case {
        long long stored;
        std::optional<int> read;
    };
    // Both ends of the int range are tried, and then one step beyond each. The last value has
    // nothing but zeros in its low 32 bits, so a plain cast would read it as 0, which looks like a
    // valid number.
    const Case cases[] = {
        {0, 0},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {std::numeric_limits<int>::max() + 1LL, std::nullopt},
        {std::numeric_limits<int>::min() - 1LL, std::nullopt},
        {1LL << 40, std::nullopt},
    };
    for (const Case& c : cases) {
        ServerMessageData data;
        data.SetLong(1, c.stored);
        EXPECT_EQ(data.GetInt(1), c.read) << c.stored;
        EXPECT_EQ(data.GetLong(1), c.stored) << "the long read keeps it whole";
        // The same number goes through the real-time container too, because a message passes from
        // one form to the other and a different rule in either would change what a subscriber
        // reads.
        gs::RTData rt;
        rt.SetLong(1, c.stored);
        EXPECT_EQ(rt.GetInt(1), c.read) << "the real-time keyed values read it the same way";
    }
    // The int getter does not convert: the text "5", the float 5.0 and the absent key 3 all read
    // as none. A caller that needs a number has to supply its own default, as value_or does below.
    ServerMessageData text;
    text.SetString(1, "5").SetFloat(2, 5.0f);
    EXPECT_EQ(text.GetInt(1), std::nullopt);
    EXPECT_EQ(text.GetInt(2), std::nullopt);
    EXPECT_EQ(text.GetInt(3), std::nullopt);
}

// ---- the router ----

TEST(MessageHandlerTest, SubscribersHearTheirOpCodeAndPlayerInOrderUntilTheyLeave) {
    std::vector<std::string> heard;
    // The addresses of these variables serve as subscriber identities; their values play no part.
    // Unsubscribing needs the same address that was used to subscribe.
    int a = 0, b = 0, c = 0;
    MessageHandler::SubscribeToServerMessages(205, &a, [&](const ServerMessageData& d) {
        heard.push_back("a" + std::to_string(d.GetInt(1).value_or(-1)));
    });
    MessageHandler::SubscribeToServerMessages(
        205, &b, [&](const ServerMessageData&) { heard.push_back("b"); });
    MessageHandler::SubscribeToPlayerMessages(
        35, "user-1", &c, [&](const ServerMessageData&) { heard.push_back("c"); });
    ServerMessageData data;
    data.SetInt(1, 7);
    // Five broadcasts give three entries. The first reaches a and then b, in the order they
    // subscribed; 207 has no subscriber; a player message needs both its op code and its player to
    // match, so only the last one reaches c.
    MessageHandler::BroadcastServerMessage(205, data);
    MessageHandler::BroadcastServerMessage(207, data);
    MessageHandler::BroadcastPlayerMessage(35, "user-2", data);
    MessageHandler::BroadcastPlayerMessage(36, "user-1", data);
    MessageHandler::BroadcastPlayerMessage(35, "user-1", data);
    EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b", "c"}));

    heard.clear();
    // Removing a must leave b on the same op code. The calls for "nobody" and for 999 name
    // subscriptions that were never made, and have to pass without effect.
    MessageHandler::UnsubscribeFromServerMessages(205, &a);
    MessageHandler::UnsubscribeFromPlayerMessages(35, "user-1", &c);
    MessageHandler::UnsubscribeFromPlayerMessages(35, "nobody", &c);
    MessageHandler::UnsubscribeFromServerMessages(999, &c);
    MessageHandler::BroadcastServerMessage(205, data);
    MessageHandler::BroadcastPlayerMessage(35, "user-1", data);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

// ---- sending ----

TEST_F(MatchTest, EachSendWritesItsOpCodesKeysWithItsFixedIntentToTheServerAlone) {
    // The table needs a match in play: the end of this test shows the same sends being held back
    // once the state is Finished.
    handler_->SwitchGameState(GameState::Playing);
    using Keys = std::map<unsigned, ServerMessageData::Value>;
    // The arguments go in by position and the keys are what must come out, numbered from 1. The
    // two differ where a layout adds a value of its own or leaves one out.
    struct Case {
        int op;
        std::vector<NetworkArgument> data;
        Keys keys;
        gs::DeliveryIntent intent;
    };
    // Op code 25 writes this clock into key 2 by itself, which moves the second argument, 0.5, to
    // key 3. No frame is stepped before the sends, so the stamp read here is still the one that is
    // written.
    const std::int64_t clock = handler_->GetUniversalTimeStamp();
    const auto R = gs::DeliveryIntent::Reliable;
    // Whole numbers are stored as 64-bit values and floats as doubles, whatever type was passed.
    // For op code 34 the first value picks the shape of the rest: 9 takes a number, 3 two floats,
    // 2 a text, and 4 nothing more, so its 77 is not sent.
    const Case cases[] = {
        {25,
         {std::string("11"), 0.5f, std::uint8_t{2}, 1.0f, 2.0f, 90.0f, 3.0f, 0.25f},
         {{1, "11"},
          {2, static_cast<long long>(clock)},
          {3, 0.5},
          {4, 2LL},
          {5, 1.0},
          {6, 2.0},
          {7, 90.0},
          {8, 3.0},
          {9, 0.25}},
         gs::DeliveryIntent::UnreliableSequenced},
        {26, {std::string("11"), 1, std::int64_t{1234}}, {{1, "11"}, {2, 1LL}, {3, 1234LL}}, R},
        {30, {8}, {{1, 8LL}}, R},
        {33, {3}, {{1, 3LL}}, R},
        {34, {9, 45}, {{1, 9LL}, {2, 45LL}}, R},
        {34, {3, 1.5f, -2.5f}, {{1, 3LL}, {2, 1.5}, {3, -2.5}}, R},
        {34, {2, std::string("21")}, {{1, 2LL}, {2, "21"}}, R},
        {34, {4, 77}, {{1, 4LL}}, R},
        {150, {1}, {{1, 1LL}}, R},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a send that writes nothing, or writes twice, fails on the
        // size before its first entry is read.
        backend_->session.sentData.clear();
        // The flag is false in every case while the expected intents differ, so the intent has to
        // come from the op code.
        handler_->SendMessageToServer(c.op, false, c.data);
        ASSERT_EQ(backend_->session.sentData.size(), 1u) << c.op;
        const auto& sent = backend_->session.sentData[0];
        EXPECT_EQ(sent.opCode, c.op);
        EXPECT_EQ(sent.intent, c.intent) << c.op;
        EXPECT_EQ(sent.targets, std::vector<int>{0}) << c.op;
        EXPECT_EQ(SaltreignNetworkGameHandler::FromRTData(sent.data).values, c.keys) << c.op;
    }

    // No layout, or values that do not fit it: nothing goes out.
    backend_->session.sentData.clear();
    // Op code 28 is refused here even without arguments, although the respawn request below sends
    // it. The others fail on their values: 30 wants a number and gets the text "8", and 34 with a
    // leading 3 wants two floats and gets one.
    handler_->SendMessageToServer(28, true, {});
    handler_->SendMessageToServer(99, true, {1});
    handler_->SendMessageToServer(30, true, {std::string("8")});
    handler_->SendMessageToServer(34, true, {3, 1.5f});
    EXPECT_TRUE(backend_->session.sentData.empty());

    // Once Finished, only the respawn request still goes out.
    handler_->SwitchGameState(GameState::Finished);
    // These are the argument lists that went out above, so what they lack now is a match in play
    // and not a fitting layout.
    for (const Case& c : cases) handler_->SendMessageToServer(c.op, true, c.data);
    EXPECT_TRUE(backend_->session.sentData.empty());
    // Goes out under op code 28 with no keys at all. Asking from Finished must not move the state
    // either; the restart has its own message.
    NetworkEventManager::NetworkPlayerRequestRespawn();
    ASSERT_EQ(backend_->session.sentData.size(), 1u);
    EXPECT_EQ(backend_->session.sentData[0].opCode, 28);
    EXPECT_TRUE(backend_->session.sentData[0].data.Values().empty());
    EXPECT_EQ(handler_->gameState(), GameState::Finished);
}

// The request both sends its message and changes the state, without waiting for an answer. The
// second one finds the match already in play: it leaves the state alone but is still sent, hence
// two messages.
TEST_F(MatchTest, ARespawnRequestPlaysFromSpectatorAndKeepsPlaying) {
    handler_->SwitchGameState(GameState::Spectator);
    NetworkEventManager::NetworkPlayerRequestRespawn();
    EXPECT_EQ(handler_->gameState(), GameState::Playing);
    NetworkEventManager::NetworkPlayerRequestRespawn();
    EXPECT_EQ(handler_->gameState(), GameState::Playing);
    ASSERT_EQ(backend_->session.sentData.size(), 2u);
    for (const auto& sent : backend_->session.sentData) {
        EXPECT_EQ(sent.opCode, 28);
        EXPECT_EQ(sent.intent, gs::DeliveryIntent::Reliable);
        EXPECT_EQ(sent.targets, std::vector<int>{0});
    }
}

// ---- receiving ----

TEST_F(MatchTest, AFireCommandReachesTheShooterAsTwentySixAndEachHitPlayerAsThirtySeven) {
    handler_->SwitchGameState(GameState::Playing);
    // Ties the ship id "11" to the player id "shooter". The fire command names the ship, while
    // subscribers are found by player, so the handler needs this ship to translate one into the
    // other.
    Ship("shooter", "11");
    std::vector<std::string> heard;
    // All three players listen to both op codes, so a shooter told of a hit, or a hit player told
    // of the shot, would show up as an extra entry.
    for (const char* player : {"shooter", "hit-a", "hit-b"}) {
        for (int op : {26, 37}) {
            // The player and op code are captured by value because the loops move on before the
            // callbacks run.
            MessageHandler::SubscribeToPlayerMessages(
                op, player, &heard, [&heard, player, op](const ServerMessageData& d) {
                    heard.push_back(std::string(player) + " " + std::to_string(op) + " from " +
                                    d.GetString(1).value_or("?"));
                });
        }
    }
    // Key 4 counts the hit players and each takes three keys from key 5 on: 5 to 7 for the first,
    // 8 to 10 for the second. Subscribers see key 1 rewritten from the ship's id to its player's,
    // hence "from shooter".
    gs::RTData fire;
    fire.SetString(1, "11").SetInt(4, 2).SetString(5, "hit-a").SetInt(6, 0).SetInt(7, 40);
    fire.SetString(8, "hit-b").SetInt(9, 1).SetInt(10, 0);
    Receive(26, fire);
    EXPECT_EQ(heard, (std::vector<std::string>{"shooter 26 from shooter", "hit-a 37 from shooter",
                                               "hit-b 37 from shooter"}));

    // Without the shooter's ship the hit players still hear it, key 1 unchanged.
    heard.clear();
    // No ship has the id "99", so there is no player to send the shot to and nothing to translate
    // key 1 into. The hits are addressed by player and do not depend on it.
    fire.SetString(1, "99");
    Receive(26, fire);
    EXPECT_EQ(heard, (std::vector<std::string>{"hit-a 37 from 99", "hit-b 37 from 99"}));

    // A list longer than the keys present is dropped whole; so is anything outside play.
    heard.clear();
    // Five hit players would need keys up to 19, and the message stops at 10. The count is put
    // back to 2 before the state changes, so the second drop is due to the state alone.
    fire.SetInt(4, 5);
    Receive(26, fire);
    fire.SetInt(4, 2);
    handler_->SwitchGameState(GameState::LoadingGame);
    Receive(26, fire);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MatchTest, PickupsArrivingBeforePlayWaitForItAndDropOnceInArrivalOrder) {
    std::vector<std::string> dropped;
    NetworkEventManager::OnServerDropPickup.Add(
        &dropped, [&](int id, PickupType type, engine::Vector3 at) {
            dropped.push_back(std::to_string(id) + ":" + std::to_string(static_cast<int>(type)) +
                              "@" + std::to_string(static_cast<int>(at.x)) + "," +
                              std::to_string(static_cast<int>(at.y)) + "," +
                              std::to_string(static_cast<int>(at.z)));
        });
    // Key 1 is the count, then four keys follow for each pickup, starting at 2 + 4 * i: the second
    // pickup begins at key 6. The four values are id, type, x and z; the height is not sent and
    // must arrive as 0.
    auto pickups = [](std::vector<std::array<int, 4>> list) {
        gs::RTData d;
        d.SetInt(1, static_cast<int>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t k = 0; k < 4; ++k)
                d.SetInt(static_cast<std::uint16_t>(2 + 4 * i + k), list[i][k]);
        }
        return d;
    };
    handler_->SwitchGameState(GameState::SettingUp);
    handler_->SetGameState(GameState::LoadingGame);
    // The two messages are added to each other while waiting, unlike spawn places, where a later
    // one replaces the earlier.
    Receive(30, pickups({{1, 1, 10, 20}, {2, 2, -5, 7}}));
    Receive(30, pickups({{3, 3, 0, 1}}));
    EXPECT_TRUE(dropped.empty()) << "cached while the arena loads";
    // Spectator does not release what was cached during loading; the switch to Playing does.
    handler_->SwitchGameState(GameState::Spectator);
    EXPECT_TRUE(dropped.empty());
    handler_->SwitchGameState(GameState::Playing);
    EXPECT_EQ(dropped, (std::vector<std::string>{"1:1@10,0,20", "2:2@-5,0,7", "3:3@0,0,1"}));
    // Entering Playing a second time would drop the three pickups again if the cache were not
    // emptied on release.
    handler_->SwitchGameState(GameState::Finished);
    handler_->SwitchGameState(GameState::Playing);
    EXPECT_EQ(dropped.size(), 3u) << "a restart drops nothing more";

    dropped.clear();
    // The same state that left the cache waiting above lets a newly received pickup through at
    // once. What decides is the state at the moment the message arrives.
    handler_->SwitchGameState(GameState::Spectator);
    Receive(30, pickups({{4, 1, 3, 4}}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"4:1@3,0,4"})) << "in play: at once";
    // Three pickups need keys up to 13, and this message ends at 2. It is refused as a whole, so
    // not even a first pickup made of missing values may appear.
    gs::RTData lying;
    lying.SetInt(1, 3).SetInt(2, 5);
    Receive(30, lying);
    EXPECT_EQ(dropped.size(), 1u) << "a count naming more pickups than the message holds";
}

TEST_F(MatchTest, TheEndOfARoundIsHeardInTheOldStateAndOpensTheVictoryScreenTwoSecondsLater) {
    auto* menus = Menus();
    handler_->SwitchGameState(GameState::Playing);
    // Records the state a subscriber sees while it is being called. Subscribers must run before
    // the handler switches, so code that asks gameState() during 205 still finds the round in
    // play, and during 207 still finds it finished.
    std::vector<GameState> heardIn;
    MessageHandler::SubscribeToServerMessages(
        205, &heardIn, [&](const ServerMessageData&) { heardIn.push_back(handler_->gameState()); });
    MessageHandler::SubscribeToServerMessages(
        207, &heardIn, [&](const ServerMessageData&) { heardIn.push_back(handler_->gameState()); });
    int finish = 0;
    NetworkEventManager::OnStartFinishAnimation.Add(&finish, [&] { ++finish; });
    gs::RTData end;
    end.SetInt(1, 0);
    Receive(205, end);
    EXPECT_EQ(heardIn, std::vector<GameState>{GameState::Playing});
    EXPECT_EQ(handler_->gameState(), GameState::Finished);
    EXPECT_EQ(finish, 1) << "the finish animation starts at once";

    // The restart comes within the 2 s; the victory screen opens all the same, on real time.
    engine::Time::SetTimeScale(0.0f);
    // The time scale is 0 here, so a wait on game time would never end. One second passes before
    // the restart and 1.2 after it, which takes the real time past the two seconds.
    engine_.StepSeconds(1.0f);
    Receive(207, gs::RTData());
    EXPECT_EQ(heardIn, (std::vector<GameState>{GameState::Playing, GameState::Finished}));
    EXPECT_EQ(handler_->gameState(), GameState::Playing);
    EXPECT_NE(menus->CurrentMenuName(), "VictoryScreen");
    engine_.StepSeconds(1.2f);
    // Set back before the test ends, because the scale is shared engine state and would otherwise
    // stay frozen for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(menus->CurrentMenuName(), "VictoryScreen");
}

TEST_F(MatchTest, MessagesFromAnyoneButTheMatchServerAreDropped) {
    handler_->SwitchGameState(GameState::Playing);
    int heard = 0;
    MessageHandler::SubscribeToServerMessages(205, &heard,
                                              [&](const ServerMessageData&) { ++heard; });
    engine::LogCapture log;
    gs::RTData end;
    end.SetInt(1, 0);
    // The third argument is the sender. It has to be checked before anything else happens with the
    // message, since neither the subscriber nor the game state may notice it.
    Receive(205, end, "2");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(handler_->gameState(), GameState::Playing);
    EXPECT_TRUE(log.Contains("who is not the match server"));
}

TEST_F(MatchTest, ASpawnPlaceGoesToItsShipAsXHeadingZ) {
    handler_->SwitchGameState(GameState::Spectator);
    auto* ship = Ship("user-2", "21");
    gs::RTData spawn;
    // Key 3 is z and not y: the place is sent as x, z and heading. The height has to come out as
    // 0, and the 5 in key 4 turns the ship about the vertical axis.
    spawn.SetString(1, "user-2").SetFloat(2, 10).SetFloat(3, 20).SetFloat(4, 5);
    Receive(28, spawn);
    EXPECT_FLOAT_EQ(ship->transform()->position().x, 10.0f);
    EXPECT_FLOAT_EQ(ship->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(ship->transform()->position().z, 20.0f);
    EXPECT_NEAR(ship->transform()->eulerAngles().y, 5.0f, 1e-3f);
    EXPECT_TRUE(ship->alive);
}

TEST_F(MatchTest, ASpawnPlaceBeforePlayWaitsForItsShipAndALaterOneReplacesIt) {
    handler_->SwitchGameState(GameState::SettingUp);
    handler_->SetGameState(GameState::LoadingGame);
    gs::RTData first, second;
    // The waiting places are held per player, one each. Both messages name user-2, so the ship
    // must come out at 7 and 8, not at 1 and 2.
    first.SetString(1, "user-2").SetFloat(2, 1).SetFloat(3, 2).SetFloat(4, 3);
    second.SetString(1, "user-2").SetFloat(2, 7).SetFloat(3, 8).SetFloat(4, 9);
    Receive(28, first);
    Receive(28, second);
    // Making the ship is what uses the place up; the test does not switch the state in between.
    // The entry has to leave spawnData as well, or it would still be there for a later ship of
    // that player.
    auto* ship = Ship("user-2", "21");
    EXPECT_FLOAT_EQ(ship->transform()->position().x, 7.0f);
    EXPECT_FLOAT_EQ(ship->transform()->position().z, 8.0f);
    EXPECT_TRUE(handler_->spawnData.empty());

    // In play, a place for a player without a ship is logged and dropped.
    handler_->SwitchGameState(GameState::Spectator);
    engine::LogCapture log;
    // Contrast with the loading phase: here the place is not kept for a ship that may come later,
    // so spawnData has to stay empty.
    gs::RTData nobody;
    nobody.SetString(1, "user-9").SetFloat(2, 1).SetFloat(3, 1).SetFloat(4, 1);
    Receive(28, nobody);
    EXPECT_TRUE(log.Contains("Player Object for Spawn Command does not exist"));
    EXPECT_TRUE(handler_->spawnData.empty());
}

// ---- the clock ----

TEST_F(MatchTest, TheClockCountsDownTheRoundThenTheRestartAndRunsOnBetweenMessages) {
    std::vector<std::string> told;
    NetworkEventManager::OnNetworkMatchTimeLeftUpdated.Add(
        &told, [&](int s) { told.push_back("left " + std::to_string(s)); });
    NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated.Add(
        &told, [&](int s) { told.push_back("restart " + std::to_string(s)); });
    gs::RTData timer;
    // Carries the start of the round, its length and the restart pause, all in milliseconds. The
    // pause is kept in whole seconds, so 10,500 becomes 10, while the other two are stored as
    // sent.
    timer.SetLong(1, 1'000'000).SetLong(2, 180'000).SetLong(3, 10'500);
    Receive(204, timer);
    EXPECT_EQ(handler_->serverRestartTime, 10);
    struct Case {
        std::int64_t now;
        std::string told;
    };
    // Time left is start plus length minus now, cut to whole seconds towards zero. At 60,000 ms
    // into the round 120,000 are left, shown as 120. At 180,999 the -999 still cuts to 0 and
    // counts as the round; at 181,500 the -1,500 cuts to -1, and 10 less 1 gives 9.
    const Case cases[] = {
        {1'000'000 + 60'000, "left 120"},
        {1'000'000 + 180'999, "left 0"},     // -999 ms left
        {1'000'000 + 181'500, "restart 9"},  // -1500 ms: the restart pause less one
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the comparison also proves that a clock message tells one
        // of the two events and not both.
        told.clear();
        gs::RTData clock;
        clock.SetLong(1, c.now);
        Receive(203, clock);
        EXPECT_EQ(told, std::vector<std::string>{c.told}) << c.now;
    }

    // Half a second after a clock message the match clock has run on 500 ms.
    gs::RTData clock;
    clock.SetLong(1, 1'000'000 + 30'000);
    Receive(203, clock);
    // The match clock is the server's time less the start of the round: 1,030,000 less 1,000,000.
    // Between messages it is carried on by the engine's own time, which is why half a second of
    // frames moves it to about 30,500.
    EXPECT_EQ(handler_->GetUniversalTimeStamp(), 30'000);
    engine_.StepSeconds(0.5f);
    EXPECT_NEAR(static_cast<double>(handler_->GetUniversalTimeStamp()), 30'500.0, 1.0);

    // Without their long keys (absent, or of another kind) the timing messages change no clock.
    told.clear();
    gs::RTData partial;
    // Two of the three keys are there and key 3 is not. The message must be refused before
    // anything is stored, or the start would already have become 5.
    partial.SetLong(1, 5).SetLong(2, 5);
    Receive(204, partial);
    gs::RTData shortClock;
    shortClock.SetFloat(1, 5.0f);
    Receive(203, shortClock);
    Receive(203, gs::RTData());
    EXPECT_EQ(handler_->serverStartTime, 1'000'000);
    EXPECT_EQ(handler_->serverMatchTime, 180'000);
    EXPECT_EQ(handler_->serverRestartTime, 10);
    // Still the 180,000 less 30,000 of the last valid clock message. The half second stepped since
    // then moves the running clock but not this figure.
    EXPECT_EQ(handler_->millisecondsLeft, 150'000);
    EXPECT_TRUE(told.empty());
}

TEST_F(MatchTest, PositionsOfUnknownShipsAskTheOthersAtMostOnceEveryFiveSeconds) {
    handler_->SwitchGameState(GameState::Playing);
    // Counts the raw packets made of the single byte 199. They are kept in the session's sent
    // list, apart from the keyed messages in sentData.
    auto requests = [&] {
        int n = 0;
        for (const auto& sent : backend_->session.sent) {
            if (sent.bytes == std::vector<std::uint8_t>{199}) ++n;
        }
        return n;
    };
    gs::RTData position;
    position.SetString(1, "41").SetFloat(5, 1).SetFloat(6, 2).SetFloat(7, 3);
    // The first unknown position asks straight away; the five seconds are the gap between one
    // request and the next. The three positions arrive about 1, 4 and 7 seconds in, so the second
    // comes 3 seconds after the request and the third 6.
    engine_.StepSeconds(1.0f);
    Receive(25, position);
    EXPECT_EQ(requests(), 1);
    engine_.StepSeconds(3.0f);
    Receive(25, position);
    EXPECT_EQ(requests(), 1) << "3 s later";
    engine_.StepSeconds(3.0f);
    Receive(25, position);
    EXPECT_EQ(requests(), 2) << "6 s after the first";

    // A known ship takes the position.
    auto* ship = Ship("user-4", "41");
    // The same message now finds a ship with the id "41". Key 5 becomes its x and key 6 its z, and
    // no further request goes out.
    Receive(25, position);
    EXPECT_FLOAT_EQ(ship->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(ship->transform()->localPosition().z, 2.0f);
    EXPECT_EQ(requests(), 2);
}

}  // namespace
}  // namespace server_messages_test
