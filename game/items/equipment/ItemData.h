#pragma once

#include <memory>
#include <string>

#include "game/foundation/content/SpriteAsset.h"
#include "game/items/api/EquipmentType.h"
#include "game/items/equipment/EquipmentRarity.h"

namespace Quorvale::Equipment {

// The base of an item record; a bare ItemData stands for an empty slot: no ID, nothing to
// upgrade, worth nothing, saved as the empty text.
class ItemData {
public:
    virtual ~ItemData() = default;

    std::string ID;  // "" for an empty slot
    EquipmentType Type = EquipmentType::NotAnEquip;
    EquipmentRarity Rarity = EquipmentRarity::Common;
    std::shared_ptr<SpriteAsset> Icon;  // from the catalogue on load, when asked for
    int Level = 0;

    virtual bool IsEmpty() const { return ID.empty(); }
    virtual void Upgrade(int value) {}
    virtual int GetValue() const { return 0; }
    virtual int GetPrice() const { return 0; }
    virtual int GetCurrentPrice() const { return 0; }
    virtual bool IsBaseClass() const { return true; }
    virtual std::string Save() const { return {}; }
    virtual void Load(const std::string& seed, bool loadIcon) {}
};

}  // namespace Quorvale::Equipment
