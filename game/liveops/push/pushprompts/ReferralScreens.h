#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The referral badge: when it is made it shows how many invited friends' installs wait for
// their reward (hidden below 1).
class GetSocialButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NotificationObject;
    engine::Ref<engine::Text> NotificationText;

protected:
    void Awake() override;
};

// The referral page: the reward window with the gems waiting for the player's invited
// friends, a claim that pays exactly what the referral service marks rewarded, and the invite
// controls. The amount is read again each time the page shows.
class GetSocialUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> RewardWindow;
    engine::Ref<engine::Text> GemAmount;
    engine::Ref<engine::Transform> ClaimButton;  // the gems fly in from here
    std::string inviteChannelID;
    int reward = 0;  // the amount shown

    void FetchReward();
    void OnRewardClaimed();
    void SendInvite();
    void OpenInviteMenu();
    void InviteSuccesful();
    void InviteCanceled();
    void InviteFailed(const std::string& error);

protected:
    void OnEnable() override;
};
