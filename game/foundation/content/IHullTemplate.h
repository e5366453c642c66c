#pragma once

class ShipDataObject;

// What the catalogue reads from the root of a hull template: the data object the hull sails
// with. The ships' component on that root implements it, so the catalogue never depends on the
// component itself.
class IHullTemplate {
public:
    virtual ~IHullTemplate() = default;
    virtual ShipDataObject* HullShipData() const = 0;
};
