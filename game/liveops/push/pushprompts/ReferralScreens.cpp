/*
 * Shows and pays out referral rewards and starts invitations. GetSocialManager supplies the
 * counts, the claim and the service, and each use copes with its absence. The page reads the
 * amount when enabled, but a claim asks the manager again and pays what that returns.
 */
#include "game/liveops/push/pushprompts/ReferralScreens.h"

#include "engine/core/Log.h"
#include "game/liveops/push/GetSocialManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/getsocial/IGetSocial.h"

// The count is read once, here; a missing manager counts as 0 and hides the badge.
void GetSocialButton::Awake() {
    auto* manager = GetSocialManager::Instance();
    const int count = manager ? manager->GetRewardCount() : 0;
    if (auto* badge = NotificationObject.Get()) badge->SetActive(count >= 1);
    if (count >= 1)
        if (auto* text = NotificationText.Get()) text->SetText(std::to_string(count));
}

void GetSocialUI::OnEnable() {
    FetchReward();
}

void GetSocialUI::FetchReward() {
    auto* manager = GetSocialManager::Instance();
    reward = manager ? manager->GetRewardAmount() : 0;
    // Below 1 the method ends without touching the window or its text.
    if (reward < 1) return;
    if (auto* window = RewardWindow.Get()) window->SetActive(true);
    if (auto* text = GemAmount.Get()) text->SetText("x" + std::to_string(reward));
}

void GetSocialUI::OnRewardClaimed() {
    auto* manager = GetSocialManager::Instance();
    // The gems paid are those the claim marks rewarded, not the amount shown earlier: installs
    // that arrived since are paid with them, and nothing is paid twice.
    const int amount = manager ? manager->ClaimReward() : 0;
    if (amount > 0) {
        const engine::Vector3 from =
            ClaimButton ? ClaimButton->position() : transform()->position();
        Account::Instance()->IapCurrencyProperty.AddCurrency(amount, from);
    }
    // The save runs after the gems are added, and also when the claim returned nothing.
    SecurePlayerPrefs::Save();
    reward = 0;
    if (auto* window = RewardWindow.Get()) window->SetActive(false);
}

void GetSocialUI::SendInvite() {
    auto* service = GetSocialManager::Service();
    if (!service) {
        engine::Log::Warning("GetSocial: no referral service to invite through");
        return;
    }
    // The service answers through callbacks that may run after the page is gone. The Ref then
    // yields null and the result is dropped.
    const engine::Ref<GetSocialUI> self(this);
    service->SendInvite(
        inviteChannelID,
        [self] {
            if (auto* ui = self.Get()) ui->InviteSuccesful();
        },
        [self] {
            if (auto* ui = self.Get()) ui->InviteCanceled();
        },
        [self](const std::string& error) {
            if (auto* ui = self.Get()) ui->InviteFailed(error);
        });
}

void GetSocialUI::OpenInviteMenu() {
    if (auto* service = GetSocialManager::Service()) service->ShowInvitesView();
}

void GetSocialUI::InviteSuccesful() {
    engine::Log::Info("Send correctly");
}

void GetSocialUI::InviteCanceled() {
    engine::Log::Info("Invite canceled");
}

void GetSocialUI::InviteFailed(const std::string& error) {
    engine::Log::Warning(error);
}
