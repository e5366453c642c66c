// The match server program, started as its own process, with the backend stand-in's line to it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/DatagramHost.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "platform/gamesparks/MatchProtocol.h"
#include "platform/gamesparks/MatchServerLink.h"
#include "tests/support/MatchServerProgram.h"

namespace match_server_test {
namespace {

namespace gs = platform::gamesparks;
namespace match = gs::match;
using Bytes = std::vector<std::uint8_t>;

// One game process's side: the link, the messages pushed to it and what its session saw.
struct Side {
    explicit Side(std::uint16_t port)
        : link(std::make_shared<gs::MatchServerLink>(
              "127.0.0.1", port, [this](const std::string& kind, const nlohmann::json& message) {
                  pushes.push_back({kind, message});
              })) {}

    // The last match found pushed to this side, or null: other pushes (the sign-in's) may come
    // before or after it.
    const nlohmann::json* Found() const {
        for (auto it = pushes.rbegin(); it != pushes.rend(); ++it)
            if (it->first == "MatchFoundMessage") return &it->second;
        return nullptr;
    }

    void Join() {
        ASSERT_NE(Found(), nullptr);
        gs::IRTSession::Handlers handlers;
        handlers.onReady = [this](bool up) {
            ready = up;
            readiness.push_back(up);
        };
        handlers.onPlayerConnect = [this](int peer) { connected.push_back(peer); };
        handlers.onPlayerDisconnect = [this](int peer) { disconnected.push_back(peer); };
        handlers.onPacket = [this](const gs::RTPacket& p) {
            (p.Stream ? packets : fromServer).push_back(p);
        };
        ASSERT_TRUE(link->Configure(gs::GSData(*Found()), handlers));
        link->Connect();
    }

    std::shared_ptr<gs::MatchServerLink> link;
    std::vector<std::pair<std::string, nlohmann::json>> pushes;
    bool ready = false;
    std::vector<bool> readiness;  // every report of the session's readiness
    std::vector<int> connected, disconnected;
    std::vector<gs::RTPacket> packets;     // byte packets of the other peers
    std::vector<gs::RTPacket> fromServer;  // keyed values of the match server
};

class MatchServerTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> extra = {}) {
        const auto portFile = (dir_.path() / "port").string();
        std::vector<std::string> args{"--port", "0",          "--port-file",
                                      portFile, "--data-dir", (dir_.path() / "store").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        server_ = std::make_unique<engine::ChildProcess>(test_support::MatchServerProgram(), args);
        const std::string port = engine::ChildProcess::WaitForFile(portFile);
        ASSERT_FALSE(port.empty()) << "the match server did not start";
        port_ = static_cast<std::uint16_t>(std::stoi(port));
    }

