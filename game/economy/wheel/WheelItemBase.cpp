/*
 * Presents one prize of the wheel: its localised label, its icon position and its win effect.
 * Awake records the overlay's two colours and puts overlay and icon in their resting state.
 * PlayWinningEffect and ResetEffect then animate between the two states, sharing two tween slots,
 * 0 for the overlay and 1 for the icon.
 */
#include "game/economy/wheel/WheelItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::SpinTheWheel {

std::string WheelItemBase::Name() const {
    return LocalisedID.empty() ? singleItemName
                               : engine::LocalizationManager::GetTranslation(LocalisedID);
}

std::string WheelItemBase::PopupMessage() const {
    return Name();
}

std::string WheelItemBase::ItemName() const {
    engine::Log::Debug(LocalisedID.empty() ? std::string("Return localised text")
                                           : "LocalisedID is: " + LocalisedID);
    return Name();
}

// Prefers the icon's position and falls back to the item's own when no icon is set.
engine::Vector3 WheelItemBase::Position() const {
    if (engine::Image* icon = WinningItem.Get()) return icon->transform()->position();
    return transform()->position();
}

void WheelItemBase::Awake() {
    if (engine::Image* overlay = Overlay.Get()) {
        // The colour set in the scene becomes the lit state; the unlit one differs in alpha alone,
        // so the overlay fades without changing hue.
        overlayColorOn = overlay->color();
        overlayColorOff = overlayColorOn;
        overlayColorOff.a = 0.0f;
        overlay->SetColor(overlayColorOff);
        ColorInitalized = true;
    }
    if (engine::Image* icon = WinningItem.Get())
        icon->transform()->SetLocalScale({StartScale, StartScale, StartScale});
}

void WheelItemBase::OnEnable() {
    EventManager::OnLanguageChanged.Add(this, &WheelItemBase::OnLanguageChanged);
    // Sets the label now, because a language change while disabled did not reach this item.
    OnLanguageChanged();
}

void WheelItemBase::OnDisable() {
    EventManager::OnLanguageChanged.Remove(this, &WheelItemBase::OnLanguageChanged);
}

void WheelItemBase::OnDestroy() {
    // A tween left running would go on targeting images that are being destroyed with the item.
    KillTweens();
}

void WheelItemBase::OnLanguageChanged() {
    if (engine::Text* label = itemNameText.Get()) label->SetText(ItemName());
}

void WheelItemBase::KillTweens() {
    for (engine::tween::Tween& t : tweeners) {
        if (t.IsActive()) t.Kill();
        t = engine::tween::Tween();
    }
}

void WheelItemBase::PlayWinningEffect() {
    engine::Image* overlay = Overlay.Get();
    if (overlay) {
        // A running tween in the slot is stopped first, otherwise two tweens would write the same
        // colour.
        if (tweeners[0].IsActive()) tweeners[0].Kill();
        tweeners[0] = engine::tween::ColorTo(overlay, overlayColorOn, OverlayDuration)
                          .SetEase(OverlayEase)
                          .SetUpdate(true);
    }
    // The icon grows only when an overlay exists too, while the sound below depends on neither.
    if (engine::Image* icon = WinningItem.Get(); overlay && icon) {
        if (tweeners[1].IsActive()) tweeners[1].Kill();
        tweeners[1] = engine::tween::Scale(icon->transform(), EndScale, ScaleDuration)
                          .SetEase(scaleEase)
                          .SetUpdate(true);
    }
    if (WinningSound) {
        if (auto* audio = Audio::AudioManager::UnSafeInstance())
            audio->PlayOneShot(WinningSound, 1.0f, Audio::SoundType::UI);
    }
}

void WheelItemBase::ResetEffect() {
    KillTweens();
    // The flag is set only when Awake found an overlay. Without one the off colour is unknown and
    // the icon was never enlarged, so there is nothing to animate back.
    if (!ColorInitalized) return;
    if (engine::Image* overlay = Overlay.Get())
        tweeners[0] = engine::tween::ColorTo(overlay, overlayColorOff, 1.0f).SetUpdate(true);
    if (engine::Image* icon = WinningItem.Get())
        tweeners[1] = engine::tween::Scale(icon->transform(), StartScale, 1.0f).SetUpdate(true);
}

}  // namespace Quorvale::SpinTheWheel
