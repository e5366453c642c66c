/*
 * Runs the leave-battle dialog around one flag, _bribePaid. Enabling it hooks up the buttons and
 * refreshes the view, which prices the bribe and shows either the free exit or the ways to pay.
 * Gems and videos only settle the bribe through BribePaid and leave the dialog open, while the
 * leave handler charges gold if the flag is still unset and then loads the map.
 */
#include "game/missions/battle/AbandonBattleUI.h"

#include "engine/core/Mathf.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/api/IQuestLines.h"

namespace {

using Quorvale::UI::UIButton;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<UIButton>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

// A missing button yields a default vector, so the purchase calls still get a position to pass on.
engine::Vector3 Position(const engine::Ref<UIButton>& button) {
    return button ? button->transform()->position() : engine::Vector3();
}

}  // namespace

void AbandonBattleUI::OnEnable() {
    if (VideoAdBribeButton) {
        VideoAdBribeButton->onClick.AddListener(this, &AbandonBattleUI::OnClickVideoAdBribe);
    }
    // The free and the paid button share one handler; _bribePaid, not the button pressed, decides
    // whether gold is charged.
    if (FreeLeaveAreaButton) {
        FreeLeaveAreaButton->onClick.AddListener(this, &AbandonBattleUI::OnClickLeaveArea);
    }
    if (PayLeaveAreaButton) {
        PayLeaveAreaButton->onClick.AddListener(this, &AbandonBattleUI::OnClickLeaveArea);
    }
    if (GemBribeButton)
        GemBribeButton->onClick.AddListener(this, &AbandonBattleUI::OnClickGemBribe);
    if (PlayerData::CurrentEnemy) {
        UpdateUI();
    } else {
        LoadInScenes::Instance()->LoadMissionMap();
    }
}

void AbandonBattleUI::OnDisable() {
    if (VideoAdBribeButton) {
        VideoAdBribeButton->onClick.RemoveListener(this, &AbandonBattleUI::OnClickVideoAdBribe);
    }
    if (FreeLeaveAreaButton) {
        FreeLeaveAreaButton->onClick.RemoveListener(this, &AbandonBattleUI::OnClickLeaveArea);
    }
    if (PayLeaveAreaButton) {
        PayLeaveAreaButton->onClick.RemoveListener(this, &AbandonBattleUI::OnClickLeaveArea);
    }
    if (GemBribeButton) {
        GemBribeButton->onClick.RemoveListener(this, &AbandonBattleUI::OnClickGemBribe);
    }
}

int AbandonBattleUI::CalcBribe() const {
    if (!PlayerData::CurrentEnemy) return 0;
    const int gold = RewardManager::GetGoldForXp(PlayerData::CurrentEnemy->Experience, -1);
    // With 12 gold the product is 2.4 and the bribe 2. With 2 gold it is 0.4, which rounds to 0,
    // and UpdateUI then treats the bribe as paid.
    return engine::Mathf::RoundToInt(static_cast<float>(gold) * kBribeShare);
}

void AbandonBattleUI::UpdateUI() {
    const int bribe = CalcBribe();
    // This only ever sets the flag, so a bribe settled earlier stays settled through later
    // refreshes, whatever CalcBribe returns.
    if (bribe < 1) _bribePaid = true;
    const std::string price =
        _bribePaid ? kPaidPrice : Quorvale::Utility::UtilityFunctions::AbbreviateMoney(bribe);
    for (const engine::Ref<engine::Text>& text : BribeCostText) {
        if (text) text->SetText(price);
    }
    SetActive(FreeLeaveAreaButton, _bribePaid);
    SetActive(RemoveBribeDisableButton, _bribePaid);
    SetActive(PayLeaveAreaButton, !_bribePaid);
    SetActive(VideoAdBribeButton, !_bribePaid);
    SetActive(GemBribeButton, !_bribePaid);
    SetActive(GlowFx, !_bribePaid);
    if (GemBribeButton)
        GemBribeButton->SetInteractableValue(Account::Instance()->IAPCurrency() >= 1);
}

void AbandonBattleUI::BribePaid() {
    _bribePaid = true;
    UpdateUI();
}

void AbandonBattleUI::OnClickGemBribe() {
    if (Account::Instance()->IapCurrencyProperty.PurchaseItem(kGemBribe, Position(GemBribeButton),
                                                              "", false)) {
        BribePaid();
    }
}

void AbandonBattleUI::OnClickVideoAdBribe() {
    // Nothing is settled at the click itself; the view changes when the handler runs the callback.
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { BribePaid(); }, this);
}

void AbandonBattleUI::OnClickLeaveArea() {
    if (!_bribePaid) {
        // The purchase opens the shop when the gold does not reach; the player stays.
        if (!Account::Instance()->HardCurrencyProperty.PurchaseItem(
                CalcBribe(), Position(PayLeaveAreaButton), "", false)) {
            return;
        }
        // Set before leaving, so that another press while the map loads does not charge the gold
        // twice.
        _bribePaid = true;
    }
    // The allies' health is saved before the map load is requested, while the battle is still
    // there.
    if (providers::Provider<IQuestLines>::Get().ConvoySettlementQuestActive())
        EventManager::SaveAllyHealth();
    LoadInScenes::Instance()->LoadMissionMap();
}
