#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quorvale::Hub {
class ShopData;
}

namespace content {

// The harbour's buttons that float over their buildings (content/scenes/HubWorldButtons.cpp).
//
//   "Hub/WarehouseButton"  the warehouse's button (a HubMenuButton opening "ShopMenu" with the
//                          warehouse record): its name "NameText" and its level bar
//                          "LevelSlider"; its pivot lies under it, so that it stands over its
//                          building's foot
//   the building buttons' layer of the interface scene's canvas carries the WorldItemsUIDrawer
//                          that keeps each such button over its building as the camera moves,
//                          the nearer drawn over the farther
// A building that shows its button this way carries a WorldUIObject naming the template.
struct HubWorldButtons {
    static constexpr const char* kWarehouseButton = "Hub/WarehouseButton";
    // Where a button's pivot lies, in its own heights from its bottom: with the whole harbour
    // framed, the warehouse's button stands clear above the row of the other buildings' buttons.
    static constexpr float kPivotY = -2.1f;

    // The warehouse's building record (an error line when it is missing).
    static std::shared_ptr<Quorvale::Hub::ShopData> WarehouseRecord();
    // The drawer on `layer`, the building buttons' layer of the canvas.
    static void PlaceDrawer(engine::GameObject& layer);
    // `building` shows the button made from `templatePath` over itself.
    static void Anchor(engine::GameObject& building, const char* templatePath);
};

}  // namespace content
