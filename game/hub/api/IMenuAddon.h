#pragma once

#include <memory>

namespace Quorvale::Hub {

class MenuAddon;

// A component of a building's menu that acts on one of the building's add-ons.
class IMenuAddon {
public:
    virtual ~IMenuAddon() = default;
    virtual void UpdateAddon(const std::shared_ptr<MenuAddon>& addon) = 0;
};

}  // namespace Quorvale::Hub
