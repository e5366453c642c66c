#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace engine {
class GameObject;
}

namespace Quorvale::UI {

class UIButton;

// One day card of the older daily reward: its three looks, its texts from templates
// ("{Titel}", "{CardNumber}", "{Ammount}", "{Localise}" = "Daily Rewards/Day Button"), and a
// tap that raises `OnClick` and closes `CloseMenu` once every reached day is collected.
class DailyCard : public engine::Behaviour {
public:
    using RewardState = GamerServices::DailyReward::RewardState;

    std::string Titel;
    int CardNumber = 0;
    int Ammount = 0;
    GamerServices::DailyReward::DailyRewardModel* Model = nullptr;
    std::string CloseMenu;
    float DelayedCloseMenu = 2.0f;
    engine::Ref<engine::GameObject> UnlockedCard, CurrentCard, LockedCard;
    engine::Ref<UIButton> CurrentButton;
    std::vector<PageExpressionInfo> CardExpression;
    engine::Event<> OnClick;

    void SetPageText();
    void SetPageText(const PageExpressionInfo& info);
    void SetButtonState(RewardState state);
    void ButtonClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::Tween _close;
};

}  // namespace Quorvale::UI
