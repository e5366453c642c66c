/*
 * Fills a card's text templates, switches between its looks and handles the tap. The owner sets
 * the fields and then calls SetPageText and SetButtonState; a changed field shows only after the
 * next such call. A tap runs the OnClick listeners first and then reads the claims in Model to
 * decide whether the menu closes.
 */
#include "game/economy/daily/DailyCard.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/screen/ReplaceTextAfterLocalisation.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Points the references at the clone's own objects, so that a cloned card does not switch the
// looks of the card it was copied from.
void DailyCard::RemapReferences(const engine::CloneMap& map) {
    UnlockedCard = map.Remap(UnlockedCard);
    CurrentCard = map.Remap(CurrentCard);
    LockedCard = map.Remap(LockedCard);
    CurrentButton = map.Remap(CurrentButton);
    for (PageExpressionInfo& info : CardExpression) info.PageText = map.Remap(info.PageText);
}

void DailyCard::OnEnable() {
    if (auto* button = CurrentButton.Get())
        button->onClick.AddListener(this, &DailyCard::ButtonClick);
}

void DailyCard::OnDisable() {
    if (auto* button = CurrentButton.Get())
        button->onClick.RemoveListener(this, &DailyCard::ButtonClick);
}

void DailyCard::SetPageText() {
    for (const PageExpressionInfo& info : CardExpression) SetPageText(info);
}

void DailyCard::SetPageText(const PageExpressionInfo& info) {
    engine::Text* text = info.PageText.Get();
    if (!text) return;
    using Replace = ReplaceTextAfterLocalisation;
    std::string value = Replace::ReplaceAll(info.PageExpression, "{Titel}", Titel);
    value = Replace::ReplaceAll(value, "{CardNumber}", std::to_string(CardNumber));
    value = Replace::ReplaceAll(value, "{Ammount}", std::to_string(Ammount));
    value = Replace::ReplaceAll(
        value, "{Localise}",
        engine::LocalizationManager::GetTranslation("Daily Rewards/Day Button"));
    text->SetText(value);
}

void DailyCard::SetButtonState(RewardState state) {
    if (state != RewardState::Locked && state != RewardState::Unlocked &&
        state != RewardState::Current)
        return;
    if (auto* go = LockedCard.Get()) go->SetActive(state == RewardState::Locked);
    if (auto* go = UnlockedCard.Get()) go->SetActive(state == RewardState::Unlocked);
    if (auto* go = CurrentCard.Get()) go->SetActive(state == RewardState::Current);
}

void DailyCard::ButtonClick() {
    // Raised first because DailyRewardUI's listener marks the day as claimed, and the check below
    // has to count it.
    OnClick.Invoke();
    // Once every reached day is collected the menu closes after a moment.
    bool allClaimed = true;
    if (Model) {
        // With CurrentDay 3, days 0, 1 and 2 must all be claimed; without a Model or at day 0
        // nothing holds the closing back.
        for (int i = 0; i < Model->CurrentDay; ++i) allClaimed &= Model->RewardClaimed(i);
    }
    if (allClaimed && !CloseMenu.empty()) {
        // The copied name lets the delayed call run without the card; killing the previous call
        // makes a second tap restart the wait.
        const std::string menu = CloseMenu;
        _close.Kill();
        _close = engine::tween::Tweens::DelayedCall(
            DelayedCloseMenu,
            [menu] {
                if (MenuManager* menus = MenuManager::Instance()) menus->CloseMenu(menu);
            },
            true);
    }
    SetButtonState(RewardState::Unlocked);
}

}  // namespace Quorvale::UI
