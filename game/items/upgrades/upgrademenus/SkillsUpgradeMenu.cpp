/*
 * Shows one captain skill with its header row, description and stat bars. SetSkill stores the
 * skill and its data, which SetUI turns into bar texts, and then hands the item to the base
 * screen. Each base redraw runs SetUI again, so the bars follow the skill's current multiplier.
 */
#include "game/items/upgrades/upgrademenus/SkillsUpgradeMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextFormat.h"
#include "engine/i18n/LocalizationManager.h"

namespace Quorvale::Saltreign::Skills {

decltype(SkillsUpgradeMenu::instance_) SkillsUpgradeMenu::instance_;
const bool SkillsUpgradeMenu::staticResets_ = [] {
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { SkillsUpgradeMenu::instance_ = {}; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

void ShowBar(const MissionFinishUI::StatsBar& bar, bool shown) {
    if (auto* object = bar.AmountObject.Get()) object->gameObject()->SetActive(shown);
}

void Write(const MissionFinishUI::StatsBar& bar, float value, const char* unit) {
    if (auto* text = bar.AmountText.Get())
        text->SetText(engine::TextFormat::ToString(value) + unit);
}

}  // namespace

void SkillsUpgradeMenu::Awake() {
    UpgradeMenuBase::Awake();
    instance_ = this;
}

// curSkill and curData are set before SetUI, which reads both. The base screen gets the item last,
// because the pointer is moved away there.
void SkillsUpgradeMenu::SetSkill(std::shared_ptr<SkillUpgradeItem> skill) {
    if (auto* header = SkillInfoPanel.Get()) header->SetData(skill);
    curSkill = skill;
    curData = skill ? skill->SkillData() : nullptr;
    SetUI();
    if (auto* text = SkillDescription.Get())
        text->SetText(curData ? engine::LocalizationManager::GetTranslation(curData->Description)
                              : "");
    SetItem(std::move(skill));
}

void SkillsUpgradeMenu::SetUI() {
    if (!curSkill || !curData) return;
    const float m = curSkill->NormalizedMultiplier();
    // Bar 0 is the duration and bar 1 the damage; a skill shows one and hides the other. Type None
    // leaves both as they were.
    switch (curData->Type) {
        case SkillNames::Beserk:
        case SkillNames::Reload:
            ShowBar(SkillStats[0], true);
            Write(SkillStats[0], curData->Lasts.Lerp(m), "s");
            ShowBar(SkillStats[1], false);
            break;
        case SkillNames::Mortar:
        case SkillNames::Barrel:
            ShowBar(SkillStats[0], false);
            ShowBar(SkillStats[1], true);
            // Damage is kept as a fraction: 0.25 is written as "25%".
            Write(SkillStats[1], curData->Damage.Lerp(m) * 100.0f, "%");
            break;
        case SkillNames::None:
            break;
    }
    // Written for every type. At a multiplier of 0.5 the cooldown lies halfway between its two
    // ends.
    Write(SkillStats[2], curData->Cooldown.Lerp(m), "s");
}

void SkillsUpgradeMenu::RefreshUI() {
    UpgradeMenuBase::RefreshUI();
    SetUI();
    // Placed after the base redraw so that the completion text replaces whatever progress the base
    // wrote.
    if (curSkill && curSkill->NormalizedMultiplier() >= 1.0f) {
        if (auto* text = LevelProgressText.Get())
            text->SetText(engine::LocalizationManager::GetTranslation("General/Complete"));
    }
}

bool SkillsUpgradeMenu::CanUpgrade() {
    return UpgradeMenuBase::CanUpgrade() || (curSkill && curSkill->NormalizedMultiplier() >= 1.0f);
}

// Rebinds the header to the same skill, which makes it read the tier, icon and level text again.
void SkillsUpgradeMenu::OnUpgradeConfirm() {
    if (auto* header = SkillInfoPanel.Get()) header->SetData(curSkill);
}

}  // namespace Quorvale::Saltreign::Skills
