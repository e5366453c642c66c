#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/items/upgrades/upgrademenus/SkillList.h"
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"
#include "game/missions/end/MissionFinishUI.h"

namespace Quorvale::Saltreign::Skills {

// The upgrade screen of one captain skill: a header row, the skill's description and three stat
// bars (how long it lasts, the damage it adds, its cooldown) read at the skill's normalised
// multiplier. A skill at the top (normalised 1, total tier 20) takes no more cards and reads
// "General/Complete". No stars or ascension. Instance is the last one created.
class SkillsUpgradeMenu : public Quorvale::Prototyping::UpgradeMenuBase {
public:
    std::shared_ptr<SkillUpgradeItem> curSkill;
    std::shared_ptr<SkillUpgradeItemData> curData;
    engine::Ref<SkillListItem> SkillInfoPanel;
    engine::Ref<engine::Text> SkillDescription;
    std::array<MissionFinishUI::StatsBar, 3> SkillStats;

    static SkillsUpgradeMenu* Instance() { return instance_.Get(); }

    void SetSkill(std::shared_ptr<SkillUpgradeItem> skill);
    void SetUI();
    void RefreshUI() override;
    bool CanUpgrade() override;
    void OnUpgradeConfirm() override;
    void SetStars(bool /*checkTier*/) override {}
    void OnUpgradeCancel() override {}
    void OnPreviewUpgrade(const UpgradeMaterial& /*card*/) override {}

protected:
    void Awake() override;

private:
    static engine::Ref<SkillsUpgradeMenu> instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::Saltreign::Skills
