#pragma once

#include <cstdint>

#include "game/ships/weapons/StraightShell.h"

namespace Tindrel::Networking {

// The shell of a match broadside. It only shows the salvo: striking a match ship it tells that
// ship's health that a ball of its broadside (by the broadside's stamp) landed, and deals no
// damage (the server decides the hits). It flies straight up to its fall-off distance from where
// it started, then dives into the sea, turning about its own right axis by 50 to 70 degrees a
// second.
class NetworkStraightShell : public StraightShell {
public:
    std::int64_t timeStamp = 0;  // the stamp of the broadside it belongs to

    // The broadside's stamp and the fall-off distance (squared).
    void SetNetworkValues(std::int64_t stamp, float falloffDistance);
    // A struck match ship's health hears of the landed ball; any other health nothing.
    void HealthDoDamage(const engine::Collision& collision, Health& health) override;
    void FallOff(float sqrDistance) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
