// The clans and clan battles of the match server program, through the backend stand-in's line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "platform/gamesparks/MatchServerLink.h"
#include "tests/support/MatchServerProgram.h"

namespace clan_server_test {
namespace {

namespace gs = platform::gamesparks;

// One player: its line to the server and the script messages and chat lines pushed to it, and
// the match it was found and what the server said in it.
struct Player {
    // The handlers capture `this`, so a Player must keep its address for as long as its link
    // lives. That is why the fixture holds players by unique_ptr and hands out references.
    Player(std::uint16_t port, std::string id, std::string name)
        : id(std::move(id)),
          name(std::move(name)),
          link(std::make_shared<gs::MatchServerLink>(
              "127.0.0.1", port, [this](const std::string& kind, const nlohmann::json& m) {
                  // A script message goes into both `codes` and `messages`, so the two lists stay
                  // in step: `codes[i]` is the code of `messages[i]`. Clear them together.
                  if (kind == "ScriptMessage") codes.push_back(m.value("extCode", std::string()));
                  if (kind == "ScriptMessage") messages.push_back(m);
                  if (kind == "TeamChatMessage") chat.push_back(m);
                  // A later match replaces an earlier one here, while ratings, chat and script
                  // messages pile up.
                  if (kind == "MatchFoundMessage") found = m;
                  if (kind == "MatchRating") ratings.push_back(m);
                  if (kind == "SignedIn") token = m.value("token", std::string());
              })) {}
    // Looks through the whole history, so a code heard earlier in the test still counts. Clear
    // `codes`, or count with Data(), when a second occurrence matters.
    bool Heard(const std::string& code) const {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // The data of the script messages of this code, oldest first.
    std::vector<nlohmann::json> Data(const std::string& code) const {
        std::vector<nlohmann::json> data;
        // The loop variable is const, and operator[] on const json needs the key to exist, so this
        // is for codes whose messages carry "data".
        for (const auto& m : messages)
            if (m.value("extCode", std::string()) == code) data.push_back(m["data"]);
        return data;
    }
    // Needs a `found` match first. The ASSERT macros return from this function and not from the
    // calling test, which goes on with the failure recorded.
    void JoinMatch() {
        ASSERT_TRUE(found.has_value());
        gs::IRTSession::Handlers handlers;
        handlers.onPacket = [this](const gs::RTPacket& p) {
            // Stream packets are dropped, so `fromServer` holds just the packets that carry data
            // to inspect.
            if (!p.Stream) fromServer.push_back(p);
        };
        ASSERT_TRUE(link->Configure(gs::GSData(*found), handlers));
        link->Connect();
    }
    // Finds this player's own entry in the match message by id. Gives 0 before a match is found or
    // when the id is not among the participants.
    int PeerId() const {
        if (found)
            for (const auto& p : (*found)["participants"])
                if (p.value("id", std::string()) == id) return p.value("peerId", 0);
        return 0;
    }
    // True once any kept packet had this op code, however long ago; nothing in the tests empties
    // `fromServer`.
    bool HeardOp(int op) const {
        return std::any_of(fromServer.begin(), fromServer.end(),
                           [op](const gs::RTPacket& p) { return p.OpCode == op; });
    }
    std::string id, name;
    std::shared_ptr<gs::MatchServerLink> link;
    std::vector<std::string> codes;
    std::vector<nlohmann::json> messages, chat;
    std::optional<nlohmann::json> found;
    std::vector<gs::RTPacket> fromServer;
    std::vector<nlohmann::json> ratings;  // the server's "MatchRating" pushes
    std::string token;                    // the server's, once signed in
};

// Runs a real match server as a child process on a temporary folder and drives several players
// against it from one thread. Nothing arrives unless PumpUntil() polls the links, so each wait in
// the tests goes through it, directly or by way of Ask(), Data() or Settle().
class ClanServerTest : public ::testing::Test {
protected:
    // May be called again in one test to start a new server on the same store. The new process is
    // launched before the assignment to `server_` destroys the old object, so the earlier server
    // must have been stopped or killed by then.
    void Start(std::vector<std::string> extra = {}) {
        const auto portFile = (dir_.path() / "port").string();
        // Without this a restart would find the file of the previous server and connect to a port
        // that is no longer served.
        std::filesystem::remove(portFile);
        // Port 0 lets the system pick a free port, so test runs do not collide. The server reports
        // its choice through the port file.
        std::vector<std::string> args{"--port", "0",          "--port-file",
                                      portFile, "--data-dir", Store().parent_path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        server_ = std::make_unique<engine::ChildProcess>(test_support::MatchServerProgram(), args);
        const std::string port = engine::ChildProcess::WaitForFile(portFile);
        ASSERT_FALSE(port.empty()) << "the match server did not start";
        port_ = static_cast<std::uint16_t>(std::stoi(port));
    }

    // Connects and signs in a player. The reference stays good as more players are added, because
    // the vector moves pointers and not players; it ends with `players_.clear()`. Pass the token
    // from an earlier sign-in to come back to an existing account.
    Player& Greeted(const std::string& id, const std::string& name, const std::string& token = "") {
        players_.push_back(std::make_unique<Player>(port_, id, name));
        Player& p = *players_.back();
        EXPECT_TRUE(p.link->Community(p.id, p.name, "", nlohmann::json::object(),
                                      nlohmann::json::array(), token));
        // The greeting has arrived once the server answers on that line.
        Ask(p, "CLAN_INFO", {{"clanId", ""}});
        return p;
    }

    // Polls every player and not just the one being waited for, so messages for the others are
    // collected on the way. Gives true as soon as `done` holds and false when the wait runs out.
    // `done` runs after each round of polling, so it should be cheap.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until) {
            for (auto& p : players_) p->link->Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The server's answer to `p`'s request: {"scriptData"} or {"error"}.
    nlohmann::json Ask(Player& p, const std::string& key, const nlohmann::json& attributes) {
        std::optional<nlohmann::json> answer;
        EXPECT_TRUE(p.link->Ask(key, {{"attributes", attributes}},
                                [&](const nlohmann::json& got) { answer = got; }));
        // A missing answer fails the test here and comes back as an empty object. That object has
        // no "error", so a check that a request was refused also fails when the server stayed
        // silent.
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); })) << key;
        return answer.value_or(nlohmann::json::object());
    }
    // Ask() for requests that must succeed: an "error" fails the test. The result is returned by
    // value, so keep a copy of what is indexed out of it; a reference into the temporary would
    // dangle after the statement.
    nlohmann::json Data(Player& p, const std::string& key, const nlohmann::json& attributes = {}) {
        // The default `{}` argument makes a null json, which is turned into an empty object so
        // that the request carries attributes of the right type.
        const auto answer =
            Ask(p, key, attributes.is_null() ? nlohmann::json::object() : attributes);
        EXPECT_FALSE(answer.contains("error")) << key << ": " << answer.dump();
        return answer.value("scriptData", nlohmann::json::object());
    }
    // Lets pushes already on their way arrive.
    void Settle() {
        // The condition is never true, so this pumps for the full 150 ms. Use it before checking
        // that something did not arrive, as there is no event to wait for in that case.
        PumpUntil([] { return false; }, std::chrono::milliseconds(150));
    }