    // Polls every side until `done` holds; false after `seconds`.
    bool PumpUntil(const std::vector<Side*>& sides, const std::function<bool()>& done,
                   int seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            for (Side* side : sides) side->link->Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Lets `side`'s request reach the server before another player's: the server pairs players
    // in the order their requests come, over connections that open in any order.
    void FirstInLine(Side& side) {
        ASSERT_TRUE(PumpUntil({&side}, [&] { return side.link->Connected(); }));
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        PumpUntil({&side}, [&] { return std::chrono::steady_clock::now() >= until; });
    }

    engine::TempFolder dir_{"matchserver"};
    std::unique_ptr<engine::ChildProcess> server_;
    std::uint16_t port_ = 0;
};

TEST_F(MatchServerTest, PairsTwoPlayersOfOneShortCodeAndRelaysTheirBytesBothWays) {
    Start();
    Side a(port_), b(port_);
    ASSERT_TRUE(a.link->Matchmake({"user-a", "Ann", "MATCH_7", "", 100, {14, 2, 1}}));
    FirstInLine(a);
    ASSERT_TRUE(b.link->Matchmake({"user-b", "Bob", "MATCH_7", "", 100, {}}));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Found() && b.Found(); }));

    // The two requests reach the server on two connections, in either order: the peer ids are
    // 1 and 2, one each, the same in both players' messages, and each player's loadout reaches
    // both.
    int peerOf[2] = {0, 0};  // user-a, user-b
    for (Side* side : {&a, &b}) {
        const nlohmann::json& found = *side->Found();
        EXPECT_EQ(found["matchShortCode"], "MATCH_7");
        ASSERT_EQ(found["participants"].size(), 2u);
        for (const auto& participant : found["participants"]) {
            const int who = participant["id"] == "user-a"   ? 0
                            : participant["id"] == "user-b" ? 1
                                                            : -1;
            ASSERT_GE(who, 0) << participant["id"];
            const int peer = participant["peerId"];
            if (peerOf[who] == 0) peerOf[who] = peer;
            EXPECT_EQ(peerOf[who], peer) << "both messages give one peer id";
            const auto& script = participant["scriptData"];
            EXPECT_EQ(script["SelectedShip"], who == 0 ? 14 : 0);
            EXPECT_EQ(script["Flag"], who == 0 ? 2 : 0);
            EXPECT_EQ(script["Sail"], who == 0 ? 1 : 0);
        }
    }
    const int peerA = peerOf[0], peerB = peerOf[1];
    EXPECT_EQ(std::min(peerA, peerB), 1);
    EXPECT_EQ(std::max(peerA, peerB), 2);
    EXPECT_EQ((*a.Found())["matchId"], (*b.Found())["matchId"]);
    // Each player has a token of its own.
    EXPECT_NE((*a.Found())["accessToken"], (*b.Found())["accessToken"]);

    a.Join();
    b.Join();
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.ready && b.ready && !a.connected.empty(); }));
    EXPECT_EQ(a.connected, std::vector<int>{peerB});
    EXPECT_EQ(b.link->ActivePeers(), std::vector<int>{peerA});

    const Bytes hello{1, 2, 3};
    EXPECT_EQ(a.link->SendBytes(1, gs::DeliveryIntent::Reliable, hello, {}), gs::IRTSession::kOk);
    EXPECT_EQ(b.link->SendBytes(1, gs::DeliveryIntent::Reliable, Bytes{9}, {peerA}),
              gs::IRTSession::kOk);
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !a.packets.empty() && !b.packets.empty(); }));
    EXPECT_EQ(b.packets[0].Sender, peerA);
    EXPECT_EQ(b.packets[0].OpCode, 1);
    EXPECT_EQ(b.packets[0].Stream, hello);
    EXPECT_EQ(a.packets[0].Sender, peerB);
    EXPECT_EQ(a.packets[0].Stream, Bytes{9});

    b.link->Disconnect();
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !a.disconnected.empty(); }));
    EXPECT_EQ(a.disconnected, std::vector<int>{peerB});
    EXPECT_EQ(server_->Stop(), 0);

    // The server gone (its silence outlasts the connection's time-out), the session still
    // joined hears it is not ready, once; the one left before hears nothing.
    ASSERT_TRUE(PumpUntil(
        {&a, &b}, [&] { return !a.link->Connected(); }, 60));
    EXPECT_EQ(a.readiness, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.readiness, std::vector<bool>{true});
    EXPECT_TRUE(a.link->ActivePeers().empty());
}

