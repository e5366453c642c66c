/*
 * Draws reward cards and turns taps on them into claims. The shared look maps a reward state to an
 * animation, the claim mark and the cross, and remembers the state it shows. A row card gets its
 * data through SetPart, asks the screen on a tap whether a claim can start, and only then shows
 * itself collected. The stand-alone button hands its tap to a callback instead. Disabling either
 * one forgets the shown state, so taps count again only after a state has been set.
 */
#include "game/economy/daily/DailyRewardsScroll.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "game/economy/daily/DailyRewardsUI.h"

namespace Quorvale::DailyReward {

void DailyRewardCardLook::CheckAnimations(const char* owner) const {
    // The animation states are looked up once; a controller without them plays nothing.
    if (auto* animator = Animator.Get()) {
        for (const char* state : {kLockedState, kUnlockState, kCollectedState}) {
            if (!animator->HasState(0, state))
                engine::Log::Warning(std::string(owner) + ": no animation state " + state);
        }
    }
}

void DailyRewardCardLook::HideGlow() {
    if (auto* glow = Glow.Get()) glow->gameObject()->SetActive(false);
}

// Setstate ignores a state equal to the current one, so without the reset to None a re-enabled
// card would not replay its animation.
void DailyRewardCardLook::StopLook() {
    _glowTween.Kill();
    _unlockTimer.Kill();
    _currentState = RewardState::None;
}

void DailyRewardCardLook::Setstate(RewardState state) {
    if (state == _currentState) return;
    // A pending unlock belongs to the state being left; if it ran on, it could play the unlock
    // animation over a collected card.
    _unlockTimer.Kill();
    engine::Animator* animator = Animator.Get();
    switch (state) {
        case RewardState::Collected:
            if (animator) animator->Play(kCollectedState, 0, 0.0f);
            break;
        case RewardState::UnLocked: {
            // The card shows locked first and opens after UnlockDelay seconds. The timer holds a
            // Ref and checks it, since the animator may be gone when it fires.
            if (animator) animator->Play(kLockedState, 0, 0.0f);
            const engine::Ref<engine::Animator> target(animator);
            _unlockTimer = engine::tween::Tweens::DelayedCall(
                UnlockDelay,
                [target] {
                    if (auto* a = target.Get()) a->Play(kUnlockState, 0, 0.0f);
                },
                true);
            break;
        }
        case RewardState::Locked:
            if (animator) animator->Play(kLockedState, 0, 0.0f);
            break;
        case RewardState::None:
            break;
    }
    if (animator) animator->SetFloat("AnimOffset", static_cast<float>(ButtonIndex) * 0.2f);
    if (auto* claim = ClaimButton.Get()) claim->SetActive(state == RewardState::UnLocked);
    if (auto* cross = Cross.Get()) cross->gameObject()->SetActive(state == RewardState::Collected);
    _currentState = state;
}

void DailyRewardCardLook::PlayGlowEffect() {
    engine::Image* glow = Glow.Get();
    if (!glow) return;
    // An earlier glow has to stop first, or two tweens would write the same image's alpha and the
    // older one would hide it early.
    _glowTween.Kill();
    glow->SetColor({1, 1, 1, 0});
    glow->gameObject()->SetActive(true);
    const engine::Ref<engine::Image> target(glow);
    _glowTween = engine::tween::Tweens::Custom(
                     0.85f,
                     [target](float t, int) {
                         auto* image = target.Get();
                         if (!image) return;
                         const float seconds = t * 0.85f;
                         // The alpha climbs to 0.7 in the first 0.1 s and fades to zero over the
                         // other 0.75 s. At t = 0.5, 0.425 s have passed and the alpha is 0.7 × (1
                         // − 0.325 / 0.75), about 0.4.
                         const float alpha = seconds < 0.1f
                                                 ? 0.7f * seconds / 0.1f
                                                 : 0.7f * (1.0f - (seconds - 0.1f) / 0.75f);
                         image->SetColor({1, 1, 1, alpha});
                     })
                     .SetUpdate(true)
                     .OnComplete([target] {
                         if (auto* image = target.Get()) image->gameObject()->SetActive(false);
                     });
}

void DailyRewardCardLook::SetDay(int value) {
    SetDay(engine::LocalizationManager::GetTranslation("GemMine/Day") + " " +
           std::to_string(value));
}

void DailyRewardCardLook::SetDay(const std::string& value) {
    if (auto* text = DayText.Get()) text->SetText(value);
}

void DailyRewardCardLook::SetIcon(std::shared_ptr<SpriteAsset> icon, float scale) {
    auto* image = Icon.Get();
    if (!image) return;
    image->SetSprite(icon ? icon->Sprite() : nullptr);
    image->transform()->SetLocalScale({scale, scale, scale});
}

void DailyRewardCardLook::SetItemAmountText(const std::string& value) {
    if (auto* text = ItemAmountText.Get()) text->SetText(value);
}

void DailyRewardCardLook::SetName(const std::string& value) {
    if (auto* text = ItemNameText.Get()) text->SetText(value);
}

void DailyRewardsScrollItem::Awake() {
    UI::MenuPart<DailyRewardScrollItem>::Awake();
    CheckAnimations("DailyRewardsScrollItem");
}

void DailyRewardsScrollItem::OnEnable() {
    UI::MenuPart<DailyRewardScrollItem>::OnEnable();
    HideGlow();
    ListenButtons(this, &DailyRewardsScrollItem::OnButtonClick, true);
}

void DailyRewardsScrollItem::Start() {
    // A builder may list the buttons after the card was first enabled.
    if (!isActiveAndEnabled()) return;
    // ListenButtons skips a call that matches its flag, so the listeners come off before they are
    // added again; a lone call with true would miss buttons listed since OnEnable.
    ListenButtons(this, &DailyRewardsScrollItem::OnButtonClick, false);
    ListenButtons(this, &DailyRewardsScrollItem::OnButtonClick, true);
}

void DailyRewardsScrollItem::OnDisable() {
    UI::MenuPart<DailyRewardScrollItem>::OnDisable();
    ListenButtons(this, &DailyRewardsScrollItem::OnButtonClick, false);
    StopLook();
}

void DailyRewardsScrollItem::SetPart(DailyRewardScrollItem itemData) {
    UI::MenuPart<DailyRewardScrollItem>::SetPart(itemData);
    _data = std::move(itemData);
    if (!_data || !_data->Reward || !_data->SaveData) return;
    const GeneratedRewardSaveData& entry = *_data->SaveData;
    SetDay(_data->Day);
    SetIcon(_data->Reward->GetIcon(entry), _data->Reward->ImageScale());
    SetItemAmountText(_data->Reward->GetItemAmount(entry));
    SetName(_data->Reward->GetName(entry));
    // Has to precede Setstate, which reads the delay when it starts the unlock timer.
    UnlockDelay = _data->UnlockDelay;
    Setstate(entry.State);
    SetGlowColor(_data->IsPremium);
    if (_data->PlayGlowEffect) PlayGlowEffect();
}

void DailyRewardsScrollItem::PlayGlowEffect() {
    if (!Glow) return;
    // The flag sits in the shared data, so clearing it keeps the glow from replaying when the same
    // data is bound again.
    if (_data) _data->PlayGlowEffect = false;
    DailyRewardCardLook::PlayGlowEffect();
}

void DailyRewardsScrollItem::SetGlowColor(bool isPremium) {
    if (auto* glow = RotationGlow.Get()) glow->SetColor(isPremium ? PremiumColor : NormalColor);
}

void DailyRewardsScrollItem::OnButtonClick() {
    if (CurrentState() != RewardState::UnLocked || !_data) return;
    DailyRewardsUI* screen = _data->DailyRewardsUI.Get();
    if (!screen) return;
    const engine::Vector3 at = Icon ? Icon->transform()->position() : transform()->position();
    // True means a claim has started; on false the card stays collectable. The card turns
    // collected at once, while the record follows only when the delayed claim pays.
    if (!screen->CollectReward(_data, at)) return;
    PlayGlowEffect();
    if (auto* animator = Animator.Get()) animator->SetTrigger("Claim");
    Setstate(RewardState::Collected);
}

void DailyRewardCollectButton::OnEnable() {
    HideGlow();
    ListenButtons(this, &DailyRewardCollectButton::OnButtonClick, true);
}

void DailyRewardCollectButton::OnDisable() {
    ListenButtons(this, &DailyRewardCollectButton::OnButtonClick, false);
    StopLook();
}

void DailyRewardCollectButton::OnButtonClick() {
    // Unlike the day card, the button does not change its own state, so a further tap runs OnClick
    // again unless the state was changed elsewhere.
    if (CurrentState() != RewardState::UnLocked || !OnClick) return;
    PlayGlowEffect();
    if (auto* animator = Animator.Get()) animator->SetTrigger("Claim");
    OnClick();
}

void DailyRewardsScrollItem::OnBeginDrag(engine::PointerEventData& eventData) {
    if (onDragStarted) onDragStarted(this, eventData);
}

void DailyRewardsScrollItem::OnDrag(engine::PointerEventData& eventData) {
    if (onDragging) onDragging(eventData);
}

void DailyRewardsScrollItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (onDragEnded) onDragEnded(eventData);
}

