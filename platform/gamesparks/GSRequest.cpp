/*
 * Builds backend requests: each free function creates a GSRequest with its type name and sets the
 * fields that type carries, and the SetEventAttribute overloads fill a nested "attributes" object
 * in the body. Nothing is sent here; the caller receives the finished request by value and can go
 * on adding to it. The type and field names are part of the exchange with the backend, so they
 * must not be changed on this side alone.
 */
#include "platform/gamesparks/GSRequest.h"

namespace platform::gamesparks {

GSRequest& GSRequest::SetEventAttribute(const std::string& name, const std::string& value) {
    // The first attribute creates the "attributes" object, since indexing a missing member adds
    // it. Setting the same name again replaces the value, and returning *this allows calls to be
    // chained.
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, const char* value) {
    // Makes a std::string so that literals take the same path as other text; value must not be
    // null, as std::string cannot be built from a null pointer.
    return SetEventAttribute(name, std::string(value));
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, std::int32_t value) {
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, std::int64_t value) {
    // Stored as a JSON integer at full 64-bit width, not as text.
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name,
                                        const std::vector<std::string>& value) {
    // The list becomes a JSON array in the same order. An empty vector gives an empty array, so
    // the attribute is still present.
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name,
                                        const std::vector<std::int32_t>& value) {
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name,
                                        const std::vector<std::int64_t>& value) {
    body_["attributes"][name] = value;
    return *this;
}

// Starts with no fields of its own; the caller adds the event's attributes with SetEventAttribute.
GSRequest LogEventRequest() {
    return GSRequest("LogEventRequest");
}
GSRequest DeviceAuthenticationRequest(const std::string& displayName) {
    // Set returns a reference to the temporary request, so std::move lets the result be moved out
    // instead of copied. The result is made before the temporary is destroyed at the end of the
    // statement. The other one-line builders rely on the same order.
    return std::move(GSRequest("DeviceAuthenticationRequest").Set("displayName", displayName));
}
GSRequest AuthenticationRequest(const std::string& userName, const std::string& password) {
    return std::move(
        GSRequest("AuthenticationRequest").Set("userName", userName).Set("password", password));
}
GSRequest RegistrationRequest(const std::string& displayName, const std::string& userName,
                              const std::string& password) {
    return std::move(GSRequest("RegistrationRequest")
                         .Set("displayName", displayName)
                         .Set("userName", userName)
                         .Set("password", password));
}
GSRequest FacebookConnectRequest(const std::string& accessToken, bool doNotLinkToCurrentPlayer,
                                 bool switchIfPossible, bool syncDisplayName) {
    // The three flags are always written, also when false, so the request states each choice
    // openly.
    return std::move(GSRequest("FacebookConnectRequest")
                         .Set("accessToken", accessToken)
                         .Set("doNotLinkToCurrentPlayer", doNotLinkToCurrentPlayer)
                         .Set("switchIfPossible", switchIfPossible)
                         .Set("syncDisplayName", syncDisplayName));
}
GSRequest AccountDetailsRequest() {
    return GSRequest("AccountDetailsRequest");
}
GSRequest ChangeUserDetailsRequest(const std::string& displayName) {
    return std::move(GSRequest("ChangeUserDetailsRequest").Set("displayName", displayName));
}

GSRequest LeaderboardDataRequest(std::int32_t entryCount, const std::string& leaderboardShortCode) {
    // The count and short code go in as given; no range or empty check is made here.
    return std::move(GSRequest("LeaderboardDataRequest")
                         .Set("entryCount", entryCount)
                         .Set("leaderboardShortCode", leaderboardShortCode));
}
GSRequest GetLeaderboardEntriesRequest(const std::vector<std::string>& leaderboards) {
    return std::move(GSRequest("GetLeaderboardEntriesRequest").Set("leaderboards", leaderboards));
}
GSRequest ListAchievementsRequest() {
    return GSRequest("ListAchievementsRequest");
}
GSRequest ListGameFriendsRequest() {
    return GSRequest("ListGameFriendsRequest");
}

GSRequest MatchmakingRequest(std::int64_t skill, const std::string& matchShortCode,
                             const std::string& matchGroup) {
    // A named local is used because one field is conditional; returning it by name needs no
    // std::move.
    GSRequest request("MatchmakingRequest");
    request.Set("skill", skill).Set("matchShortCode", matchShortCode);
    // An empty group is left out altogether, so the backend sees no "matchGroup" field rather than
    // an empty text.
    if (!matchGroup.empty()) request.Set("matchGroup", matchGroup);
    return request;
}
GSRequest SendTeamChatMessageRequest(const std::string& teamId, const std::string& teamType,
                                     const std::string& message) {
    GSRequest request("SendTeamChatMessageRequest");
    // Team id and type are each optional: id "t1" with an empty type gives only teamId and
    // message. The message is set even when empty.
    if (!teamId.empty()) request.Set("teamId", teamId);
    if (!teamType.empty()) request.Set("teamType", teamType);
    request.Set("message", message);
    return request;
}
GSRequest ListTeamChatRequest(std::int32_t entryCount, const std::string& teamId) {
    // Here teamId is always set, also when empty, unlike in SendTeamChatMessageRequest.
    return std::move(
        GSRequest("ListTeamChatRequest").Set("entryCount", entryCount).Set("teamId", teamId));
}
GSRequest SendFriendMessageRequest(const std::vector<std::string>& friendIds,
                                   const std::string& message) {
    // The ids are sent as one list, so a single request addresses all the friends named.
    return std::move(
        GSRequest("SendFriendMessageRequest").Set("friendIds", friendIds).Set("message", message));
}

}  // namespace platform::gamesparks
