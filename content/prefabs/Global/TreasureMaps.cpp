// The treasure-map menu (catalogue id "Global/TreasureMaps"): one button per treasure
// ("Treasure1".."Treasure10", each with its map face "Map", its locked face "Locked", the found
// mark "Found" and the selection frame "Selected"), and the treasure's page "TreasurePage" (its
// title "TreasureTitle", descriptions and the spinning treasure "TreasureSpin"), the map's page
// "MapPage" and the locked page "LockedPage".
#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/TouchPanelUniform.h"
#include "game/worldmap/mapscene/locations/TreasureInfoUI.h"

namespace content {
namespace {

// Used for both the buttons and the spinning shapes, so the two sets stay equal. The loops cast 0
// to 9 to TreasureID, which relies on the enum's values running in that order without gaps.
constexpr int kTreasures = 10;

const engine::RegisterTemplate kTreasureMaps("Global/TreasureMaps", [](engine::GameObject& root) {
    ui::Backdrop(root, {0, 0, 0, 0.7f});
    auto* menu = root.AddComponent<TreasureInfoUI>();
    engine::Transform* r = root.transform();
    for (int i = 0; i < kTreasures; ++i) {
        // Five buttons to a row, 120 apart, with rows 130 apart. For example i = 7 is column 2 of
        // row 1, so it lands at x -480 + 240 = -240 and y 220 - 130 = 90.
        const float x = -480.0f + static_cast<float>(i % 5) * 120.0f;
        const float y = 220.0f - static_cast<float>(i / 5) * 130.0f;
        engine::GameObject* holder =
            ui::Box(("Treasure" + std::to_string(i + 1)).c_str(), r, {x, y}, {110, 110});
        auto* button = holder->AddComponent<TreasureButton>();
        // Names count from one and ids from zero: "Treasure8" carries the id of value 7.
        button->TreasureID = static_cast<::TreasureID>(i);
        // The frame is 116 wide against the 100 of the buttons over it, so 8 units show on each
        // side. It is made first so that the later siblings lie over it.
        engine::Image* selected =
            ui::Panel("Selected", holder->transform(), {0, 0}, {116, 116}, {1, 0.85f, 0.3f, 1});
        selected->SetRaycastTarget(false);
        button->SelectedImage = selected->gameObject();
        // The button's own face is almost transparent, since the picture placed on it below is
        // what the player sees.
        button->MapButton = ui::LabelledButton("Map", holder->transform(), {0, 0}, {100, 100}, "",
                                               {0.8f, 0.7f, 0.5f, 0.01f}, 20);
        // The map's picture is the face of its button, shown with it.
        button->TreasureImage =
            ui::Panel("Picture", button->MapButton->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
        // Presses go through the picture to the button that carries it.
        button->TreasureImage->SetRaycastTarget(false);
        // As the first child, the picture lies under the button's label instead of covering it.
        button->TreasureImage->transform()->SetSiblingIndex(0);
        button->LockedButton = ui::LabelledButton("Locked", holder->transform(), {0, 0}, {100, 100},
                                                  "?", {0.2f, 0.2f, 0.2f, 1}, 40);
        // The mark is centred 38 units right and up, so it sits in the upper right corner of the
        // holder.
        engine::Image* found =
            ui::Panel("Found", holder->transform(), {38, 38}, {26, 26}, {0.3f, 0.85f, 0.3f, 1});
        found->SetRaycastTarget(false);
        button->TreasureFoundIcon = found->gameObject();
        menu->treasureButtons.emplace_back(button);
    }
    // The three pages share one position and size, so they cover each other and only make sense
    // shown one at a time. The menu holds a reference to each.
    engine::GameObject* treasurePage = ui::Box("TreasurePage", r, {300, 60}, {560, 520});
    menu->TreasurePage = treasurePage;
    menu->treasureTitle =
        ui::Label("TreasureTitle", treasurePage->transform(), {0, 220}, {540, 50}, 34);
    menu->treasureDescription =
        ui::Label("TreasureDescription", treasurePage->transform(), {0, -120}, {540, 80}, 22);
    menu->treasureRewardDescription =
        ui::Label("TreasureReward", treasurePage->transform(), {0, -200}, {540, 60}, 22);
    engine::GameObject* spinObject =
        ui::Box("TreasureSpin", treasurePage->transform(), {0, 50}, {300, 300});
    auto* spin = spinObject->AddComponent<TreasureSpin>();
    menu->treasureSpin = spin;
    // The object is its own pivot, so turning it carries all the shapes below along; the touch
    // panel on the same object limits the touch area to this box.
    spin->rotationPivot = spinObject->transform();
    spin->touchPanel = spinObject->AddComponent<Quorvale::UI::TouchPanelUniform>();
    for (int i = 0; i < kTreasures; ++i) {
        // The shapes lie on top of each other at the centre. Each is paired with its id, so the
        // one that belongs to a treasure can be picked out.
        engine::Image* shape =
            ui::Panel(("Found" + std::to_string(i + 1)).c_str(), spinObject->transform(), {0, 0},
                      {200, 200}, {0.9f, 0.75f, 0.3f, 1});
        shape->SetRaycastTarget(false);
        spin->Treasures.push_back({static_cast<::TreasureID>(i), shape->gameObject(), true});
    }
    engine::GameObject* mapPage = ui::Box("MapPage", r, {300, 60}, {560, 520});
    menu->MapPage = mapPage;
    menu->mapImage =
        ui::Panel("MapPicture", mapPage->transform(), {0, 0}, {480, 400}, {0.85f, 0.78f, 0.6f, 1});
    engine::GameObject* lockedPage = ui::Box("LockedPage", r, {300, 60}, {560, 520});
    menu->LockedPage = lockedPage;
    // The menu gets no reference to this label, because its words are fixed.
    ui::Label("LockedText", lockedPage->transform(), {0, 0}, {520, 80}, 28,
              "FIND THIS TREASURE'S MAP FIRST");
    auto* back = ui::LabelledButton("CloseTreasureMaps", r, {0, -320}, {260, 70}, "BACK",
                                    {0.55f, 0.2f, 0.1f, 1}, 28);
    ui::ClosesCurrentMenu(*back->gameObject());
});

}  // namespace
}  // namespace content
