#pragma once

// A ship's speed, for the effects that follow it.
class IShipSpeed {
public:
    virtual ~IShipSpeed() = default;
    virtual float CurrentSpeed() const = 0;
};
