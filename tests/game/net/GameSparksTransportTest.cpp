/*
 * Takes GameSparksNetworkTransport from availability through sign-in and matchmaking to a realtime
 * session and out of it again, with FakeBackend in place of the service. Calls go in through the
 * transport; answers come back through the fake's stored callbacks and the session's handlers.
 * Results are read from the sent requests, the Journal's lines and the transport's own state. The
 * helpers must build on one another, availability before sign-in before a match, because the
 * transport sends no sign-in until the backend is available and no match request without a user
 * id.
 */
#include "game/net/backend/GameSparksNetworkTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/backend/GameSparksNetworkPlayer.h"
#include "game/net/library/NetworkEvents.h"

namespace game_sparks_transport_test {
namespace {

using nettest::FakeBackend;
using nettest::Journal;
using Tindrel::Networking::AuthType;
using Tindrel::Networking::GameSparksNetworkTransport;
using Tindrel::Networking::NetworkEvents;
namespace gs = platform::gamesparks;

class GameSparksTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is set before the transport is built, so nothing the transport does
        // while it is constructed can see another folder.
        engine::Paths::SetDataDir(dir_.path());
        backend_ = std::make_shared<FakeBackend>();
        transport_ = std::make_unique<GameSparksNetworkTransport>(backend_);
        transport_->Init(&journal_);
    }

    // Calls the listener that the transport has registered with the fake, so it works only after
    // SetUp.
    void Ready() { backend_->availability(true); }
    // Signed in with the device request as "user-a".
    void SignIn() {
        Ready();
        transport_->Authorize(true, nullptr, "", AuthType::Device);
        backend_->Reply({{"userId", "user-a"}, {"displayName", "Ann"}});
        // A failed ASSERT leaves this helper only; the test that called it goes on and reports its
        // own failures as well.
        ASSERT_TRUE(transport_->IsAuthorized());
    }
    // The third participant has no peerId on purpose: a player who is matched but cannot yet be
    // reached in the session. The token is a marker that a later test looks for in the log.
    nlohmann::json Found(const std::string& id = "m1") {
        return {{"matchId", id},
                {"accessToken", "secret-token"},
                {"participants",
                 {{{"id", "user-a"}, {"displayName", "Ann"}, {"peerId", 1}},
                  {{"id", "user-b"}, {"displayName", "Bob"}, {"peerId", 2}},
                  {{"id", "user-c"}, {"displayName", "Cid"}}}}};
    }
    // Looking, then in the found match m1 as peer 1, the session ready with peer 2 active.
    void InMatch() {
        SignIn();
        // Without this request the transport is not looking for a match and would ignore the push
        // that follows.
        transport_->CreateQuickGame(1, 4, 3, 950);
        backend_->Push("MatchFoundMessage", Found());
        // The active peers must be in place before onReady, because the transport takes its
        // connected peers from the session at that moment.
        backend_->session.active = {2};
        backend_->session.handlers.onReady(true);
    }

    // Declared first and therefore destroyed last, so the folder outlives the transport.
    engine::TempFolder dir_{"gstransport"};
    std::shared_ptr<FakeBackend> backend_;
    std::unique_ptr<GameSparksNetworkTransport> transport_;
    Journal journal_;
};

TEST_F(GameSparksTransportTest, SignsInOnlyOnceTheBackendIsAvailable) {
    int calls = 0;
    // A sign-in before the backend is available is dropped, not queued: nothing is sent, and the
    // callback stays silent even once the backend is ready.
    transport_->Authorize(
        true, [&](bool) { ++calls; }, "", AuthType::Device);
    EXPECT_TRUE(backend_->sent.empty());
    Ready();
    Ready();  // a second report changes nothing
    EXPECT_EQ(calls, 0) << "the early callback is never called";
    EXPECT_EQ(journal_.calls, std::vector<std::string>{"NetworkAvailable"});

    // It starts as true so that a callback that never runs fails the test. The lambda makes it
    // false only when the sign-in succeeded and IsAuthorized still says no, so code in the
    // callback cannot rely on IsAuthorized.
    bool authorizedInCallback = true;
    transport_->Authorize(
        true, [&](bool ok) { authorizedInCallback = transport_->IsAuthorized() || !ok; }, "",
        AuthType::Device);
    ASSERT_EQ(backend_->sent.size(), 1u);
    EXPECT_EQ(backend_->Last().Type(), "DeviceAuthenticationRequest");
    backend_->Reply({{"userId", "user-a"}});
    EXPECT_FALSE(authorizedInCallback) << "the callback runs before the transport is authorised";
    EXPECT_TRUE(transport_->IsAuthorized());
    EXPECT_EQ(journal_.calls.back(), "Authenticated 0 true");

    // Authorised: a device sign-in answers at once; a social one goes out again.
    bool answered = false;
    transport_->Authorize(
        true, [&](bool ok) { answered = ok; }, "", AuthType::Device);
    EXPECT_TRUE(answered);
    EXPECT_EQ(backend_->sent.size(), 1u);
    // A social sign-in is sent although the player is authorised, and goes out as a connect
    // request. The device sign-in above was answered without one.
    transport_->Authorize(true, nullptr, "", AuthType::Facebook);
    EXPECT_EQ(backend_->Last().Type(), "FacebookConnectRequest");
}

