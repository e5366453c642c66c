#pragma once

#include "engine/ui/ScrollRect.h"

namespace Quorvale::UI {

// A scroll view that ignores drags on itself and moves only when another control forwards a
// drag to it, so that a list element can choose between scrolling the list and dragging an
// item out of it.
class ExternalInputScrollRect : public engine::ScrollRect {
public:
    void BeginDrag(engine::PointerEventData& eventData) { ScrollRect::OnBeginDrag(eventData); }
    void Drag(engine::PointerEventData& eventData) { ScrollRect::OnDrag(eventData); }
    void EndDrag(engine::PointerEventData& eventData) { ScrollRect::OnEndDrag(eventData); }

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace Quorvale::UI
