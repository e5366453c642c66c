#pragma once

#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "platform/common/ServiceContext.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/gamesparks/MatchServerLink.h"

namespace platform::gamesparks {

// The backend on this machine, over <data>/gamesparks/store.json (players with their display
// name, user name, salted password hash, device id, player data and script data); log events
// are appended to <data>/gamesparks/events.log. Handled requests: DeviceAuthenticationRequest,
// AuthenticationRequest, RegistrationRequest, AccountDetailsRequest, ChangeUserDetailsRequest
// and LogEventRequest, whose "SAVEDATA_QUERY", "SAVEDATA_LOAD" and "SAVEDATA_UPDATE" events
// keep the player's data by dotted "PATH" and "PLAYER_EQUIPSHIP" keeps the multiplayer loadout
// in the player's script data (the account details' "SelectedShip", "Flag", "Sail", "Skills"
// and "Mods"); "DIVISION_CLAIMREWARD" claims the pending season reward once (the script data's
// "SeasonReward" above 0, cleared by the claim; refused without one); other events are recorded and
// answered with empty script data. The backend's own scripts are played by this store too:
// "WIN_MATCH_EVENT" (attribute "OPPONENT_IDS_ATTR", a list of user ids) and "LOSE_MATCH_EVENT" keep
// each player's match record and skill on the board "MATCHES_WON_LEADERBOARD"
// (LeaderboardDataRequest, GetLeaderboardEntriesRequest with the league under "LEAGUE" and
// "LEAGUE_NAME" in its script data); a win is credited only against known players other than the
// reporter. Achievements are defined in the store's "achievements" list ({"shortCode", "name",
// "description", "eventKey"}): a log event with a definition's "eventKey" earns it once and pushes
// an "AchievementEarnedMessage"; ListAchievementsRequest answers them with the player's earned
// flag. ListGameFriendsRequest answers the players named in the player's "friends" list (with
// "online" and "externalIds"); the match server, which sees the players of every game process,
// is told of the list and says who of them is online (and their names), and
// SendFriendMessageRequest ("friendIds", "message") goes through it, which pushes the line to
// those friends as "FriendMessage" ("from", "who", "message"). The log event "SEARCH_PLAYERS"
// ("displayName") is answered by the server too, with the players online whose name holds the
// text ("totalCount", "returnedCount", "players" with "playerId", "displayName", "isOnline").
// The clan and clan battle log events ("CLAN_...", "CLANBATTLE_...", "GET_CLAN_BATTLE_INFO") are
// the server's too: it answers each (its refusal is the reply's error) and pushes what changes
// as "ScriptMessage" ("extCode", "data"); the clan's chat team (type "CLAN") is kept there too.
// Errors are JSON objects under "error", e.g. {"authentication": "NOTAUTHORIZED"}. Answers come on
// the main loop after "platform.gamesparks.delay_ms". Script: "gamesparks.Send" (fail = {"error":
// `text` or "timeout"}).
//
// Matchmaking and the real-time session need a process every game reaches: MatchmakingRequest
// ("matchShortCode" of capitals, digits and '_', "skill", optional "matchGroup") goes to the match
// server program at "platform.gamesparks.match_server.host" and ".port" (loopback by default),
// which pushes the match as "MatchFoundMessage" ("matchId", "matchShortCode", "accessToken",
// "participants" with "id", "displayName", "peerId" and "scriptData" ("Elo" and
// "CurrentDivision": the rating and division the server keeps, and the loadout of the player's
// account details: "SelectedShip", "Flag", "Sail"), "matchData" with "pendingMatchData" {"Room":
// the server's arena} and "PlayerStats" by user id ("Name", "Kills", "Deaths", "Steals", "Assists",
// "Elo", "CurrentDivision")) or "MatchNotFoundMessage"; RealtimeSession() then plays the session on
// the same connection. After each round the server rates the match's players and decides their
// divisions, and this store keeps them for its own players in their script data's "Elo" and
// "CurrentDivision" (what the account details answer). The server gives a player a token at its
// first sign-in, which every later one brings: the player's record keeps it ("matchToken"), and the
// player is named to the server (with its token) before it matchmakes. The team chat "GLOBAL_CHAT"
// is the match server's too: SendTeamChatMessageRequest sends a line there, the server pushes every
// line as "TeamChatMessage", and ListTeamChatRequest answers the last lines heard ("messages",
// newest first).
class LocalGameSparks : public IGameSparks {
public:
    explicit LocalGameSparks(ServiceContext context);
    void AddAvailabilityListener(const void* owner, std::function<void(bool)> listener) override;
    void RemoveAvailabilityListener(const void* owner) override;
    bool Available() const override { return available_; }
    void Send(const GSRequest& request, std::function<void(const GSResponse&)> reply) override;
    int AddMessageListener(const std::string& kind,
                           std::function<void(const GSData&)> listener) override;
    void RemoveMessageListener(int id) override;
    std::string DeviceID() const override { return deviceId_; }
    IRTSession* RealtimeSession() override;

