#pragma once

// What a ship's death asks of the visibility placeholder the ship stands in (the missions'
// `IsShipVisibleListener`): empty the placeholder and hand the model back to its pool.
class IShipRecycle {
public:
    virtual ~IShipRecycle() = default;
    virtual void Recycle() = 0;
};
