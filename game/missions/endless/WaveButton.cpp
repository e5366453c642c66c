/*
 * Keeps a wave button's label, position and look in step with the track. Init must run before
 * localisation can take effect, since it decides whether the label has a translated prefix; SetUI
 * then remembers the wave so that a language change can rebuild the label. SetState switches the
 * state objects and starts animations, using this button as the tween target so that pending ones
 * can be cancelled together.
 */
#include "game/missions/endless/WaveButton.h"

#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/endless/WaveDummy.h"

namespace Quorvale::Endless {

void WaveButton::Init() {
    _transform = transform();
    _object = gameObject();
    if (!WavePreset.empty()) {
        localized = true;
        _wavePreset = engine::LocalizationManager::GetTranslation(WavePreset);
    }
}

void WaveButton::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &WaveButton::SetLocalisation);
}

void WaveButton::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &WaveButton::SetLocalisation);
    // Going back to None cancels pending plays and makes the next SetState run in full, even for
    // the state the button had before it was disabled.
    SetState(RewardState::None);
}

void WaveButton::SetLocalisation() {
    if (!localized) return;
    _wavePreset = engine::LocalizationManager::GetTranslation(WavePreset);
    SetUI(_curWave);
}

void WaveButton::SetUI(int wave) {
    _curWave = wave;
    if (!Wave) return;
    // Waves are counted from 0 inside and from 1 on screen: wave 0 with the preset "Wave" reads
    // "Wave: 1", and without a preset "1".
    const std::string number = std::to_string(wave + 1);
    Wave->SetText(localized ? _wavePreset + ": " + number : number);
}

void WaveButton::OnScrollMoved() {
    if (!Dummy || !Dummy->Rect) return;
    transform()->SetPosition(Dummy->Rect->position());
}

void WaveButton::Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void WaveButton::CancelAnims() {
    engine::tween::Tweens::Kill(this);
}

void WaveButton::PlayAnim(const char* state, float delay) {
    if (delay <= 0.0f) {
        if (Animator) Animator->Play(state);
        return;
    }
    // The lambda keeps only the pointer to the name, so the text must outlive the delay; the
    // callers here pass string literals.
    engine::tween::Tweens::DelayedCall(delay, [this, state] {
        if (Animator) Animator->Play(state);
    }).SetTarget(this);
}

void WaveButton::SetState(RewardState state) {
    // Must come before CancelAnims, or setting the same state again would stop its own animation
    // that is still waiting.
    if (state == _currentState) return;
    CancelAnims();
    const RewardState from = _currentState;
    _currentState = state;
    switch (state) {
        case RewardState::Locked:
            if (from == RewardState::None) {
                PlayAnim("LockedButtonAnim");
            } else {
                PlayAnim("RelockButtonAnim", 0.2f);
                PlayAnim("LockedButtonAnim", 1.4f);
            }
            Show(Locked, true);
            Show(Selected, false);
            Show(Completed, false);
            break;
        case RewardState::Current:
            Show(Locked, false);
            Show(Selected, true);
            Show(Completed, false);
            break;
        case RewardState::UnLocked:
            if (from == RewardState::Collected) {
                PlayAnim("RelockButtonAnim", 0.2f);
                PlayAnim("LockedButtonAnim", 1.2f);
            } else {
                PlayAnim("Unlock", UnlockDelay());
            }
            Show(Selected, true);
            Show(Completed, false);
            break;
        case RewardState::Collected:
            Show(Locked, false);
            Show(Selected, false);
            Show(Completed, true);
            break;
        case RewardState::None:
            break;
    }
}

}  // namespace Quorvale::Endless
