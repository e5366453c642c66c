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
//                          "LevelSlider"; made by the drawer over the warehouse's hall
//   "BuildingsOverHarbour" in the interface scene's canvas: the WorldItemsUIDrawer that keeps
//                          each building's button over its building as the camera moves, the
//                          nearer drawn over the farther
//   "ButtonPoint"          under a building: the WorldUIObject naming its button's template
struct HubWorldButtons {
    static constexpr const char* kWarehouseButton = "Hub/WarehouseButton";
    static constexpr const char* kDrawer = "BuildingsOverHarbour";
    static constexpr const char* kPoint = "ButtonPoint";
    // How far over the warehouse's foot its button floats: with the whole harbour framed, clear
    // above the row of the other buildings' buttons.
    static constexpr float kWarehouseHeight = 14.0f;

    // The warehouse's building record (an error line when it is missing).
    static std::shared_ptr<Quorvale::Hub::ShopData> WarehouseRecord();
    // The drawer under `canvas`, at `siblingIndex` among its children.
    static void PlaceDrawer(engine::Transform* canvas, int siblingIndex);
    // The point `height` over `building` that shows the button made from `templatePath`.
    static void Anchor(engine::GameObject& building, const char* templatePath, float height);
};

}  // namespace content
