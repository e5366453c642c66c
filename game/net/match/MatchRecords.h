#pragma once

// The plain records and enumerations the match's event hub carries.
#include <cstdint>
#include <string>
#include <vector>

#include "game/arena/geometry/Int2.h"

namespace engine {
class Transform;
}

namespace Tindrel::Networking {

// The special powers of a match ship; NumberOfTypes counts them.
enum class SpecialAbility : int {
    None = 0,
    Handbrake = 1,
    Surge = 2,
    Mortar = 3,
    FlamingShots = 4,
    FireBarrel = 5,
    Reload = 6,
    ChainShots = 7,
    SmokeScreen = 8,
    SniperShot = 9,
    Firewall = 10,
    NumberOfTypes = 11,
};

// The status effects the match server sends for a ship.
enum class StatusEffectType : int {
    FlamingShotsDamage = 0,
    ChainShot_Slowed = 1,
    ChainShot_Loaded = 2,
    SniperShot_Loaded = 3,
    SniperShot_Updated = 4,
    Surge = 5,
    Mortar_Loaded = 6,
    Mortar_Updated = 7,
};

// One predicted broadside hit on one ship. The stamp is the shooter's match-clock stamp in
// milliseconds: it names the shot on every device.
struct NetworkFireEvent {
    std::int64_t TimeStamp = 0;
    float Damage = 0.0f;
    std::int32_t ApproximateHits = 0;
    float Distance = 0.0f;  // between shooter and target when the shot was fired
    bool operator==(const NetworkFireEvent&) const = default;
};

// A firing cone's result for one target ship: its transform, its player id, the pieces of the
// cone it covers unsheltered (right triangles; blocked ones are kept and marked), the covered
// end points with the smallest and largest distance along the firing ship, and the shares of
// the cone's width and height it covers (0 to 1).
struct AreaDamageData {
    engine::Transform* Player = nullptr;
    std::string ID;
    std::vector<Arena::Triangle> triangles;
    Arena::Int2 LeftMostPoint;
    Arena::Int2 RightMostPoint;
    float WidthPercentage = 0.0f;
    float HeightPercentage = 0.0f;
};

}  // namespace Tindrel::Networking
