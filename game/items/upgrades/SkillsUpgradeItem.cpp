/*
 * Picks description texts by level and keeps a skill's level on a one-decimal grid, since level
 * changes go through SetLevel. The item holds its asset weakly but its icon strongly, so an icon
 * fetched once outlives the asset.
 */
#include "game/items/upgrades/SkillsUpgradeItem.h"

#include "engine/core/Mathf.h"

namespace Quorvale::Saltreign::Skills {

std::string SkillBaseInfo::GetSkillDescriptionText(int level) const {
    // front() and back() below are undefined on an empty list, hence this check first.
    if (LevelDescriptionText.empty()) return {};
    if (level >= static_cast<int>(LevelDescriptionText.size())) return LevelDescriptionText.back();
    if (level < 0) return LevelDescriptionText.front();
    return LevelDescriptionText[static_cast<std::size_t>(level)];
}

SkillsUpgradeItem::SkillsUpgradeItem(SkillNames skill, float level,
                                     std::shared_ptr<SkillBaseInfo> info)
    : Skill(skill), info_(info) {
    SetLevel(level);
}

void SkillsUpgradeItem::SetLevel(float value) {
    level_ = static_cast<float>(engine::Mathf::Round(static_cast<double>(value * 10.0f))) / 10.0f;
}

bool SkillsUpgradeItem::AddUpgradeCard(const UpgradeMaterial* card) {
    if (!card || level_ + static_cast<float>(card->Tier) >= MaxLevel) return false;
    SetLevel(level_ + LevelPerUpgrade * static_cast<float>(card->Tier));
    return true;
}

std::shared_ptr<SpriteAsset> SkillsUpgradeItem::Icon() {
    if (!icon_) {
        // With the asset gone and no icon kept, the result stays null and the lookup is tried
        // again on the next call.
        if (auto info = info_.lock()) icon_ = info->Icon;
    }
    return icon_;
}

SkillsUpgradeItem SkillsUpgradeItem::GetClone() const {
    SkillsUpgradeItem clone(Skill, level_, info_.lock());
    clone.icon_ = icon_;
    return clone;
}

}  // namespace Quorvale::Saltreign::Skills