void DailyRewardsScroll::Initialize() {
    PooledScrollRect::Initialize();
    if (!_customScrollRect) _customScrollRect = GetComponent<UI::ExternalInputScrollRect>();
    if (!_templateSet) {
        if (CardTemplate) Template = CardTemplate;
        _templateSet = true;
    }
}

void DailyRewardsScroll::OnNewElement(DailyRewardsScrollItem* element) {
    const engine::Ref<UI::ExternalInputScrollRect> view = _customScrollRect;
    // The order is begin, end, drag. The last two take the same argument, so a swap would still
    // compile but end the scroll on a drag move.
    element->SetDragCallbacks(
        [view](UI::MenuPart<DailyRewardScrollItem>*, engine::PointerEventData& data) {
            if (auto* v = view.Get()) v->BeginDrag(data);
        },
        [view](engine::PointerEventData& data) {
            if (auto* v = view.Get()) v->EndDrag(data);
        },
        [view](engine::PointerEventData& data) {
            if (auto* v = view.Get()) v->Drag(data);
        });
}

void DailyRewardsScroll::FocusOnElement(int index) {
    engine::ScrollRect* view = _scrollRect();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    // Each index shifts the row by another −180 from a start of −110: index 0 gives −110, index 3
    // gives −650.
    const int x = index * -180 - 110;
    content->SetLocalPosition({static_cast<float>(x), pos.y, pos.z});
    // Leftover scroll velocity would carry the row away from the position just set.
    view->SetVelocity(engine::Vector2::Zero());
}

}  // namespace Quorvale::DailyReward
