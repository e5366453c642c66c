/*
 * Amounts enter through RefreshAmounts as absolute values and shrink through OnAmmoUsed; both
 * paths end in SetLabels. Selection goes through OnClick, whether from a press or from the
 * fallback to cannonballs, so the highlight, the fire button and the AmmoTypeChanged event stay in
 * step. Firing itself is only announced: the stock changes when OnAmmoUsed comes back.
 */
#include "game/ships/weapons/AmmoTypes.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

void AmmoTypes::OnEnable() {
    EventManager::OnAmmoUsed.Add(this, &AmmoTypes::EventManager_OnAmmoUsed);
    if (MainFireButton.Button) MainFireButton.Button->onClick.AddListener(this, &AmmoTypes::Fire);
    // Read on each enable, so a change of ship made while this was disabled is picked up. No
    // current ship counts as not unlimited.
    PlayerShipData* ship = ShipProfile::Get().CurrentPlayerShipData();
    unlimitedFireballs =
        ship && ship->HasAbility(PlayerShipData::SpecialAbility::UnlimitedFireballs);
    ammoSlotCount = static_cast<int>(AmmoSlots.size());
}

void AmmoTypes::OnDisable() {
    EventManager::OnAmmoUsed.Remove(this, &AmmoTypes::EventManager_OnAmmoUsed);
    if (MainFireButton.Button) {
        MainFireButton.Button->onClick.RemoveListener(this, &AmmoTypes::Fire);
    }
}

void AmmoTypes::Start() {
    for (std::size_t i = 0; i < AmmoSlots.size(); ++i) {
        if (!AmmoSlots[i].Button) continue;
        const int index = static_cast<int>(i);
        AmmoSlots[i].Button->onClick.AddListener([this, index] { OnClick(index); });
    }
    RefreshAmounts();
}

void AmmoTypes::RefreshAmounts() {
    // The amounts come back through the callback by type, and SetAmmoAmount finds the slot for
    // each.
    EventManager::RequestAmmoAmounts(
        [this](::ProjectileType type, int amount) { SetAmmoAmount(type, amount); });
}

engine::Image* AmmoTypes::ButtonImage(Ammo& slot) {
    if (!slot._buttonImage && slot.Button) {
        slot._buttonImage = slot.Button->GetComponent<engine::Image>();
    }
    return slot._buttonImage.Get();
}

void AmmoTypes::OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(AmmoSlots.size())) {
        engine::Log::Error("Ammo slots gone wrong");
        return;
    }
    Ammo& chosen = AmmoSlots[static_cast<std::size_t>(index)];
    // Only an Amount of exactly 0 blocks a choice, so the unlimited marker -1 passes without a
    // special case.
    const bool alwaysAllowed = chosen.Type == ::ProjectileType::Cannonball ||
                               (unlimitedFireballs && chosen.Type == ::ProjectileType::Fireball);
    if (chosen.Amount == 0 && !alwaysAllowed) return;
    // ammoSlotCount was taken in OnEnable; the smaller of the two keeps the loop inside the list
    // if it has shrunk since.
    const int count = std::min(ammoSlotCount, static_cast<int>(AmmoSlots.size()));
    for (int i = 0; i < count; ++i) {
        if (engine::Image* image = ButtonImage(AmmoSlots[static_cast<std::size_t>(i)])) {
            image->SetColor(i == index ? engine::Color::Red() : engine::Color::White());
        }
    }
    MainFireButton.Type = chosen.Type;
    if (MainFireButton.Icon && chosen.Icon) MainFireButton.Icon->SetSprite(chosen.Icon->sprite());
    EventManager::AmmoTypeChanged(chosen.Type);
}

void AmmoTypes::EventManager_OnAmmoUsed(::ProjectileType type, int count) {
    auto it = std::find_if(AmmoSlots.begin(), AmmoSlots.end(),
                           [&](const Ammo& a) { return a.Type == type; });
    if (it == AmmoSlots.end()) return;
    // Fireball and Chain cost one per event whatever the count: with 3 left and a count of 5,
    // Chain drops to 2, while another type drops to 0, as the result is held at zero.
    const bool single = type == ::ProjectileType::Fireball || type == ::ProjectileType::Chain;
    it->Amount = std::max(it->Amount - (single ? 1 : count), 0);
    if (it->Amount < 1) {
        for (std::size_t i = 0; i < AmmoSlots.size(); ++i) {
            if (AmmoSlots[i].Type == ::ProjectileType::Cannonball) {
                // Works even when the cannonball slot's own Amount is 0, because OnClick always
                // allows that type.
                OnClick(static_cast<int>(i));
                break;
            }
        }
    }
    SetLabels(*it);
}

void AmmoTypes::SetLabels(Ammo& slot) {
    // Tested before the amount, so no number is written for fireballs while they are unlimited.
    if (slot.Type == ::ProjectileType::Fireball && unlimitedFireballs) {
        if (slot.Infinite) slot.Infinite->SetActive(true);
        return;
    }
    // Hides the whole count object, as -1 is a marker and must not appear as a number.
    if (slot.Amount == -1) {
        if (slot.AmountObject) slot.AmountObject->SetActive(false);
        return;
    }
    if (slot.Label) {
        slot.Label->SetText(std::to_string(slot.Amount));
        slot.Label->SetColor(slot.Amount > 0 ? NormalColor : EmptyColor);
    }
}

void AmmoTypes::SetAmmoAmount(::ProjectileType type, int amount) {
    auto it = std::find_if(AmmoSlots.begin(), AmmoSlots.end(),
                           [&](const Ammo& a) { return a.Type == type; });
    // A type without a slot on this screen is ignored.
    if (it == AmmoSlots.end()) return;
    it->Amount = amount;
    SetLabels(*it);
}

void AmmoTypes::Fire() {
    EventManager::FireInput();
}
