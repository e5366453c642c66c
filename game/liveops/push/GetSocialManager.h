#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/core/Singleton.h"

namespace platform::getsocial {
class IGetSocial;
struct ReferredUser;
}  // namespace platform::getsocial

// The referral rewards: every friend who installed the game through the player's invite earns
// `GEM_PER_INSTALL` gems, once. The ids already rewarded are kept in the save store under
// "ClaimedReferredUsers"; reinstalls and suspicious installs earn nothing.
class GetSocialManager : public Singleton<GetSocialManager> {
public:
    static constexpr int GEM_PER_INSTALL = 200;

    bool intialized = false;  // the referred users have been received
    std::vector<std::string> claimedReferredUsers;
    std::vector<std::string> unclaimedUsers;

    // The number of installs waiting for their reward (asks the service first when it has not
    // answered yet; its answer comes later), and their gems.
    int GetRewardCount();
    int GetRewardAmount();
    // Marks every waiting install rewarded and answers its gems; grants nothing itself (the
    // caller pays what it answers and saves the store's file).
    int ClaimReward();
    void CheckRewards();
    void Save();

    void GetReferredUsers(const std::vector<platform::getsocial::ReferredUser>& users);
    void OnGetReferredUsersFailed(const std::string& error);

    // The referral service used; the game's own unless set (tests).
    static void SetService(std::shared_ptr<platform::getsocial::IGetSocial> service);
    static platform::getsocial::IGetSocial* Service();

protected:
    void Ini() override {}

private:
    static std::shared_ptr<platform::getsocial::IGetSocial> service_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
