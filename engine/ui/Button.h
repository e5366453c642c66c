#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable control: `onClick` fires on a left click while interactable. Listeners bound
// in content are kept apart from those added in code (see AuthoredEvent).
class Button : public Selectable, public IPointerClickHandler {
public:
    AuthoredEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code (when active and interactable).
    void Press();
};

}  // namespace engine
