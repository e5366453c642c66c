#pragma once

namespace engine {
class GameObject;
}

namespace content::ui {

// The boot's storage permission request `panel` as the player sees it: a backdrop, the
// explanation "PermissionExplanation" in the device's language and its button "RequestButton"
// (already on the panel) with the label "Allow".
void DressPermissionRequest(engine::GameObject& panel);

}  // namespace content::ui
