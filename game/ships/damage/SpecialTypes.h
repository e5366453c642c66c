#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ships/api/SpecialType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The special-power buttons of the battle screen (the dash). A press announces the power
// (EventManager::SpecialUsed) when its cooldown of SPECIAL_COOLDOWN seconds of game time has
// run out, and starts the cooldown ring again; a press during the cooldown is ignored. Using a
// special costs no owned count.
//
// The buttons are the engine's plain Button: the game's UIButton belongs to the presentation
// layer, which is built on top of the ships.
class SpecialTypes : public engine::Behaviour {
public:
    static constexpr int SPECIAL_COOLDOWN = 15;  // seconds

    struct Special {
        SpecialType Type = SpecialType::Dash;
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Image> Cooldown;  // radial fill, the cooldown ring
        engine::tween::TweenHandle cdFill;
        float cooldown = -static_cast<float>(SPECIAL_COOLDOWN);  // game time of the last use

        bool CanUse() const;
        // Fills the ring and empties it linearly over the cooldown (game time).
        void SetCooldown();
    };

    std::vector<Special> Specials;

    // The press of the index-th special button.
    void OnClick(int index);

protected:
    void Awake() override;
    void OnDestroy() override;
};
