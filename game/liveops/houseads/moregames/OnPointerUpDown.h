#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::MoreGames {

// Turns pointer presses on its element into the authored event lists (the pointer data is not
// read).
class OnPointerUpDown : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    engine::AuthoredEvent<> PointerDownEvent;
    engine::AuthoredEvent<> PointerUpEvent;

    void OnPointerDown(engine::PointerEventData&) override { PointerDownEvent.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { PointerUpEvent.Invoke(); }
};

}  // namespace Quorvale::MoreGames