    // The backend's store of the servers this test starts.
    std::filesystem::path Store() const { return dir_.path() / "store" / "backend.sqlite3"; }

    // Declared first and so destroyed last: the players' links go first, then the server, and the
    // folder they worked in after both.
    engine::TempFolder dir_{"clanserver"};
    std::unique_ptr<engine::ChildProcess> server_;
    std::uint16_t port_ = 0;
    std::vector<std::unique_ptr<Player>> players_;
};

// Keeps the order of the rows, so comparing the result with a list checks the order as well as the
// members. A row without the key gives an empty string, and null rows give an empty list.
std::vector<std::string> Ids(const nlohmann::json& rows, const char* key = "id") {
    std::vector<std::string> ids;
    for (const auto& r : rows) ids.push_back(r.value(key, std::string()));
    return ids;
}

TEST_F(ClanServerTest, AClanIsCreatedFoundAppliedToApprovedAndLeftWithEachChangeTold) {
    Start();
    Player& ann = Greeted("ann", "Anne Bonny");
    Player& ben = Greeted("ben", "Ben <b>");
    // An empty clanId asks about the player's own clan, and a player without one gets an empty
    // object and no error.
    EXPECT_TRUE(Data(ann, "CLAN_INFO", {{"clanId", ""}}).empty()) << "no clan yet";
    Data(ann, "CLAN_CREATE", {{"name", "Salt Dogs"}});
    // The search matches part of the name and ignores case: "sALT" finds "Salt Dogs".
    const auto found = Data(ben, "CLAN_SEARCH", {{"name", "sALT"}})["result"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["name"], "Salt Dogs");
    const std::string clanId = found[0]["id"];

    Data(ben, "CLAN_JOIN", {{"clanId", clanId}});
    // Both sides are told of an application, the owner who must decide and the applicant.
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanApplicationCreatedMessage") &&
               ben.Heard("ClanApplicationCreatedMessage");
    }));
    // An applicant already sees the clan as its own, with the role "Pending", before anybody has
    // approved.
    const auto pending = Data(ben, "CLAN_INFO", {{"clanId", ""}});
    EXPECT_EQ(pending["role"], "Pending");
    EXPECT_FALSE(pending.contains("applications")) << "only the clan's own see who applied";
    const auto owned = Data(ann, "CLAN_INFO", {{"clanId", ""}});
    EXPECT_EQ(owned["role"], "Owner");
    EXPECT_EQ(owned["clanName"], "Salt Dogs");
    ASSERT_EQ(owned["applications"].size(), 1u);
    // The markup in the name must come back exactly as sent, neither stripped nor escaped.
    EXPECT_EQ(owned["applications"][0]["displayName"], "Ben <b>");

    Data(ann, "CLAN_APPLICATION_APPROVE",
         {{"applicationId", owned["applications"][0]["applicationId"]}});
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanApplicationApprovedMessage") &&
               ben.Heard("ClanApplicationApprovedMessage");
    }));
    const auto member = Data(ben, "CLAN_INFO", {{"clanId", ""}});
    EXPECT_EQ(member["role"], "Member");
    EXPECT_EQ(Ids(member["members"]), (std::vector<std::string>{"ann", "ben"}));
    // Another player looking at the clan.
    Player& cid = Greeted("cid", "Cid");
    // Naming a clan shows it to an outsider as well; the role "None" tells the caller that it does
    // not belong.
    EXPECT_EQ(Data(cid, "CLAN_INFO", {{"clanId", clanId}})["role"], "None");

    // The clan chat reaches its members only.
    ASSERT_TRUE(ben.link->Community(ben.id, ben.name, "CHAT",
                                    {{"teamType", "CLAN"}, {"message", "All hands"}}));
    ASSERT_TRUE(PumpUntil([&] { return !ann.chat.empty(); }));
    EXPECT_EQ(ann.chat[0]["teamType"], "CLAN");
    EXPECT_EQ(ann.chat[0]["who"], "Ben <b>");
    EXPECT_EQ(ann.chat[0]["message"], "All hands");
    // Ann having the line does not show that Cid was spared it, so time is given for a stray copy
    // to arrive.
    Settle();
    EXPECT_TRUE(cid.chat.empty());

    Data(ben, "CLAN_LEAVE");
    ASSERT_TRUE(
        PumpUntil([&] { return ann.Heard("LeftClanMessage") && ben.Heard("LeftClanMessage"); }));
    // The one who left is off the list, while the clan goes on with its owner.
    EXPECT_EQ(Ids(Data(ann, "CLAN_INFO", {{"clanId", ""}})["members"]),
              (std::vector<std::string>{"ann"}));
    Data(ann, "CLAN_DROP");
    ASSERT_TRUE(PumpUntil([&] { return ann.Heard("DroppedClanMessage"); }));
    // An empty name filters nothing out, so an empty result means that no clan is left at all.
    EXPECT_TRUE(Data(ann, "CLAN_SEARCH", {{"name", ""}})["result"].empty());
}

