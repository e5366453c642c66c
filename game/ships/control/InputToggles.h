#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

// Toggles that let go when no finger touches the screen: every physics step, each toggle that
// is on is switched off while there is no touch.
class InputToggles : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Toggle>> Toggles;  // empty entries are skipped

protected:
    void FixedUpdate() override;
};
