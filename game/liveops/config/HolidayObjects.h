#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorvale::RemoteConfig {

// Shows or hides scene objects by one remote yes/no key, at every answering pass while enabled.
class HolidayObjects : public engine::Behaviour {
public:
    std::string RemoteConfigKey;
    std::vector<engine::Ref<engine::GameObject>> ToggleObjects;

    void OnEnable() override;
    void OnDisable() override;
    void Fetch();
};

}  // namespace Quorvale::RemoteConfig
