#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/content/ShipType.h"

class Enemy;

// Sizes an AI ship's side-cone volumes (its direct children "Right" and "Left") to the ship's
// hull type when it starts: each cone's local scale x grows by the authored length of that
// type (40 beyond the list), and the cones of types 9 and 10 sit at local z -7. Without an
// Enemy on the holder's root the cones stay as authored.
class ConeSize : public engine::Behaviour {
public:
    static constexpr float kDefaultLength = 40.0f;

    std::vector<float> SideConeSize;  // by the number of ShipType
    std::vector<engine::Ref<engine::GameObject>> cones;
    engine::Ref<Enemy> ai;
    ::ShipType currentType = ::ShipType::El_Gigante;

    // The cone length of a hull type.
    float LengthFor(::ShipType type) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
};
