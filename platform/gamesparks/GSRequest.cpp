#include "platform/gamesparks/GSRequest.h"

namespace platform::gamesparks {

GSRequest& GSRequest::SetEventAttribute(const std::string& name, const std::string& value) {
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, const char* value) {
    return SetEventAttribute(name, std::string(value));
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, std::int32_t value) {
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name, std::int64_t value) {
    body_["attributes"][name] = value;
    return *this;
}
GSRequest& GSRequest::SetEventAttribute(const std::string& name,
                                        const std::vector<std::string>& value) {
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

GSRequest LogEventRequest() {
    return GSRequest("LogEventRequest");
}
GSRequest DeviceAuthenticationRequest(const std::string& displayName) {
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
GSRequest AccountDetailsRequest() {
    return GSRequest("AccountDetailsRequest");
}
GSRequest ChangeUserDetailsRequest(const std::string& displayName) {
    return std::move(GSRequest("ChangeUserDetailsRequest").Set("displayName", displayName));
}

GSRequest LeaderboardDataRequest(std::int32_t entryCount, const std::string& leaderboardShortCode) {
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

}  // namespace platform::gamesparks
