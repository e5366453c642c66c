/*
 * Fills, shows and pays the single offer of a beaten legendary or boss ship. The base class's
 * OnEnable sets `curData` and calls SetEndScreenResult, which has SetRewardItems turn the record's
 * rewards into two amounts and a list of rows, and brings up the claim button once the amounts
 * have run. Each OnClaimClick narrows the record to its own kind and passes Claim a function that
 * marks the defeat in the matching saved list. Claim remembers the paid record in
 * `_claimedRecord`, which SetEndScreenResult reads when the screen opens again.
 */
#include "game/missions/end/MissionCompleteLegendaryShipUI.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/economy/rewards/RewardHelper.h"
#include "game/foundation/content/ShipType.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/end/MissionCompleteBossShipUI.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/legendary/EngageCombatLootUI.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"

using MissionMap::BossEnemyShipData;
using MissionMap::LegendaryEnemyShipData;
using Quorvale::Analytics::AnalyticsManager;

namespace {

void SetLegendaryActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetLegendaryActive(const engine::Ref<Quorvale::UI::UIButton>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

// Null for an absent record as well as for one of another kind, so callers need a single check.
std::shared_ptr<LegendaryEnemyShipData> Legendary(
    const std::shared_ptr<MissionMap::EnemyShipData>& record) {
    return std::dynamic_pointer_cast<LegendaryEnemyShipData>(record);
}

}  // namespace

void MissionCompleteLegendaryShipUI::Awake() {
    MissionFinishUI::Awake();
    // Bound once for the screen's life: every activation would otherwise add it again.
    if (ClaimButton) {
        ClaimButton->onClick.AddListener(this, &MissionCompleteLegendaryShipUI::OnClaimClick);
    }
}

void MissionCompleteLegendaryShipUI::OnDestroy() {
    if (ClaimButton) {
        ClaimButton->onClick.RemoveListener(this, &MissionCompleteLegendaryShipUI::OnClaimClick);
    }
    // The base drops its own subscriptions last, after this class has released the button.
    MissionFinishUI::OnDestroy();
}

void MissionCompleteLegendaryShipUI::OnEnable() {
    engine::Log::Info("enable");
    _dynamicMission = engine::Object::FindObjectOfType<DynamicMission>();
    // Both are hidden before the base OnEnable, because that call runs SetEndScreenResult, which
    // may switch the navigation on at once for a paid record. Hiding them afterwards would leave
    // the player without a way out.
    SetLegendaryActive(ButtomNavButtons, false);
    SetLegendaryActive(ClaimButton, false);
    if (ClaimButton) ClaimButton->SetInteractableValue(true);

    MissionFinishUI::OnEnable();

    SetLegendaryActive(NormalDoubleReward, false);
    const auto record = Legendary(curData);
    if (record && record->ShipData && record->ShipData->Background && Background) {
        Background->SetTexture(record->ShipData->Background->Texture());
    }
    if (curData) AnalyticsManager::CreateEvent("LegendaryShip", "Killed: " + curData->Name);
}

void MissionCompleteLegendaryShipUI::SetEndScreenResult() {
    if (FailType == eFailType::Failed) {
        SetLegendaryActive(LootBar, false);
        EventManager::MissionLost();
        return;
    }
    // The base has already put its own settlement amounts into the bars by now. They are replaced
    // here, before UpdateRewardText runs, so what is shown and later claimed comes from the reward
    // list.
    SetRewardItems();
    if (curData && !_claimedRecord.expired() && _claimedRecord.lock() == curData) {
        // Paid already: nothing to offer again, the way home is open.
        NormalGoldReward.CurrentAmountCount = 0;
        // SetRewardItems has just filled both amounts again, so they have to go back to 0 here or
        // a paid record would show its offer once more.
        NormalXpReward.CurrentAmountCount = 0;
        interuptable = false;
        SetLegendaryActive(ButtomNavButtons, true);
    } else {
        // The claim button waits for the amounts to finish, so a claim cannot start while they are
        // still running.
        UpdateRewardText(false, 1.0f, 1.0f, false, false).OnComplete([this] {
            SetLegendaryActive(ClaimButton, true);
        });
    }
    EventManager::MissionWon();
}

// Money rewards add up and take no row, and null entries are skipped without using a row index.
// For example, gold 100, an item, gold 50 and another item give `_goldReward` 150 and rows 0 and
// 1.
void MissionCompleteLegendaryShipUI::SetRewardItems() {
    const auto record = Legendary(curData);
    const QuestRewardList rewards = record ? record->GetRewards() : QuestRewardList();
    _goldReward = 0;
    int row = 0;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (const auto* money = dynamic_cast<const MoneyReward*>(reward.get())) {
            _goldReward += money->GetAmount();
            continue;
        }
        if (EngageCombatLootUI* item = GetLootItemUI(row)) {
            item->SetTitle(reward->Name());
            item->SetIcon(reward->Icon());
            item->SetAmount(reward->Amount());
        }
        ++row;
    }
    // The product stays a float here and Claim cuts it to a whole number, so 75 gold at the
    // premium factor of 1.5 is held as 112.5 and paid as 112.
    const float f = IsPremium() ? Account::PREMIUM_MODIFIER : 1.0f;
    NormalGoldReward.CurrentAmountCount = f * static_cast<float>(_goldReward);
    NormalXpReward.CurrentAmountCount = f * static_cast<float>(curData ? curData->Experience : 0);
}

