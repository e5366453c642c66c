#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/items/harbourtown/api/Boost.h"
#include "game/presentation/widgets/UIButton.h"

class CommanderDataObject;

namespace Quorvale::Hub {

// One commander's card in the tavern: name, portrait, rank, perks and one of three offers: the
// building tier it waits for, its gold price, or its selection. Buying selects it.
class CommanderUI : public engine::Behaviour {
public:
    enum class ActiveType { None = 0, Buy = 1, Select = 2, LevelRequired = 3 };

    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Avatar;
    std::vector<engine::Ref<engine::Text>> Perks;
    engine::Ref<engine::Text> Rank;
    engine::Ref<engine::Image> Selected;
    engine::Ref<Quorvale::UI::UIButton> HardCurrencyButton;
    engine::Ref<Quorvale::UI::UIButton> SelectButton;
    engine::Ref<Quorvale::UI::UIButton> LevelRequiredButton;

    virtual void SetCommanderUI(int index, const std::shared_ptr<MenuBaseData>& menuData);
    ActiveType State() const { return _state; }
    int Price() const;
    // The perk lines of the boosts other than 0, in order.
    static std::vector<std::string> PerkLines(const std::vector<::Boost>& boosts);

    void Purchase();
    void Select();
    void LevelRequired();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Refresh();
    void SetState(ActiveType state);
    CommanderDataObject* Record() const;

    std::vector<::Boost> boost;
    int _commanderIndex = -1;
    std::shared_ptr<MenuBaseData> _menuData;
    MenuBaseData* boundTo_ = nullptr;
    ActiveType _state = ActiveType::None;
};

// The tavern's page of commander cards: one card per commander of the catalogue, made from the
// template under Content the first time a building is set.
class FirstMatesPage : public engine::Behaviour, public IMenuData {
public:
    engine::Ref<engine::Transform> Content;
    engine::Template FirstMatesTemplate;  // a CommanderUI

    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& building) override;
    const std::vector<engine::Ref<CommanderUI>>& Cards() const { return _commanderUIs; }

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Content = map.Remap(Content); }

private:
    void CreateFirstMatesList();
    std::shared_ptr<MenuBaseData> _menuData;
    std::vector<engine::Ref<CommanderUI>> _commanderUIs;
};

}  // namespace Quorvale::Hub
