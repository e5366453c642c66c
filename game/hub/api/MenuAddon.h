#pragma once

#include <memory>

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/IMenuAddon.h"

namespace Quorvale::Hub {

// An add-on of a building's menu: a behaviour or data (music, mixer fade, settlement faction)
// that the building's menu picks up.
class MenuAddon : public engine::ContentRecord, public std::enable_shared_from_this<MenuAddon> {
public:
    // Hands this add-on to `component` when it takes add-ons; anything else is left alone.
    template <class C>
    void UpdateComponent(C* component) {
        if (auto* taker = dynamic_cast<IMenuAddon*>(component))
            taker->UpdateAddon(shared_from_this());
    }

    SALTREIGN_RECORD("MenuAddon")
};

}  // namespace Quorvale::Hub