TEST_F(ClanServerTest, AnInvitationIsListedForTheInviteeAndAcceptingJoinsTheClan) {
    Start();
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(ann, "CLAN_INVITE", {{"inviteeId", "ben"}});
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("InvitedToClanMessage"); }));
    // With both ids empty the list is of the invitations to the player who asks. Naming another
    // invitee, or a clan that is not one's own, is refused, as the test of refused requests shows.
    const auto list = Data(ben, "CLAN_INVITATION_LIST", {{"clanId", ""}, {"inviteeId", ""}});
    ASSERT_EQ(list["invitations"].size(), 1u);
    // A reference into `list`, which outlives it; `list` must stay a local copy for the uses
    // below.
    const auto& invitation = list["invitations"][0];
    EXPECT_EQ(invitation["inviter"]["displayName"], "Ann");
    EXPECT_EQ(invitation["invitee"]["displayName"], "Ben");
    EXPECT_EQ(invitation["clan"]["name"], "Reef");
    EXPECT_EQ(invitation["declined"], false);
    // Nobody else answers it.
    EXPECT_TRUE(
        Ask(ann, "CLAN_INVITATION_ACCEPT", {{"invitationId", invitation["id"]}}).contains("error"));
    Data(ben, "CLAN_INVITATION_ACCEPT", {{"invitationId", invitation["id"]}});
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanInvitationAcceptedMessage") && ben.Heard("JoinedClanMessage");
    }));
    // An accepted invitation makes a full member at once, without the approval an application
    // needs.
    EXPECT_EQ(Data(ben, "CLAN_INFO", {{"clanId", ""}})["role"], "Member");
    EXPECT_TRUE(
        Data(ben, "CLAN_INVITATION_LIST", {{"clanId", ""}, {"inviteeId", ""}})["invitations"]
            .empty());
    // The owner kicks the member, who is told.
    Data(ann, "CLAN_KICK_MEMBER", {{"memberId", "ben"}});
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("KickedFromClanMessage"); }));
    // A kicked player is back to having no clan, which reads the same as never having joined one.
    EXPECT_TRUE(Data(ben, "CLAN_INFO", {{"clanId", ""}}).empty());
}

