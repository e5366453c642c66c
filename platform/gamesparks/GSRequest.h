#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gamesparks/GSData.h"

namespace platform::gamesparks {

// A request to the backend: its type ("LogEventRequest", "DeviceAuthenticationRequest"...)
// and its fields. The named builders below set the fields the game sends.
class GSRequest {
public:
    explicit GSRequest(std::string type) : type_(std::move(type)) {}
    const std::string& Type() const { return type_; }
    const nlohmann::json& Body() const { return body_; }
    GSRequest& Set(const std::string& field, nlohmann::json value) {
        body_[field] = std::move(value);
        return *this;
    }

    // Log events: an event key and typed attributes (text, 32- and 64-bit whole numbers and
    // lists of each). The backend has no real-number attribute.
    GSRequest& SetEventKey(const std::string& key) { return Set("eventKey", key); }
    GSRequest& SetEventAttribute(const std::string& name, const std::string& value);
    GSRequest& SetEventAttribute(const std::string& name, const char* value);
    GSRequest& SetEventAttribute(const std::string& name, std::int32_t value);
    GSRequest& SetEventAttribute(const std::string& name, std::int64_t value);
    GSRequest& SetEventAttribute(const std::string& name, const std::vector<std::string>& value);
    GSRequest& SetEventAttribute(const std::string& name, const std::vector<std::int32_t>& value);
    GSRequest& SetEventAttribute(const std::string& name, const std::vector<std::int64_t>& value);

private:
    std::string type_;
    nlohmann::json body_ = nlohmann::json::object();
};

GSRequest LogEventRequest();
GSRequest DeviceAuthenticationRequest(const std::string& displayName);
GSRequest AuthenticationRequest(const std::string& userName, const std::string& password);
GSRequest RegistrationRequest(const std::string& displayName, const std::string& userName,
                              const std::string& password);
// Sign-in with a social network's access token.
GSRequest FacebookConnectRequest(const std::string& accessToken, bool doNotLinkToCurrentPlayer,
                                 bool switchIfPossible, bool syncDisplayName);
GSRequest AccountDetailsRequest();
GSRequest ChangeUserDetailsRequest(const std::string& displayName);
// Leaderboards: the first `entryCount` rows of one board; the player's own entry on each board.
GSRequest LeaderboardDataRequest(std::int32_t entryCount, const std::string& leaderboardShortCode);
GSRequest GetLeaderboardEntriesRequest(const std::vector<std::string>& leaderboards);
// The game's achievements with the player's earned flag; the player's friends who play.
GSRequest ListAchievementsRequest();
GSRequest ListGameFriendsRequest();
// Matchmaking for a short code at a skill, optionally inside a match group (private matches);
// the match is pushed as a "MatchFoundMessage" or "MatchNotFoundMessage".
GSRequest MatchmakingRequest(std::int64_t skill, const std::string& matchShortCode,
                             const std::string& matchGroup = "");
// Team chat: a line to a team by id or by type; the last `entryCount` lines of a team.
GSRequest SendTeamChatMessageRequest(const std::string& teamId, const std::string& teamType,
                                     const std::string& message);
GSRequest ListTeamChatRequest(std::int32_t entryCount, const std::string& teamId);
// A message (JSON text) to friends by backend user id.
GSRequest SendFriendMessageRequest(const std::vector<std::string>& friendIds,
                                   const std::string& message);

// A reply. HasErrors() tells a failure; Errors() holds its reasons (an "error" entry among
// them); ScriptData() what the backend's scripts answered.
class GSResponse {
public:
    GSResponse() = default;
    explicit GSResponse(nlohmann::json json) : data_(std::move(json)) {}
    bool HasErrors() const { return data_.ContainsKey("error"); }
    GSData Errors() const { return data_.GetGSData("error").value_or(GSData()); }
    GSData ScriptData() const { return data_.GetGSData("scriptData").value_or(GSData()); }
    std::string UserId() const { return data_.GetString("userId").value_or(""); }
    std::string DisplayName() const { return data_.GetString("displayName").value_or(""); }
    bool NewPlayer() const { return data_.GetBoolean("newPlayer").value_or(false); }
    const GSData& BaseData() const { return data_; }
    std::string JSON() const { return data_.JSON(); }

private:
    GSData data_;
};

}  // namespace platform::gamesparks
