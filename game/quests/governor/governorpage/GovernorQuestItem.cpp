/*
 * Drives one quest card: the page stores texts, rewards and a state in it, and the card turns
 * these into colours, icons and labels. A press shows the ButtonClick look without touching
 * CurrentState, and the release brings the stored state back. SetLocked and UpdateText both read
 * CurrentState, so SetState has to run before them whenever a card is refilled. The claim flash
 * can end by moving the card to Finished on its own.
 */
#include "game/quests/governor/governorpage/GovernorQuestItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Quests {

void GovernorQuestItem::OnEnable() {
    // A flash cut short by hiding the card would otherwise still be showing when the card is
    // reused.
    if (ClaimFxImage) ClaimFxImage->gameObject()->SetActive(false);
    if (QuestButton) {
        QuestButton->onDown.AddListener(this, &GovernorQuestItem::QuestButtonOnDown);
        QuestButton->onUp.AddListener(this, &GovernorQuestItem::QuestButtonOnUp);
    }
}

// Mirrors OnEnable, so a card that is hidden and shown again does not answer each press twice. The
// tap itself (onClick) is wired by the page and stays in place.
void GovernorQuestItem::OnDisable() {
    if (QuestButton) {
        QuestButton->onDown.RemoveListener(this, &GovernorQuestItem::QuestButtonOnDown);
        QuestButton->onUp.RemoveListener(this, &GovernorQuestItem::QuestButtonOnUp);
    }
}

// With setCurrentState false only the look changes, which is how a press can be undone on release.
void GovernorQuestItem::SetState(GovernorQuestState state, bool setCurrentState) {
    if (setCurrentState) CurrentState = state;
    if (QuestButton) {
        // ButtonClick counts as tappable too; without it the press itself would switch the button
        // off before the release.
        QuestButton->SetInteractableValue(state == GovernorQuestState::Available ||
                                          state == GovernorQuestState::ButtonClick ||
                                          state == GovernorQuestState::Claim);
    }
    // The first entry for the state wins; a state without an entry keeps the colours and alpha it
    // had.
    for (const QuestStateInfo& info : QuestStateInfos) {
        if (info.State != state) continue;
        SetQuestStateInfo(info);
        break;
    }
}

void GovernorQuestItem::SetQuestStateInfo(const QuestStateInfo& info) {
    if (BackGroundImage) BackGroundImage->SetColor(info.BackGroundColor);
    if (TitleBackGroundImage) TitleBackGroundImage->SetColor(info.TitleBackGroundColor);
    if (TreasureCanvasGroup) TreasureCanvasGroup->SetAlpha(info.CanvasGroupAplha);
}

// Finished outranks the argument: the page passes true for quests already claimed, and they still
// get the complete icon instead of the lock.
void GovernorQuestItem::SetLocked(bool value) {
    if (!MissionIconImage) return;
    if (CurrentState == GovernorQuestState::Finished)
        MissionIconImage->SetSprite(IconComplete);
    else
        MissionIconImage->SetSprite(value ? IconLocked : IconNormal);
}

void GovernorQuestItem::SetRewards(const QuestRewardList& rewards) {
    // Runs over the slots, not the rewards: with 4 slots and 2 rewards the last two slots are
    // hidden, and rewards beyond the last slot are not shown. A null reward hides its slot as
    // well.
    for (std::size_t i = 0; i < TreasureUI.size(); ++i) {
        TreasureUIInfo& slot = TreasureUI[i];
        const bool shown = i < rewards.size() && rewards[i];
        if (slot.TreasureObject) slot.TreasureObject->SetActive(shown);
        if (!shown) continue;
        const auto& reward = rewards[i];
        if (slot.NameText) slot.NameText->SetText(reward->Name());
        if (slot.AmountText) slot.AmountText->SetText(reward->Amount());
        if (slot.TreasureImage) {
            const auto icon = reward->Icon();
            slot.TreasureImage->SetSprite(icon ? icon->Sprite() : nullptr);
            // The icon is a square of 100 units times the reward's scale, so a scale of 1.5 gives
            // 150 by 150.
            const float side = 100.0f * reward->ImageScale();
            if (auto* rect = dynamic_cast<engine::RectTransform*>(slot.TreasureImage->transform()))
                rect->SetSizeDelta({side, side});
        }
    }
}

