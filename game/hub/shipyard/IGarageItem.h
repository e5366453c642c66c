#pragma once

namespace Quorvale::Garage {

// An item of the shipyard's carousel that reacts to being selected and deselected.
class IGarageItem {
public:
    virtual ~IGarageItem() = default;
    // `select`: the item is the player's current one.
    virtual void OnSelect(bool select, int index) = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Quorvale::Garage
