#pragma once

// The speed-boost trails of a hull, as the ship's visuals call them: the effect component of
// the hull's speed-boost template implements it.
class ISpeedBoostEffect {
public:
    virtual ~ISpeedBoostEffect() = default;
    // Shows the trails now and fades them out after `duration` seconds.
    virtual void PlaySpeedBoostFx(float duration) = 0;
};
