#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/BuildingType.h"
#include "game/hub/api/MenuAddon.h"
#include "game/hub/api/ShopUpgrade.h"

namespace Quorvale::Hub {

// The data asset of one hub building or map settlement: its display-name key, kind, save id,
// build times, one ShopUpgrade per level and the add-ons of its menu. The asset is shared,
// read-only content; the saved level and the timed upgrade live in BuildingProgress.
class MenuBaseData : public engine::ContentRecord {
public:
    std::string _Name;  // localisation key of the display name
    ::BuildingType BuildingType = ::BuildingType::Hub;
    std::string _SaveId;                  // save-store key of the building's saved record
    int ExperienceEarned = 0;             // the building's value in the upgrade-cost formula
    std::vector<int> BuildTimeInSeconds;  // entry i: seconds to reach level i + 1
    std::vector<std::shared_ptr<ShopUpgrade>> ShopUpgrades;  // one per level, index = level
    std::vector<std::shared_ptr<MenuAddon>> Addons;

    const std::string& Name() const { return _Name; }
    const std::string& SaveId() const { return _SaveId; }

    // The number of levels - 1, or 0 when the building has no levels.
    int GetMaxLevel() const {
        return ShopUpgrades.empty() ? 0 : static_cast<int>(ShopUpgrades.size()) - 1;
    }
    int ClampLevel(int level) const { return std::clamp(level, 0, GetMaxLevel()); }

    // The first add-on whose class is exactly T (a subclass does not match), or none.
    template <class T>
    std::shared_ptr<T> GetAddon() const {
        for (const auto& addon : Addons) {
            if (addon && typeid(*addon) == typeid(T)) return std::static_pointer_cast<T>(addon);
        }
        return nullptr;
    }

    // Hands every add-on to each of `parts` that takes add-ons (IMenuAddon).
    template <class Part>
    void HandAddons(const std::vector<Part*>& parts) const {
        for (const auto& addon : Addons) {
            if (!addon) continue;
            for (Part* part : parts) addon->UpdateComponent(part);
        }
    }

    // The first tab of exactly class T at `level` (clamped to the building's levels); none when
    // the building has no levels or the level has no such tab.
    template <class T>
    std::shared_ptr<T> GetMenuTab(int level) const {
        if (ShopUpgrades.empty()) return nullptr;
        const auto& upgrade = ShopUpgrades[static_cast<std::size_t>(ClampLevel(level))];
        if (!upgrade) return nullptr;
        for (const auto& tab : upgrade->MenuTabs) {
            if (tab && typeid(*tab) == typeid(T)) return std::static_pointer_cast<T>(tab);
        }
        return nullptr;
    }

    // The first tab of exactly class T of every level, in level order; empty when the building
    // has no levels or any level lacks such a tab.
    template <class T>
    std::vector<std::shared_ptr<T>> GetMenuTabs() const {
        std::vector<std::shared_ptr<T>> tabs;
        for (int level = 0; level < static_cast<int>(ShopUpgrades.size()); ++level) {
            auto tab = GetMenuTab<T>(level);
            if (!tab) return {};
            tabs.push_back(std::move(tab));
        }
        return tabs;
    }

    SALTREIGN_RECORD("MenuBaseData", _Name, BuildingType, _SaveId, ExperienceEarned,
                     BuildTimeInSeconds, ShopUpgrades, Addons)
};

}  // namespace Quorvale::Hub