TEST_F(ClanServerTest, RequestsThatBreakTheRulesOrCarryBadFieldsAreRefusedAndChangeNothing) {
    Start();
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    const std::string clanId = Data(ann, "CLAN_SEARCH", {{"name", "Reef"}})["result"][0]["id"];
    // The rows run in order against one server. As each must be refused, each meets the same
    // state: Ann owns "Reef" and is its one member, Ben has no clan, and no application,
    // invitation or battle exists. That is why ids such as "application1" and "battle1" find
    // nothing. A row that succeeded would change the ground for those after it.
    const struct {
        const char* who;
        const char* key;
        nlohmann::json attributes;
    } cases[] = {
        {"ben", "CLAN_CREATE", nlohmann::json::object()},
        {"ben", "CLAN_CREATE", {{"name", 7}}},
        {"ben", "CLAN_CREATE", {{"name", ""}}},
        {"ben", "CLAN_CREATE", {{"name", "Reef\nDogs"}}},
        {"ben", "CLAN_CREATE", {{"name", std::string(200, 'x')}}},
        {"ben", "CLAN_CREATE", {{"name", "REEF"}}},    // taken, any case
        {"ann", "CLAN_CREATE", {{"name", "Second"}}},  // already in a clan
        {"ben", "CLAN_DROP", nlohmann::json::object()},
        {"ben", "CLAN_JOIN", {{"clanId", "clan999"}}},
        {"ann", "CLAN_JOIN", {{"clanId", clanId}}},
        {"ben", "CLAN_KICK_MEMBER", {{"memberId", "ann"}}},
        {"ann", "CLAN_KICK_MEMBER", {{"memberId", "ann"}}},
        {"ann", "CLAN_LEAVE", nlohmann::json::object()},  // the owner drops instead
        {"ann", "CLAN_INVITE", {{"inviteeId", "nobody"}}},
        {"ben", "CLAN_INVITE", {{"inviteeId", "ann"}}},
        {"ann", "CLAN_APPLICATION_APPROVE", {{"applicationId", "application1"}}},
        {"ben", "CLAN_INVITATION_LIST", {{"clanId", clanId}, {"inviteeId", ""}}},
        {"ben", "CLAN_INVITATION_LIST", {{"clanId", ""}, {"inviteeId", "ann"}}},
        {"ann", "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", clanId}}},
        {"ben", "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", clanId}}},
        {"ann", "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", "battle1"}}},
        {"ann", "CLANBATTLE_INVITATION_CANCEL", nlohmann::json::object()},
        {"ann", "GET_CLAN_BATTLE_INFO", nlohmann::json::object()},
        {"ann", "CLAN_SOMETHING_ELSE", nlohmann::json::object()},
    };
    for (const auto& row : cases) {
        // Names the row in a failure, since the checks share one line for the whole table.
        SCOPED_TRACE(std::string(row.who) + " " + row.key + " " + row.attributes.dump());
        Player& p = std::string(row.who) == "ann" ? ann : ben;
        EXPECT_TRUE(Ask(p, row.key, row.attributes).contains("error"));
    }
    Settle();
    // The list covers the whole test, so this also shows that creating a clan pushes no script
    // message to its creator.
    EXPECT_TRUE(ann.codes.empty()) << "a refused request tells nobody";
    EXPECT_TRUE(ben.codes.empty());
    // The refusals alone do not prove that nothing was changed on the way, so the state is read
    // back: same name, one member, no applications, and Ben still without a clan.
    const auto info = Data(ann, "CLAN_INFO", {{"clanId", ""}});
    EXPECT_EQ(info["clanName"], "Reef");
    EXPECT_EQ(Ids(info["members"]), (std::vector<std::string>{"ann"}));
    EXPECT_TRUE(info["applications"].empty());
    EXPECT_TRUE(Data(ben, "CLAN_INFO", {{"clanId", ""}}).empty());
}

TEST_F(ClanServerTest, AnAcceptedClanBattleCountsDownStartsWithScoresAndEnds) {
    // One second from acceptance to start and one second of battle, so the whole course fits into
    // the default waits of five seconds.
    Start({"--clan-battle-wait-seconds", "1", "--clan-battle-seconds", "1"});
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(ben, "CLAN_CREATE", {{"name", "Shoal"}});
    const std::string shoal = Data(ann, "CLAN_SEARCH", {{"name", "Shoal"}})["result"][0]["id"];
    Data(ann, "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", shoal}});
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("ClanBattleInvitationCreatedMessage"); }));
    const auto sent = Data(ann, "CLANBATTLE_INVITATION_LIST")["invitations"];
    const auto received = Data(ben, "CLANBATTLE_INVITATION_LIST")["invitations"];
    ASSERT_EQ(sent.size(), 1u);
    // Both clans are given the same entry, whichever side asks; who invited whom is read from
    // "inviterClan" and "inviteeClan".
    EXPECT_EQ(sent, received);
    EXPECT_EQ(sent[0]["inviterClan"]["name"], "Reef");
    EXPECT_EQ(sent[0]["inviteeClan"]["name"], "Shoal");
    EXPECT_EQ(Ids(sent[0]["inviteeMembers"]), (std::vector<std::string>{"ben"}));
    EXPECT_FALSE(sent[0].contains("secondsLeft")) << "not accepted yet";
    // The inviting clan may not accept its own invitation.
    EXPECT_TRUE(Ask(ann, "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", sent[0]["id"]}})
                    .contains("error"));
    Data(ben, "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", sent[0]["id"]}});
    ASSERT_TRUE(PumpUntil([&] { return ann.Heard("ClanBattleInvitationAcceptedMessage"); }));
    const auto accepted = Data(ann, "CLANBATTLE_INVITATION_LIST")["invitations"];
    ASSERT_EQ(accepted.size(), 1u);
    // The countdown appears with the acceptance, and its absence before that is checked above.
    EXPECT_TRUE(accepted[0]["secondsLeft"].is_number_integer());
    Data(ann, "CLANBATTLE_JOIN", {{"invitationId", sent[0]["id"]}});
    // The order of these messages is left open: Heard() looks at everything received so far, so
    // the start may come before or after the answer to the join.
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanBattleJoinedMessage") && ann.Heard("ClanBattleStartedMessage") &&
               ben.Heard("ClanBattleStartedMessage");
    }));
    // A score is pushed even though no match is played in this test, so the loop below expects 0:0
    // in every update.
    ASSERT_TRUE(PumpUntil([&] { return ann.Heard("ClanBattleScoreUpdatedMessage"); }));
    // The wait above guarantees at least one matching message, so the checks in this loop do run.
    for (const auto& m : ann.messages) {
        if (m["extCode"] != "ClanBattleScoreUpdatedMessage") continue;
        const auto& score = m["data"]["clanBattleScore"];
        EXPECT_EQ(score["inviterClan"]["name"], "Reef");
        EXPECT_EQ(score["inviteeClan"]["name"], "Shoal");
        EXPECT_EQ(score["inviterScore"], 0);
        EXPECT_EQ(score["inviteeScore"], 0);
    }
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanBattleEndedMessage") && ben.Heard("ClanBattleEndedMessage");
    }));
    for (const auto& m : ann.messages) {
        if (m["extCode"] == "ClanBattleEndedMessage") {
            // With 0:0 neither side has won, so a draw reads as false, the same as a loss.
            EXPECT_EQ(m["data"]["hasWonClanBattle"], false) << "a draw wins nothing";
        }
    }
    // A battle that has ended leaves the list.
    EXPECT_TRUE(Data(ann, "CLANBATTLE_INVITATION_LIST")["invitations"].empty());
}

