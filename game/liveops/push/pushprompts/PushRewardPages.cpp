/*
 * Shows push gifts and claims them in two separate ways that share no gift data. PushRewardUI
 * works on the manager's pending list: UpdateUI shows the first gift, the button starts a claim,
 * and its completion runs UpdateUI again for the next one. PushRewards reads a single gift from
 * the save store when enabled, pays it out itself and then sets the stored value to 0, which marks
 * it as used.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/push/pushprompts/PushRewardUI.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::PushNotificationRewards {

std::string PushRewardUI::GetKeyValue(const std::string& key) {
    return PushNotificationRewardManager::GetKeyValue(key);
}

// The page is filled before the listeners are added. A language change runs UpdateUI again,
// because the name and amount are set as finished texts.
void PushRewardUI::OnEnable() {
    UpdateUI();
    if (auto* button = _claimButton.Get())
        button->onClick.AddListener(this, &PushRewardUI::OnRewardClaimed);
    EventManager::OnLanguageChanged.Add(this, &PushRewardUI::UpdateUI);
}

void PushRewardUI::OnDisable() {
    if (auto* button = _claimButton.Get())
        button->onClick.RemoveListener(this, &PushRewardUI::OnRewardClaimed);
    EventManager::OnLanguageChanged.Remove(this, &PushRewardUI::UpdateUI);
}

void PushRewardUI::UpdateUI() {
    PushNotificationRewardManager::Load();
    const auto& list = *PushNotificationRewardManager::RewardData;
    // The kind is null without a catalogue, with an empty list, or when the first gift's key
    // matches no kind; all three end in the closing branch below.
    const PushReward* kind =
        PushRewardData && !list.empty() ? PushRewardData->GetReward(list.front().Key) : nullptr;
    if (!kind) {
        // Emptying this makes OnRewardClaimed ignore a click that still arrives.
        _currentReward.reset();
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(_menuName);
        if (auto* button = _claimButton.Get()) button->SetInteractableValue(false);
        return;
    }
    _currentReward = *kind;
    const auto& first = list.front();
    if (auto* text = _amountText.Get())
        text->SetText(PushNotificationRewardManager::GetValue(kind->Key, first.Value));
    // The amount is built with the kind's key, but the name needs the gift's own key, from which
    // GetKeyValue takes its part.
    if (auto* text = _nameText.Get())
        text->SetText(PushNotificationRewardManager::GetName(*kind, GetKeyValue(first.Key)));
    // A language change can redraw the page in the middle of a claim; the button must then stay
    // off.
    if (auto* button = _claimButton.Get()) button->SetInteractableValue(!claiming_);
}

void PushRewardUI::OnRewardClaimed() {
    if (claiming_ || !_currentReward || !PushRewardData) return;
    auto* button = _claimButton.Get();
    if (button) button->SetInteractableValue(false);
    // The list is loaded again because it may have changed since the page was drawn. The gift is
    // then claimed by its identifier, not by its place in the list.
    PushNotificationRewardManager::Load();
    const auto& list = *PushNotificationRewardManager::RewardData;
    if (!button || list.empty()) return;
    // Set before the call, so a completion that runs inside Claim can clear it again. When Claim
    // returns false the flag is cleared right here.
    claiming_ = true;
    const engine::Ref<PushRewardUI> self(this);
    // The manager takes the gift out of the list once the claim completes, also when the page
    // is gone by then.
    if (!PushNotificationRewardManager::Claim(*PushRewardData, list.front().UniqueIdentifier,
                                              button->transform()->position(), [self] {
                                                  if (auto* page = self.Get())
                                                      page->OnRewardClaimedCompleted();
                                              }))
        claiming_ = false;
}

void PushRewardUI::OnRewardClaimedCompleted() {
    // The flag must fall before UpdateUI, which enables the button only while no claim is running.
    claiming_ = false;
    UpdateUI();
}

}  // namespace Quorvale::PushNotificationRewards

namespace {

// The names are the second half of translation keys such as "Header/Gold", so changing one also
// changes the text that is looked up. The return after the switch covers a value outside the enum.
const char* TypeName(PushRewards::RewardType type) {
    switch (type) {
        case PushRewards::RewardType::Gold:
            return "Gold";
        case PushRewards::RewardType::Gems:
            return "Gems";
        case PushRewards::RewardType::NormalChest:
            return "NormalChest";
        case PushRewards::RewardType::FreeSpins:
            return "FreeSpins";
    }
    return "Gold";
}

}  // namespace

void PushRewards::OnEnable() {
    if (auto* button = ClaimButton.Get())
        button->onClick.AddListener(this, &PushRewards::OnRewardClaimed);
    EventManager::OnLanguageChanged.Add(this, &PushRewards::SetRewardText);
    rewardKey = SecurePlayerPrefs::GetString("PushNotificationRewardKey", "");
    rewardValue = SecurePlayerPrefs::GetInt("PushNotificationRewardValue", 0);
    // A value of 0 means that no gift is waiting, whatever the key says. With "gems" and 50, the
    // type becomes Gems, the Gems picture is shown and the text ends in ": 50".
    if (rewardValue != 0) {
        if (rewardKey == "gold")
            rewardType = RewardType::Gold;
        else if (rewardKey == "gems")
            rewardType = RewardType::Gems;
        else if (rewardKey == "freespin")
            rewardType = RewardType::FreeSpins;
        else if (rewardKey == "normalchest")
            rewardType = RewardType::NormalChest;
    } else {
        gameObject()->SetActive(false);
    }
    for (const Reward& reward : Rewards)
        if (auto* image = reward.RewardImage.Get()) image->SetActive(reward.Type == rewardType);
    SetRewardText();
}

void PushRewards::OnDisable() {
    if (auto* button = ClaimButton.Get())
        button->onClick.RemoveListener(this, &PushRewards::OnRewardClaimed);
    EventManager::OnLanguageChanged.Remove(this, &PushRewards::SetRewardText);
}

void PushRewards::SetRewardText() {
    if (auto* text = rewardText.Get())
        text->SetText(engine::LocalizationManager::GetTranslation(std::string("Header/") +
                                                                  TypeName(rewardType)) +
                      ": " + std::to_string(rewardValue));
}

void PushRewards::OnRewardClaimed() {
    const engine::Vector3 from =
        ClaimButton ? ClaimButton->transform()->position() : transform()->position();
    switch (rewardType) {
        case RewardType::Gold:
        case RewardType::Gems: {
            Account* account = Account::Instance();
            // A negative stored value pays nothing, so a gift cannot take currency away. Gems go
            // to IapCurrencyProperty and gold to HardCurrencyProperty.
            if (rewardValue > 0)
                (rewardType == RewardType::Gems ? account->IapCurrencyProperty
                                                : account->HardCurrencyProperty)
                    .AddCurrency(rewardValue, from);
            break;
        }
        case RewardType::NormalChest: {
            // A busy or missing treasure room takes nothing: the gift stays.
            TreasureInfo chest;
            chest.Amount = rewardValue;
            // Returning here skips Cleared, so the stored value survives and the chest can be
            // claimed again.
            if (!providers::Provider<ITreasures>::Get().OpenTreasure({chest}, {})) {
                engine::Log::Info("Push gift: the treasure room cannot take the chest now");
                return;
            }
            break;
        }
        case RewardType::FreeSpins:
            // Saved whether or not a wheel is there; a live wheel reloads them.
            SecurePlayerPrefs::SetInt(
                "SpinTheWheel_SpinCount",
                SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", 2) + std::max(rewardValue, 0));
            providers::Provider<ITreasures>::Get().ReloadSpins(false);
            break;
    }
    Cleared();
}

void PushRewards::Cleared() {
    // Only the value is reset; the key stays, since OnEnable looks at the key only when the value
    // is not 0. The panel is cleared after the payout, never before it.
    SecurePlayerPrefs::SetInt("PushNotificationRewardValue", 0);
    SecurePlayerPrefs::Save();
    gameObject()->SetActive(false);
}
