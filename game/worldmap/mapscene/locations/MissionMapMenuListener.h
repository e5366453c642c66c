#pragma once

#include "engine/core/Behaviour.h"

namespace MissionMap {

// Tells the map when the more-games page covers it: the page's show raises
// MissionMapEvents::OpenMenu and its close CloseMenu, each show reported once and each close only
// after a show. It listens to the more-games service that exists when it is created.
class MissionMapMenuListener : public engine::Behaviour {
public:
    bool paused = false;

    void OpenMenu();
    void CloseMenu();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace MissionMap
