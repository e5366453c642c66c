/*
 * Pulls hull, crew and cargo figures from the profiles and turns each into a fraction that Draw
 * puts on a bar. Awake reads the slot count and draws all three bars once. After that, hub events
 * redraw crew and cargo while enabled, and OnEnable redraws the hull.
 */
#include "game/ships/damage/PlayerStatsUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/HealthModifierSaveData.h"

void PlayerStatsUI::RemapReferences(const engine::CloneMap& map) {
    healthBar = map.Remap(healthBar);
    crewBar = map.Remap(crewBar);
    cargoBar = map.Remap(cargoBar);
}

// Fill and colour are separate inputs because a full cargo hold is the bad end of the gradient,
// while a full hull or crew is the good end.
void PlayerStatsUI::Draw(engine::Image* bar, float fill, float colourAt) const {
    if (!bar) return;
    bar->SetFillAmount(fill);
    bar->SetColor(BarColor.Evaluate(colourAt));
}

void PlayerStatsUI::Awake() {
    // Must come before OnInventoryUpdated, which divides by it; at its initial 0 the hold would
    // draw as full.
    cargoSlots = static_cast<float>(ItemsProfile::Get().CargoSlots());
    OnInventoryUpdated();
    OnHullChanged();
    OnCrewUpdated();
}

void PlayerStatsUI::OnHullChanged() {
    const auto hull = ShipProfile::Get().GetHealthSaveData();
    // The total is squared, so an average of 0.5 fills a quarter of the bar. Without a record the
    // hull shows as full.
    const float h = hull ? hull->GetTotalExponantial() : 1.0f;
    Draw(healthBar.Get(), h, h);
}

void PlayerStatsUI::OnEnable() {
    // A repair made while the strip was hidden shows when it comes back.
    OnHullChanged();
    HubEvents::OnInventoryUpated.Add(this, &PlayerStatsUI::OnInventoryUpdated);
    HubEvents::OnCrewUpdated.Add(this, &PlayerStatsUI::OnCrewUpdated);
}

void PlayerStatsUI::OnDisable() {
    HubEvents::OnInventoryUpated.Remove(this, &PlayerStatsUI::OnInventoryUpdated);
    HubEvents::OnCrewUpdated.Remove(this, &PlayerStatsUI::OnCrewUpdated);
}

void PlayerStatsUI::OnInventoryUpdated() {
    const float stacks =
        static_cast<float>(ItemsProfile::Get().Goods(InventoryType::ShipInventory).size());
    // No cargo slots: the hold counts as full.
    const float f = cargoSlots > 0.0f ? std::clamp(stacks / cargoSlots, 0.0f, 1.0f) : 1.0f;
    // Three stacks in four slots fill 0.75 and take the colour at 0.25.
    Draw(cargoBar.Get(), f, 1.0f - f);
}

void PlayerStatsUI::OnCrewUpdated() {
    const int max = PlayerShipData::MaxCrew();
    // The casts avoid integer division, which would turn 3 of 4 into 0; a capacity of 0 draws an
    // empty bar.
    const float f =
        max > 0 ? static_cast<float>(ShipProfile::Get().CurrentCrew()) / static_cast<float>(max)
                : 0.0f;
    Draw(crewBar.Get(), f, f);
}
