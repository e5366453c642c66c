#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/items/api/SkillNames.h"
#include "game/net/lobby/NetworkSkillListItem.h"

class SkillUpgradeItem;

namespace Tindrel::Networking {

// The list of the player's skills in the lobby's skill selection window: each row shows one of
// the player's skill items, and a click on a row raises OnItemClicked with its skill.
class NetworkSkillList : public engine::Behaviour {
public:
    static engine::Event<std::shared_ptr<SkillUpgradeItem>> OnItemClicked;
    std::vector<engine::Ref<NetworkSkillListItem>> Rows;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

// The lobby's two skill slots. A press on a slot opens the selection window for it (a second
// press while it is open does nothing); a skill picked there goes into that slot of the online
// account (the other slot, holding the same skill, empties) and the window closes. The slots
// redraw on every account load. Only the account in memory changes: the next stored loadout
// takes the skills to the backend.
class NetworkSkillsUI : public engine::Behaviour {
public:
    std::array<engine::Ref<NetworkSkillListItem>, 2> EquippedSkills;
    std::string SkillSelectionWindow;
    int lastSelectedIndex = -1;

    void OnNetworkAccountChanged();
    static std::shared_ptr<SkillUpgradeItem> GetSkill(SkillNames skill);
    void OnSelected(int index, std::shared_ptr<SkillUpgradeItem> skill);
    void OnEquipped(std::shared_ptr<SkillUpgradeItem> skill);
    void OnCloseSkillEquip();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tindrel::Networking
