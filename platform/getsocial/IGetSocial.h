#pragma once

// Namespace platform::getsocial: referral invites and the users who installed through them.

#include <functional>
#include <string>
#include <vector>

namespace platform::getsocial {

struct ReferredUser {
    std::string Id;
    std::string DisplayName;
    bool IsReinstall = false;
    bool IsInstallSuspicious = false;
};

class IGetSocial {
public:
    virtual ~IGetSocial() = default;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // Exactly one of the two answers runs, on the main loop.
    virtual void GetReferredUsers(std::function<void(const std::vector<ReferredUser>&)> onSuccess,
                                  std::function<void(const std::string& error)> onFailure) = 0;
    virtual void SendInvite(const std::string& channelId, std::function<void()> onComplete,
                            std::function<void()> onCancel,
                            std::function<void(const std::string& error)> onFailure) = 0;
    virtual void ShowInvitesView() = 0;
};

}  // namespace platform::getsocial
