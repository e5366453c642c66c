#pragma once

#include "platform/common/ServiceContext.h"
#include "platform/getsocial/IGetSocial.h"

namespace platform::getsocial {

// Referred users come from <data>/getsocial/referred_users.json (an array of {"id",
// "displayName", "reinstall", "suspicious"}; missing = none). Invites are logged and complete.
// Script: "getsocial.Init", "getsocial.GetReferredUsers" (fail = onFailure(`text`)),
// "getsocial.SendInvite" (fail = onFailure(`text`); status 1 = cancelled).
class LocalGetSocial : public IGetSocial {
public:
    explicit LocalGetSocial(ServiceContext context) : context_(std::move(context)) {}
    void Init(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void GetReferredUsers(std::function<void(const std::vector<ReferredUser>&)> onSuccess,
                          std::function<void(const std::string&)> onFailure) override;
    void SendInvite(const std::string& channelId, std::function<void()> onComplete,
                    std::function<void()> onCancel,
                    std::function<void(const std::string&)> onFailure) override;
    void ShowInvitesView() override;

private:
    std::chrono::milliseconds Delay() const;
    ServiceContext context_;
    bool initialized_ = false;
};

}  // namespace platform::getsocial