TEST_F(MatchServerTest, TheArenaKeepsTheRoundsClockAndAnswersRespawnsWithASpawnPlace) {
    Start({"--round-seconds", "1", "--restart-seconds", "1"});
    Side a(port_), b(port_);
    ASSERT_TRUE(a.link->Matchmake({"user-a", "Ann", "MATCH_7", "", 1200, {}}));
    FirstInLine(a);
    ASSERT_TRUE(b.link->Matchmake({"user-b", "Bob", "MATCH_7", "", 900, {}}));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Found() && b.Found(); }));
    // The match data names the arena and each player's starting stats.
    const nlohmann::json& found = *a.Found();
    EXPECT_EQ(found["matchData"]["pendingMatchData"]["Room"], 0);
    EXPECT_EQ(found["matchData"]["PlayerStats"]["user-b"],
              (nlohmann::json{{"Name", "Bob"},
                              {"Kills", 0},
                              {"Deaths", 0},
                              {"Steals", 0},
                              {"Assists", 0},
                              {"Elo", 900},
                              {"CurrentDivision", 0}}));
    EXPECT_EQ(found["participants"][0]["scriptData"]["Elo"], 1200);

    a.Join();
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.ready; }));
    EXPECT_TRUE(a.fromServer.empty()) << "the round waits for every player";
    b.Join();
    auto ops = [](const Side& side) {
        std::vector<int> list;
        for (const auto& p : side.fromServer) list.push_back(p.OpCode);
        return list;
    };
    auto has = [&](const Side& side, int op) {
        const auto list = ops(side);
        return std::find(list.begin(), list.end(), op) != list.end();
    };
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return has(a, 207) && has(b, 207); }));
    for (Side* side : {&a, &b}) {
        const auto list = ops(*side);
        ASSERT_GE(list.size(), 5u);
        EXPECT_EQ(list[0], 204);
        EXPECT_EQ(list[1], 203);
        const auto end = std::find(list.begin(), list.end(), 205);
        ASSERT_NE(end, list.end());
        EXPECT_EQ(*(end - 1), 203) << "the round's last clock comes just before its end";
        const auto& timer = side->fromServer[0];
        EXPECT_EQ(timer.Sender, 0);
        EXPECT_EQ(timer.Data->GetLong(2), 1000);
        EXPECT_EQ(timer.Data->GetLong(3), 1000);
        const auto& last = side->fromServer[static_cast<std::size_t>(end - list.begin() - 1)];
        EXPECT_EQ(*last.Data->GetLong(1), *timer.Data->GetLong(1) + 1000);
        const auto& result = side->fromServer[static_cast<std::size_t>(end - list.begin())];
        EXPECT_EQ(result.Data->GetInt(1), 2);
        EXPECT_EQ(result.Data->GetString(2), "user-a");
        EXPECT_EQ(result.Data->GetInt(4), 0) << "places count from 0";
        EXPECT_EQ(result.Data->GetString(5), "user-b");
        EXPECT_EQ(result.Data->GetInt(7), 0) << "a round without a sinking is a draw";
        // The rating rule over the ratings asked: 1200 in a draw with 900 loses 11, 900 gains 11.
        EXPECT_EQ(result.Data->GetInt(3), -11);
        EXPECT_EQ(result.Data->GetInt(6), 11);
    }
    // Each player's backend hears its new rating before the end.
    auto rating = [](const Side& side) {
        nlohmann::json last;
        for (const auto& [kind, message] : side.pushes)
            if (kind == "MatchRating") last = message;
        return last;
    };
    // 1200 is in Bronze III (tier 3), which 1189 keeps: a fall of less than 50 below its bound.
    EXPECT_EQ(rating(a),
              (nlohmann::json{{"userId", "user-a"}, {"Elo", 1189}, {"CurrentDivision", 3}}));
    EXPECT_EQ(rating(b),
              (nlohmann::json{{"userId", "user-b"}, {"Elo", 911}, {"CurrentDivision", 0}}));

    // A respawn request: every peer hears where the asker comes in.
    a.fromServer.clear();
    b.fromServer.clear();
    EXPECT_EQ(b.link->SendData(28, gs::DeliveryIntent::Reliable, gs::RTData(), {0}),
              gs::IRTSession::kOk);
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return has(a, 28) && has(b, 28); }));
    for (Side* side : {&a, &b}) {
        for (const auto& p : side->fromServer) {
            if (p.OpCode != 28) continue;
            EXPECT_EQ(p.Data->GetString(1), "user-b");
            EXPECT_NEAR(*p.Data->GetFloat(2), 0.0f, 1e-3f);
            EXPECT_NEAR(*p.Data->GetFloat(3), 30.0f, 1e-3f);
            EXPECT_NEAR(*p.Data->GetFloat(4), 180.0f, 1e-3f) << "facing the centre";
        }
    }
    EXPECT_EQ(server_->Stop(), 0);
}

TEST_F(MatchServerTest, APlayerWithNobodyToMeetIsToldNoMatchWasFound) {
    Start({"--wait-seconds", "1"});
    Side a(port_);
    ASSERT_TRUE(a.link->Matchmake({"user-a", "Ann", "MATCH_1", "", 0, {}}));
    ASSERT_TRUE(
        PumpUntil({&a}, [&] { return !a.pushes.empty() && a.pushes.back().first != "SignedIn"; }));
    EXPECT_EQ(a.pushes.back().first, "MatchNotFoundMessage");
}

