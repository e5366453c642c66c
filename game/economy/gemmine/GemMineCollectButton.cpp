/*
 * Shows one milestone's texts, icon and state, and passes a tap on only while the reward is
 * collectable. Setstate records the logical state at once but may let the animator follow after
 * UnlockDelay, so that field and ButtonIndex must be set before the call. Listening to the button
 * lasts from OnEnable to OnDisable.
 */
#include "game/economy/gemmine/GemMineCollectButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/economy/core/GlowFlash.h"

namespace Quorvale::GemMine {

engine::Component* GemMineCollectButton::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    copy->_animTimer = {};
    copy->_glowTween = {};
    // The copy has not registered with a button yet; a copied true would keep OnEnable from adding
    // its listener.
    copy->_listening = false;
    return copy;
}

void GemMineCollectButton::RemapReferences(const engine::CloneMap& map) {
    GemAmountText = map.Remap(GemAmountText);
    ItemNameText = map.Remap(ItemNameText);
    ItemAmountText = map.Remap(ItemAmountText);
    GoldAmountText = map.Remap(GoldAmountText);
    Icon = map.Remap(Icon);
    Glow = map.Remap(Glow);
    Button = map.Remap(Button);
    Animator = map.Remap(Animator);
}

void GemMineCollectButton::OnEnable() {
    if (engine::Image* glow = Glow.Get()) glow->gameObject()->SetActive(false);
    if (auto* button = Button.Get(); button && !_listening) {
        button->onClick.AddListener(this, &GemMineCollectButton::OnButtonClick);
        _listening = true;
    }
}

void GemMineCollectButton::OnDisable() {
    if (auto* button = Button.Get(); button && _listening)
        button->onClick.RemoveListener(this, &GemMineCollectButton::OnButtonClick);
    _listening = false;
}

void GemMineCollectButton::OnButtonClick() {
    if (CurrentState != RewardState::UnLocked || !OnClick) return;
    PlayGlowEffect();
    OnClick();
}

void GemMineCollectButton::Setstate(RewardState state) {
    // A newer state replaces a look still waiting to be shown, so an old timer cannot set an
    // outdated value later. A repeated call before the timer fires starts the wait again.
    _animTimer.Kill();
    if (engine::Animator* animator = Animator.Get()) {
        const int value = static_cast<int>(state);
        if (animator->GetInteger("State") != value) {
            if (state == RewardState::Collected) {
                animator->SetInteger("State", value);
            } else {
                // Buttons other than the first drop to the locked look while they wait. With
                // UnlockDelay 0.8 and state 1, button 2 shows 0 at once and 1 after 0.8 s.
                if (ButtonIndex != 0) animator->SetInteger("State", 0);
                const engine::Ref<engine::Animator> target(animator);
                _animTimer = engine::tween::Tweens::DelayedCall(
                    UnlockDelay,
                    [target, value] {
                        if (auto* a = target.Get()) a->SetInteger("State", value);
                    },
                    true);
            }
        }
        // Gives each index its own offset: index 3 gets 0.6.
        animator->SetFloat("AnimOffset", static_cast<float>(ButtonIndex) * 0.2f);
    }
    // Taps are judged by this field, not by the animator, so a reward can be taken before its look
    // changes.
    CurrentState = state;
}

void GemMineCollectButton::SetGemAmount(int value) {
    if (engine::Text* text = GemAmountText.Get()) text->SetText(std::to_string(value));
}

void GemMineCollectButton::SetGoldAmount(int value) {
    if (engine::Text* text = GoldAmountText.Get()) text->SetText("+" + std::to_string(value));
}

void GemMineCollectButton::SetItemAmountText(const std::string& value) {
    if (engine::Text* text = ItemAmountText.Get()) text->SetText(value);
}

void GemMineCollectButton::SetName(const std::string& value) {
    if (engine::Text* text = ItemNameText.Get()) text->SetText(value);
}

void GemMineCollectButton::SetIcon(const std::shared_ptr<SpriteAsset>& icon) {
    if (engine::Image* image = Icon.Get()) image->SetSprite(icon ? icon->Sprite() : nullptr);
}

void GemMineCollectButton::PlayGlowEffect() {
    _glowTween.Kill();
    _glowTween = GlowFlash(Glow.Get());
}

}  // namespace Quorvale::GemMine