TEST_F(GameSparksTransportTest, RegisterLogsInWithASecretOfThisInstallAndRegistersOnce) {
    Ready();
    int failures = 0, registrationFailures = 0;
    NetworkEvents::OnAuthenticationFailure.Add(this, [&](const std::string&) { ++failures; });
    NetworkEvents::OnRegistrationFailure.Add(this,
                                             [&](const std::string&) { ++registrationFailures; });

    // A time-out: no registration.
    std::vector<bool> outcomes;
    transport_->Authorize(
        true, [&](bool ok) { outcomes.push_back(ok); }, "", AuthType::Register);
    // A copy, because Last moves on to later requests and the password is compared with theirs
    // further down.
    const auto login = backend_->Last().Body();
    EXPECT_EQ(backend_->Last().Type(), "AuthenticationRequest");
    EXPECT_EQ(login["userName"], "device-1");
    EXPECT_NE(login["password"], "device-1") << "the device id is no password";
    EXPECT_GE(login["password"].get<std::string>().size(), 32u);
    backend_->Reply({{"error", {{"error", "timeout"}}}});
    // After a time-out the login stays the only request, so the caller gets false and has to try
    // again.
    EXPECT_EQ(backend_->sent.size(), 1u);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});

    // Another error: one registration with the same secret, then signed in.
    transport_->Authorize(
        true, [&](bool ok) { outcomes.push_back(ok); }, "", AuthType::Register);
    EXPECT_EQ(backend_->Last().Body()["password"], login["password"]) << "the secret is kept";
    // The requests add up to three: the timed-out login, the second login and the registration
    // that this error sets off. The caller is not told of the failed login in between.
    backend_->Reply({{"error", {{"DETAILS", "UNRECOGNISED"}}}});
    ASSERT_EQ(backend_->sent.size(), 3u);
    EXPECT_EQ(backend_->Last().Type(), "RegistrationRequest");
    EXPECT_EQ(backend_->Last().Body()["password"], login["password"]);
    backend_->Reply({{"userId", "user-r"}});
    // Still three: the registration's answer signs the player in by itself, with no further login.
    // The second attempt therefore adds a single outcome, true.
    EXPECT_EQ(backend_->sent.size(), 3u);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(registrationFailures, 0);
    EXPECT_TRUE(transport_->IsAuthorized());
    EXPECT_EQ(journal_.calls.back(), "Authenticated 2 true");
    // The handlers refer to local counters, so they must be removed before this test returns.
    NetworkEvents::OnAuthenticationFailure.Remove(this);
    NetworkEvents::OnRegistrationFailure.Remove(this);
}

TEST_F(GameSparksTransportTest, TheDrawnDisplayNameIsKeptForTheNextSignIn) {
    Ready();
    transport_->Authorize(true, nullptr, "", AuthType::Device);
    const std::string name = backend_->Last().Body()["displayName"];
    ASSERT_EQ(name.rfind("Player#", 0), 0u);
    // "Player#" has seven characters, so the number starts at index 7. Both limits are inclusive
    // and keep it at five digits.
    const int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 11111);
    EXPECT_LE(number, 99998);
    // The sign-in has to fail here. Once authorised, a device sign-in is answered without a
    // request, and there would be no second name to compare.
    backend_->Reply({{"error", {{"error", "timeout"}}}});
    transport_->Authorize(true, nullptr, "", AuthType::Device);
    EXPECT_EQ(backend_->Last().Body()["displayName"], name);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameSparksNetworkTransport::PlayerDisplayNameKey),
              name);
}

