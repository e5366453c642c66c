#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Achievements {

// The claimable-achievement test of the badges: whether any achievement the building's levels
// list (in their achievement tabs) can be claimed and is not complete. The map's settlement
// windows show the same badge (AchievementMapIconUI, game/worldmap/mapscene/view).
bool HasClaimableAchievement(const Quorvale::Hub::MenuBaseData& building);

// The badge on a harbour building's button: lit while one of the building's achievements can
// be claimed, hidden while the button is selected and once the button is clicked. It is looked
// at when it starts (a building set before, while its scene is built, is looked at then: the
// achievements cannot be read while a scene is being built), when its building is set, and
// again on every level reached and every claim.
class AchievementNotificationUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<Quorvale::Hub::MenuBaseData> _MenuBaseData;
    engine::Ref<Quorvale::UI::UIButton> Button;

    virtual std::shared_ptr<Quorvale::Hub::MenuBaseData> MenuData() const { return _MenuBaseData; }
    virtual void SetMenuData(const std::shared_ptr<Quorvale::Hub::MenuBaseData>& value);
    virtual void OnUpdateAchievement(AchievementCondition* achievementCondition);
    virtual void OnClick();

protected:
    void Start() override { OnUpdateAchievement(nullptr); }
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Quorvale::Achievements
