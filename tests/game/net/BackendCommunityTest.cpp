/*
 * Drives the clan, player search and chat calls of GameSparksNetworkTransport against a
 * FakeBackend and checks what goes out and what comes back. A test calls the transport and
 * compares the body of the last request, or lets the fake answer with Reply or deliver a message
 * with Push. Both run the transport's handlers before they return, so the outcome can be compared
 * on the next line. The fixture turns raised NetworkEvents into short texts in raised_, which lets
 * a table row state its expected events as strings. Chat takes another way: it goes to the
 * transport's listener and shows up in journal_.calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFakes.h"
#include "engine/core/Log.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/library/NetworkEvents.h"

namespace backend_community_test {
namespace {

using nettest::FakeBackend;
using nettest::Journal;
using Tindrel::Networking::GameSparksNetworkTransport;
using Tindrel::Networking::NetworkEvents;

class BackendCommunityTest : public ::testing::Test {
protected:
    // No availability is reported and nobody signs in here, so these tests also show that the
    // community calls go out without either. The fake is shared with the transport, which lets a
    // test read requests and send answers on the same object the transport uses.
    void SetUp() override {
        backend_ = std::make_shared<FakeBackend>();
        transport_ = std::make_unique<GameSparksNetworkTransport>(backend_);
        transport_->Init(&journal_);
        // The handlers below each hold a copy of this lambda, and all copies append to the same
        // raised_, so its order is the order in which events were raised.
        auto note = [this](const std::string& what) { raised_.push_back(what); };
        NetworkEvents::OnClanCreated.Add(this, [note] { note("ClanCreated"); });
        NetworkEvents::OnClanListReceived.Add(
            this, [note](const auto& list) { note("ClanList " + std::to_string(list.size())); });
        // The null test has to come first, since a reply for a player without a clan raises the
        // event with no record. A record without an application list is told apart from one that
        // has it, and clanId is dereferenced, so a record must carry an id.
        NetworkEvents::OnClanInfoReceived.Add(this, [note](const auto& info) {
            note(!info                 ? std::string("ClanInfo none")
                 : !info->applications ? "ClanInfo " + *info->clanId + " no applications"
                                       : "ClanInfo " + *info->clanId);
        });
        NetworkEvents::OnPlayerListReceived.Add(this, [note](const auto& result) {
            note("PlayerList " + std::to_string(result->players.size()));
        });
        NetworkEvents::OnJoinedClan.Add(this, [note](const auto&) { note("JoinedClan"); });
        NetworkEvents::OnDroppedClan.Add(this, [note] { note("DroppedClan"); });
        NetworkEvents::OnClanBattleEnded.Add(this, [note](bool won) {
            note(std::string("ClanBattleEnded ") + (won ? "won" : "lost"));
        });
        // The optional is tested for presence, not for its number: a battle with 0 seconds left
        // would still be noted as timed.
        NetworkEvents::OnClanBattleStarted.Add(this, [note](const auto& i) {
            note("ClanBattleStarted " + std::string(i->secondsLeft ? "timed" : "untimed"));
        });
        NetworkEvents::OnClanInvitationReceived.Add(this, [note](const auto&) { note("Invited"); });
        // GetString gives an optional, so a message without extCode is noted as "Script " with
        // nothing after it.
        NetworkEvents::OnScriptMessageReceived.Add(
            this, [note](const auto& m) { note("Script " + m.GetString("extCode").value_or("")); });
    }

    std::shared_ptr<FakeBackend> backend_;
    std::unique_ptr<GameSparksNetworkTransport> transport_;
    Journal journal_;
    std::vector<std::string> raised_;
};

// The whole body is compared, so an extra key fails a row just as a missing one does. Calls
// without arguments must leave out "attributes" altogether, while empty arguments are still sent
// as empty texts.
TEST_F(BackendCommunityTest, RequestsCarryTheirEventKeyAndAttributes) {
    const struct {
        std::function<void(GameSparksNetworkTransport&)> call;
        nlohmann::json body;
    } cases[] = {
        {[](auto& t) { t.ClanCreate("Gulls"); },
         {{"eventKey", "CLAN_CREATE"}, {"attributes", {{"name", "Gulls"}}}}},
        {[](auto& t) { t.ClanDrop(); }, {{"eventKey", "CLAN_DROP"}}},
        {[](auto& t) { t.ClanInfo(""); },
         {{"eventKey", "CLAN_INFO"}, {"attributes", {{"clanId", ""}}}}},
        {[](auto& t) { t.ClanInvitationList("", ""); },
         {{"eventKey", "CLAN_INVITATION_LIST"},
          {"attributes", {{"clanId", ""}, {"inviteeId", ""}}}}},
        {[](auto& t) { t.ClanBattleInvitationCreate("c2"); },
         {{"eventKey", "CLANBATTLE_INVITATION_CREATE"}, {"attributes", {{"inviteeClanId", "c2"}}}}},
        {[](auto& t) { t.ClanBattleRequestScore(); }, {{"eventKey", "GET_CLAN_BATTLE_INFO"}}},
        {[](auto& t) { t.SearchPlayers("Ann"); },
         {{"eventKey", "SEARCH_PLAYERS"}, {"attributes", {{"displayName", "Ann"}}}}},
    };
    // None of these requests is answered. That does no harm, because Last reads the newest request
    // and an earlier one left open does not block the next.
    for (const auto& c : cases) {
        c.call(*transport_);
        EXPECT_EQ(backend_->Last().Type(), "LogEventRequest");
        EXPECT_EQ(backend_->Last().Body(), c.body);
    }
}

TEST_F(BackendCommunityTest, RepliesRaiseTheirRecordsAndErrorsRaiseNothing) {
    // The search rows trace two checks in order. With total 3 and returned 5 the first fails, as 3
    // is under 5. With total 3, returned 2 and one player the first passes and the second fails,
    // as 2 is not 1. With total 3, returned 1 and one player both pass and "PlayerList 1" is
    // raised.
    const struct {
        const char* name;
        std::function<void(GameSparksNetworkTransport&)> call;
        nlohmann::json reply;
        std::vector<std::string> raised;
        // Null means that the log is not looked at for this row, not that the log must be empty.
        const char* logged;
    } cases[] = {
        {"created",
         [](auto& t) { t.ClanCreate("Gulls"); },
         nlohmann::json::object(),
         {"ClanCreated"},
         nullptr},
        {"refused",
         [](auto& t) { t.ClanCreate("Gulls"); },
         {{"error", {{"name", "TAKEN"}}}},
         {},
         "CLAN_CREATE failed: "},
        {"search without result",
         [](auto& t) { t.ClanSearch("G"); },
         {{"scriptData", nlohmann::json::object()}},
         {"ClanList 0"},
         nullptr},
        {"no clan",
         [](auto& t) { t.ClanInfo(""); },
         {{"scriptData", {{"clanId", ""}}}},
         {"ClanInfo none"},
         nullptr},
        {"members without applications",
         [](auto& t) { t.ClanInfo("c1"); },
         {{"scriptData", {{"clanId", "c1"}, {"members", {{{"id", "p"}, {"displayName", "P"}}}}}}},
         {"ClanInfo c1 no applications"},
         nullptr},
        {"consistent search",
         [](auto& t) { t.SearchPlayers("A"); },
         {{"scriptData",
           {{"totalCount", 3}, {"returnedCount", 1}, {"players", {{{"playerId", "p"}}}}}}},
         {"PlayerList 1"},
         nullptr},
        {"total under returned",
         [](auto& t) { t.SearchPlayers("A"); },
         {{"scriptData",
           {{"totalCount", 3}, {"returnedCount", 5}, {"players", nlohmann::json::array()}}}},
         {},
         "totalCount (3) may not be smaller than returnedCount (5)"},
        {"returned unlike the players",
         [](auto& t) { t.SearchPlayers("A"); },
         {{"scriptData",
           {{"totalCount", 3}, {"returnedCount", 2}, {"players", {{{"playerId", "p"}}}}}}},
         {},
         "returnedCount (2) may not be different than players.Count (1)"},
        {"search refused",
         [](auto& t) { t.SearchPlayers("A"); },
         {{"error", {{"x", "y"}}}},
         {},
         "GameSparksNetworkTransport.SearchPlayers() failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised_.clear();
        // A new capture for each row, opened before the call, keeps an error logged by an earlier
        // row from satisfying this one.
        engine::LogCapture log;
        c.call(*transport_);
        // Without an index the answer goes to the request that the call above has just sent.
        backend_->Reply(c.reply);
        EXPECT_EQ(raised_, c.raised);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

TEST_F(BackendCommunityTest, EachScriptMessageRaisesOneEventOrNoneWhenItLacksItsPayload) {
    const nlohmann::json clan = {{"id", "c"}, {"name", "C"}};
    const nlohmann::json member = {{"id", "p"}, {"displayName", "P"}};
    // A payload of the wrong shape drops the event: no player, an invitation without inviter and
    // invitee, or the text "yes" where a boolean belongs. A started battle without secondsLeft is
    // still raised, as untimed. An extCode outside the clan messages, here SEASONREWARD, is passed
    // on through the general script event.
    const struct {
        nlohmann::json push;
        std::vector<std::string> raised;
    } cases[] = {
        {{{"extCode", "DroppedClanMessage"}}, {"DroppedClan"}},
        {{{"extCode", "JoinedClanMessage"}, {"data", {{"player", member}}}}, {"JoinedClan"}},
        {{{"extCode", "JoinedClanMessage"}, {"data", nlohmann::json::object()}}, {}},
        {{{"extCode", "InvitedToClanMessage"},
          {"data", {{"invitation", {{"clan", clan}, {"inviter", member}, {"invitee", member}}}}}},
         {"Invited"}},
        {{{"extCode", "InvitedToClanMessage"}, {"data", {{"invitation", {{"clan", clan}}}}}}, {}},
        {{{"extCode", "ClanBattleStartedMessage"},
          {"data", {{"invitation", {{"inviterClan", clan}, {"inviteeClan", clan}}}}}},
         {"ClanBattleStarted untimed"}},
        {{{"extCode", "ClanBattleEndedMessage"}, {"data", {{"hasWonClanBattle", true}}}},
         {"ClanBattleEnded won"}},
        {{{"extCode", "ClanBattleEndedMessage"}, {"data", {{"hasWonClanBattle", "yes"}}}}, {}},
        {{{"extCode", "SEASONREWARD"}, {"data", {{"reward", 5}}}}, {"Script SEASONREWARD"}},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the pushed JSON itself identifies a failing one.
        SCOPED_TRACE(c.push.dump());
        raised_.clear();
        backend_->Push("ScriptMessage", c.push);
        EXPECT_EQ(raised_, c.raised);
    }
}

TEST_F(BackendCommunityTest, ChatHistoryArrivesNewestLastAndPushesGoByTeamType) {
    // History is asked for by teamId, whereas the clan message sent at the end of this test names
    // its channel by teamType.
    transport_->RequestLastGlobalChatMessages(3);
    EXPECT_EQ(backend_->Last().Body(),
              (nlohmann::json{{"entryCount", 3}, {"teamId", "GLOBAL_CHAT"}}));
    backend_->Reply({{"messages",
                      {{{"who", "A"}, {"message", "1"}},
                       {{"who", "B"}, {"message", "2"}},
                       {{"who", "C"}, {"message", "3"}}}}});
    // The transport walks the reply from its last entry to its first: messages 1, 2, 3 reach the
    // listener as 3, 2, 1. A listener that appends lines therefore ends with the reply's first
    // entry at the bottom.
    EXPECT_EQ(journal_.calls,
              (std::vector<std::string>{"Global C: 3", "Global B: 2", "Global A: 1"}));

    journal_.calls.clear();
    backend_->Push("TeamChatMessage", {{"teamType", "CLAN"}, {"who", "D"}, {"message", "hi"}});
    // A team type other than CLAN reaches no listener callback, so only D's line is expected.
    backend_->Push("TeamChatMessage", {{"teamType", "OTHER"}, {"who", "E"}, {"message", "x"}});
    EXPECT_EQ(journal_.calls, std::vector<std::string>{"Clan D: hi"});

    transport_->SendClanChatMessage("ahoy");
    EXPECT_EQ(backend_->Last().Body(), (nlohmann::json{{"teamType", "CLAN"}, {"message", "ahoy"}}));
}

}  // namespace
}  // namespace backend_community_test
