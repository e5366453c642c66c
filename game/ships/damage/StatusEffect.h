#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A status-effect icon with its cooldown ring, on a multiplayer nameplate. Init(type, d) shows
// the sprite of the type; with d = -1 the ring stays empty until Kill, otherwise it fills and
// drains to 0 over d seconds (game time), after which the icon hides. The type comes from a
// peer's message: a type without a sprite is logged and ignored.
class StatusEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Cooldown;
    engine::Ref<engine::Image> Icon;
    std::vector<std::shared_ptr<engine::Sprite>> EffectImages;  // by effect type

    void Init(int type, float duration);
    void Kill();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        Cooldown = map.Remap(Cooldown);
        Icon = map.Remap(Icon);
    }

protected:
    void OnDestroy() override { cd_tween.Kill(); }

private:
    engine::tween::Tween cd_tween;
};
