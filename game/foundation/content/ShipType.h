#pragma once

#include "engine/serial/Fields.h"

// The hulls; the name of each value is the ship's id in the content catalogue. Only the values
// named so far are listed; the catalogue's other hulls are added with it.
enum class ShipType : int {
    El_Gigante = 0,
    Grimjaw = 14,
    RisingSun = 30,
};

SALTREIGN_ENUM(ShipType, "ShipType", {ShipType::El_Gigante, "El_Gigante"},
               {ShipType::Grimjaw, "Grimjaw"}, {ShipType::RisingSun, "RisingSun"})
