#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/GemMineRewardsData.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::GemMine {

// One milestone button: the gems it asks for, its reward and gold, and its state look (the
// animator's integer "State": 0 locked, 1 collectable, 2 collected; float "AnimOffset"). A tap
// while collectable plays the glow and runs OnClick. Timers run on real time.
class GemMineCollectButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> GemAmountText, ItemNameText, ItemAmountText, GoldAmountText;
    engine::Ref<engine::Image> Icon, Glow;
    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::Ref<engine::Animator> Animator;
    float UnlockDelay = 0.0f;  // s before a new state other than collected shows
    std::function<void()> OnClick;
    RewardState CurrentState = RewardState::Locked;
    int ButtonIndex = 0;

    void Setstate(RewardState state);
    void SetGemAmount(int value);
    void SetGoldAmount(int value);
    void SetItemAmountText(const std::string& value);
    void SetName(const std::string& value);
    void SetIcon(const std::shared_ptr<SpriteAsset>& icon);
    void PlayGlowEffect();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClick();

    engine::tween::Tween _animTimer;
    engine::tween::Tween _glowTween;
    bool _listening = false;
};

}  // namespace Quorvale::GemMine
