#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Quests {

// The small marker on a settlement's button that lights while the active governor quest of that
// settlement can be claimed there; a tap on the button hides it. It takes the settlement's menu
// asset like every part of the settlement's page.
class GovernorNotificationUI : public engine::Behaviour, public Quorvale::Hub::IMenuData {
public:
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<Quorvale::Hub::MenuBaseData> _MenuBaseData;
    engine::Ref<Quorvale::UI::UIButton> Button;

    std::shared_ptr<Quorvale::Hub::MenuBaseData> MenuData() const override { return _MenuBaseData; }
    void SetMenuData(const std::shared_ptr<Quorvale::Hub::MenuBaseData>& data) override {
        _MenuBaseData = data;
        OnUIUpdate();
    }
    virtual void OnUIUpdate();
    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Quests
