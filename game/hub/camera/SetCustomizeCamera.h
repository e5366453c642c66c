#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hub/camera/ShopCamera.h"

class PlayerShipData;
namespace Quorvale::UI {
class UISwitchMenu;
}

namespace Quorvale::Hub {

// On the shipyard's customise tabs (tab 0 sails, 1 flag, 2 hull paint), beside their switcher:
// while it is on, the hub camera frames the shown ship with that ship's close-up of the chosen
// tab, and the ship's sails are set so that their cloth shows. Switched off, it gives the ship
// its shipyard framing back and leaves the sails as they were before.
class SetCustomizeCamera : public engine::Behaviour {
public:
    void IndexChanged(int index);
    void Initialize();

    // The camera it frames with, once known.
    ShopCamera* Camera() const { return _shopCamera.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Quorvale::UI::UISwitchMenu> _switchMenu;
    engine::Ref<ShopCamera> _shopCamera;
    bool _initialized = false;
    std::shared_ptr<::PlayerShipData> _shipData;
    bool _sailsWereOpen = false;
};

}  // namespace Quorvale::Hub
