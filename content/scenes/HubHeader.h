#pragma once

namespace engine {
class Transform;
}

namespace content {

// The harbour's fold-out header (content/scenes/HubHeader.cpp), on the main menu "Hub": the tap
// target "HeaderToggle" with the level "HeaderLevel", the experience bar "HeaderExp" and the
// arrow "HeaderArrow"; the drawer "HeaderDrawer" slides out below it with the current ship's
// name "HeaderShipName".
struct HubHeader {
    static void Place(engine::Transform* main);
};

}  // namespace content
