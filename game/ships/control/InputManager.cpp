/*
 * Connects the battle screen's widgets to game events: the cooldown ring, the loot button, the
 * sail toggles and the movement control switch. Button listeners are attached once in Awake, event
 * handlers on each enable, and both methods run the base class first. At most one cooldown tween
 * and one loot tween are tracked, and each handler that starts one kills its predecessor. Widget
 * references are optional and are checked before use.
 */
#include "game/ships/control/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/ThrottleType.h"
#include "game/ships/core/ShipProfile.h"

void InputManager::Awake() {
    InputManagerBase::Awake();
    if (LootButton) {
        LootButton->SetActive(false);
        if (auto* button = LootButton->GetComponent<engine::Button>())
            button->onClick.AddListener(this, &InputManager::ShowLoot);
    }
    // Matches the hidden button: the first loot entry then grows it from nothing.
    if (LootScale) LootScale->SetLocalScale(engine::Vector3());
    if (ControlToggleBtn) ControlToggleBtn->onClick.AddListener(this, &InputManager::OnToggle);
}

void InputManager::OnEnable() {
    InputManagerBase::OnEnable();
    if (Cooldown) Cooldown->SetFillAmount(0.0f);
    EventManager::OnCooldownChanged.Add(this, &InputManager::EventManager_OnCooldownChanged);
    EventManager::OnPlayerLootEnter.Add(this, &InputManager::EventManager_OnPlayerLootEnter);
    EventManager::OnPlayerLootExit.Add(this, &InputManager::EventManager_OnPlayerLootExit);
    EventManager::OnPlayerDied.Add(this, &InputManager::EventManager_OnPlayerDied);
    EventManager::OnSpecialUsed.Add(this, &InputManager::EventManager_OnSpecialUsed);
    EventManager::OnApplicationLostFocus.Add(this, &InputManager::OnFocusLost);
}

void InputManager::OnDisable() {
    InputManagerBase::OnDisable();
    EventManager::OnCooldownChanged.Remove(this, &InputManager::EventManager_OnCooldownChanged);
    EventManager::OnPlayerLootEnter.Remove(this, &InputManager::EventManager_OnPlayerLootEnter);
    EventManager::OnPlayerLootExit.Remove(this, &InputManager::EventManager_OnPlayerLootExit);
    EventManager::OnPlayerDied.Remove(this, &InputManager::EventManager_OnPlayerDied);
    EventManager::OnSpecialUsed.Remove(this, &InputManager::EventManager_OnSpecialUsed);
    EventManager::OnApplicationLostFocus.Remove(this, &InputManager::OnFocusLost);
}

void InputManager::EventManager_OnCooldownChanged(float start, float duration) {
    // Killed before anything else, since the old tween would keep writing the fill amount against
    // the new one.
    cdFill.Kill();
    if (!Cooldown) return;
    const float now = engine::Time::time();
    // The bounds are reversed so that the fill falls from 1 to 0. With start 10, duration 8 and
    // now 12 it is 0.75, and the tween drains it over the remaining 6 seconds.
    Cooldown->SetFillAmount(engine::Mathf::InverseLerp(start + duration, start, now));
    const float left = start + duration - now;
    // An event that arrives after the cooldown's end starts no tween. Linear easing keeps the ring
    // in proportion to the time left.
    if (left > 0.0f) {
        cdFill = engine::tween::FillAmount(Cooldown.Get(), 0.0f, left)
                     .SetEase(engine::tween::Ease::Linear);
    }
}

void InputManager::EventManager_OnPlayerLootEnter() {
    // Stops a shrink still under way, which would otherwise finish by hiding the button just
    // shown.
    _lootTween.Kill();
    if (LootButton) LootButton->SetActive(true);
    if (LootScale) {
        _lootTween = engine::tween::Scale(LootScale.Get(), 1.0f, 1.0f)
                         .SetEase(engine::tween::Ease::OutElastic);
    }
}

void InputManager::EventManager_OnPlayerLootExit() {
    _lootTween.Kill();
    // With nothing to animate there is no completion callback, so the button is hidden here
    // directly.
    if (!LootScale) {
        if (LootButton) LootButton->SetActive(false);
        return;
    }
    // The callback gets its own reference instead of this object, and checks it when it fires
    // because the button may be gone by then.
    engine::Ref<engine::GameObject> button = LootButton;
    _lootTween = engine::tween::Scale(LootScale.Get(), 0.0f, 0.7f)
                     .SetEase(engine::tween::Ease::InBack)
                     .OnComplete([button] {
                         // Hidden only once the shrink has ended; doing it earlier would cut the
                         // animation off.
                         if (button) button->SetActive(false);
                     });
}

void InputManager::EventManager_OnPlayerDied() {
    if (Cooldown) Cooldown->SetFillAmount(0.0f);
}

void InputManager::EventManager_OnSpecialUsed(SpecialType type) {
    // Other specials leave the sail controls as they are; a dash switches every assigned toggle
    // on.
    if (type != SpecialType::Dash) return;
    for (const auto& toggle : SailControls) {
        if (toggle) toggle->SetIsOn(true);
    }
}

void InputManager::ShowLoot() {
    EventManager::ShowLoot();
    // Tested after the announcement, so it sees the loot tween as the listeners have left it.
    // Collapsing the scale makes the button vanish at once instead of easing out.
    if (_lootTween && LootScale) LootScale->SetLocalScale(engine::Vector3());
}

void InputManager::OnToggle() {
    // The current type is read from the profile on each click, so the switch keeps no copy that
    // could fall out of step. A stored value other than Arrows or Wheel is left unchanged.
    const auto type = static_cast<ThrottleType>(ShipProfile::Get().MovementControls());
    if (type == ThrottleType::Arrows) {
        EventManager::SetMovementControl(static_cast<int>(ThrottleType::Wheel));
    } else if (type == ThrottleType::Wheel) {
        EventManager::SetMovementControl(static_cast<int>(ThrottleType::Arrows));
    }
}
