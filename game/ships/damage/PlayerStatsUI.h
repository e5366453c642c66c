#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The hull, crew and cargo bars of the player's ship outside battle. Each bar fills to its
// share and takes `BarColor` at it (the cargo bar at its free share): the hull as the hull
// record's total, the crew as the crew aboard over the ship's capacity, the cargo as the
// stacks aboard over the cargo's slots. The crew and cargo bars follow the harbour's crew and
// inventory notices while enabled; the hull bar is drawn again whenever the strip is shown.
class PlayerStatsUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> healthBar, crewBar, cargoBar;
    float cargoSlots = 0.0f;
    engine::Gradient BarColor;

    void OnInventoryUpdated();
    void OnCrewUpdated();
    void OnHullChanged();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(engine::Image* bar, float fill, float colourAt) const;
};
