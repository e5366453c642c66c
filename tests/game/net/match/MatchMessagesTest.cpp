// The checked readers of the match server's messages: each layout read key by key into its
// record, and a table of bad messages dropped whole by the match handler.
#include "game/net/match/MatchMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/core/Log.h"
#include "game/net/match/MessageHandler.h"

namespace match_messages_test {
namespace {

using namespace Tindrel::Networking;
namespace MM = Tindrel::Networking::MatchMessages;

// Feeds hand-built server data to the MatchMessages readers, first directly and then by way of the
// match handler. The direct tests need a context, which holds the seat limit and a membership
// test, and they expect either a filled record or a refusal with a log line naming the op. The
// handler test sends raw RTData through Receive and records the ops its subscribers hear, so a
// dropped message shows up as silence and an unchanged game state. The membership test keeps its
// own copy of the ids, so it outlives the argument it was built from.
MM::Context Players(std::vector<std::string> ids) {
    MM::Context c;
    c.maxPlayers = 4;
    c.isMatchPlayer = [ids](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    return c;
}

TEST(MatchMessagesTest, EachLayoutReadsItsKeysAsTheirKinds) {
    const MM::Context context = Players({"a", "b"});
    ServerMessageData sync;
    // The stamp is past 32 bits on purpose: cut down to 32 bits, 5,000,000,000 would read as
    // 705,032,704.
    sync.SetString(1, "11").SetLong(2, 5'000'000'000LL).SetFloat(3, -0.5f).SetInt(4, 1);
    sync.SetFloat(5, 12.5f).SetFloat(6, -40).SetFloat(7, 270).SetFloat(8, 6).SetFloat(9, 15);
    const auto s = MM::ReadSync(sync, context);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->syncId, "11");
    EXPECT_EQ(s->stamp, 5'000'000'000LL);
    EXPECT_EQ((std::vector<float>{s->steering, s->x, s->z, s->heading, s->speed, s->turnRate}),
              (std::vector<float>{-0.5f, 12.5f, -40, 270, 6, 15}));
    EXPECT_EQ(s->sails, 1);

    // The shooter's stamp is a long, past 32 bits too; an absent stamp reads -1.
    ServerMessageData fire;
    // Key 4 holds the number of hits, and three keys follow for each: player, died flag, health.
    // With a count of 2 the hits sit at keys 5 to 7 and 8 to 10. The stamp is 2^32 + 5, so a
    // 32-bit read would give 5.
    fire.SetString(1, "a").SetInt(2, 3).SetLong(3, 4'294'967'301LL).SetInt(4, 2);
    fire.SetString(5, "b").SetInt(6, 1).SetInt(7, 0).SetString(8, "b").SetInt(9, 0).SetInt(10, 20);
    const auto f = MM::ReadFire(fire, context);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->stamp, 4'294'967'301LL);
    EXPECT_EQ(f->side, 3);
    ASSERT_EQ(f->hits.size(), 2u) << "the same ship twice: both entries, in order";
    EXPECT_TRUE(f->hits[0].died);
    EXPECT_EQ(f->hits[1].health, 20);
    fire.values.erase(3);
    EXPECT_EQ(MM::ReadFire(fire, context)->stamp, -1);

    ServerMessageData scores;
    // One count, then five keys a player: id, kills, deaths, steals, assists. The four figures all
    // differ, so two swapped keys would show.
    scores.SetInt(1, 1).SetString(2, "a").SetInt(3, 4).SetInt(4, 1).SetInt(5, 2).SetInt(6, 3);
    const auto sc = MM::ReadScores(scores, context);
    ASSERT_TRUE(sc && sc->size() == 1);
    EXPECT_EQ(
        (std::vector<int>{(*sc)[0].kills, (*sc)[0].deaths, (*sc)[0].steals, (*sc)[0].assists}),
        (std::vector<int>{4, 1, 2, 3}));

    ServerMessageData drop;
    drop.SetInt(1, 1).SetInt(2, 9).SetInt(3, 2).SetInt(4, -30).SetInt(5, 45);
    const auto p = MM::ReadPickups(drop, context);
    ASSERT_TRUE(p && p->size() == 1);
    EXPECT_EQ((*p)[0].id, 9);
    EXPECT_EQ((*p)[0].type, 2);
    EXPECT_EQ((*p)[0].x, -30);
    EXPECT_EQ((*p)[0].z, 45);
    // A count of 0 is a valid message: the reader must return an empty list, which is not the same
    // as the refusal it returns for bad data.
    EXPECT_TRUE(MM::ReadPickups(ServerMessageData().SetInt(1, 0), context)->empty());

    ServerMessageData health;
    // The source stands once at key 2, ahead of the per-ship entries, so the first ship starts at
    // key 3 and its health is at key 5.
    health.SetInt(1, 1).SetString(2, "b").SetString(3, "a").SetInt(4, 0).SetInt(5, 70);
    const auto h = MM::ReadHealth(health, context);
    ASSERT_TRUE(h && h->ships.size() == 1);
    EXPECT_EQ(h->source, "b");
    EXPECT_EQ(h->ships[0].health, 70);

    ServerMessageData mortar;
    mortar.SetString(1, "a").SetInt(2, 3).SetFloat(3, 8).SetFloat(4, -9);
    const auto m = MM::ReadSpecialAction(mortar, context);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ability, 3);
    EXPECT_EQ(m->z, -9);

    ServerMessageData sniper;
    sniper.SetString(1, "b").SetInt(2, 4).SetInt(3, 1);
    const auto st = MM::ReadStatus(sniper, context, true);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->side, 1);

    ServerMessageData king;
    king.SetInt(1, 1).SetInt(2, 2).SetInt(3, 30).SetInt(4, 45);
    EXPECT_EQ(MM::ReadKing(king, context)->blueScore, 45);

    ServerMessageData end;
    // Entries are three keys wide after the count: player, rating change, placement. The second
    // one therefore starts at key 5, and its change may be negative.
    end.SetInt(1, 2).SetString(2, "b").SetInt(3, 12).SetInt(4, 1);
    end.SetString(5, "a").SetInt(6, -12).SetInt(7, 2);
    const auto e = MM::ReadEndTimer(end, context);
    ASSERT_TRUE(e && e->size() == 2);
    EXPECT_EQ((*e)[1].eloChange, -12);
    EXPECT_EQ((*e)[1].placement, 2);
}

TEST(MatchMessagesTest, AMessageWithOneBadFieldFailsWhole) {
    const MM::Context context = Players({"a", "b"});
    // NaN compares false with any bound, so a range check that only looks for values too small or
    // too large would let it through. It needs a row of its own beside infinity.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The op selects the layout Check applies to the data, so a row is meaningful only with its
    // own op. In the row with a long for an int, 1 << 40 has 32 zero low bits and would turn into
    // a harmless-looking 0 if it were narrowed instead of refused.
    const struct {
        const char* what;
        int op;
        ServerMessageData data;
    } cases[] = {
        {"count past the keys", 26,
         ServerMessageData().SetString(1, "11").SetInt(4, 2).SetString(5, "a").SetInt(6, 0).SetInt(
             7, 5)},
        {"count past the cap", 29, ServerMessageData().SetInt(1, 1000)},
        {"side 2", 26, ServerMessageData().SetString(1, "11").SetInt(2, 2)},
        {"a stranger hit", 26,
         ServerMessageData().SetString(1, "11").SetInt(4, 1).SetString(5, "z").SetInt(6, 0).SetInt(
             7, 5)},
        {"died flag 2", 32,
         ServerMessageData().SetInt(1, 1).SetString(2, "a").SetString(3, "b").SetInt(4, 2).SetInt(
             5, 5)},
        {"NaN position", 25, ServerMessageData().SetString(1, "11").SetFloat(5, nan)},
        {"infinite heading", 25, ServerMessageData().SetString(1, "11").SetFloat(7, inf)},
        {"outside the arena", 25, ServerMessageData().SetString(1, "11").SetFloat(6, 1e6f)},
        {"text for a float", 25, ServerMessageData().SetString(1, "11").SetString(5, "x")},
        {"unknown pickup type", 30,
         ServerMessageData().SetInt(1, 1).SetInt(2, 1).SetInt(3, 4).SetInt(4, 0).SetInt(5, 0)},
        {"unknown special", 34, ServerMessageData().SetString(1, "a").SetInt(2, 11)},
        {"unknown status effect", 35, ServerMessageData().SetString(1, "a").SetInt(2, 8)},
        {"status of a stranger", 36, ServerMessageData().SetString(1, "z").SetInt(2, 1)},
        {"a long for an int", 205,
         ServerMessageData().SetInt(1, 1).SetString(2, "a").SetLong(3, 1LL << 40).SetInt(4, 1)},
        {"spawn off the arena", 28, ServerMessageData().SetString(1, "a").SetFloat(3, -5000)},
        {"king count", 150, ServerMessageData().SetInt(1, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture is made anew for each row. Op 25 appears in four rows, and with a shared
        // capture the first one's line would satisfy the other three.
        engine::LogCapture log;
        EXPECT_FALSE(MM::Check(c.op, c.data, context));
        EXPECT_TRUE(log.Contains("MatchMessages: dropped op " + std::to_string(c.op)));
    }
}

using matchtest::GameState;
using matchtest::MatchTest;
namespace gs = platform::gamesparks;

TEST_F(MatchTest, TheHandlerDropsAMessageThatFailsItsReaderAndPassesTheRest) {
    // Starting from Playing gives the later state checks something to lose if a bad message got
    // through.
    handler_->SwitchGameState(GameState::Playing);
    std::vector<int> heard;
    // The op is captured by value because the callback runs after the loop variable is gone, while
    // the list is captured by reference so that all the callbacks write to the same one.
    for (int op : {29, 150, 205})
        MessageHandler::SubscribeToServerMessages(
            op, &heard, [&heard, op](const ServerMessageData&) { heard.push_back(op); });
    // This subscription is bound to player "a" as well as to the op, so the status messages below
    // carry "a" at key 1.
    MessageHandler::SubscribeToPlayerMessages(
        35, "a", &heard, [&](const ServerMessageData&) { heard.push_back(35); });
    engine::LogCapture log;
    gs::RTData bad;
    bad.SetInt(1, 1).SetString(2, "a").SetFloat(3, 1.0f);  // a float where kills are an int
    Receive(29, bad);
    Receive(150, gs::RTData().SetInt(1, 99));
    Receive(35, gs::RTData().SetString(1, "a").SetInt(2, 40));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(handler_->gameState(), GameState::Playing) << "a dropped end changes nothing";
    Receive(205, gs::RTData().SetInt(1, 1).SetString(2, "a").SetFloat(3, 1.0f));
    EXPECT_EQ(handler_->gameState(), GameState::Playing);

    Receive(150, gs::RTData().SetInt(1, 1).SetInt(2, 0).SetInt(3, 5).SetInt(4, 0));
    Receive(35, gs::RTData().SetString(1, "a").SetInt(2, 6));
    Receive(35, gs::RTData().SetString(1, "a").SetInt(2, 6), "2");  // not the match server
    // The list is never cleared, so this one comparison also shows that the bad 205 went unheard
    // and that the second 35, from peer "2", was not passed on.
    EXPECT_EQ(heard, (std::vector<int>{150, 35}));
}

}  // namespace
}  // namespace match_messages_test
