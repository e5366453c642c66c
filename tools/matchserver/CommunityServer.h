#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "MatchServer.h"

namespace matchserver {

// The community side every game process shares, outside matches: the game-wide chat team
// "GLOBAL_CHAT". A connection first says who it is ("HELLO" {"userId", "displayName"}), then
// hears every line of the team ("TeamChatMessage" {"teamId", "teamType", "who", "message"}),
// the last ones at once; "CHAT" {"teamId", "message"} adds a line. Every field is checked: an
// unknown kind, a stranger's request, a team other than the global one, text with control
// characters or longer than its limit is logged and dropped.
class CommunityServer {
public:
    static constexpr const char* kGlobalTeam = "GLOBAL_CHAT";
    static constexpr std::size_t kHistory = 50;
    static constexpr std::size_t kMaxMessage = 512;

    void Install(MatchServer& server);

private:
    struct Member {
        std::string userId, displayName;
    };
    void OnRequest(std::uint32_t connection, const platform::gamesparks::match::Community& c);
    void Push(std::uint32_t connection, const char* kind, const nlohmann::json& body);

    MatchServer* server_ = nullptr;
    std::map<std::uint32_t, Member> members_;
    std::deque<nlohmann::json> lines_;  // oldest first
};

}  // namespace matchserver