// The members who joined a running battle score in the match rounds they play. Ann (of Reef,
// which sent the invitation) sinks Ben (Shoal) and finishes ahead of him: a point for Reef. Cid,
// of Reef too but not in the battle, also finishes ahead of Ben and wins nothing. Every member of
// both clans hears 1:0, and Reef wins the battle.
TEST_F(ClanServerTest, ARoundOfJoinedMembersRaisesTheBattlesScoreForBothClansAndDecidesIt) {
    // The battle's 12 seconds must hold matchmaking and a round of 5. The restart delay of 60 is
    // longer than the battle, so one round at most is scored in it. Three players are asked for so
    // that Cid shares the match with the other two.
    Start({"--clan-battle-wait-seconds", "1", "--clan-battle-seconds", "12", "--players", "3",
           "--round-seconds", "5", "--restart-seconds", "60"});
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Player& cid = Greeted("cid", "Cid");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(ben, "CLAN_CREATE", {{"name", "Shoal"}});
    const std::string reef = Data(cid, "CLAN_SEARCH", {{"name", "Reef"}})["result"][0]["id"];
    const std::string shoal = Data(cid, "CLAN_SEARCH", {{"name", "Shoal"}})["result"][0]["id"];
    Data(cid, "CLAN_JOIN", {{"clanId", reef}});
    // No wait is needed: the join has been answered, so the application is there to be listed.
    const auto applications = Data(ann, "CLAN_INFO", {{"clanId", ""}})["applications"];
    ASSERT_EQ(applications.size(), 1u);
    Data(ann, "CLAN_APPLICATION_APPROVE", {{"applicationId", applications[0]["applicationId"]}});
    Data(ann, "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", shoal}});
    const auto invitations = Data(ann, "CLANBATTLE_INVITATION_LIST")["invitations"];
    ASSERT_EQ(invitations.size(), 1u);
    const std::string battle = invitations[0]["id"];
    Data(ben, "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", battle}});
    // Ann and Ben join the battle and Cid does not, though he belongs to Reef. The score below
    // depends on this difference.
    Data(ann, "CLANBATTLE_JOIN", {{"invitationId", battle}});
    Data(ben, "CLANBATTLE_JOIN", {{"invitationId", battle}});
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanBattleStartedMessage") && ben.Heard("ClanBattleStartedMessage") &&
               cid.Heard("ClanBattleStartedMessage");
    }));
    // The start of a battle can push a score of its own. Such updates are let in and then cleared
    // away, so that the single update expected later can only come from the round.
    Settle();
    for (Player* p : {&ann, &ben, &cid}) {
        p->codes.clear();
        p->messages.clear();
    }

    // The three meet in one match: the server seats them in the order their requests come.
    for (Player* p : {&ann, &ben, &cid}) {
        ASSERT_TRUE(p->link->Matchmake({p->id, p->name, "MATCH_1", "", 1000, {}}));
        // The three use separate connections, so without a pause their requests could reach the
        // server in another order.
        Settle();
    }
    ASSERT_TRUE(PumpUntil([&] { return ann.found && ben.found && cid.found; }));
    for (Player* p : {&ann, &ben, &cid}) p->JoinMatch();
    ASSERT_TRUE(PumpUntil([&] { return ann.HeardOp(204) && ben.HeardOp(204); }));
    // A ship's id is the player's peer id with "1" put after it as text, so peer 2 sails ship
    // "21".
    const std::string annShip = std::to_string(ann.PeerId()) + "1";
    const std::string benShip = std::to_string(ben.PeerId()) + "1";
    // Builds a ship state in which just the ship and field 5, its x, vary. Ann reports 0 and Ben
    // 60, which fixes the distance between them.
    auto state = [](const std::string& ship, float x) {
        gs::RTData d;
        d.SetString(1, ship).SetLong(2, 1000).SetFloat(3, 0.0f).SetInt(4, 1).SetFloat(5, x);
        d.SetFloat(6, 0.0f).SetFloat(7, 0.0f).SetFloat(8, 0.0f).SetFloat(9, 0.0f);
        return d;
    };
    ASSERT_EQ(ann.link->SendData(25, gs::DeliveryIntent::Reliable, state(annShip, 0), {0}),
              gs::IRTSession::kOk);
    ASSERT_EQ(ben.link->SendData(25, gs::DeliveryIntent::Reliable, state(benShip, 60), {0}),
              gs::IRTSession::kOk);
    // Both states must have reached the server before the first shot, or it would be judged
    // without them.
    Settle();
    // Ann's right broadside covers Ben's ship; she fires as her side reloads until it sinks.
    auto sunk = [&] {
        for (const auto& p : ann.fromServer)
            if (p.OpCode == 26 && p.Data->GetInt(4) == 1 && p.Data->GetInt(6) == 1) return true;
        return false;
    };
    // At most four shots with 1.1 seconds after each, 4.4 seconds in all, which stays below the
    // 5-second round. The loop stops early once the ship is down, and field 3 grows from 1000 by
    // one with each shot.
    for (int shot = 0; shot < 4 && !sunk(); ++shot) {
        ASSERT_EQ(ann.link->SendData(
                      26, gs::DeliveryIntent::Reliable,
                      gs::RTData().SetString(1, annShip).SetInt(2, 1).SetLong(3, 1000 + shot), {0}),
                  gs::IRTSession::kOk);
        // The result is left unused on purpose: a shot that does not sink the ship is followed by
        // another, and the check after the loop decides.
        PumpUntil(sunk, std::chrono::milliseconds(1100));
    }
    ASSERT_TRUE(sunk()) << "Ben's ship sinks before the round ends";
    EXPECT_TRUE(ann.Data("ClanBattleScoreUpdatedMessage").empty()) << "the round is not over";

    // Longer than the default wait, because up to a whole round may still have to run out.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return ann.Heard("ClanBattleScoreUpdatedMessage") &&
                   ben.Heard("ClanBattleScoreUpdatedMessage") &&
                   cid.Heard("ClanBattleScoreUpdatedMessage");
        },
        std::chrono::milliseconds(8000)));
    // Nothing is pumped between the wait and this check, so the packet with op 205 must have come
    // by the time the score was heard.
    ASSERT_TRUE(ann.HeardOp(205)) << "the score follows the round's end";
    for (Player* p : {&ann, &ben, &cid}) {
        SCOPED_TRACE(p->id);
        const auto updates = p->Data("ClanBattleScoreUpdatedMessage");
        // Exactly one update each, so the point is not announced twice, and Cid hears it although
        // he did not join.
        ASSERT_EQ(updates.size(), 1u);
        const auto& score = updates[0]["clanBattleScore"];
        EXPECT_EQ(score["inviterClan"]["name"], "Reef");
        // The pairs counted are joined members of opposing clans. Ann before Ben is one such pair,
        // so 1:0; had Cid counted as well, it would read 2:0.
        EXPECT_EQ(score["inviterScore"], 1) << "Ann ahead of Ben; Cid did not join";
        EXPECT_EQ(score["inviteeClan"]["name"], "Shoal");
        EXPECT_EQ(score["inviteeScore"], 0);
    }
    // Asked again, the score is the same.
    EXPECT_EQ(Data(ben, "GET_CLAN_BATTLE_INFO")["clanBattleScore"]["inviterScore"], 1);

    // The wait equals the battle's full length, part of which has already passed.
    ASSERT_TRUE(PumpUntil(
        [&] { return ann.Heard("ClanBattleEndedMessage") && ben.Heard("ClanBattleEndedMessage"); },
        std::chrono::milliseconds(12000)));
    // The flag is told from each receiver's own side, so the same ending reads true for Ann and
    // false for Ben.
    EXPECT_EQ(ann.Data("ClanBattleEndedMessage")[0]["hasWonClanBattle"], true);
    EXPECT_EQ(ben.Data("ClanBattleEndedMessage")[0]["hasWonClanBattle"], false);
    EXPECT_TRUE(Ask(ann, "GET_CLAN_BATTLE_INFO", nlohmann::json::object()).contains("error"))
        << "the battle is over";
}