// A raw connection that speaks the protocol by hand, as a stranger could.
class Stranger {
public:
    explicit Stranger(std::uint16_t port) : host_(engine::DatagramHost::Create({})) {
        peer_ = host_->Connect("127.0.0.1", port);
    }
    bool Up() {
        return Wait([](const engine::DatagramEvent& e) {
            return e.type == engine::DatagramEvent::Type::Connected;
        });
    }
    void Post(const match::Message& message) {
        host_->Send(peer_, engine::DatagramChannel::Reliable, match::Encode(message));
        host_->Poll(20);
    }
    // Closes the connection as a game that goes away does.
    void Drop() {
        host_->Disconnect(peer_);
        host_->Poll(20);
    }
    // The next message the server sends, or nothing within two seconds. The token of a sign-in
    // is kept, not returned.
    std::optional<match::Message> Exchange(const match::Message& message) {
        host_->Send(peer_, engine::DatagramChannel::Reliable, match::Encode(message));
        std::optional<match::Message> got;
        Wait([&](const engine::DatagramEvent& e) {
            if (e.type != engine::DatagramEvent::Type::Received) return false;
            got = match::Decode(e.data);
            const auto* push = got ? std::get_if<match::CommunityPush>(&*got) : nullptr;
            if (push && push->kind == "SignedIn") {
                token = nlohmann::json::parse(push->body).value("token", "");
                got.reset();
                return false;
            }
            return true;
        });
        return got;
    }
    std::string token;  // the server's, once signed in
    // Whether the server closes the connection within `seconds`.
    bool Closed(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& e : host_->Poll(5))
                if (e.type == engine::DatagramEvent::Type::Disconnected) return true;
        }
        return false;
    }
    // Greets as `userId` (with `with` as the token when not empty): the token the server signed
    // it in with, or "" when it was not signed in within half a second.
    std::string Hello(const std::string& userId, const std::string& with = "") {
        nlohmann::json body{{"userId", userId}, {"displayName", userId}};
        if (!with.empty()) body["token"] = with;
        token.clear();
        host_->Send(peer_, engine::DatagramChannel::Reliable,
                    match::Encode(match::Community{"HELLO", body.dump()}));
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (token.empty() && std::chrono::steady_clock::now() < until) {
            for (const auto& e : host_->Poll(5)) {
                if (e.type != engine::DatagramEvent::Type::Received) continue;
                const auto got = match::Decode(e.data);
                const auto* push = got ? std::get_if<match::CommunityPush>(&*got) : nullptr;
                if (push && push->kind == "SignedIn")
                    token = nlohmann::json::parse(push->body).value("token", "");
            }
        }
        return token;
    }

private:
    bool Wait(const std::function<bool(const engine::DatagramEvent&)>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& e : host_->Poll(5)) {
                if (done(e)) return true;
            }
        }
        return false;
    }
    std::unique_ptr<engine::DatagramHost> host_;
    std::uint32_t peer_ = 0;
};

TEST_F(MatchServerTest, RefusesWhatAStrangerMayNotDo) {
    Start({"--players", "1"});
    Stranger s(port_);
    ASSERT_TRUE(s.Up());
    auto refused = [](const std::optional<match::Message>& m) {
        return m && std::holds_alternative<match::Refused>(*m);
    };
    match::Send send;
    send.opCode = 1;
    send.body.stream = Bytes{1};
    EXPECT_TRUE(refused(s.Exchange(send))) << "sending outside a session";
    EXPECT_TRUE(refused(s.Exchange(match::Join{"nomatch", "guess"}))) << "joining no match";
    EXPECT_TRUE(refused(s.Exchange(match::Matchmake{"u", "n", "match 3", "", 0, {}})))
        << "a short code of other characters";
    EXPECT_TRUE(refused(s.Exchange(match::Matchmake{"", "n", "MATCH_3", "", 0, {}})))
        << "no user id";

    // A match of one: found, then joined only with its own token.
    auto found = s.Exchange(match::Matchmake{"u", "n", "MATCH_3", "", 0, {}});
    ASSERT_TRUE(found && std::holds_alternative<match::MatchFound>(*found));
    const auto& f = std::get<match::MatchFound>(*found);
    EXPECT_TRUE(refused(s.Exchange(match::Matchmake{"u", "n", "MATCH_3", "", 0, {}})))
        << "matchmaking while in a match";
    EXPECT_TRUE(refused(s.Exchange(match::Join{f.matchId, f.token + "0"}))) << "a wrong token";
    auto ready = s.Exchange(match::Join{f.matchId, f.token});
    ASSERT_TRUE(ready && std::holds_alternative<match::Ready>(*ready));
    EXPECT_EQ(std::get<match::Ready>(*ready).peerId, 1);
    EXPECT_TRUE(refused(s.Exchange(match::MatchNotFound{"MATCH_3"}))) << "a server's message";
}

