// The harbour's buttons that float over their buildings (see HubWorldButtons.h).
#include "content/scenes/HubWorldButtons.h"

#include <string>

#include "content/scenes/Hub.h"
#include "content/scenes/HubParts.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/hub/api/ShopData.h"
#include "game/presentation/screen/WorldItemsUIDrawer.h"
#include "game/presentation/screen/WorldUIObject.h"

namespace content {

// On a missing record this logs the path and still returns the null pointer, so a caller has to
// expect null. The button's template below passes the result on unchecked to FillBuildingButton.
std::shared_ptr<Quorvale::Hub::ShopData> HubWorldButtons::WarehouseRecord() {
    auto data = engine::Resources::Load<Quorvale::Hub::ShopData>(HubScenes::kWarehouse);
    if (!data)
        engine::Log::Error(std::string("The hub's building record is missing: ") +
                           HubScenes::kWarehouse);
    return data;
}

namespace {

// The warehouse's button: its name over its level bar.
const engine::RegisterTemplate kWarehouse(
    HubWorldButtons::kWarehouseButton, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({320, 110});
        // A pivot of -2.1 heights puts the anchored point 2.1 * 110 = 231 units below the button's
        // bottom edge. Changing the height above therefore also changes how high the button
        // floats.
        root.GetComponent<engine::RectTransform>()->SetPivot({0.5f, HubWorldButtons::kPivotY});
        auto* button = hub::FillBuildingButton(root, {0.45f, 0.32f, 0.15f, 1.0f}, "ShopMenu",
                                               HubWorldButtons::WarehouseRecord(), 28.0f);
        engine::Text* name = ui::TextBox("NameText", root.transform(), {0, 14}, {300, 60}, 34);
        name->SetAlignment(engine::TextAnchor::MiddleCenter);
        name->SetRaycastTarget(false);
        button->NameText = name;
        engine::Image* track = ui::Panel("LevelTrack", root.transform(), {0, -34}, {260, 16},
                                         {0.1f, 0.1f, 0.1f, 1.0f});
        track->SetRaycastTarget(false);
        // The fill is a child of the track and has its size, so a fill amount of 0.5 covers 130 of
        // its 260 units. Neither takes raycasts, which leaves the whole button pressable.
        engine::Image* fill = ui::Panel("LevelSlider", track->transform(), {0, 0}, {260, 16},
                                        {0.9f, 0.75f, 0.3f, 1.0f});
        fill->SetRaycastTarget(false);
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        button->LevelSlider = fill;
    });

}  // namespace

void HubWorldButtons::PlaceDrawer(engine::GameObject& layer) {
    // The harbour's camera lives in the harbour's scene: the drawer takes the main camera.
    layer.AddComponent<Quorvale::UI::WorldItemsUIDrawer>();
}

// Only the template is stored here; the button itself is not made. Call this once for a building,
// as each call adds another WorldUIObject, and only with the path of a registered template.
void HubWorldButtons::Anchor(engine::GameObject& building, const char* templatePath) {
    building.AddComponent<Quorvale::UI::WorldUIObject>()->_UITemplate =
        engine::Templates::Find(templatePath);
}

}  // namespace content