// A clan dropped while its battle runs ends the battle for both clans (their games stop asking
// for its score); one dropped before its battle starts only cancels the invitation.
TEST_F(ClanServerTest, DroppingAClanEndsItsRunningBattleForBothClans) {
    // The battle would last 60 seconds, far beyond the waits here, so an ending heard in this test
    // comes from the dropped clan and not from the clock.
    Start({"--clan-battle-wait-seconds", "1", "--clan-battle-seconds", "60"});
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(ben, "CLAN_CREATE", {{"name", "Shoal"}});
    const std::string shoal = Data(ann, "CLAN_SEARCH", {{"name", "Shoal"}})["result"][0]["id"];
    Data(ann, "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", shoal}});
    // Ben's own list supplies the battle id, and the creation was already answered, so the
    // invitation is there.
    const std::string battle = Data(ben, "CLANBATTLE_INVITATION_LIST")["invitations"][0]["id"];
    Data(ben, "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", battle}});
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("ClanBattleStartedMessage"); }));
    Data(ann, "CLAN_DROP");
    // Ann is told too, although her clan no longer exists at that point.
    ASSERT_TRUE(PumpUntil([&] {
        return ann.Heard("ClanBattleEndedMessage") && ben.Heard("ClanBattleEndedMessage");
    }));
    // A running battle ends and is not cancelled, so the two messages never stand for the same
    // event.
    EXPECT_FALSE(ben.Heard("ClanBattleInvitationCanceledMessage"));
    EXPECT_TRUE(Data(ben, "CLANBATTLE_INVITATION_LIST")["invitations"].empty());

    // The dropped clan has given its name free, and its owner may found another. Shoal was
    // untouched, so its id still holds.
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(ann, "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", shoal}});
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("ClanBattleInvitationCreatedMessage"); }));
    Data(ann, "CLAN_DROP");
    ASSERT_TRUE(PumpUntil([&] { return ben.Heard("ClanBattleInvitationCanceledMessage"); }));
    // The one ending is that of the first battle; the cancelled invitation has added none.
    EXPECT_EQ(ben.Data("ClanBattleEndedMessage").size(), 1u) << "no battle ran";
}

}  // namespace