// Rows made on an earlier opening are reused, and an index past the end adds exactly one. This
// relies on the caller asking for 0, 1, 2 and so on without gaps. Null means the row has no
// element to fill.
EngageCombatLootUI* MissionCompleteLegendaryShipUI::GetLootItemUI(int index) {
    if (index < static_cast<int>(_lootItems.size())) {
        EngageCombatLootUI* item = _lootItems[static_cast<std::size_t>(index)].Get();
        if (item) item->gameObject()->SetActive(true);
        return item;
    }
    engine::GameObject* made = LootContentTemplate
                                   ? engine::Object::Instantiate(
                                         LootContentTemplate, Container ? Container.Get() : nullptr)
                                   : nullptr;
    EngageCombatLootUI* item =
        made ? made->GetComponentInChildren<EngageCombatLootUI>(true) : nullptr;
    if (made) made->SetActive(true);
    // A row without its element still takes its place, so later rows keep their index.
    _lootItems.emplace_back(item);
    return item;
}

void MissionCompleteLegendaryShipUI::OnClaimClick() {
    interuptable = false;
    SetLegendaryActive(ClaimButton, false);
    const auto record = Legendary(curData);
    if (!record) return;
    Claim(record, [record] {
        // Without save data there is no id to mark; the payment in Claim goes on all the same.
        if (!record->SaveData) return;
        auto list = LegendaryShipSaveDataHelper::LoadList();
        LegendaryShipSaveDataHelper::SetDefeat(list, record->SaveData->Id, true);
        LegendaryShipSaveDataHelper::Save(list);
    });
}

// The boss record also passes as a legendary one, which is how it can go through the shared Claim.
// Its defeat goes into the boss list, not the legendary one.
void MissionCompleteBossShipUI::OnClaimClick() {
    interuptable = false;
    SetLegendaryActive(ClaimButton, false);
    SetLegendaryActive(NormalDoubleReward, false);
    const auto record = std::dynamic_pointer_cast<BossEnemyShipData>(curData);
    if (!record) return;
    Claim(record, [record] {
        if (!record->SaveData) return;
        auto list = BossShipSaveDataHelper::LoadList();
        BossShipSaveDataHelper::SetDefeat(list, record->SaveData->Id, true);
        BossShipSaveDataHelper::Save(list);
    });
}

void MissionCompleteLegendaryShipUI::Claim(const std::shared_ptr<LegendaryEnemyShipData>& record,
                                           const std::function<void()>& recordDefeat) {
    if (!_claimedRecord.expired() && _claimedRecord.lock() == curData) return;  // paid once
    _claimedRecord = curData;

    // Money is left out because its sum is already in the gold amount; handing it to RewardHelper
    // too would pay it twice.
    QuestRewardList rewards;
    for (const auto& reward : record->GetRewards()) {
        if (reward && !dynamic_cast<const MoneyReward*>(reward.get())) rewards.push_back(reward);
    }

    // The defeat is recorded and saved before anything is paid, so that leaving during the
    // payment cannot keep the rewards and leave the ship to be beaten again.
    recordDefeat();
    SecurePlayerPrefs::Save();

    Account* account = Account::Instance();
    const int xp = static_cast<int>(NormalXpReward.CurrentAmountCount);
    const int gold = static_cast<int>(NormalGoldReward.CurrentAmountCount);
    // Asked before GainExperience, since afterwards the account would already hold the new levels
    // and the count would be wrong. The result sets the length of the drain and the delay below.
    const int levels = account->WouldGainXLevelForXP(xp, true, true);
    engine::Vector3 goldOrigin;
    if (CurrentCurrency.AmountText)
        goldOrigin = CurrentCurrency.AmountText->transform()->position();
    account->HardCurrencyProperty.AddCurrency(gold, goldOrigin);
    account->GainExperience(xp, true, true);
    // The bars are emptied only after `xp` and `gold` were read from them; UpdateRewardText then
    // runs them down to 0.
    NormalGoldReward.CurrentAmountCount = 0;
    NormalXpReward.CurrentAmountCount = 0;
    UpdateRewardText(true, 1.0f, static_cast<float>(levels + 1), true, false);

    // The rows' origin; with gold rewards only there is no row, and the gold text stands in.
    engine::Vector3 origin = goldOrigin;
    if (!_lootItems.empty() && _lootItems.front()) {
        origin = _lootItems.front()->transform()->position();
    }
    // The delayed call may outlive the screen. The reference lets it notice that, and the rewards,
    // captured by value, are still handed out; only the navigation switch is skipped.
    const engine::Ref<MissionCompleteLegendaryShipUI> self(this);
    // With two levels gained the wait is 2 + 3 = 5 seconds. It has to run in real time, because
    // the base stops the time scale while the screen is open.
    engine::tween::Tweens::DelayedCall(
        static_cast<float>(levels) + kRewardDelayPadding,
        [self, rewards, origin] {
            RewardHelper::ClaimRewards(rewards, origin, [self] {
                if (self) SetLegendaryActive(self->ButtomNavButtons, true);
            });
        },
        true);

    // Announced at once, without waiting for the delayed rewards. A ship type name that matches no
    // ShipType value raises nothing.
    if (record->MainShipTypeLevel) {
        if (auto type = engine::EnumFromName<ShipType>(record->MainShipTypeLevel->shipType)) {
            EventManager::LegendaryDestroyed(*type);
        }
    }
}
