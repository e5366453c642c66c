#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/items/api/SkillNames.h"
#include "game/presentation/widgets/UIButton.h"

namespace engine {
class Image;
}

namespace Tindrel::Networking {

// A match button with a radial overlay that drains while its broadside or power recharges.
// It holds at most one running drain: every new cooldown replaces the one before.
class CooldownButton : public Quorvale::UI::UIButton {
public:
    engine::Ref<engine::Image> Cooldown;  // the drain overlay (a filled image)
    engine::tween::TweenHandle cdFill;    // the running drain, or none

    // The overlay starts at `customFillAmount` and drains to empty over `time` seconds; with
    // `time` <= 0 it stays at that amount until the next call.
    void SetCooldown(float time, float customFillAmount);
    // An empty overlay at once.
    void ResetCooldown();

protected:
    void OnDestroy() override;
};

// A special power's button: the cooldown overlay and the power's icon.
class NetworkSkillCooldownButton : public CooldownButton {
public:
    engine::Ref<engine::Image> Icon;  // may be absent

    // None hides the icon; any other skill shows the first tier icon of the first skill item of
    // the player's profile of that type (the icon stays as it was when the profile has none).
    void SetSkill(SkillNames skill);
};

}  // namespace Tindrel::Networking