namespace {

// Kills the program at once, as a crash or a power cut would end it.
void Kill(engine::ChildProcess& program) {
    ::kill(program.Pid(), SIGKILL);
    // SIGKILL cannot be caught, so the server had no chance to save anything on its way out. What
    // the next one finds was written before the kill.
    program.Stop();
}

// Everything the server answered is in its store: started again on the same folder after a kill,
// it knows the accounts and their tokens, the clans with their members and their accepted
// battle, the global chat's lines and every rating and division it decided.
TEST_F(ClanServerTest, WhatTheServerAnsweredOutlivesItsKill) {
    // The wait of 600 seconds keeps the accepted battle in its countdown across the restart. The
    // short round gives ratings quickly, and the long restart delay keeps a second round from
    // changing them.
    Start({"--clan-battle-wait-seconds", "600", "--round-seconds", "1", "--restart-seconds", "60"});
    Player& ann = Greeted("ann", "Ann");
    Player& ben = Greeted("ben", "Ben");
    Player& cid = Greeted("cid", "Cid");
    Data(ann, "CLAN_CREATE", {{"name", "Reef"}});
    Data(cid, "CLAN_CREATE", {{"name", "Shoal"}});
    const std::string reef = Data(ben, "CLAN_SEARCH", {{"name", "Reef"}})["result"][0]["id"];
    const std::string shoal = Data(ben, "CLAN_SEARCH", {{"name", "Shoal"}})["result"][0]["id"];
    Data(ben, "CLAN_JOIN", {{"clanId", reef}});
    const auto applications = Data(ann, "CLAN_INFO", {{"clanId", ""}})["applications"];
    ASSERT_EQ(applications.size(), 1u);
    Data(ann, "CLAN_APPLICATION_APPROVE", {{"applicationId", applications[0]["applicationId"]}});
    Data(ann, "CLANBATTLE_INVITATION_CREATE", {{"inviteeClanId", shoal}});
    const std::string battle = Data(cid, "CLANBATTLE_INVITATION_LIST")["invitations"][0]["id"];
    Data(cid, "CLANBATTLE_INVITATION_ACCEPT", {{"invitationId", battle}});
    ASSERT_TRUE(ann.link->Community(ann.id, ann.name, "CHAT",
                                    {{"teamId", "GLOBAL_CHAT"}, {"message", "Fair winds"}}));
    ASSERT_TRUE(PumpUntil([&] { return !cid.chat.empty(); }));
    ASSERT_TRUE(ben.link->Community(ben.id, ben.name, "CHAT",
                                    {{"teamType", "CLAN"}, {"message", "Hold fast"}}));
    // Ann receives her own global line as well as Ben's clan line, which makes two.
    ASSERT_TRUE(PumpUntil([&] { return ann.chat.size() == 2; }));

    // Ann and Ben play a round; the server rates both and decides their divisions.
    ASSERT_TRUE(ann.link->Matchmake({ann.id, ann.name, "MATCH_1", "", 1200, {}}));
    ASSERT_TRUE(ben.link->Matchmake({ben.id, ben.name, "MATCH_1", "", 900, {}}));
    ASSERT_TRUE(PumpUntil([&] { return ann.found && ben.found; }));
    ann.JoinMatch();
    ben.JoinMatch();
    // Ratings are pushed after the round, so their arrival also marks its end.
    ASSERT_TRUE(PumpUntil([&] { return !ann.ratings.empty() && !ben.ratings.empty(); }));
    // Copies, as are the tokens below: the players are destroyed before these values are compared.
    const nlohmann::json annRated = ann.ratings.back(), benRated = ben.ratings.back();
    EXPECT_NE(annRated["Elo"], 1200) << "a round rates";
    EXPECT_EQ(annRated["CurrentDivision"], 3);
    const std::string annToken = ann.token, benToken = ben.token, cidToken = cid.token;
    ASSERT_FALSE(annToken.empty());

    // Killed before the players hang up, so the server cannot have stored anything in response to
    // their leaving.
    Kill(*server_);
    // This ends `ann`, `ben` and `cid`; the references must not be used from here on.
    players_.clear();
    // The options are not repeated, so the 600 seconds of the battle are not given to this server
    // again.
    Start();
    // Another game claiming Ann's user id without her token.
    players_.push_back(std::make_unique<Player>(port_, "ann", "Not Ann"));
    Player& thief = *players_.back();
    ASSERT_TRUE(thief.link->Community("ann", "Not Ann", "", nlohmann::json::object()));
    Settle();
    Player& ann2 = Greeted("ann", "Ann", annToken);
    Player& ben2 = Greeted("ben", "Ben", benToken);
    Player& cid2 = Greeted("cid", "Cid", cidToken);
    const auto clan = Data(ann2, "CLAN_INFO", {{"clanId", ""}});
    EXPECT_EQ(clan["clanName"], "Reef");
    EXPECT_EQ(clan["role"], "Owner");
    // Ben's membership came from an approved application, so the approval was stored and not just
    // the clan's creation.
    EXPECT_EQ(Ids(clan["members"]), (std::vector<std::string>{"ann", "ben"}));
    const auto battles = Data(cid2, "CLANBATTLE_INVITATION_LIST")["invitations"];
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0]["id"], battle);
    EXPECT_EQ(battles[0]["inviterClan"]["name"], "Reef");
    // Of the 600 seconds only the short time of this test may be gone. A countdown that was lost
    // would fail here.
    EXPECT_GT(battles[0]["secondsLeft"], 500) << "the accepted battle still counts down";
    // Both lines were sent before the kill; they reach Ben again after his greeting, oldest first,
    // global and clan chat together.
    ASSERT_TRUE(PumpUntil([&] { return ben2.chat.size() == 2; }));
    EXPECT_EQ(ben2.chat[0]["message"], "Fair winds");
    EXPECT_EQ(ben2.chat[1]["teamType"], "CLAN");
    EXPECT_EQ(ben2.chat[1]["message"], "Hold fast");
    EXPECT_EQ(cid2.chat.size(), 1u) << "another clan's line is not Cid's";
    EXPECT_TRUE(thief.chat.empty()) << "a greeting without the token is refused";
    EXPECT_TRUE(thief.token.empty());
    // Each asks with a rating of its own: the server's kept one is what they are told and rated by.
    ASSERT_TRUE(ann2.link->Matchmake({"ann", "Ann", "MATCH_2", "", 0, {}}));
    ASSERT_TRUE(ben2.link->Matchmake({"ben", "Ben", "MATCH_2", "", 5000, {}}));
    ASSERT_TRUE(PumpUntil([&] { return ann2.found && ben2.found; }));
    // Exactly one push each, equal in every field to the last one before the kill.
    ASSERT_EQ(ann2.ratings.size(), 1u);
    EXPECT_EQ(ann2.ratings[0], annRated);
    ASSERT_EQ(ben2.ratings.size(), 1u);
    EXPECT_EQ(ben2.ratings[0], benRated);
    // The match message must agree with the pushes: each participant's rating and division are
    // those kept for that id.
    for (const auto& p : (*ann2.found)["participants"]) {
        const auto& kept = p["id"] == "ann" ? annRated : benRated;
        EXPECT_EQ(p["scriptData"]["Elo"], kept["Elo"]);
        EXPECT_EQ(p["scriptData"]["CurrentDivision"], kept["CurrentDivision"]);
    }
}

