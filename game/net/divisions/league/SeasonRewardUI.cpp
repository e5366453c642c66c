/*
 * Shows a pending season reward, lists what it pays and credits it once the backend agrees.
 * Opening the screen looks up the division table and the account's reward index, Next turns that
 * index into the reward list and its tiles, and Claim sends the request whose reply pays the list
 * out. That list is the shared state: Next has to fill it before Claim sends anything, and paying
 * empties it.
 */
#include "game/net/divisions/league/SeasonRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/divisions/league/LobbyBackend.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "platform/gamesparks/GSRequest.h"

namespace Tindrel::Networking {

using Quorvale::Divisions::RewardType;

void SeasonRewardItem::SetItem(const Quorvale::Divisions::DivisionsTierRewardData& reward) {
    if (auto* icon = Icon.Get()) {
        if (auto sprite = reward.RewardsIcon.Load()) icon->SetSprite(sprite);
    }
    if (auto* amount = Amount.Get())
        amount->SetText("x " + Quorvale::Utility::UtilityFunctions::AbbreviateMoney(reward.Amount));
}

// Each opening starts on the rank page. Both alphas are set again because an earlier Next leaves
// the rank group faded to 0 and the reward group at 1.
void SeasonRewardUI::OnEnable() {
    Database* db = Database::Instance();
    data = db ? db->DivisionsData : nullptr;
    if (auto* page = RankPage.Get()) page->SetActive(true);
    if (auto* page = RewardPage.Get()) page->SetActive(false);
    if (auto* group = RankCG.Get()) group->SetAlpha(1.0f);
    if (auto* group = RewardCG.Get()) group->SetAlpha(0.0f);
    if (!data) return;
    const int index = NetworkAccount::Instance().SeasonReward;
    const auto* rank = data->GetCurrentDivisionByIndex(index);
    const auto* tier = data->GetCurrentTierByIndex(index, rank);
    // An index without a division leaves icon, title and tier text as they were; a division
    // without a tier still gets its icon and title.
    if (!rank) return;
    if (auto* icon = RankIcon.Get()) {
        if (auto sprite = rank->Icon.Load()) icon->SetSprite(sprite);
    }
    if (auto* title = RankTitle.Get())
        title->SetText(engine::LocalizationManager::GetTranslation("Multiplayer/" + rank->ID));
    if (auto* text = RankTier.Get(); text && tier)
        text->SetText(engine::LocalizationManager::GetTranslation("Multiplayer/Tier") +
                      tier->TitleAppendix);
}

void SeasonRewardUI::OnDestroy() {
    fade_.Kill();
}

void SeasonRewardUI::Next() {
    rewards = data ? data->GetCumulativeRewards(NetworkAccount::Instance().SeasonReward)
                   : std::vector<Quorvale::Divisions::DivisionsTierRewardData>{};
    // Nothing to list, or no division table, closes the menu and leaves the pending index
    // untouched.
    if (rewards.empty()) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
        return;
    }
    // The tiles of an earlier visit go.
    if (engine::Transform* tiles = Container.Get()) {
        // Detaching a tile shortens the child list, so the walk runs from the last index down:
        // with three tiles it takes 2, 1, 0 and skips none.
        for (int i = tiles->childCount() - 1; i >= 0; --i) {
            engine::GameObject* old = tiles->GetChild(i)->gameObject();
            old->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(old);
        }
    }
    if (Reward) {
        for (const auto& reward : rewards) {
            engine::GameObject* copy = engine::Object::Instantiate(Reward, Container.Get());
            if (!copy) continue;
            copy->SetActive(true);
            if (auto* item = copy->GetComponent<SeasonRewardItem>()) item->SetItem(reward);
        }
    }
    const engine::Ref<SeasonRewardUI> self(this);
    auto showRewards = [self] {
        SeasonRewardUI* ui = self.Get();
        if (!ui) return;
        if (auto* page = ui->RankPage.Get()) page->SetActive(false);
        if (auto* page = ui->RewardPage.Get()) page->SetActive(true);
        if (auto* group = ui->RewardCG.Get()) ui->fade_ = engine::tween::Fade(group, 1.0f, 0.5f);
    };
    // One handle serves both fades. The rank page fades out in 0.3 s, then the completion swaps
    // the pages and starts the 0.5 s fade-in; without a rank group the swap happens immediately.
    fade_.Kill();
    if (auto* group = RankCG.Get()) {
        fade_ = engine::tween::Fade(group, 0.0f, 0.3f);
        fade_.OnComplete(showRewards);
    } else {
        showRewards();
    }
}

void SeasonRewardUI::Claim() {
    // A claim is for what the player was shown: with nothing listed there is nothing to claim,
    // and the backend's acceptance would clear the reward unpaid.
    if (rewards.empty()) {
        engine::Log::Warning("SeasonRewardUI: nothing listed to claim");
        return;
    }
    auto backend = LobbyBackend();
    if (!backend) {
        engine::Log::Error("Error claiming season rewards: no backend");
        return;
    }
    const engine::Ref<SeasonRewardUI> self(this);
    // The reply may find the screen gone, so the callback carries its own copy of the list to pay
    // from.
    backend->Send(
        platform::gamesparks::LogEventRequest().SetEventKey(kClaimEvent),
        [self, listed = rewards](const platform::gamesparks::GSResponse& reply) {
            if (reply.HasErrors()) {
                engine::Log::Error("Error claiming season rewards: " + reply.Errors().JSON());
                return;
            }
            // The backend has taken the claim: the rewards are the player's now,
            // whether or not this screen is still there to show them.
            NetworkAccount::Instance().SeasonReward = -1;
            if (SeasonRewardUI* ui = self.Get()) {
                ui->GetRewards();
            } else {
                Grant(listed);
            }
        });
}

void SeasonRewardUI::GetRewards() {
    Grant(rewards);
    // With the list empty, another Claim stops at its first check and another call here pays
    // nothing until Next fills it again.
    rewards.clear();
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
}

// Currencies are added reward by reward, while chests are gathered for a single hand-over. For
// Gold 500, a Chest of 2 and Gems 20, the hard currency gains 500, the IAP currency 20, and one
// chest entry with amount 2 is passed on. Without an account the currencies are skipped, but the
// chests still go.
void SeasonRewardUI::Grant(const std::vector<Quorvale::Divisions::DivisionsTierRewardData>& list) {
    std::vector<TreasureInfo> chests;
    Account* account = Account::Instance();
    for (const auto& reward : list) {
        switch (reward.RewardType) {
            case RewardType::Chest: {
                TreasureInfo chest;
                chest.Name = reward.TreasureID;
                chest.Amount = reward.Amount;
                chests.push_back(chest);
                break;
            }
            case RewardType::Gems:
                if (account) account->IapCurrencyProperty.AddCurrency(reward.Amount);
                break;
            case RewardType::Gold:
                if (account) account->HardCurrencyProperty.AddCurrency(reward.Amount);
                break;
            case RewardType::None:
                break;
        }
    }
    // A busy room takes these into its queue: they are shown after the chests before them.
    if (!chests.empty()) TreasureSceneLoaderUI::OpenTreasure(chests, nullptr);
}

}  // namespace Tindrel::Networking
