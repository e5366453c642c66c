#pragma once

namespace Tindrel::Networking {

// The preview object of a lobby carousel: shows the item at an index, hides it, equips it.
class IGarageItem {
public:
    virtual ~IGarageItem() = default;
    virtual void OnSelect(int index) = 0;
    virtual void OnDeselect(int index) = 0;
    virtual void OnEquip(int index) = 0;
};

}  // namespace Tindrel::Networking
