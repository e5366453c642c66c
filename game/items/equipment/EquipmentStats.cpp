/*
 * Fills the four rows of a stat panel by two routes. The integer SetStats and SetStatsDelta keep
 * their numbers in the panel and redraw through the virtual Refresh, so a derived panel can change
 * what a redraw does. The overloads that also take bar values, and the two that work the figures
 * out from stat records, write straight to the rows and leave the stored numbers alone. A delta
 * after one of those therefore builds on the last stored numbers, not on what the rows show.
 * Previews are separate from both routes.
 */
#include "game/items/equipment/EquipmentStats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/upgrades/StatsModifierHelper.h"

namespace Quorvale::Equipment {

// The rows are plain members, not components, so the panel has to pass the map on; otherwise a
// clone's rows would keep pointing at the source panel's texts and bars.
void EquipmentStats::RemapReferences(const engine::CloneMap& map) {
    for (Stat* row : {&Damage, &Health, &Reload, &Speed}) row->Remap(map);
}

void EquipmentStats::SetStats(int damage, int health, int speed, float reload) {
    _damage = damage;
    _health = health;
    _speed = speed;
    _reload = reload;
    Refresh();
}

// Adds to the stored numbers, so repeated calls accumulate: damage 10 with deltas 5 and -2 ends at
// 13. The reload has no delta and is redrawn as stored.
void EquipmentStats::SetStatsDelta(int damage, int health, int speed) {
    _damage += damage;
    _health += health;
    _speed += speed;
    Refresh();
}

void EquipmentStats::ShowValues() {
    Damage.SetMainText(static_cast<float>(_damage), "");
    Health.SetMainText(static_cast<float>(_health), "");
    Speed.SetMainText(static_cast<float>(_speed), "");
}

void EquipmentStats::Refresh() {
    ShowValues();
    Reload.SetMainText(_reload, "s");
}

// The arguments are changes, not new totals. Without flip an increase is green, and a change of 0
// hides that row's preview.
void EquipmentStats::SetPreview(int damage, int health, int speed) {
    Damage.SetPreviewText(static_cast<float>(damage), false);
    Health.SetPreviewText(static_cast<float>(health), false);
    Speed.SetPreviewText(static_cast<float>(speed), false);
    active = true;
}

void EquipmentStats::ResetPreview() {
    if (!active) return;
    Damage.ResetPreview();
    Health.ResetPreview();
    Speed.ResetPreview();
    active = false;
}

// Brings back previews that Hide concealed; a row whose preview amount is 0 stays hidden. Neither
// call changes the active flag.
void EquipmentStats::Show() {
    for (Stat* row : {&Damage, &Health, &Reload, &Speed}) row->Show();
}

void EquipmentStats::Hide() {
    for (Stat* row : {&Damage, &Health, &Reload, &Speed}) row->Hide();
}

void EquipmentStats::SetPreviewText(engine::Text* text, float amount) {
    if (!text) return;
    text->gameObject()->SetActive(amount != 0.0f);
    if (amount == 0.0f) return;
    if (amount > 0.0f) {
        text->SetText("+" + engine::TextFormat::ToString(amount));
        text->SetColor(Stat::kGreen);
    } else {
        // The minus sign comes from the number itself, so only gains need a sign added.
        text->SetText(engine::TextFormat::ToString(amount));
        text->SetColor(Stat::kRed);
    }
}

// The numbers pass through the rows' numeric setter, which drops the fraction: a reload of 2.75 is
// written as 2.
void EquipmentStats::SetStats(float damage, float health, float speed, float reload,
                              float damageBar, float healthBar, float speedBar, float reloadBar) {
    Damage.SetMainText(damage, "");
    Health.SetMainText(health, "");
    Speed.SetMainText(speed, "");
    Reload.SetMainText(reload, "");
    Damage.SetSlider(damageBar);
    Health.SetSlider(healthBar);
    Speed.SetSlider(speedBar);
    Reload.SetSlider(reloadBar);
}

void EquipmentStats::SetStats(const std::string& damage, const std::string& health,
                              const std::string& speed, const std::string& reload, float damageBar,
                              float healthBar, float speedBar, float reloadBar) {
    Damage.SetMainText(damage);
    Health.SetMainText(health);
    Speed.SetMainText(speed);
    Reload.SetMainText(reload);
    Damage.SetSlider(damageBar);
    Health.SetSlider(healthBar);
    Speed.SetSlider(speedBar);
    Reload.SetSlider(reloadBar);
}

void EquipmentStats::SetStats(const StatsModifierData& record,
                              const NetworkEntityStatsMod& factors) {
    const auto whole = [](float v) { return std::to_string(engine::Mathf::RoundToInt(v)); };
    // The cooldown is rounded before it is multiplied: 0.26 becomes 0.3, and 20 cannons give 6,
    // where rounding last would give 5.2.
    const float reload = engine::Mathf::Round(record.Cooldown() * 10.0f) / 10.0f *
                         static_cast<float>(factors.Cannons);
    // Passing texts selects the string overload, so these figures are neither truncated nor
    // abbreviated by the rows. With 15 cannons the reload bar is 1 - 15/60 = 0.75; the clamp keeps
    // it at 0 beyond 60.
    SetStats(whole(record.Damage()), whole(record.Health()), whole(record.Speed()),
             engine::TextFormat::ToString(reload), factors.DPSMod, factors.HealthMod,
             factors.SpeedMod,
             std::clamp(1.0f - static_cast<float>(factors.Cannons) / 60.0f, 0.0f, 1.0f));
}

void EquipmentStats::SetStats(const ShipDataObject& ship) {
    StatsModifierData::DataList list;
    for (auto& data : StatsModifierHelper::GetModifierData(ship.StatsModifiers))
        list.push_back(std::move(data));
    IItemsProfile& profile = ItemsProfile::Get();
    // The player's equipment record may be null and is then left out.
    if (auto own = profile.EquipmentStats()) list.push_back(own);
    const int cannons = ship.NetworkStats.Cannons;
    StatsModifierData record(list, cannons);
    // Set before the figures are read below, so that they can take the level into account.
    record.SetLevelBonusBase(static_cast<float>(profile.Level()));
    const auto whole = [](float v) { return std::trunc(v); };
    // Damage is multiplied before its fraction is dropped: 10.6 with 3 cannons gives 31, not 30.
    // The reload bar is simply full.
    SetStats(whole(record.Damage() * static_cast<float>(cannons)), whole(record.Health()),
             whole(record.Speed()), record.Cooldown() * static_cast<float>(cannons),
             ship.NetworkStats.DPSMod, ship.NetworkStats.HealthMod, ship.NetworkStats.SpeedMod,
             1.0f);
}

// Runs on each stored change, so the rows are hidden again every time. Show does not bring them
// back, as it works on the previews and not on Container.
void ShopEquipmentStats::Refresh() {
    ShowValues();
    for (Stat* row : {&Damage, &Health, &Speed}) {
        if (row->Container) row->Container->SetActive(false);
    }
}

}  // namespace Quorvale::Equipment
