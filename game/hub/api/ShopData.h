#pragma once

#include <string>

#include "game/hub/api/MenuBaseData.h"

namespace Quorvale::Hub {

// The building data of a settlement or shop: menu data with the template of its menu page.
class ShopData : public MenuBaseData {
public:
    std::string ShopTemplate;  // template path of the building's menu page

    SALTREIGN_RECORD_DERIVED("ShopData", MenuBaseData, ShopTemplate)
};

}  // namespace Quorvale::Hub