TEST_F(GameSparksTransportTest, TheNameShownIsTheOneTheBackendKnowsThePlayerBy) {
    Ready();
    // The argument "none" is the fallback for when no name is known, so it must not turn up in any
    // check below.
    const auto known = [] { return GameSparksNetworkTransport::KnownDisplayName("none"); };
    // An account made earlier keeps its name, whatever this sign-in sent.
    transport_->Authorize(true, nullptr, "", AuthType::Device);
    const std::string drawn = backend_->Last().Body()["displayName"];
    // The drawn name counts as known as soon as it is sent, before any answer.
    EXPECT_EQ(known(), drawn);
    backend_->Reply({{"userId", "user-a"}, {"displayName", "Ann"}});
    // The name in the answer replaces the drawn one, since the account may already have another.
    EXPECT_EQ(known(), "Ann");
    engine::LogCapture log;
    transport_->ChangeDisplayName("Annie");
    backend_->Reply({{"error", {{"displayName", "TAKEN"}}}});
    EXPECT_EQ(known(), "Ann") << "a refused rename";
    transport_->ChangeDisplayName("Annie");
    // An answer without an error counts as success even when it is empty; the new name is taken
    // over then and not when the request is sent.
    backend_->Reply(nlohmann::json::object());
    EXPECT_EQ(known(), "Annie");
    // A sign-in answer without a name keeps the one known.
    transport_->Authorize(true, nullptr, "", AuthType::Facebook);
    backend_->Reply({{"userId", "user-a"}});
    EXPECT_EQ(known(), "Annie");
}

TEST_F(GameSparksTransportTest, MatchmakingNeedsTheBackendAndAUserId) {
    Ready();
    // The request is dropped without an exception, so a caller cannot tell from the call that
    // nothing was sent.
    transport_->CreateQuickGame(1, 4, 3, 950);
    EXPECT_TRUE(backend_->sent.empty()) << "ready without a user id";
    transport_->Authorize(true, nullptr, "", AuthType::Device);
    backend_->Reply({{"userId", "user-a"}});
    transport_->CreateQuickGame(1, 4, 3, 950);
    EXPECT_EQ(backend_->Last().Type(), "MatchmakingRequest");
    // Of the arguments 1, 4, 3 and 950, the third becomes the short code MATCH_3 and the fourth
    // the skill. The first two do not appear in the request.
    EXPECT_EQ(backend_->Last().Body(),
              (nlohmann::json{{"skill", 950}, {"matchShortCode", "MATCH_3"}}));
    EXPECT_TRUE(transport_->lookingForMatch);

    std::string failure;
    NetworkEvents::OnMatchMakingFailure.Add(this, [&](const std::string& why) { failure = why; });
    backend_->Reply({{"error", {{"match", "UNAVAILABLE"}}}});
    // For a refused request the event carries the error object as JSON text; for a match not found
    // it carries a fixed sentence. Only the latter is followed here by a RoomConnected false.
    EXPECT_EQ(failure, R"({"match":"UNAVAILABLE"})");
    backend_->Push("MatchNotFoundMessage", nlohmann::json::object());
    EXPECT_EQ(failure, "Unable to find a valid match");
    EXPECT_EQ(journal_.calls.back(), "RoomConnected false");
    // Neither the refused request nor the message that no match was found ends the search.
    EXPECT_TRUE(transport_->lookingForMatch);
    NetworkEvents::OnMatchMakingFailure.Remove(this);
}

TEST_F(GameSparksTransportTest, AMatchIsTakenOnlyWhileLookingAndOnlyOnce) {
    SignIn();
    engine::LogCapture log;
    // Signed in but without a match request, so the push must be ignored and the reason logged.
    backend_->Push("MatchFoundMessage", Found());
    EXPECT_EQ(backend_->session.connects, 0) << "not looking";
    EXPECT_TRUE(
        log.Contains("OnMatchFound received, but matchFound is: False and "
                     "lookingForMatch is: False"));

    transport_->CreateQuickGame(1, 4, 3, 950);
    auto bad = Found();
    // One bad participant rejects the whole match, yet the transport goes on looking: the correct
    // push that follows is taken.
    bad["participants"][1]["peerId"] = -4;
    backend_->Push("MatchFoundMessage", bad);
    EXPECT_EQ(backend_->session.connects, 0) << "a participant with a bad peer id";
    backend_->Push("MatchFoundMessage", Found());
    EXPECT_EQ(backend_->session.connects, 1);
    EXPECT_EQ(backend_->session.configuredWith, "m1");
    // The first match is already found, so m2 is ignored and the session is not connected again.
    backend_->Push("MatchFoundMessage", Found("m2"));
    EXPECT_EQ(backend_->session.connects, 1) << "a second match for the same session";
    // The capture has been open since before the first push, so this covers the ignored, the
    // rejected and the accepted match.
    EXPECT_FALSE(log.Contains("secret-token")) << "the session's access is never logged";

    ASSERT_TRUE(transport_->GetSelf());
    EXPECT_EQ(transport_->GetSelf()->PeerId(), "1");
    // A participant without a peerId is kept under the user id with an empty peer id, not with a
    // made-up number.
    EXPECT_EQ(transport_->_matchedPlayers.at("user-c")->PeerId(), "");

    transport_->LeaveRoom();
    EXPECT_EQ(backend_->session.disconnects, 1);
    EXPECT_EQ(journal_.calls.back(), "LeftRoom");
    // Leaving ends the search as well, so a match that arrives late does not pull the player back
    // in. A new CreateQuickGame is needed first.
    backend_->Push("MatchFoundMessage", Found("m3"));
    EXPECT_EQ(backend_->session.connects, 1) << "left, and no new request";
}