// A player whose game goes away in a round it plays has lost the round; its backend hears the
// lowered rating when the player next matchmakes, and that matchmaking rates it.
TEST_F(MatchServerTest, APlayerWhoseGameGoesAwayInARoundLosesItAndHearsSoWhenItComesBack) {
    Start({"--round-seconds", "60"});
    Side a(port_);
    ASSERT_TRUE(a.link->Matchmake({"user-a", "Ann", "MATCH_7", "", 1000, {}}));
    FirstInLine(a);
    Stranger b(port_);
    ASSERT_TRUE(b.Up());
    auto found = b.Exchange(match::Matchmake{"user-b", "Bob", "MATCH_7", "", 1000, {}});
    ASSERT_TRUE(found && std::holds_alternative<match::MatchFound>(*found));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return !a.pushes.empty(); }));
    a.Join();
    const auto& f = std::get<match::MatchFound>(*found);
    auto ready = b.Exchange(match::Join{f.matchId, f.token});
    ASSERT_TRUE(ready && std::holds_alternative<match::Ready>(*ready));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return !a.fromServer.empty(); })) << "the round starts";
    match::Send respawn;
    respawn.opCode = 28;
    respawn.targets = {0};
    b.Post(respawn);
    ASSERT_TRUE(PumpUntil({&a}, [&] {
        return std::any_of(a.fromServer.begin(), a.fromServer.end(),
                           [](const gs::RTPacket& p) { return p.OpCode == 28; });
    })) << "user-b has come into the round";
    b.Drop();
    ASSERT_TRUE(PumpUntil({&a}, [&] { return !a.disconnected.empty(); }));

    // Back on a new connection, signed in with the token of the first.
    ASSERT_FALSE(b.token.empty());
    Stranger again(port_);
    ASSERT_TRUE(again.Up());
    again.Post(match::Community{
        "HELLO",
        nlohmann::json{{"userId", "user-b"}, {"displayName", "Bob"}, {"token", b.token}}.dump()});
    const auto rated = again.Exchange(match::Matchmake{"user-b", "Bob", "MATCH_7", "", 1000, {}});
    ASSERT_TRUE(rated && std::holds_alternative<match::CommunityPush>(*rated));
    const auto& push = std::get<match::CommunityPush>(*rated);
    EXPECT_EQ(push.kind, "MatchRating");
    EXPECT_EQ(nlohmann::json::parse(push.body),
              (nlohmann::json{{"userId", "user-b"}, {"Elo", 984}, {"CurrentDivision", 1}}))
        << "1000 is Bronze I (tier 1), which 984 keeps";
}

// A user id is the connection's that signed in as it first: another connection is refused while
// it holds it, and after it only with its token; a signed-in connection claims no other user
// and two connections of one user never meet.
TEST_F(MatchServerTest, AUserIdBelongsToTheConnectionThatSignedInAsItAndItsToken) {
    Start({"--wait-seconds", "1"});
    Stranger first(port_), second(port_), third(port_);
    for (Stranger* s : {&first, &second, &third}) ASSERT_TRUE(s->Up());
    const std::string token = first.Hello("ann");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(second.Hello("ann", token), "") << "another connection holds the user id";
    EXPECT_EQ(first.Hello("ben"), "") << "a connection signed in claims no other user";
    auto refused = [](const std::optional<match::Message>& m) {
        return m && std::holds_alternative<match::Refused>(*m);
    };
    EXPECT_TRUE(refused(second.Exchange(match::Matchmake{"ann", "n", "MATCH_3", "", 0, {}})))
        << "matchmaking as a player held by another connection";
    const auto waits = first.Exchange(match::Matchmake{"ann", "n", "MATCH_3", "", 0, {}});
    ASSERT_TRUE(waits && std::holds_alternative<match::MatchNotFound>(*waits))
        << "ann never meets itself";

    first.Drop();
    const auto gone = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(gone - std::chrono::steady_clock::now());
    const struct {
        const char* what;
        std::string token;
        bool signedIn;
    } claims[] = {
        {"without the token", "", false},
        {"with another token", std::string(token.size(), '0'), false},
        {"with its token", token, true},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!third.Hello("ann", c.token).empty(), c.signedIn);
    }
}

// A connection that does not sign in is closed after the greeting wait; over the connection
// limit the oldest of those not signed in makes room, never one signed in.
TEST_F(MatchServerTest, IdleConnectionsAreClosedAndCannotLockThePlayersOut) {
    Start({"--greeting-seconds", "1", "--max-connections", "2"});
    Stranger idle(port_), player(port_);
    ASSERT_TRUE(idle.Up());
    ASSERT_TRUE(player.Up());
    ASSERT_FALSE(player.Hello("ann").empty());
    EXPECT_TRUE(idle.Closed(5)) << "it never signed in";
    EXPECT_FALSE(player.Closed(2)) << "signed in, it stays";

    Stranger first(port_);
    ASSERT_TRUE(first.Up());
    Stranger second(port_);
    ASSERT_TRUE(second.Up());
    EXPECT_FALSE(second.Hello("ben").empty()) << "the newcomer is served";
    EXPECT_TRUE(first.Closed(1)) << "the oldest idle connection over the limit";
    EXPECT_FALSE(player.Closed(1));
}

