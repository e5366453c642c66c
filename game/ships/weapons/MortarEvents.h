/*
 * Connects or disconnects a mortar's handlers on the event hub in one call; T must offer
 * accessible methods with exactly these names and matching signatures.
 */
#pragma once

#include "game/foundation/events/EventManager.h"

// The hub events both player mortars answer while enabled: ammunition used, special weapon
// picked, touches, special fire and ammunition changes.
template <class T>
void SubscribeMortarEvents(T* mortar, bool subscribe) {
    if (subscribe) {
        EventManager::OnAmmoUsed.Add(mortar, &T::EventManager_OnAmmoUsed);
        EventManager::OnUseSpecialWeapon.Add(mortar, &T::EventManager_OnUseSpecialWeapon);
        EventManager::OnTouchPanelInput.Add(mortar, &T::EventManager_OnTouchPanelInput);
        EventManager::OnFireSpecial.Add(mortar, &T::EventManager_OnFireSpecial);
        EventManager::OnAmmoTypeChanged.Add(mortar, &T::EventManager_OnAmmoTypeChanged);
    } else {
        // Each Remove names the same pointer and method as its Add above. An event added to one
        // branch needs its partner in the other, or the handler stays registered after the mortar
        // is disabled.
        EventManager::OnAmmoUsed.Remove(mortar, &T::EventManager_OnAmmoUsed);
        EventManager::OnUseSpecialWeapon.Remove(mortar, &T::EventManager_OnUseSpecialWeapon);
        EventManager::OnTouchPanelInput.Remove(mortar, &T::EventManager_OnTouchPanelInput);
        EventManager::OnFireSpecial.Remove(mortar, &T::EventManager_OnFireSpecial);
        EventManager::OnAmmoTypeChanged.Remove(mortar, &T::EventManager_OnAmmoTypeChanged);
    }
}
