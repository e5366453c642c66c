// The way of a match through the game's handler: authorisation before matchmaking, the
// backend's match-found message turned into the arena's load, and the lobby's guard against a
// second search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MatchFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/lobby/MatchMakerUI.h"
#include "game/net/match/NetworkAccount.h"

namespace match_flow_test {
namespace {

using matchtest::GameState;
using matchtest::MatchTest;
using Tindrel::Networking::MatchMakerUI;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkScores;

// Drives the match handler through the fake backend and checks the game state, score records,
// scenes and requests that follow. Push delivers a server message, Reply answers a request, sent
// keeps what went out, and session.handlers reports what happens in the real-time room.
// Participant and Stats build the two parts of a match-found message that describe a player, and
// the handler joins them by user id. The steps build on one another: sign-in comes before a
// search, a found match before the room is ready, and the room before spawn places.
nlohmann::json Participant(const std::string& id, int peer, int flag) {
    return {{"id", id},
            {"displayName", "Name " + id},
            {"peerId", peer},
            {"scriptData", {{"Flag", flag}}}};
}

// The counters and the division are all different, so a handler that mixed up two of these fields
// would produce a visibly wrong score record.
nlohmann::json Stats(const std::string& name, int elo) {
    return {{"Name", name}, {"Kills", 1}, {"Deaths", 2},         {"Steals", 3},
            {"Assists", 4}, {"Elo", elo}, {"CurrentDivision", 5}};
}

class MatchFlowTest : public MatchTest {
protected:
    // Signs in as user-a; the backend is available.
    void SignIn() {
        // Authorize merely sends the request; the handler counts as authorised once the reply with
        // the user id is in. ASSERT_TRUE returns from the function it stands in, which is why this
        // helper must return void.
        handler_->Authorize(true, nullptr, "", Tindrel::Networking::AuthType::Register);
        backend_->Reply({{"userId", "user-a"}});
        ASSERT_TRUE(handler_->IsAuthorized());
    }
    // Counts over everything sent since the fixture was built, so a second search in the same test
    // is expected as 2, not 1.
    int Requests(const std::string& type) const {
        int n = 0;
        for (const auto& s : backend_->sent) n += s.request.Type() == type;
        return n;
    }
};

TEST_F(MatchFlowTest, AFoundMatchReadsItsPlayersAndLoadsTheArenaOfItsRoom) {
    for (const char* scene : {"Multiplayer_Islands", "Multiplayer_Tropical", "NetworkEssentials"})
        engine::SceneBuilders::Register(scene, [](engine::Scene) {});
    // The state is set by hand because this test pushes the found match without having signed in
    // or searched.
    handler_->SwitchGameState(GameState::SettingUp);
    engine::LogCapture log;
    // Covers a whole entry for two participants, a whole entry for an id that is not among the
    // participants, and a participant whose entry lacks most numbers. The last two must be skipped
    // without costing the first two their records.
    nlohmann::json stats = {{"user-a", Stats("Ann", 1200)},
                            {"user-b", Stats("Bo", 900)},
                            {"stranger", Stats("X", 1)},
                            {"user-c", {{"Name", "Cy"}, {"Kills", 1}}}};
    backend_->Push(
        "MatchFoundMessage",
        {{"matchId", "m1"},
         {"participants",
          {Participant("user-a", 1, 3), Participant("user-b", 2, 0), Participant("user-c", 3, 0)}},
         {"matchData", {{"pendingMatchData", {{"Room", 1}}}, {"PlayerStats", stats}}}});
    EXPECT_EQ(handler_->gameState(), GameState::LoadingGame);
    EXPECT_TRUE(log.Contains("<color=red> Room is: 1</color>"));
    // A record runs in another order than the message. For user-a it holds Elo 1200, division 5,
    // kills 1, steals 3, assists 4 and deaths 2 from the stats, then the flag 3 from the
    // participant's scriptData.
    const std::vector<NetworkScores> expected = {{"user-a", "Ann", 1200, 5, 1, 3, 4, 2, 3},
                                                 {"user-b", "Bo", 900, 5, 1, 3, 4, 2, 0}};
    EXPECT_EQ(handler_->playerScores, expected) << "the stranger and the half entry are left out";
    EXPECT_TRUE(log.Contains("stranger, who is not in the match"));
    EXPECT_TRUE(log.Contains("the stats of user-c lack a name or a number"));
    // The state changes as soon as the message arrives, but the scenes need frames to load, so the
    // engine is stepped before they are looked for.
    engine_.Step(10);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Multiplayer_Tropical"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("NetworkEssentials"));

    // The lobby's loading screen reads the records without taking them; the score screen takes
    // them.
    std::size_t seen = 0;
    Tindrel::Networking::NetworkEventManager::RequestNetworkScores(
        [&](std::vector<NetworkScores>& list) { seen = list.size(); }, false);
    EXPECT_EQ(seen, 2u);
    Tindrel::Networking::NetworkEventManager::RequestNetworkScores(
        [&](std::vector<NetworkScores>& list) { seen = list.size(); }, true);
    EXPECT_TRUE(handler_->playerScores.empty());
}

TEST_F(MatchFlowTest, OnceTheRoomIsUpItsPlayersGetSpawnPlacesAndTheirComingsAndGoingsAreTold) {
    for (const char* scene : {"Multiplayer_Islands", "NetworkEssentials"})
        engine::SceneBuilders::Register(scene, [](engine::Scene) {});
    SignIn();
    // The search needs the sign-in above; without it the handler would send an authentication
    // request first.
    handler_->CreateQuickGame(4, 100, 2);
    backend_->Push("MatchFoundMessage",
                   {{"matchId", "m1"},
                    {"accessToken", "t"},
                    {"participants", {Participant("user-a", 1, 0), Participant("user-b", 2, 0)}},
                    {"matchData", {{"pendingMatchData", {{"Room", 0}}}}}});
    ASSERT_EQ(handler_->gameState(), GameState::LoadingGame);
    // Peer 2 is entered into the session before it reports ready, so the other player is already
    // present when the handler is told that the room is up.
    backend_->session.active = {2};
    backend_->session.handlers.onReady(true);
    ASSERT_EQ(handler_->GetPlayers().size(), 2u);

    engine::LogCapture log;
    auto place = [](const std::string& player) {
        // The player's id travels at index 1 and the three numbers of the place at 2 to 4.
        platform::gamesparks::RTData d;
        d.SetString(1, player).SetFloat(2, 1).SetFloat(3, 2).SetFloat(4, 3);
        return d;
    };
    // The unknown player's message comes first, to show that dropping it does not keep the next
    // one from being stored.
    Receive(28, place("stranger"));
    Receive(28, place("user-b"));
    EXPECT_TRUE(log.Contains("dropped a spawn place for a player who is not in the match"));
    ASSERT_EQ(handler_->spawnData.size(), 1u);
    EXPECT_TRUE(handler_->spawnData.contains("user-b"));

    // A player who joins during play is announced to the score screen at once.
    handler_->SwitchGameState(GameState::Spectator);
    std::vector<NetworkScores> announced;
    Tindrel::Networking::NetworkEventManager::OnAddNetworkScore.Add(
        &announced, [&](const NetworkScores& s) { announced.push_back(s); });
    // The size is taken before the join because the newcomer goes out through the event and must
    // not be added to the cached records as well.
    const std::size_t cached = handler_->playerScores.size();
    nlohmann::json joiner = Participant("user-c", 3, 4);
    joiner["scriptData"]["Elo"] = 777;
    // The participants list names all three players again, but addedPlayers holds just user-c, so
    // a single announcement is expected.
    backend_->Push(
        "MatchUpdatedMessage",
        {{"matchId", "m1"},
         {"addedPlayers", {"user-c"}},
         {"participants", {Participant("user-a", 1, 0), Participant("user-b", 2, 0), joiner}}});
    ASSERT_EQ(announced.size(), 1u);
    // No stats come with a joiner: the name, Elo 777 and flag 4 are read from the participant
    // entry, and the division and the four counters start at 0.
    EXPECT_EQ(announced[0], (NetworkScores{"user-c", "Name user-c", 777, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(handler_->playerScores.size(), cached);

    // A player who leaves is announced with its ship.
    auto* ship = Ship("user-b", "21");
    std::vector<std::pair<std::string, Tindrel::Networking::NetworkPlayerShip*>> left;
    Tindrel::Networking::NetworkEventManager::OnNetworkPlayerLeft.Add(
        &left, [&](const std::string& id, Tindrel::Networking::NetworkPlayerShip* s) {
            left.emplace_back(id, s);
        });
    // The session knows peers, not users: peer 2 has to be traced back to user-b through the
    // participants, and from there to the ship registered for that user.
    backend_->session.handlers.onPlayerDisconnect(2);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].first, "user-b");
    EXPECT_EQ(left[0].second, ship);
}

TEST_F(MatchFlowTest, AFoundMatchWithoutItsRoomOrWithARoomThatIsNoArenaEndsCleanly) {
    // The cases are a message with no matchData at all, a room number above the known arenas and
    // one below zero, so both ends of the range are checked as well as the missing value.
    const nlohmann::json bad[] = {
        {{"matchId", "m1"}, {"participants", {Participant("user-a", 1, 0)}}},
        {{"matchId", "m1"},
         {"participants", {Participant("user-a", 1, 0)}},
         {"matchData", {{"pendingMatchData", {{"Room", 7}}}}}},
        {{"matchId", "m1"},
         {"participants", {Participant("user-a", 1, 0)}},
         {"matchData", {{"pendingMatchData", {{"Room", -1}}}}}},
    };
    for (const auto& message : bad) {
        // Each round starts again from SettingUp with a new log capture; otherwise the Aborted
        // state and the message of the round before could satisfy the checks.
        handler_->SwitchGameState(GameState::SettingUp);
        engine::LogCapture log;
        backend_->Push("MatchFoundMessage", message);
        EXPECT_EQ(handler_->gameState(), GameState::Aborted) << message.dump();
        EXPECT_TRUE(log.Contains("the match ends")) << message.dump();
        EXPECT_TRUE(handler_->playerScores.empty());
    }
}

TEST_F(MatchFlowTest, MatchmakingWaitsForAuthorisationAndAFailedOneStopsWithAMessage) {
    std::vector<std::string> failures;
    NetworkEvents::OnRegistrationFailure.Add(&failures,
                                             [&](const std::string& e) { failures.push_back(e); });
    handler_->CreateQuickGame(4, 100, 2);
    ASSERT_EQ(backend_->Last().Type(), "AuthenticationRequest");
    EXPECT_EQ(Requests("MatchmakingRequest"), 0) << "authorisation comes first";
    engine::LogCapture log;
    // A refused authentication is not yet the end: the handler goes on to try a registration.
    backend_->Reply({{"error", {{"authentication", "NOTAUTHORIZED"}}}});
    ASSERT_EQ(backend_->Last().Type(), "RegistrationRequest");
    backend_->Reply({{"error", {{"registration", "TAKEN"}}}});
    EXPECT_TRUE(log.Contains("Authorized False"));
    EXPECT_EQ(Requests("MatchmakingRequest"), 0) << "no search after a failed sign-in";
    EXPECT_EQ(handler_->gameState(), GameState::SetupFailed);
    // Two replies carried an error, yet one failure is told, because the refused authentication
    // only led on to the registration.
    EXPECT_EQ(failures.size(), 1u) << "the sign-in's failure is shown";

    SignIn();
    // SetupFailed does not block a later try: after a successful sign-in the same call goes
    // straight to the search.
    handler_->CreateQuickGame(4, 100, 2);
    EXPECT_EQ(handler_->gameState(), GameState::SettingUp);
    ASSERT_EQ(Requests("MatchmakingRequest"), 1);
    // The last argument, 2, becomes the short code MATCH_2 and the second, 100, the skill. The
    // fallbacks "" and -1 match neither, so a missing key fails the check instead of throwing.
    EXPECT_EQ(backend_->Last().Body().value("matchShortCode", ""), "MATCH_2");
    EXPECT_EQ(backend_->Last().Body().value("skill", -1), 100);
}

TEST_F(MatchFlowTest, TwoPressesStartOneSearchAndAFailedSearchLetsTheNextOneStart) {
    SignIn();
    // The lobby's search takes its skill from the account, so the Elo is set before the first
    // press and comes back as 1234 in the request.
    NetworkAccount::Instance().Elo = 1234;
    auto* lobby = engine::GameObject::Create("Lobby")->AddComponent<MatchMakerUI>();
    engine_.Step();
    lobby->StartMatchMaking(3);
    // The first search has had no reply yet, so this press must send nothing.
    lobby->StartMatchMaking(3);
    ASSERT_EQ(Requests("MatchmakingRequest"), 1);
    EXPECT_EQ(backend_->Last().Body().value("matchShortCode", ""), "MATCH_3");
    EXPECT_EQ(backend_->Last().Body().value("skill", -1), 1234);

    // The backend refuses the search: the next press searches again.
    backend_->Reply({{"error", {{"match", "UNAVAILABLE"}}}});
    EXPECT_FALSE(lobby->processing);
    // A number is turned into a short code, as 3 into MATCH_3, while a string is sent as it is.
    lobby->StartMatchMaking(std::string("ARENA_MATCH"));
    ASSERT_EQ(Requests("MatchmakingRequest"), 2);
    EXPECT_EQ(backend_->Last().Body().value("matchShortCode", ""), "ARENA_MATCH");

    // No match found: the same.
    backend_->Push("MatchNotFoundMessage", nlohmann::json::object());
    EXPECT_FALSE(lobby->processing);
    EXPECT_EQ(handler_->gameState(), GameState::SetupFailed);
}

TEST_F(MatchFlowTest, ADeclinedSignInGoesStraightToTheBackendAndAPendingRewardShowsAtOnce) {
    auto* menus = Menus();
    for (const char* id : {"LoginRequest", "Authenticating", "SeasonReward"}) AddMenu(*menus, id);
    // The stored refusal and the pending reward are in place before the lobby wakes, since it acts
    // on both as it becomes active.
    engine::PlayerPrefs::SetInt("NetworkDeclinedGGS", 1);
    NetworkAccount::Instance().SeasonReward = 2;
    auto* go = engine::GameObject::Create("Lobby");
    // The object stays inactive while the component is added and its menu names are filled in;
    // activating it earlier would start the lobby with those names unset.
    go->SetActive(false);
    auto* lobby = go->AddComponent<MatchMakerUI>();
    lobby->LoginRequestMenu = "LoginRequest";
    lobby->AuthenticatingLoadingScreen = "Authenticating";
    lobby->SeasonRewardScreen = "SeasonReward";
    engine::LogCapture log;
    go->SetActive(true);
    EXPECT_TRUE(log.Contains("MatchMakerUI: Network ready!"));
    EXPECT_TRUE(log.Contains("NetworkMenuHandler: Login state is now: Declined"));
    EXPECT_EQ(lobby->LoginState, Tindrel::Networking::LoginState::Declined);
    EXPECT_EQ(backend_->Last().Type(), "AuthenticationRequest") << "the backend's sign-in";
    EXPECT_EQ(menus->CurrentMenuName(), "SeasonReward");
    // The current menu's name alone would not reveal a sign-in window left open beside it, so the
    // pages that are really active are collected.
    std::vector<std::string> open;
    for (const auto& record : menus->Menus) {
        if (record->MenuRect && record->MenuRect->activeSelf()) open.push_back(record->Id);
    }
    EXPECT_EQ(std::count(open.begin(), open.end(), "LoginRequest"), 0)
        << "no sign-in request window";
}

TEST_F(MatchFlowTest, LeavingAMatchLoadsTheLobbyUnlessItIsLoaded) {
    int built = 0;
    // The builder counts its runs, which tells a second load apart from a lobby that is simply
    // still there.
    engine::SceneBuilders::Register("MultiplayerStartScene", [&](engine::Scene) { ++built; });
    handler_->SwitchGameState(GameState::Playing);
    handler_->CleanUp();
    EXPECT_EQ(handler_->gameState(), GameState::Aborted);
    engine_.Step(5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("MultiplayerStartScene"));
    // The state is moved off Aborted so that the second CleanUp again leaves a match in progress;
    // built staying at 1 then comes from the loaded lobby.
    handler_->SwitchGameState(GameState::SettingUp);
    handler_->CleanUp();
    engine_.Step(5);
    EXPECT_EQ(built, 1) << "the lobby is there: nothing is loaded";
}

}  // namespace
}  // namespace match_flow_test
