#pragma once

#include "engine/core/Ref.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"

namespace engine {
class Image;
}

namespace Quorvale::Hub {

// A row of the flag and sail shops: the flag's icon and the row's Buy, Select or tier button.
class FlagListItem : public BuySelectListItem {
public:
    engine::Ref<engine::Image> FlagIconImage;

    // The tier button: asks the hub for the building's upgrade page.
    virtual void OnLevelRequired();
};

}  // namespace Quorvale::Hub
