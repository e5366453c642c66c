#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::GemMine {

// The line with the next milestone: "Next Reward" and the collected gems against the gems the
// next milestone asks for; its icon pulses when the collected gems change.
class GemMineNextRewardUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NextRewardText;
    engine::Ref<engine::Image> Icon;

    void UpdateUIFx();
    void UpdateUI();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _pulseIcon;
    engine::tween::Tween _pulseScale;
    engine::tween::Tween _pulseFade;
    bool _listening = false;
};

}  // namespace Quorvale::GemMine
