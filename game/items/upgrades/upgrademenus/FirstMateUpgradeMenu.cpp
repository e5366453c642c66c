/*
 * Extends the base upgrade screen with a first mate's name, picture, total tier and stat panel.
 * RefreshUI lets the base draw first and then passes the current item to the panel, which reads
 * either its stats or those of a clone one tier higher. The latest screen to run Awake is
 * reachable through Instance, which the list uses to hand over an item.
 */
#include "game/items/upgrades/upgrademenus/FirstMateUpgradeMenu.h"

#include <cmath>
#include <string>

#include "engine/core/StaticState.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/UtilityFunctions.h"

namespace Quorvale::Saltreign::FirstMate {

decltype(FirstMateUpgradeMenu::instance_) FirstMateUpgradeMenu::instance_;
// Defined after instance_ so that the reference is initialised before its reset is registered. The
// lambda runs once, during static initialisation.
const bool FirstMateUpgradeMenu::staticResets_ = [] {
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { FirstMateUpgradeMenu::instance_ = {}; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

// Drops the fraction instead of rounding, so 12.9 is shown as 12.
std::string Whole(float value) {
    return Quorvale::Utility::UtilityFunctions::AbbreviateMoney(
        static_cast<long long>(std::trunc(value)));
}

}  // namespace

void FirstMateInfoUI::RefreshUI(BaseUpgradeItem& item) const {
    std::shared_ptr<StatsModifierData> stats = item.GetStats();
    std::string open, close;
    // At the level cap the panel shows the coming tier: an item at total tier 4 is cloned, the
    // clone is set to 5 and updated before its stats are read. The item itself stays unchanged.
    if (item.Level >= item.MaxLevel) {
        auto next = item.GetClone();
        next->TotalTier = item.TotalTier + 1;
        next->DoUpdate();
        stats = next->GetStats();
        open = "<color=green>";
        close = "</color>";
    }
    for (StatNames stat : {StatNames::Damage, StatNames::Health, StatNames::Speed}) {
        const FirstMateStatBarUI* row = nullptr;
        for (const auto& entry : StatUI) {
            if (entry.Stat == stat) {
                row = &entry;
                break;
            }
        }
        engine::Text* text = row ? row->StatAmount.Get() : nullptr;
        if (!text) continue;
        float base = 0.0f, multiplier = 0.0f;
        if (stat == StatNames::Damage) {
            base = stats->DamageBase();
            multiplier = stats->DamageMultiplier();
        } else if (stat == StatNames::Health) {
            base = stats->HealthBase();
            multiplier = stats->HealthMultiplier();
        } else {
            base = stats->SpeedBase();
            multiplier = stats->SpeedMultiplier();
        }
        // The text's parent is switched, so whatever else sits in that row disappears with it; a
        // text without a parent is switched alone.
        engine::Transform* parent = text->transform()->parent();
        engine::GameObject* holder = parent ? parent->gameObject() : text->gameObject();
        if (!(base > 0.0f || multiplier > 0.0f)) {
            holder->SetActive(false);
            continue;
        }
        holder->SetActive(true);
        std::string line;
        // A base of 120 and a multiplier of 15 give "+120" and "+15%" on two lines. The multiplier
        // is already in percent and is not scaled here. The colour tags enclose only the number.
        if (base > 0.0f) line += "+" + open + Whole(base) + close + " \n";
        if (multiplier > 0.0f) line += "+" + open + Whole(multiplier) + close + "% \n";
        // Each line ends in a break, so the last one is cut off to avoid an empty line at the end.
        const auto cut = line.rfind('\n');
        text->SetText(cut == std::string::npos ? line : line.substr(0, cut));
    }
}

void FirstMateUpgradeMenu::Awake() {
    UpgradeMenuBase::Awake();
    instance_ = this;
}

void FirstMateUpgradeMenu::RefreshUI() {
    UpgradeMenuBase::RefreshUI();
    if (!CurrentItem) return;
    ShowPicture(CurrentItemSlot.Get(), CurrentItem.get());
    if (auto* name = FirstMateNameText.Get())
        name->SetText(CurrentItem->UpgradeItemData() ? CurrentItem->UpgradeItemData()->Name : "");
    if (auto* slot = CurrentItemSlot.Get()) slot->SetText(std::to_string(CurrentItem->TotalTier));
    StatsUI.RefreshUI(*CurrentItem);
}

}  // namespace Quorvale::Saltreign::FirstMate