void GovernorQuestItem::UpdateText() {
    using engine::LocalizationManager;
    if (StateText) StateText->SetText(LocalizationManager::GetTranslation("General/State") + ":");
    if (StateInfoText) StateInfoText->SetText(SetTextColor(_state.Value, _state.IsRed));
    if (RankText) {
        RankText->SetText(LocalizationManager::GetTranslation("General/Rank") + ": " +
                          SetTextColor(_rank.Value, _rank.IsRed));
    }
    if (ObjectiveText) ObjectiveText->SetText(_objective);
    if (TitleText) TitleText->SetText(_title);
}

std::string GovernorQuestItem::SetTextColor(const std::string& value, bool isRed) const {
    if (CurrentState == GovernorQuestState::Finished) return value;
    return (isRed ? "<Color=Red>" : "<Color=Green>") + value + "</Color>";
}

void GovernorQuestItem::PlayClaimFx(bool finishedState) {
    // Finished keeps the button off afterwards; without finishedState it stays off until a later
    // SetState allows it.
    if (QuestButton) QuestButton->SetInteractableValue(false);
    if (!ClaimFxImage) return;
    engine::Image* flash = ClaimFxImage.Get();
    flash->gameObject()->SetActive(true);
    flash->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    // Brings back the alpha, which an earlier fade left at 0.
    flash->SetColor(engine::Color::White());
    // Both tweens start together, so the card turns Finished at 0.4 s, while the flash is still
    // fading over it.
    engine::tween::Tweens::Float(0.0f, 1.0f, 0.4f,
                                 [flash](float s) {
                                     flash->transform()->SetLocalScale({s, s, s});
                                 })
        .SetTarget(flash)
        .SetUpdate(true)
        .OnComplete([this, finishedState] {
            if (finishedState) SetState(GovernorQuestState::Finished, true);
        });
    engine::tween::Tweens::Float(1.0f, 0.0f, 0.6f,
                                 [flash](float a) {
                                     engine::Color c = flash->color();
                                     c.a = a;
                                     flash->SetColor(c);
                                 })
        .SetTarget(flash)
        .SetUpdate(true)
        .OnComplete([flash] { flash->gameObject()->SetActive(false); });
}

engine::Vector3 GovernorQuestItem::TreasureFxLocation() const {
    if (TreasureCanvasGroup) return TreasureCanvasGroup->transform()->position();
    return transform()->position();
}

engine::Component* GovernorQuestItem::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

// Each Ref field needs its line here, reward slots included, so that a copied card drives its own
// children; the icon sprites are shared assets and have none.
void GovernorQuestItem::RemapReferences(const engine::CloneMap& map) {
    for (auto* image : {&BackGroundImage, &TitleBackGroundImage, &MissionIconImage, &ClaimFxImage})
        *image = map.Remap(*image);
    for (auto* text : {&TitleText, &ObjectiveText, &StateText, &StateInfoText, &RankText})
        *text = map.Remap(*text);
    QuestButton = map.Remap(QuestButton);
    TreasureCanvasGroup = map.Remap(TreasureCanvasGroup);
    for (TreasureUIInfo& slot : TreasureUI) {
        slot.TreasureObject = map.Remap(slot.TreasureObject);
        slot.TreasureImage = map.Remap(slot.TreasureImage);
        slot.NameText = map.Remap(slot.NameText);
        slot.AmountText = map.Remap(slot.AmountText);
    }
}

}  // namespace Quorvale::Quests
