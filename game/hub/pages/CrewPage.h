#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Hub {

// The tavern's crew page: a slider from the crew aboard the current ship up to its capacity,
// the recruits it adds, their price in gold at the building's level share, and the crew bonus.
// The slider never goes below the crew already aboard.
class CrewPage : public engine::Behaviour, public IMenuData {
public:
    engine::Ref<engine::Text> RewardBonusText;
    engine::Ref<engine::Text> CrewAmmountText;
    engine::Ref<engine::Slider> CrewAmmountSlider;  // share of the crew capacity, 0..1
    engine::Ref<engine::Image> CurrentFill;
    engine::Ref<Quorvale::UI::UIButton> RecruitButton;
    engine::Ref<engine::Text> RecruitAmmountText;
    int _recruitToAdd = 0;
    int _recruitPrice = 0;
    float _maxCrew = 0.0f;

    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& building) override;
    virtual void CrewAmmountChanged(float value);
    virtual void OnClickRecruitButton();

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
    void RefreshText() {
        CrewAmmountChanged(CrewAmmountSlider ? CrewAmmountSlider->value() : 0.0f);
    }
    int Crew() const;
    std::shared_ptr<MenuBaseData> _menuData;
    MenuBaseData* boundTo_ = nullptr;
};

}  // namespace Quorvale::Hub
