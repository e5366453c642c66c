/*
 * Passes a landed ball on to the struck ship's health and tips the shell over once it has flown
 * far enough.
 */
#include "game/net/match/NetworkStraightShell.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/net/match/NetworkHealth.h"

namespace Tindrel::Networking {

void NetworkStraightShell::SetNetworkValues(std::int64_t stamp, float falloff) {
    timeStamp = stamp;
    falloffDistance = falloff;
}

void NetworkStraightShell::HealthDoDamage(const engine::Collision&, Health& health) {
    if (auto* match = dynamic_cast<NetworkHealth*>(&health)) match->TakeLocalHit(timeStamp);
}

void NetworkStraightShell::FallOff(float sqrDistance) {
    // Both sides are squared distances: a fall-off at 20 units is stored as 400, which spares a
    // square root.
    if (sqrDistance <= falloffDistance) return;
    _transform->Rotate(right, engine::Time::deltaTime() * engine::Random::Range(50.0f, 70.0f));
}

}  // namespace Tindrel::Networking