TEST_F(MatchServerTest, TheGlobalChatReachesEveryGreetedConnectionAndOnlyFromOne) {
    Start({});
    Stranger a(port_), b(port_);
    ASSERT_TRUE(a.Up() && b.Up());
    auto chat = [](const char* team, const std::string& message) {
        return match::Community{"CHAT",
                                nlohmann::json{{"teamId", team}, {"message", message}}.dump()};
    };
    auto hello = [](const char* id, const char* name) {
        return match::Community{"HELLO",
                                nlohmann::json{{"userId", id}, {"displayName", name}}.dump()};
    };
    EXPECT_FALSE(a.Exchange(chat("GLOBAL_CHAT", "hi"))) << "a stranger's line is dropped";
    EXPECT_FALSE(a.Exchange(hello("a", "Ann")))
        << "a greeting is not answered while no line was said";
    auto line = a.Exchange(chat("GLOBAL_CHAT", "<b>hi</b>"));
    ASSERT_TRUE(line && std::holds_alternative<match::CommunityPush>(*line));
    const auto& push = std::get<match::CommunityPush>(*line);
    EXPECT_EQ(push.kind, "TeamChatMessage");
    const auto body = nlohmann::json::parse(push.body);
    EXPECT_EQ(body["who"], "Ann") << "the sender is the name the connection greeted with";
    EXPECT_EQ(body["message"], "<b>hi</b>");
    EXPECT_EQ(body["teamType"], "GLOBAL_CHAT");
    // A later greeting hears the lines said before it.
    auto heard = b.Exchange(hello("b", "Ben"));
    ASSERT_TRUE(heard && std::holds_alternative<match::CommunityPush>(*heard));
    EXPECT_EQ(nlohmann::json::parse(std::get<match::CommunityPush>(*heard).body)["message"],
              "<b>hi</b>");
    EXPECT_FALSE(b.Exchange(chat("CLAN", "x"))) << "no other team";
    EXPECT_FALSE(b.Exchange(chat("GLOBAL_CHAT", "a\nb"))) << "no control characters";
}

// Friends go through the server, which alone sees the players of every game process: each
// hears which of its friends are online, and a friend message reaches only a friend who names
// the sender too.
TEST_F(MatchServerTest, FriendsHearWhoIsOnlineAndOnlyMutualFriendsGetTheirMessages) {
    Start({});
    Side a(port_), b(port_), c(port_);
    const nlohmann::json none = nlohmann::json::object();
    ASSERT_TRUE(a.link->Community("a", "Ann", "", none, {"b", "z"}));
    ASSERT_TRUE(b.link->Community("b", "Ben", "", none, {"a"}));
    ASSERT_TRUE(c.link->Community("c", "Cid", "", none, {"b"}));
    auto online = [](Side& side, const char* id) {
        auto it = side.link->Friends().find(id);
        return it != side.link->Friends().end() && it->second.value("online", false);
    };
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return online(a, "b") && online(b, "a"); }));
    EXPECT_EQ(a.link->Friends().at("b")["displayName"], "Ben");
    EXPECT_FALSE(online(a, "z")) << "a friend never seen is offline";
    auto friendMessages = [](const Side& side) {
        std::vector<nlohmann::json> got;
        for (const auto& [kind, message] : side.pushes)
            if (kind == "FriendMessage") got.push_back(message);
        return got;
    };
    // Cid names Ben, but Ben does not name Cid: the line is left out.
    ASSERT_TRUE(c.link->Community(
        "c", "Cid", "FRIEND_MESSAGE",
        {{"friendIds", nlohmann::json::array({"b"})}, {"message", "from a stranger"}},
        nlohmann::json::array({"b"})));
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil({&a, &b, &c}, [&] { return std::chrono::steady_clock::now() >= settle; });
    ASSERT_TRUE(a.link->Community("a", "Ann", "FRIEND_MESSAGE",
                                  {{"friendIds", {"b", "c"}}, {"message", "{\"x\":1}"}},
                                  {"b", "z"}));
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return !friendMessages(b).empty(); }));
    const auto got = friendMessages(b);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["from"], "a");
    EXPECT_EQ(got[0]["who"], "Ann");
    EXPECT_EQ(got[0]["message"], "{\"x\":1}");
    EXPECT_TRUE(friendMessages(c).empty()) << "Ann does not name Cid";
    // Ben's connection greets as another player: refused, Ben is still Ben for Ann.
    ASSERT_TRUE(b.link->Community("b2", "Bob", "", none, {}));
    const auto refused = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil({&a, &b, &c}, [&] { return std::chrono::steady_clock::now() >= refused; });
    EXPECT_TRUE(online(a, "b"));
    EXPECT_EQ(a.link->Friends().at("b")["displayName"], "Ben");
    // Dan's game goes away: Dan is gone for Ann.
    ASSERT_TRUE(a.link->Community("a", "Ann", "", none, {"b", "z", "d"}));
    Stranger d(port_);
    ASSERT_TRUE(d.Up());
    d.Post(
        match::Community{"HELLO", nlohmann::json{{"userId", "d"}, {"displayName", "Dan"}}.dump()});
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return online(a, "d"); }));
    d.Drop();
    EXPECT_TRUE(PumpUntil({&a, &b, &c}, [&] { return !online(a, "d"); }))
        << "a friend going offline is told";
}

