#pragma once

namespace Quorvale::Saltreign::Bosses {

// An object an attack pattern places: it rises for `lifeTime` seconds of game time (0: until
// something sinks it) and sinks on Despawn.
class IBossAttackObjects {
public:
    virtual ~IBossAttackObjects() = default;
    virtual void Spawn(float lifeTime) = 0;
    virtual void Despawn() = 0;
};

}  // namespace Quorvale::Saltreign::Bosses
