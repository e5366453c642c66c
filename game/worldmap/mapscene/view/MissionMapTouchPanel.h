#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {
class MenuInfo;
}

// The world map's full-screen touch panel: it turns the touches on the sea into the map's
// raw touch events (MapTouch, MapDrag, MapRelease, and MapPinch with two fingers down), in
// screen pixels with z = 0. While a menu is open (the menu manager names one) it stays quiet.
class MissionMapTouchPanel : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
public:
    bool pinching = false;
    bool disableTouchPanel = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnMenuChanged(Quorvale::UI::MenuInfo* menu) { disableTouchPanel = menu != nullptr; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
