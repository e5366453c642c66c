#pragma once

#include "platform/common/ServiceContext.h"
#include "platform/facebook/IFacebook.h"

namespace platform::facebook {

// Login succeeds unless "platform.facebook.login_succeeds" is false. Graph requests are
// answered from settings and files: "/me" gives "platform.facebook.user_id", "first_name",
// "last_name" and "picture_url" (as picture.data.url); "/me/friends" gives {"data": the array
// in <data>/facebook/friends.json, or empty}; anything else is an error. Script:
// "facebook.Init", "facebook.Login" (fail = error `text`; status 1 = cancelled),
// "facebook.API" (fail = error `text`).
class LocalFacebook : public IFacebook {
public:
    explicit LocalFacebook(ServiceContext context) : context_(std::move(context)) {}
    void Init(std::function<void()> onInit, std::function<void(bool)> onHideUnity) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback) override;
    void LogOut() override;
    AccessToken CurrentAccessToken() const override { return token_; }
    void API(const std::string& query, HttpMethod method,
             std::function<void(const GraphResult&)> callback) override;

private:
    std::chrono::milliseconds Delay() const;
    ServiceContext context_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    AccessToken token_;
};

}  // namespace platform::facebook
