#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/hub/BuildingType.h"
#include "game/hub/MenuAddon.h"

namespace Quorvale::Hub {

// The data asset of one hub building or map settlement. Levels, timed upgrades and the saved
// progress come with the hub buildings.
class MenuBaseData : public engine::ContentRecord {
public:
    std::string _Name;  // localisation key of the display name
    ::BuildingType BuildingType = ::BuildingType::Hub;
    std::string _SaveId;
    std::vector<std::shared_ptr<MenuAddon>> Addons;

    const std::string& Name() const { return _Name; }
    const std::string& SaveId() const { return _SaveId; }

    // The first add-on whose class is exactly T (a subclass does not match), or none.
    template <class T>
    std::shared_ptr<T> GetAddon() const {
        for (const auto& addon : Addons) {
            if (addon && typeid(*addon) == typeid(T)) return std::static_pointer_cast<T>(addon);
        }
        return nullptr;
    }

    SALTREIGN_RECORD("MenuBaseData", _Name, BuildingType, _SaveId, Addons)
};

}  // namespace Quorvale::Hub
