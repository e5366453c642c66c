/*
 * Shows a chest button that switches between two looks, fills a time image and pulses once. Clicks
 * arrive through a listener that is held while the component is enabled, and they reach OnClick if
 * IsActive is set. The owner drives it through SetActive, SetTime and DoPulse; the button does not
 * read the chest timer itself.
 */
#include "game/economy/gemmine/GemMineTreasureButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Hub {

engine::Component* GemMineTreasureButton::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    // The tween handle and the listener flag belong to the source. A flag copied as true would
    // make the copy's OnEnable skip its registration, and its clicks would go unheard.
    copy->_pulse = {};
    copy->_listening = false;
    return copy;
}

void GemMineTreasureButton::RemapReferences(const engine::CloneMap& map) {
    UIButton = map.Remap(UIButton);
    BackGroundImage = map.Remap(BackGroundImage);
    TreasureImage = map.Remap(TreasureImage);
    TimeImage = map.Remap(TimeImage);
    PulseImage = map.Remap(PulseImage);
}

void GemMineTreasureButton::OnEnable() {
    if (auto* button = UIButton.Get(); button && !_listening) {
        button->onClick.AddListener(this, &GemMineTreasureButton::OnButtonClick);
        _listening = true;
    }
    if (engine::Image* pulse = PulseImage.Get()) pulse->gameObject()->SetActive(false);
}

void GemMineTreasureButton::OnDisable() {
    if (auto* button = UIButton.Get(); button && _listening)
        button->onClick.RemoveListener(this, &GemMineTreasureButton::OnButtonClick);
    // Cleared even when the button is already gone, so that the next enable registers again.
    _listening = false;
}

void GemMineTreasureButton::OnButtonClick() {
    // The listener stays in place while the button looks inactive, so such clicks are dropped
    // here.
    if (IsActive && OnClick) OnClick();
}

void GemMineTreasureButton::Look(const TreasureInfo& look) {
    if (engine::Image* image = BackGroundImage.Get())
        image->SetSprite(look.BackGroundSprite ? look.BackGroundSprite->Sprite() : nullptr);
    if (engine::Image* image = TreasureImage.Get())
        image->SetSprite(look.TreasureSprite ? look.TreasureSprite->Sprite() : nullptr);
}

void GemMineTreasureButton::SetActive(bool value) {
    if (value) {
        Look(Active);
    } else {
        Look(InActive);
        // The active look leaves the fill as it is; the owner sets it through SetTime.
        SetTime(0.0f);
    }
    IsActive = value;
}

void GemMineTreasureButton::SetTime(float value) {
    if (engine::Image* image = TimeImage.Get()) image->SetFillAmount(value);
}

void GemMineTreasureButton::DoPulse(float delay) {
    engine::Image* pulse = PulseImage.Get();
    // Pulsed is set after the image check, so a call without an image does not use up the one
    // pulse. Nothing in this class clears the flag again.
    if (Pulsed || !pulse) return;
    Pulsed = true;
    pulse->gameObject()->SetActive(true);
    // The start step runs after the delay, when the image may be gone. It holds a Ref that is
    // asked again and its own share of the sound, and does not touch this component. The fade
    // begins together with the growth.
    const engine::Ref<engine::Image> target(pulse);
    const std::shared_ptr<engine::AudioClip> sound = PulseSound;
    _pulse = engine::tween::Scale(pulse->transform(), 2.0f, 1.0f)
                 .SetDelay(delay)
                 .SetUpdate(true)
                 .OnStart([target, sound] {
                     if (auto* audio = Quorvale::Audio::AudioManager::Instance())
                         audio->PlayOneShot(sound, 1.0f, Quorvale::Audio::SoundType::UI);
                     if (auto* image = target.Get())
                         engine::tween::Fade(image, 0.0f, 1.0f).SetUpdate(true);
                 });
}

}  // namespace Quorvale::Hub
