#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Saltreign::Skills {

// One row of the skill list: the skill's icon at its tier, title, description, "tier/20" and
// its upgrade button, live while the skill is unlocked (every skill in this base row). Every
// view reference but the icon may be missing.
class SkillListItem : public engine::Behaviour {
public:
    std::shared_ptr<SkillUpgradeItem> data;
    engine::Ref<engine::Toggle> ToggleButton;
    engine::Ref<engine::Image> SkillIcon;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::CanvasGroup> Canvasgroup;
    engine::Ref<Quorvale::UI::UIButton> UpgradeButton;
    std::function<void(std::shared_ptr<SkillUpgradeItem>)> OnUpgradeSelected;
    bool isUnlocked = false;

    virtual void SetData(std::shared_ptr<SkillUpgradeItem> skill);
    virtual void RefreshUI();
    virtual void ToggleActiveSkill() {}
    virtual void Register(std::function<void(std::shared_ptr<SkillUpgradeItem>)> /*callback*/) {}
    virtual bool CheckUnlocked(const std::shared_ptr<SkillUpgradeItem>& /*skill*/) { return true; }
    virtual bool CheckEquipped(const std::shared_ptr<SkillUpgradeItem>& /*skill*/) { return false; }
    // The upgrade action.
    void SelectUpgrade();

protected:
    void Awake() override;
};

// The list of the catalogue's skills; every enabling binds the rows to fresh items loaded
// from the save store. A row's upgrade action opens the skill screen (UpgradeMenu) on it.
class SkillList : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ContentContainer;
    engine::Template ListItem;
    std::string UpgradeMenu;  // menu id of the skill upgrade screen
    std::vector<engine::Ref<SkillListItem>> ListItems;
    int skillCount = -1;

    void RefreshList();
    virtual void OnUpgradeSelected(std::shared_ptr<SkillUpgradeItem> skill);
    virtual void OnItemSpawned(SkillListItem& /*row*/) {}

protected:
    void OnEnable() override { RefreshList(); }
};

}  // namespace Quorvale::Saltreign::Skills
