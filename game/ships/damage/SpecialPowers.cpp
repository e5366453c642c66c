/*
 * Shows owned power counts from ShipProfile, as a list of counters in SpecialPowers and as a
 * single badge in SpecialPowerNotification. Both subscribe to the profile's change event while
 * enabled and draw through ShowCount. Button listeners have a longer life, from Start to
 * OnDestroy.
 */
#include "game/ships/damage/SpecialPowers.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ships/core/ShipProfile.h"

namespace {

// A count in white, or in red when none is owned.
void ShowCount(engine::Text& label, int count, const engine::Color& normal,
               const engine::Color& empty) {
    label.SetText(std::to_string(count));
    label.SetColor(count < 1 ? empty : normal);
}

}  // namespace

void SpecialPowers::OnEnable() {
    ShipProfile::Get().OnChanged().Add(this, &SpecialPowers::OnChanged);
    // Drawing at once picks up changes announced while this was disabled and unsubscribed.
    OnChanged();
}

void SpecialPowers::OnDisable() {
    ShipProfile::Get().OnChanged().Remove(this, &SpecialPowers::OnChanged);
}

void SpecialPowers::Start() {
    for (const Power& power : Specials) {
        if (!power.Button) continue;
        // The listener outlives this loop, so it captures a copy of the type, not a reference to
        // the list element.
        const SpecialType type = power.Type;
        power.Button->onClick.AddListener(this, [this, type] { Onclick(type); });
    }
}

void SpecialPowers::OnDestroy() {
    for (const Power& power : Specials) {
        // Repeats until the call returns false, because two entries may share a button and so
        // register this owner on it twice.
        while (power.Button && power.Button->onClick.RemoveListener(this)) {
        }
    }
}

void SpecialPowers::OnChanged() {
    IShipProfile& profile = ShipProfile::Get();
    for (const Power& power : Specials) {
        if (power.Label)
            ShowCount(*power.Label, profile.SpecialPowerAmount(power.Type), NormalColor,
                      EmptyColor);
    }
}

void SpecialPowers::OnSpecialAmountReceived(SpecialType type, int amount) {
    for (Power& power : Specials) {
        if (power.Type != type) continue;
        power.Amount = amount;
        if (power.Label) {
            power.Label->SetText(std::to_string(amount));
            power.Label->SetColor(amount != 0 ? engine::Color::White() : engine::Color::Red());
        }
        // While enabled, this runs OnChanged, which overwrites the label just set with the
        // profile's count. It also reaches every other subscriber, such as the badges. Only the
        // first entry of the type is updated, and an unlisted type announces nothing.
        ShipProfile::Get().OnChanged().Invoke();
        return;
    }
}

void SpecialPowerNotification::OnEnable() {
    ShipProfile::Get().OnChanged().Add(this, &SpecialPowerNotification::OnChanged);
    OnChanged();
}

void SpecialPowerNotification::OnDisable() {
    ShipProfile::Get().OnChanged().Remove(this, &SpecialPowerNotification::OnChanged);
}

void SpecialPowerNotification::OnChanged() {
    if (NotificationText)
        ShowCount(*NotificationText, ShipProfile::Get().SpecialPowerAmount(SpecialType),
                  NormalColor, EmptyColor);
}
