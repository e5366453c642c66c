/*
 * Adds claiming to the wave button. A click on any of the listed buttons runs the glow, the
 * trigger and the handler, and then moves to Collected. SetState replaces the base version
 * completely, and the two tween handles let the unlock animation and the glow be stopped
 * independently.
 */
#include "game/missions/endless/WaveReward.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Endless {

void WaveReward::OnEnable() {
    WaveButton::OnEnable();
    for (const auto& button : Buttons) {
        if (button) button->onClick.AddListener(this, &WaveReward::OnButtonClick);
    }
    if (Glow) Glow->gameObject()->SetActive(false);
}

void WaveReward::OnDisable() {
    for (const auto& button : Buttons) {
        if (button) button->onClick.RemoveListener(this, &WaveReward::OnButtonClick);
    }
    // The base sets the state to None, which lands in the SetState below and so hides the claim
    // button and the cross and stops a pending unlock.
    WaveButton::OnDisable();
}

void WaveReward::OnDestroy() {
    _animTween.Kill();
    _glowTween.Kill();
}

void WaveReward::SetState(RewardState state) {
    if (state == _currentState) return;
    // Stops only the unlock tween by its handle. CancelAnims works by target and would also stop
    // the glow, which OnButtonClick starts just before it calls SetState.
    _animTween.Kill();
    _currentState = state;
    switch (state) {
        case RewardState::Collected:
            PlayAnim("CollectedButtonAnim");
            break;
        case RewardState::UnLocked:
            PlayAnim("LockedButtonAnim");
            _animTween = engine::tween::Tweens::DelayedCall(UnlockDelay(), [this] {
                if (Animator) Animator->Play("Unlock");
            });
            _animTween.SetTarget(this);
            break;
        case RewardState::Locked:
            PlayAnim("LockedButtonAnim");
            break;
        default:
            break;
    }
    Show(ClaimButton, state == RewardState::UnLocked);
    Show(Cross, state == RewardState::Collected);
}

void WaveReward::SetIcon(std::shared_ptr<engine::Sprite> sprite, float scale) {
    if (!Icon) return;
    Icon->SetSprite(std::move(sprite));
    Icon->transform()->SetLocalScale({scale, scale, scale});
}

void WaveReward::SetItemAmountText(const std::string& text) {
    if (ItemAmountText) ItemAmountText->SetText(text);
}

void WaveReward::SetName(const std::string& text) {
    if (ItemNameText) ItemNameText->SetText(text);
}

void WaveReward::PlayGlowEffect() {
    if (!Glow) return;
    _glowTween.Kill();
    engine::Image* glow = Glow.Get();
    glow->gameObject()->SetActive(true);
    glow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    _glowTween = engine::tween::Fade(glow, 0.7f, 0.1f);
    _glowTween.SetUpdate(true).SetTarget(this).OnComplete([this, glow] {
        // The handle now holds the fade-out, so the Kill at the top of a new call stops whichever
        // half is running. Alpha rises to 0.7 in 0.1 s and falls back to 0 in 0.75 s.
        _glowTween = engine::tween::Fade(glow, 0.0f, 0.75f);
        _glowTween.SetUpdate(true).SetTarget(this).OnComplete(
            [glow] { glow->gameObject()->SetActive(false); });
    });
}

void WaveReward::OnButtonClick() {
    // Without a handler the click does nothing and the reward stays claimable. The state also
    // blocks a second click, since the first ends in Collected.
    if (CurrentState() != RewardState::UnLocked || !OnClick) return;
    PlayGlowEffect();
    if (Animator) Animator->SetTrigger("Claim");
    OnClick();
    SetState(RewardState::Collected);
}

}  // namespace Quorvale::Endless