TEST_F(GameSparksTransportTest, TheSessionKeepsItsConnectedPeersAndTheirBytes) {
    InMatch();
    // Peer 2 is announced alone, then the full list with our own peer 1, and the room comes last,
    // so a listener knows the peers by then. Peer 1 gets no line of its own, and user-c is missing
    // because no peer id is known.
    EXPECT_EQ(journal_.calls, (std::vector<std::string>{"NetworkAvailable", "Authenticated 0 true",
                                                        "PeerConnected 2", "PeersConnected 1 2",
                                                        "RoomConnected true"}));
    EXPECT_EQ(transport_->GetConnectedOpponentGlobalIds(), std::vector<std::string>{"user-b"});
    // Two, because this list includes the player itself; the opponents above leave it out.
    EXPECT_EQ(transport_->GetConnectedParticipants().size(), 2u);

    journal_.calls.clear();
    // The id is still announced as it came, but the list of connected peers stays at 1 and 2.
    backend_->session.handlers.onPlayerConnect(7);  // no participant has peer 7
    EXPECT_EQ(journal_.calls, (std::vector<std::string>{"PeerConnected 7", "PeersConnected 1 2"}));

    // A matched peer that is not connected yet is found, with both error lines.
    transport_->_matchedPlayers.at("user-c")->SetPeerId("3");
    engine::LogCapture log;
    auto c = transport_->GetParticipant("3");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GlobalUserId(), "user-c");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Participant with PeerId [3] not found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Participant found, but not connected yet"));

    journal_.calls.clear();
    gs::RTPacket bytes;
    bytes.OpCode = 1;
    bytes.Sender = 2;
    // A packet with Stream goes to the listener through a reader, one with Data as the packet
    // itself.
    bytes.Stream = std::vector<std::uint8_t>{42, 1};
    backend_->session.handlers.onPacket(bytes);
    gs::RTPacket data;
    data.OpCode = 12;
    data.Sender = 0;
    data.Data = gs::RTData().SetLong(1, 5);
    backend_->session.handlers.onPacket(data);
    // Only the sender differs from the first packet, so the negative id alone is why it is
    // dropped. Sender 0, used just above, is accepted.
    gs::RTPacket spoofed = bytes;
    spoofed.Sender = -1;
    backend_->session.handlers.onPacket(spoofed);
    EXPECT_EQ(journal_.calls,
              (std::vector<std::string>{"Bytes 2 reliable first 42", "Data 0 op 12"}));

    // Raw bytes go out with op code 1, the code the incoming byte packet has above. The flag false
    // becomes UnreliableSequenced and true becomes Reliable. One peer is named in targets, while
    // an empty list means all.
    const std::vector<std::uint8_t> payload{1, 2};
    transport_->SendMessageToPeer(3, false, payload);
    transport_->SendMessageToAll(true, payload);
    ASSERT_EQ(backend_->session.sent.size(), 2u);
    EXPECT_EQ(backend_->session.sent[0].opCode, 1);
    EXPECT_EQ(backend_->session.sent[0].intent, gs::DeliveryIntent::UnreliableSequenced);
    EXPECT_EQ(backend_->session.sent[0].targets, std::vector<int>{3});
    EXPECT_EQ(backend_->session.sent[1].intent, gs::DeliveryIntent::Reliable);
    EXPECT_TRUE(backend_->session.sent[1].targets.empty());

    journal_.calls.clear();
    backend_->session.handlers.onPlayerDisconnect(2);
    // One disconnect gives three calls: the id, the player record, then the list. That list holds
    // the peers that remain, here 1, not the one that left.
    EXPECT_EQ(journal_.calls,
              (std::vector<std::string>{"PeerDisconnected 2", "PeerDisconnected player user-b",
                                        "PeersDisconnected 1"}));
    EXPECT_FALSE(transport_->_matchedPlayers.contains("user-b"));
}

