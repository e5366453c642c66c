#pragma once

#include <memory>

namespace Quorvale::Hub {

class MenuBaseData;

// Every menu, page and widget that shows one building receives it through this.
class IMenuData {
public:
    virtual ~IMenuData() = default;
    virtual std::shared_ptr<MenuBaseData> MenuData() const = 0;
    virtual void SetMenuData(const std::shared_ptr<MenuBaseData>& menuData) = 0;
};

}  // namespace Quorvale::Hub
