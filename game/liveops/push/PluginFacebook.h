#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/profile/social/User.h"

namespace platform::facebook {
class IFacebook;
struct LoginResult;
struct GraphResult;
}  // namespace platform::facebook

// The social network's glue: initialises its SDK, logs the player in with read permissions,
// reads the player's own profile and the friends who also play, and keeps the access token.
// The token and the login result are never written to the log; only a login's error is.
// While the SDK covers the game it is paused, and uncovered it gets back the time scale it had.
// Made by `AuthenticateUser` and held in a shared pointer: the SDK's answers skip a plugin
// that is gone.
class PluginFacebook : public std::enable_shared_from_this<PluginFacebook> {
public:
    engine::Event<> OnLoggedInSuccessfully;
    std::function<void()> onInitCallBack;  // after a successful initialisation; the last wins

    const std::vector<User>& FriendList() const { return friends_; }
    // The token of the last successful login; empty before.
    const std::string& AccessToken() const { return accessToken_; }

    bool IsLoggedIn() const;
    bool IsInitialized() const;
    void Init(std::function<void()> callBack = {});
    void Login();
    void Logout();
    void RequestFriendsList();
    void OnAuthorizeResponse(const std::string& error);

    // The SDK's answers.
    void InitCallback();
    void OnHideUnity(bool shown);
    void OnLogin(const platform::facebook::LoginResult& result);
    void OnFacebookDataReceived(const platform::facebook::GraphResult& result);
    void OnFriendsReceived(const platform::facebook::GraphResult& result);

    // The SDK used; the game's own unless set (tests).
    static void SetFacebook(std::shared_ptr<platform::facebook::IFacebook> facebook);
    static platform::facebook::IFacebook* Sdk();

private:
    std::vector<User> friends_;
    std::string accessToken_;
    bool initialising_ = false;  // an initialisation is on its way
    bool covered_ = false;
    float scaleBeforeCover_ = 1.0f;
    static std::shared_ptr<platform::facebook::IFacebook> facebook_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