// A player search sees the players online in every process, by a part of the name in any case,
// never the searcher.
TEST_F(MatchServerTest, APlayerSearchFindsTheOthersOnlineByAPartOfTheirName) {
    Start({});
    Side a(port_), b(port_), c(port_);
    const nlohmann::json none = nlohmann::json::object();
    ASSERT_TRUE(a.link->Community("a", "Anne Bonny", "", none));
    ASSERT_TRUE(b.link->Community("b", "Bonnet", "", none));
    ASSERT_TRUE(c.link->Community("c", "Kidd", "", none));
    // The greetings come over three connections in any order: wait until the server has all.
    auto search = [&](const std::string& text) {
        std::optional<nlohmann::json> answer;
        EXPECT_TRUE(a.link->Ask("SEARCH_PLAYERS", {{"displayName", text}},
                                [&](const nlohmann::json& got) { answer = got; }));
        EXPECT_TRUE(PumpUntil({&a, &b, &c}, [&] { return answer.has_value(); }));
        return answer.value_or(nlohmann::json::object());
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (search("").value("totalCount", 0) < 2 && std::chrono::steady_clock::now() < until) {
    }
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {{"bonn", {"b"}}, {"KID", {"c"}}, {"", {"b", "c"}}, {"Rackham", {}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const auto answer = search(row.text);
        std::vector<std::string> ids;
        for (const auto& p : answer.value("players", nlohmann::json::array()))
            ids.push_back(p["playerId"]);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, row.found);
        EXPECT_EQ(answer.value("totalCount", -1), static_cast<int>(row.found.size()));
        EXPECT_EQ(answer.value("returnedCount", -1), static_cast<int>(row.found.size()));
    }
}

// The backend stand-in: matchmaking of a signed-in player goes to the match server, whose
// answer arrives as a pushed message; a request it cannot take is answered with an error.
class BackendMatchmakingTest : public platform::testing_support::PlatformTest {};

TEST_F(BackendMatchmakingTest, ForwardsMatchmakingOfASignedInPlayerAndPushesTheAnswer) {
    engine::TempFolder serverDir{"matchserver"};
    const auto portFile = (serverDir.path() / "port").string();
    engine::ChildProcess server(test_support::MatchServerProgram(),
                                {"--port", "0", "--port-file", portFile, "--players", "1",
                                 "--data-dir", (serverDir.path() / "store").string()});
    const std::string port = engine::ChildProcess::WaitForFile(portFile);
    ASSERT_FALSE(port.empty());
    context_.settings.Set("platform.gamesparks.match_server.port", std::stoi(port));

    gs::LocalGameSparks backend(context_);
    std::vector<gs::GSData> found;
    backend.AddMessageListener("MatchFoundMessage",
                               [&](const gs::GSData& m) { found.push_back(m); });
    std::vector<gs::GSResponse> replies;
    auto send = [&](const gs::GSRequest& r) {
        backend.Send(r, [&](const gs::GSResponse& resp) { replies.push_back(resp); });
        Frame();
        return replies.back();
    };
    EXPECT_EQ(send(gs::MatchmakingRequest(1, "MATCH_1")).Errors().GetString("authentication"),
              "NOTAUTHORIZED");
    ASSERT_FALSE(send(gs::DeviceAuthenticationRequest("Ann")).HasErrors());
    for (const char* code : {"", "match_1", "MATCH 1", "MATCH_1;DROP"}) {
        EXPECT_EQ(send(gs::MatchmakingRequest(1, code)).Errors().GetString("matchShortCode"),
                  "INVALID")
            << code;
    }
    ASSERT_FALSE(send(gs::MatchmakingRequest(1, "MATCH_1")).HasErrors());

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (found.empty() && std::chrono::steady_clock::now() < until) {
        engine::PlayerLoop::Run(engine::LoopPhase::EarlyUpdate);
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].GetString("matchShortCode"), "MATCH_1");
    auto participants = found[0].GetGSDataList("participants");
    ASSERT_TRUE(participants && participants->size() == 1);
    EXPECT_EQ((*participants)[0].GetString("displayName"), "Ann");
    EXPECT_EQ((*participants)[0].GetInt("peerId"), 1);
    ASSERT_NE(backend.RealtimeSession(), nullptr);
    EXPECT_TRUE(backend.RealtimeSession()->Configure(found[0], {}));
}

