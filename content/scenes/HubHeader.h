#pragma once

namespace engine {
class Transform;
}

namespace content {

// The harbour's fold-out header (content/scenes/HubHeader.cpp), on the main menu "Hub": the tap
// target "HeaderToggle" with the level "HeaderLevel", the experience bar "HeaderExp" and the
// arrow "HeaderArrow"; the drawer "HeaderDrawer" slides out below it with the current ship's
// name "HeaderShipName" and the nations' bar "HeaderFactionBar" (an icon per nation, placed by
// the player's standing with it). In the screen's top left corner the purse "Purse": the gold
// counter "GoldCounter" above the gem counter "GemCounter".
struct HubHeader {
    static void Place(engine::Transform* main);
};

}  // namespace content
