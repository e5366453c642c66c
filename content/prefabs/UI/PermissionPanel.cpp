/*
 * Dresses a permission panel that already exists: the backdrop and explanation are added first,
 * then the button found on the panel by name is placed, sized, coloured and labelled.
 */
#include "content/prefabs/UI/PermissionPanel.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/permissions/CustomLocalisation.h"

namespace content::ui {

void DressPermissionRequest(engine::GameObject& panel) {
    Backdrop(panel, {0.04f, 0.06f, 0.1f, 0.97f});
    engine::Text* text =
        Label("PermissionExplanation", panel.transform(), {0, 80}, {1000, 320}, 26);
    // The built-in explanation, in the device's language.
    text->gameObject()->AddComponent<CustomLocalisation>()->OverrideText = true;
    engine::Transform* request = panel.transform()->Find("RequestButton");
    // Without a child of that name the panel keeps its backdrop and explanation, and no button is
    // made in its place.
    if (!request) return;
    auto* button = request->GetComponent<engine::RectTransform>();
    button->SetAnchoredPosition({0, -200});
    button->SetSizeDelta({300, 80});
    request->gameObject()->AddComponent<engine::Image>()->SetColor({0.20f, 0.31f, 0.50f, 1.0f});
    Label("Label", request, {0, 0}, {300, 80}, 30, "Allow");
}

}  // namespace content::ui
