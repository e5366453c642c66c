#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"

namespace Quorvale::Hub {

// Binds a building to a plain menu: when enabled, every IMenuData part of Menu and all its
// descendants, inactive ones included, receives MenuData.
class BasicMenu : public engine::Behaviour {
public:
    std::shared_ptr<MenuBaseData> MenuData;
    engine::Ref<engine::GameObject> Menu;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->MenuData = MenuData;
        copy->Menu = Menu;
        return copy;
    }

protected:
    void OnEnable() override {
        if (engine::GameObject* menu = Menu.Get()) {
            for (IMenuData* part : menu->GetComponentsInChildren<IMenuData>(true))
                part->SetMenuData(MenuData);
        }
    }
};

}  // namespace Quorvale::Hub
