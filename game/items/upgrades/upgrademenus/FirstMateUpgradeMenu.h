#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"

namespace Quorvale::Saltreign::FirstMate {

// One stat row of the first-mate stat panel.
struct FirstMateStatBarUI {
    StatNames Stat = StatNames::Damage;
    engine::Ref<engine::Text> StatAmount;
};

// The first mate's damage, health and speed: "+base" and "+multiplier%" lines, those of the
// next tier in green while the preview reaches it. A stat the item does not raise hides its row.
struct FirstMateInfoUI {
    std::vector<FirstMateStatBarUI> StatUI;

    void RefreshUI(BaseUpgradeItem& item) const;
};

// The upgrade screen of one first mate: the base screen with the first mate's name, its tier
// icon and total tier on the item slot, and its stat panel. Instance is the last one created.
class FirstMateUpgradeMenu : public Quorvale::Prototyping::UpgradeMenuBase {
public:
    engine::Ref<engine::Text> FirstMateNameText;
    FirstMateInfoUI StatsUI;

    static FirstMateUpgradeMenu* Instance() { return instance_.Get(); }

    void RefreshUI() override;

protected:
    void Awake() override;

private:
    static engine::Ref<FirstMateUpgradeMenu> instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::Saltreign::FirstMate
