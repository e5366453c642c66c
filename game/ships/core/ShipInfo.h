#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/quests/Factions.h"

// The looks of a hull, on the hull template's root: its main renderer and its sail animators
// (bool parameter "LowerSails"). The sail colours of a faction come with the ship visuals;
// until then SetSails changes nothing.
class ShipInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> ShipRenderer;
    std::vector<engine::Ref<engine::Animator>> SailAnim;

    void SetSails(Factions /*faction*/) {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        ShipRenderer = map.Remap(ShipRenderer);
        for (auto& anim : SailAnim) anim = map.Remap(anim);
    }
};