// A store the server cannot use stops it at start with an error, never as an empty one: a file
// that is no database, a damaged one and one another server holds.
TEST_F(ClanServerTest, AStoreThatCannotBeUsedStopsTheServerAtStart) {
    Start();
    // Signing in a player gives the store an account to hold.
    Greeted("ann", "Ann");
    // An orderly stop exits with 0, which sets it apart from the 1 expected of a refusal below.
    ASSERT_EQ(server_->Stop(), 0);
    const auto size = std::filesystem::file_size(Store());
    // The damage below covers bytes 4096 to 12287. The file must reach beyond 12288 for it to fall
    // on existing content and not just lengthen the file.
    ASSERT_GT(size, 3 * 4096u);
    const std::filesystem::path good = dir_.path() / "good.sqlite3";
    // Copied after the server has stopped, so nothing writes to the file meanwhile. The later
    // cases start from this good copy, which keeps one kind of damage from leaking into the next.
    std::filesystem::copy_file(Store(), good);

    // Starts a second server on the same store and expects two things: no port file within 1.5
    // seconds, so it never began to serve, and exit status 1. It has a port file of its own,
    // because the first server's may exist at the same time.
    auto refused = [&](const char* what) {
        SCOPED_TRACE(what);
        const auto portFile = dir_.path() / "refused-port";
        engine::ChildProcess second(test_support::MatchServerProgram(),
                                    {"--port", "0", "--port-file", portFile.string(), "--data-dir",
                                     Store().parent_path().string()});
        EXPECT_EQ(engine::ChildProcess::WaitForFile(portFile, std::chrono::milliseconds(1500)), "");
        EXPECT_EQ(second.Stop(), 1);
    };
    {
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before the server opens it.
        std::ofstream(Store(), std::ios::trunc) << std::string(2000, 'x');
        refused("not a database");
    }
    {
        std::filesystem::copy_file(good, Store(),
                                   std::filesystem::copy_options::overwrite_existing);
        std::fstream file(Store(), std::ios::in | std::ios::out | std::ios::binary);
        // The first 4096 bytes are left alone, so the file still begins like a database and the
        // damage lies further in.
        file.seekp(4096);
        const std::string junk(2 * 4096, '\x5a');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        // Closed here by hand, since the junk must be written out before the server reads the
        // file.
        file.close();
        refused("damaged pages");
    }
    {
        std::filesystem::copy_file(good, Store(),
                                   std::filesystem::copy_options::overwrite_existing);
        // The store is good this time, so the refusal that follows can only come from this server
        // holding it.
        Start();
        refused("held by a running server");
        // `port_` still belongs to the first server, so this sign-in shows that the failed start
        // did it no harm.
        Player& dan = Greeted("dan", "Dan");
        EXPECT_FALSE(dan.token.empty()) << "the first one serves on";
    }
}

}  // namespace
}  // namespace clan_server_test
