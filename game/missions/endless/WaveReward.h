#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/missions/endless/WaveButton.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Endless {

// The button of a reward wave: the reward's icon, amount and name, a claim button shown only
// while the reward may be claimed and a cross once it is collected. A click claims only in
// state UnLocked: glow, animator trigger "Claim", the handler, then Collected.
class WaveReward : public WaveButton {
public:
    engine::Ref<engine::Text> ItemNameText;
    engine::Ref<engine::Text> ItemAmountText;
    engine::Ref<engine::Image> Glow;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Cross;
    engine::Ref<engine::GameObject> ClaimButton;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::vector<engine::Ref<Quorvale::UI::UIButton>> Buttons;
    std::function<void()> OnClick;
    engine::tween::Tween _animTween;
    engine::tween::Tween _glowTween;

    void SetState(RewardState state) override;
    void SetIcon(std::shared_ptr<engine::Sprite> sprite, float scale);
    void SetItemAmountText(const std::string& text);
    void SetName(const std::string& text);
    void PlayGlowEffect();
    void OnButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quorvale::Endless
