/*
 * Connects the pending push gifts with the notification log. PushRewardChecker turns each gift
 * into a log entry under the gift's identifier, both when it is enabled and when the manager
 * announces a gift. Activating an entry opens a window whose PushRewardLogUI is filled with that
 * gift, and its button hands the claim to the manager. The identifier ties the steps together: it
 * finds the gift again, names the claim and removes the entry afterwards.
 */
#include "BuildCheats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/push/pushprompts/PushRewardChecker.h"
#include "game/liveops/push/pushprompts/PushRewardLogUI.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"

using Quorvale::PushNotificationRewards::PushNotificationRewardData;
using Quorvale::PushNotificationRewards::PushNotificationRewardManager;

namespace {

// Null while there is no Database or it holds no catalogue, so callers have to check the result.
std::shared_ptr<PushRewardData> Catalogue() {
    Database* db = Database::Instance();
    return db ? db->PushRewardData : nullptr;
}

}  // namespace

namespace Quorvale::PushNotificationRewards {

void PushRewardChecker::OnEnable() {
    PushNotificationRewardManager::OnNotificationReward.Add(this,
                                                            [this] { OnNotificationReward(); });
    // Gifts that were already pending before the listener was added are listed by this direct
    // call.
    OnNotificationReward();
}

void PushRewardChecker::OnDisable() {
    PushNotificationRewardManager::OnNotificationReward.Remove(this);
}

void PushRewardChecker::OnNotificationReward() {
    PushNotificationRewardManager::Load();
    auto& list = *PushNotificationRewardManager::RewardData;
    if (list.empty()) return;
    _notification.clear();
    if (auto catalogue = Catalogue()) {
        // CheckRewards works on the manager's own list, so a true result is followed by a save to
        // keep the stored list in step.
        if (catalogue->CheckRewards(list)) PushNotificationRewardManager::Save();
    }
    for (const PushNotificationRewardData& reward : list) {
        // The id is copied because the click handler runs later, when the list may have been
        // reloaded or changed.
        const std::string id = reward.UniqueIdentifier;
        auto entry = std::make_shared<Quorvale::UI::NotificationBase>(
            "NotificationLog/HeaderFreeGift", "", RewardIcon, [this, id] { OpenClaimWindow(id); },
            "", LogWindowTemplate);
        entry->IconScale = 1.5f;
        _notification[id] = entry;
        Quorvale::UI::NotificationLogUI::AddNotification(id, entry, false, true);
    }
}

namespace {

// Key and value have the same text form as in a real gift. In other builds the two casts merely
// mark the parameters as used.
void DebugGrant(const char* key, const char* value) {
#if SALTREIGN_CHEATS()
    PushNotificationRewardManager::GiveReward(key, value);
#else
    (void)key;
    (void)value;
    engine::Log::Warning("Push gifts: debug grants exist only in development builds");
#endif
}

}  // namespace

void PushRewardChecker::DebugGetChest() {
    DebugGrant("Chest_Normal", "2");
}
// Levels, under the level kind's own key (a key of no kind would be dropped unclaimed).
void PushRewardChecker::DebugGetXP() {
    DebugGrant("Level", "10");
}
void PushRewardChecker::DebugGetFreeGold() {
    DebugGrant("Gold", "1000");
}
void PushRewardChecker::DebugGetFreeSpin() {
    DebugGrant("FreeSpin", "5");
}
void PushRewardChecker::DebugGetPaidSpin() {
    DebugGrant("PaidSpin", "5");
}

// The window is made first and then filled. Without a log, a window or a PushRewardLogUI inside
// it, nothing more happens.
void PushRewardChecker::OpenClaimWindow(const std::string& id) {
    auto* log = Quorvale::UI::NotificationLogUI::instance();
    if (!log) return;
    engine::GameObject* window = log->ShowLog(id, LogWindowTemplate);
    if (!window) return;
    auto* claim = window->GetComponentInChildren<PushRewardLogUI>();
    if (!claim) return;
    // The gift is looked up afresh by id, since the entry holds no copy of it. If it has left the
    // list, the window receives no data.
    PushNotificationRewardManager::Load();
    for (const auto& reward : *PushNotificationRewardManager::RewardData) {
        if (reward.UniqueIdentifier == id) claim->SetPushNotificationData(reward, id);
    }
}

}  // namespace Quorvale::PushNotificationRewards

void PushRewardLogUI::OnEnable() {
    if (auto* button = ClaimButton.Get())
        button->onClick.AddListener(this, &PushRewardLogUI::OnButtonClick);
}

void PushRewardLogUI::OnDisable() {
    if (auto* button = ClaimButton.Get())
        button->onClick.RemoveListener(this, &PushRewardLogUI::OnButtonClick);
}

void PushRewardLogUI::SetAmount(const std::string& text) {
    if (auto* t = AmountText.Get()) t->SetText(text);
}

void PushRewardLogUI::SetName(const std::string& text) {
    if (auto* t = NameText.Get()) t->SetText(text);
}

// Prepares the window for one gift and may be called again for another. The gift and its kind are
// copied, so the window does not depend on the list or the catalogue staying unchanged while it is
// open.
void PushRewardLogUI::SetPushNotificationData(const PushNotificationRewardData& rewardData,
                                              const std::string& notificationKey) {
    SetNotificationKey(notificationKey);
    _rewardData = rewardData;
    // A key without a kind leaves this empty; the method then stops before the texts, and
    // OnButtonClick does nothing.
    _reward.reset();
    if (auto catalogue = Catalogue())
        if (const PushReward* kind = catalogue->GetReward(rewardData.Key)) _reward = *kind;
    claiming_ = false;
    if (!_reward) return;
    SetAmount(PushNotificationRewardManager::GetValue(_reward->Key, rewardData.Value));
    if (auto* icon = IconImage.Get())
        icon->transform()->SetLocalScale(
            {_reward->ImageScale, _reward->ImageScale, _reward->ImageScale});
    SetName(PushNotificationRewardManager::GetName(
        *_reward, PushNotificationRewardManager::GetKeyValue(rewardData.Key)));
    if (auto* button = ClaimButton.Get()) button->SetInteractableValue(true);
}

void PushRewardLogUI::OnButtonClick() {
    if (!_reward || claiming_) return;
    auto catalogue = Catalogue();
    if (!catalogue) return;
    // Set before Claim, so a second click during a running claim is turned away even if it still
    // gets through the disabled button.
    claiming_ = true;
    if (auto* button = ClaimButton.Get()) button->SetInteractableValue(false);
    const engine::Vector3 from =
        ClaimButton ? ClaimButton->transform()->position() : engine::Vector3{};
    // The callback holds a copy of the key and not the window, so it can clean up the log even
    // when the window is gone by then.
    const std::string key = NotificationKey();
    PushNotificationRewardManager::Claim(*catalogue, _rewardData.UniqueIdentifier, from, [key] {
        Quorvale::UI::NotificationLogUI::RemoveNotification(key);
        // The entry is removed first, then the log is shown with no item selected. The cast picks
        // the overload that takes an item.
        if (auto* log = Quorvale::UI::NotificationLogUI::instance())
            log->ShowLog(static_cast<Quorvale::UI::NotificationItem*>(nullptr));
    });
}
