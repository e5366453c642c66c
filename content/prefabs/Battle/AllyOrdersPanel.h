#pragma once

namespace content {

// The panel of orders to the allies (content/prefabs/Battle/AllyOrdersPanel.cpp).
//
//   Battle/AllyOrders  the `AllyOrders` panel at the screen's right (its hidden place), sliding
//                      kSlide units left when shown, with the buttons "Attack", "Follow", "Stay"
//                      and "TakeCommand" bound to GiveCommand 0 to 3, switched off until the
//                      panel is first shown
struct AllyOrdersPanel {
    static constexpr const char* kTemplate = "Battle/AllyOrders";
    static constexpr float kSlide = -320.0f;
};

}  // namespace content
