#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClanServer.h"
#include "MatchServer.h"

namespace matchserver {

// The community side every game process shares, outside matches: the game-wide chat team
// "GLOBAL_CHAT". A connection first says who it is ("HELLO" {"userId", "displayName", and
// "token" when it signed in as that user before: MatchServer::SignIn decides), then
// hears every line of the team ("TeamChatMessage" {"teamId", "teamType", "who", "message"}),
// the last ones at once; "CHAT" {"teamId", "message"} adds a line. Every field is checked: an
// unknown kind, a stranger's request, a team other than the global one, text with control
// characters or longer than its limit is logged and dropped.
//
// Friends: the greeting may name the player's friends ("friends", user ids). The server tells
// each member that names friends which of them are online ("FriendList" {"friends": [{"id",
// "displayName", "online"}]}) when it greets and whenever one of them greets again or goes away.
// "FRIEND_MESSAGE" {"friendIds", "message"} hands the line to the named players as
// "FriendMessage" {"from", "who", "message"}, but only to those who name the sender among their
// friends and whom the sender names too; any other is logged and left out.
//
// "SEARCH_PLAYERS" {"requestId", "displayName"} answers "SearchPlayersResult" {"requestId",
// "totalCount", "returnedCount", "players": [{"playerId", "displayName", "isOnline"}]}: the
// other players online whose name holds the text (any case), at most kMaxFound of them.
//
// Clans and clan battles (ClanServer): a request whose kind is a clan event key, {"requestId",
// "attributes"}, is answered "CommunityAnswer" {"requestId", and "scriptData" or "error"}; what
// it changes reaches the players concerned as "ScriptMessage" {"extCode", "data"}. "CHAT"
// {"teamType": "CLAN", "message"} is a line to the player's clan ("TeamChatMessage" with team id
// and type "CLAN"). Tick() runs the battles' clock; RoundFinished() hands them each match round's
// result.
//
// The global team's last lines, the friends each player names (a greeting without a list
// takes the one kept) and the clans are kept in the backend's store (`store`, which must outlive
// the community server); a line the store cannot keep is logged and dropped.
class CommunityServer {
public:
    CommunityServer(ClanServer::Config clans, BackendStore& store);

    static constexpr const char* kGlobalTeam = "GLOBAL_CHAT";
    static constexpr std::size_t kHistory = 50;
    static constexpr std::size_t kMaxMessage = 512;
    static constexpr std::size_t kMaxFriends = 200;
    static constexpr std::size_t kMaxFound = 20;

    void Install(MatchServer& server);
    // Starts, reminds and ends the clan battles whose time has come.
    void Tick();
    // A match round has ended: its result counts in the clan battles of its players.
    void RoundFinished(const std::vector<ClanServer::Finisher>& finishers);

private:
    struct Member {
        std::string userId, displayName;
        std::vector<std::string> friends;
        bool Names(const std::string& id) const;
    };
    void OnRequest(std::uint32_t connection, const platform::gamesparks::match::Community& c);
    void OnGreeting(std::uint32_t connection, const nlohmann::json& body);
    void OnFriendMessage(const Member& sender, const nlohmann::json& body);
    void OnGone(std::uint32_t connection);
    void OnSearch(std::uint32_t connection, const nlohmann::json& body);
    void OnClanRequest(std::uint32_t connection, const Member& sender, const std::string& kind,
                       const nlohmann::json& body);
    // Pushes to every connection of the player.
    void PushToUser(const std::string& userId, const char* kind, const nlohmann::json& body);
    // Tells `connection` which of its friends are online.
    void SendFriendList(std::uint32_t connection);
    // Tells every member that names `userId` as a friend.
    void TellFriendsOf(const std::string& userId);
    void Push(std::uint32_t connection, const char* kind, const nlohmann::json& body);

    BackendStore& store_;
    MatchServer* server_ = nullptr;
    std::map<std::uint32_t, Member> members_;
    std::deque<nlohmann::json> lines_;  // oldest first
    ClanServer clans_;
};

}  // namespace matchserver