// The server's rating of a round is kept by the backend of the player it names: the account
// details answer it, also after the backend starts again over the same store.
TEST_F(BackendMatchmakingTest, KeepsTheRatingTheMatchServerGivesAfterARound) {
    engine::TempFolder serverDir{"matchserver"};
    const auto portFile = (serverDir.path() / "port").string();
    engine::ChildProcess server(
        test_support::MatchServerProgram(),
        {"--port", "0", "--port-file", portFile, "--players", "1", "--round-seconds", "1",
         "--data-dir", (serverDir.path() / "store").string()});
    const std::string port = engine::ChildProcess::WaitForFile(portFile);
    ASSERT_FALSE(port.empty());
    context_.settings.Set("platform.gamesparks.match_server.port", std::stoi(port));
    auto kept = [&](gs::LocalGameSparks& backend, const char* key) {
        std::optional<gs::GSResponse> details;
        backend.Send(gs::AccountDetailsRequest(), [&](const gs::GSResponse& r) { details = r; });
        Frame();
        return details ? details->ScriptData().GetInt(key) : std::nullopt;
    };
    auto elo = [&](gs::LocalGameSparks& backend) { return kept(backend, "Elo"); };
    auto pump = [&](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::PlayerLoop::Run(engine::LoopPhase::EarlyUpdate);
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    {
        gs::LocalGameSparks backend(context_);
        std::vector<gs::GSData> found;
        backend.AddMessageListener("MatchFoundMessage",
                                   [&](const gs::GSData& m) { found.push_back(m); });
        backend.Send(gs::DeviceAuthenticationRequest("Ann"), nullptr);
        Frame();
        EXPECT_EQ(elo(backend), std::nullopt) << "not rated yet";
        backend.Send(gs::MatchmakingRequest(1234, "MATCH_1"), nullptr);
        bool ended = false;
        ASSERT_TRUE(pump([&] { return !found.empty(); }));
        gs::IRTSession::Handlers handlers;
        handlers.onPacket = [&](const gs::RTPacket& p) { ended = ended || p.OpCode == 205; };
        ASSERT_TRUE(backend.RealtimeSession()->Configure(found[0], handlers));
        backend.RealtimeSession()->Connect();
        ASSERT_TRUE(pump([&] { return ended; }));
        EXPECT_EQ(elo(backend), 1234) << "alone in the match: the rating stays what it was";
        EXPECT_EQ(kept(backend, "CurrentDivision"), 3) << "1234 is in Bronze III";
    }
    gs::LocalGameSparks again(context_);
    again.Send(gs::DeviceAuthenticationRequest("Ann"), nullptr);
    Frame();
    EXPECT_EQ(elo(again), 1234);
    // The game started again signs in to the server with the token its store kept, and the
    // server's rating is the one it matchmakes with, whatever the game asks with.
    std::vector<gs::GSData> found;
    again.AddMessageListener("MatchFoundMessage", [&](const gs::GSData& m) { found.push_back(m); });
    again.Send(gs::MatchmakingRequest(99, "MATCH_1"), nullptr);
    ASSERT_TRUE(pump([&] { return !found.empty(); })) << "signed in again";
    const auto participants = found[0].GetGSDataList("participants");
    ASSERT_TRUE(participants && !participants->empty());
    EXPECT_EQ(participants->front().GetGSData("scriptData")->GetInt("Elo"), 1234);
    EXPECT_EQ(elo(again), 1234) << "the server's rating, not the one asked with";
}

}  // namespace
}  // namespace match_server_test