TEST_F(GameSparksTransportTest, ASessionThatIsNotReadyIsNoRoomAndEndsTheOneThatWas) {
    // Not ready while joining: the room failed.
    SignIn();
    transport_->CreateQuickGame(1, 4, 3, 950);
    backend_->Push("MatchFoundMessage", Found());
    journal_.calls.clear();
    // A peer is active, yet a session that reports not ready must not take it over as an opponent.
    backend_->session.active = {2};
    backend_->session.handlers.onReady(false);
    EXPECT_EQ(journal_.calls, std::vector<std::string>{"RoomConnected false"});
    EXPECT_TRUE(transport_->GetConnectedOpponentGlobalIds().empty());

    // Not ready once connected (the server went away): the room is left, its peers with it.
    InMatch();
    ASSERT_EQ(transport_->GetConnectedOpponentGlobalIds(), std::vector<std::string>{"user-b"});
    journal_.calls.clear();
    backend_->session.handlers.onReady(false);
    // The same report now reads as leaving, not as a failed connect, because the room had been
    // joined.
    EXPECT_EQ(journal_.calls, std::vector<std::string>{"LeftRoom"});
    EXPECT_TRUE(transport_->GetConnectedOpponentGlobalIds().empty());
    backend_->session.handlers.onReady(false);  // told again: nothing more
    EXPECT_EQ(journal_.calls, std::vector<std::string>{"LeftRoom"});
}

TEST_F(GameSparksTransportTest, AFriendInvitationIsKeptOnlyForItsSendersOwnMatch) {
    SignIn();
    // The message is JSON inside a text and is parsed separately. It is kept only when
    // MatchGroupId equals the sender's id and the short code has the MATCH_ form. From "user-f"
    // the group "user-f" passes and "user-x" does not; a push without a sender, or with text that
    // is no JSON, is dropped too.
    const struct {
        const char* name;
        nlohmann::json push;
        bool kept;
    } cases[] = {
        {"its own private match",
         {{"from", "user-f"},
          {"who", "Fay"},
          {"message", R"({"MatchShortCode":"MATCH_0","MatchGroupId":"user-f"})"}},
         true},
        {"another player's group",
         {{"from", "user-f"},
          {"who", "Fay"},
          {"message", R"({"MatchShortCode":"MATCH_0","MatchGroupId":"user-x"})"}},
         false},
        {"a short code of another kind",
         {{"from", "user-f"},
          {"who", "Fay"},
          {"message", R"({"MatchShortCode":"ARENA_MATCH","MatchGroupId":"user-f"})"}},
         false},
        {"no sender", {{"message", R"({"MatchShortCode":"MATCH_0","MatchGroupId":""})"}}, false},
        {"no JSON", {{"from", "user-f"}, {"message", "MATCH_0"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal_.calls.clear();
        // An invitation kept by an earlier row would otherwise make a rejected one look kept.
        transport_->_lastFriendMessage.reset();
        backend_->Push("FriendMessage", c.push);
        EXPECT_EQ(transport_->_lastFriendMessage.has_value(), c.kept);
        EXPECT_EQ(journal_.calls.size(), c.kept ? 1u : 0u);
    }
    // Pushed again, as the loop has cleared the invitation its first row left.
    backend_->Push("FriendMessage", cases[0].push);
    const auto before = backend_->sent.size();
    // The argument has no influence. Code and group come from the kept message, and the skill is
    // sent as 0.
    transport_->AcceptInvitation("Not used");
    ASSERT_EQ(backend_->sent.size(), before + 1);
    EXPECT_EQ(
        backend_->Last().Body(),
        (nlohmann::json{{"skill", 0}, {"matchShortCode", "MATCH_0"}, {"matchGroup", "user-f"}}));
}

// The transport is neither available nor signed in here, so the exceptions do not depend on its
// state. Callers have to expect them, as these calls do not fail silently.
TEST_F(GameSparksTransportTest, UnsupportedOperationsThrow) {
    using Tindrel::Networking::NotImplementedError;
    EXPECT_THROW(transport_->CreateWithInvitationScreen(1, 2, 0), NotImplementedError);
    EXPECT_THROW(transport_->AcceptFromInbox(), NotImplementedError);
    EXPECT_THROW(transport_->HasInvitations(nullptr), NotImplementedError);
}

}  // namespace
}  // namespace game_sparks_transport_test
