#pragma once

#include "engine/serial/Fields.h"
#include "engine/ui/Canvas.h"

namespace Quorvale::UI {

// Puts a canvas in front of or behind others: writes the override flag and the sorting order
// (the order also when the override is off).
struct CanvasSorting {
    bool OverrideCanvasSorting = false;
    int SortingOrder = 0;

    void SetCanvasSorting(engine::Canvas* canvas) const {
        if (!canvas) return;
        canvas->SetOverrideSorting(OverrideCanvasSorting);
        canvas->SetSortingOrder(SortingOrder);
    }

    SALTREIGN_RECORD("Quorvale.UI.CanvasSorting", OverrideCanvasSorting, SortingOrder)
};

}  // namespace Quorvale::UI
