#pragma once

#include "engine/core/Color.h"
#include "game/items/equipment/EquipmentRarity.h"

namespace Quorvale::Equipment {

// The colours of the equipment rarities: a slot's glow and a list element's border.
struct RarityColors {
    static constexpr engine::Color CommonColor{1.0f, 1.0f, 1.0f, 0.7f};
    static constexpr engine::Color RareColor{0.0f, 1.0f, 0.0f, 0.7f};
    static constexpr engine::Color EpicColor{0.0f, 0.76f, 1.0f, 0.7f};
    static constexpr engine::Color LegendaryColor{1.0f, 0.5f, 0.0f, 0.7f};

    // The rarity's colour; false (and `out` untouched) for a value outside the four rarities.
    static bool For(EquipmentRarity rarity, engine::Color& out) {
        switch (rarity) {
            case EquipmentRarity::Common:
                out = CommonColor;
                return true;
            case EquipmentRarity::Rare:
                out = RareColor;
                return true;
            case EquipmentRarity::Epic:
                out = EpicColor;
                return true;
            case EquipmentRarity::Legendary:
                out = LegendaryColor;
                return true;
        }
        return false;
    }
};

}  // namespace Quorvale::Equipment
