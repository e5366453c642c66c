#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/items/api/SkillNames.h"
#include "game/items/upgrades/UpgradeMaterial.h"

namespace Quorvale::Saltreign::Skills {

// The designer asset of the simpler skill model: a skill's title, icon, draw weight and one
// description text per level.
class SkillBaseInfo : public engine::ContentRecord {
public:
    SkillNames Name = SkillNames::None;
    std::string Title;
    std::shared_ptr<SpriteAsset> Icon;
    int RarityWeight = 1;
    std::vector<std::string> LevelDescriptionText;

    // Empty without texts; the last text at or beyond their number (and below 0 the first).
    std::string GetSkillDescriptionText(int level) const;

    SALTREIGN_RECORD("SkillBaseInfo", Name, Title, Icon, RarityWeight, LevelDescriptionText)
};

// The simpler skill model beside the upgrade items: a level kept to one decimal that cards
// raise by a tenth of their tier, up to 100.
class SkillsUpgradeItem {
public:
    static constexpr float LevelPerUpgrade = 0.1f;
    static constexpr float MaxLevel = 100.0f;

    SkillsUpgradeItem() = default;
    SkillsUpgradeItem(SkillNames skill, float level, std::shared_ptr<SkillBaseInfo> info = nullptr);

    SkillNames Skill = SkillNames::None;

    float Level() const { return level_; }
    // Stores round(value x 10) / 10, halves to even: 0.25 keeps 0.2, 0.35 keeps 0.4.
    void SetLevel(float value);
    bool CanUpgrade(float value) const { return level_ + value < MaxLevel; }
    // Below the top: the level rises by a tenth of the card's tier and the answer is true;
    // otherwise nothing changes. No card counts as no upgrade.
    bool AddUpgradeCard(const UpgradeMaterial* card);
    // The stored icon, else the asset's (then kept).
    std::shared_ptr<SpriteAsset> Icon();
    // The asset, or none once it is gone.
    std::shared_ptr<SkillBaseInfo> BaseInfo() const { return info_.lock(); }
    SkillsUpgradeItem GetClone() const;
    static std::shared_ptr<SkillBaseInfo> LoadFirstMateInfo(SkillNames) { return nullptr; }

private:
    float level_ = 0.0f;
    std::shared_ptr<SpriteAsset> icon_;
    std::weak_ptr<SkillBaseInfo> info_;
};

}  // namespace Quorvale::Saltreign::Skills