    // For the desktop and tests: switch availability (listeners are told) and push a message.
    void SetAvailable(bool available);
    void Push(const std::string& kind, const nlohmann::json& message);
    // The season's end for the signed-in player (desktop and tests): `tier` becomes the pending
    // season reward, stored and pushed as the "SEASONREWARD" script message.
    void EndSeason(int tier);
    // Makes the signed-in player a friend of the player `userId` (desktop and tests); the match
    // server is told at once. False when nobody is signed in or the id is empty.
    bool AddFriend(const std::string& userId);
    // The user id of the signed-in player (empty when none).
    const std::string& SignedInUser() const { return session_; }
    // Whether the line to the match server is up (the requests sent on it are on their way).
    bool MatchServerConnected() const { return link_ && link_->Connected(); }

private:
    nlohmann::json Handle(const GSRequest& request);
    // Keeps what the match server says of a player ("MatchRating", "SignedIn").
    void FromMatchServer(const std::string& kind, const nlohmann::json& message);
    nlohmann::json HandleMatchmaking(const nlohmann::json& body, const nlohmann::json& player);
    MatchServerLink& Link();
    nlohmann::json HandleLogEvent(const nlohmann::json& body, nlohmann::json& player);
    nlohmann::json HandleClaimSeasonReward(nlohmann::json& player);
    // Whether the request is the match server's to answer (player search, clans).
    bool SearchesPlayers(const GSRequest& request) const;
    static bool ClanEvent(const std::string& eventKey);
    void SearchPlayers(const GSRequest& request, const std::optional<Outcome>& outcome,
                       std::function<void(const GSResponse&)> reply);
    nlohmann::json HandleFriends(const std::string& type, const nlohmann::json& body,
                                 const nlohmann::json& player);
    // Names the player and its friends to the match server, then sends `kind` (none: only the
    // greeting).
    bool ToCommunity(const nlohmann::json& player, const std::string& kind,
                     const nlohmann::json& body);
    nlohmann::json HandleTeamChat(const std::string& type, const nlohmann::json& body,
                                  const nlohmann::json& player);
    nlohmann::json HandleEquipShip(const nlohmann::json& attributes, nlohmann::json& player);
    nlohmann::json HandleMatchResult(bool won, const nlohmann::json& attributes,
                                     nlohmann::json& player);
    void EarnAchievements(const std::string& eventKey, nlohmann::json& player);
    nlohmann::json BoardRows() const;
    static int League(int skill);
    static std::string LeagueName(int skill);
    nlohmann::json LoginReply(const std::string& userId, bool newPlayer);
    std::string CreatePlayer(const std::string& displayName, const std::string& userName,
                             const std::string& password, const std::string& deviceId);

    ServiceContext context_;
    std::filesystem::path storePath_;
    nlohmann::json store_;
    std::string session_;  // user id of the signed-in player
    std::string deviceId_;
    bool available_;
    engine::Event<bool> availability_;
    std::map<int, std::pair<std::string, std::function<void(const GSData&)>>> listeners_;
    int lastListener_ = 0;
    std::shared_ptr<MatchServerLink> link_;
};

}  // namespace platform::gamesparks
