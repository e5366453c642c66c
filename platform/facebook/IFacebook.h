#pragma once

// Namespace platform::facebook: the social network's login, access token and graph requests.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::facebook {

struct AccessToken {
    std::string TokenString;  // a credential: never log it
    std::string UserId;
    std::vector<std::string> Permissions;
};

struct LoginResult {
    std::string Error;  // empty on success
    bool Cancelled = false;
    std::string RawResult;
    AccessToken accessToken;
};

enum class HttpMethod { GET, POST, DELETE };

struct GraphResult {
    std::string Error;  // empty on success
    std::string RawResult;
    nlohmann::json ResultDictionary;  // RawResult parsed; null when it is not JSON
};

class IFacebook {
public:
    virtual ~IFacebook() = default;
    // `onInit` runs on the main loop when the SDK is ready (or failed: check IsInitialized);
    // `onHideUnity(shown)` when the SDK covers or uncovers the game.
    virtual void Init(std::function<void()> onInit, std::function<void(bool)> onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> callback) = 0;
    virtual void LogOut() = 0;
    virtual AccessToken CurrentAccessToken() const = 0;
    // A graph request such as "/me?fields=id,first_name"; the answer arrives on the main loop.
    virtual void API(const std::string& query, HttpMethod method,
                     std::function<void(const GraphResult&)> callback) = 0;
};

}  // namespace platform::facebook
