#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/net/match/MatchRecords.h"

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The arena's damage-area calculator: which target ships a firing cone covers and by how much.
// The geometry over the arena's sea area comes with the arena's sea area and the firing-cone
// damage areas; until then no ship is covered.
class AreaManager : public engine::Behaviour {
public:
    // One record per target inside the cone of `shooter` (length `coneSize`, on the right side
    // when `rightCone`), skipping the shooter and dead ships.
    virtual std::vector<AreaDamageData> CalculateDamage(
        engine::Transform* shooter, float coneSize, const std::vector<NetworkPlayerShip*>& targets,
        bool rightCone);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
