// The harbour's endless menu (see EndlessMenus.h): the reward track where the next run starts,
// the repair of the carried hull, and the run's start.
#include "content/prefabs/Endless/EndlessMenus.h"
#include "content/prefabs/Endless/EndlessRanks.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/missions/endless/PlayEndless.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {

// Builds the panel closed, fills it, and registers it with the manager last, once all its parts
// are in place. The returned object is the menu's root.
engine::GameObject* EndlessMenus::PlaceHarbourMenu(Quorvale::UI::MenuManager& manager,
                                                   engine::Transform* canvas) {
    // Must come before BuildTrack, which loads the reward data through Resources and needs its
    // type registered.
    RegisterTypes();
    engine::Image* back =
        ui::Panel(kHarbourMenu, canvas, {0, 0}, {1280, 720}, {0.1f, 0.08f, 0.06f, 0.92f});
    engine::GameObject* menu = back->gameObject();
    // Switched off before the track and buttons are added, so the menu stays closed until the
    // manager opens it.
    menu->SetActive(false);
    ui::TextBox("Title", menu->transform(), {0, 300}, {800, 60}, 40, "ENDLESS WAVES");
    // The returned track is not needed here, since no other part of this menu refers to it.
    BuildTrack(*menu);
    constexpr engine::Color kWood{0.45f, 0.3f, 0.12f, 1.0f};
    ui::LabelledButton("PlayEndless", menu->transform(), {200, -280}, {300, 80}, "SET SAIL", kWood,
                       30)
        ->gameObject()
        ->AddComponent<PlayEndless>();
    auto* leave = ui::LabelledButton("EndlessBack", menu->transform(), {-200, -280}, {300, 80},
                                     "BACK", kWood, 30)
                      ->gameObject()
                      ->AddComponent<Quorvale::UI::MenuButton>();
    leave->Type = Quorvale::UI::MenuButton::ButtonType::CloseCurrentMenu;
    EndlessRanks::Place(*menu);
    // The panel's object name doubles as the menu id, so both come from kHarbourMenu.
    ui::AddMenu(manager, menu, kHarbourMenu);
    return menu;
}

}  // namespace content
