#include "content/scenes/MapQuests.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubQuests.h"
#include "content/scenes/MapSpecialShips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace content {

void MapQuests::Place(engine::Transform* root) {
    engine::GameObject* canvas = engine::GameObject::Create(kCanvas, root);
    // The menus are listed before the manager wakes.
    canvas->SetActive(false);
    BattleCanvas::Make(*canvas, kSortingOrder);
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();

    engine::GameObject* popup = engine::Object::Instantiate(
        engine::Templates::Find("UI/CustomQuestPopup"), canvas->transform(), false);
    if (popup) {
        // Hidden until a spot opens it.
        popup->SetActive(false);
        ui::AddMenu(*menus, popup, kQuestMenu);
    }
    MapSpecialShips::PlaceMenus(*menus, canvas->transform());
    HubQuests::PlaceLog(canvas->transform());
    // The shared menus (the shop, the settings) open over the map's own buttons and pages.
    ui::Box("Menus", canvas->transform(), {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    canvas->SetActive(true);
}

}  // namespace content
