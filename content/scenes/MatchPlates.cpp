/*
 * Registers the templates of the status icon and the ship's nameplate, and places the canvas that
 * shows the plates. The templates are tied together by name: the plate's builder looks up the
 * icon, and PlaceNameplates looks up the plate, hands it to the HUD component and makes the local
 * player's copy from it. The builders only create the widgets and hand them to the plate and
 * effect components through their fields.
 */
#include "content/scenes/MatchPlates.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/HUD.h"
#include "game/arena/ui/NetworkPlayerStatus.h"
#include "game/ships/damage/StatusEffect.h"

namespace {

using engine::GameObject;
namespace ui = content::ui;
namespace net = Tindrel::Networking;

// Starts full; at 240 by 16 it leaves a rim of 2 on each side of the 244 by 20 backing.
engine::Image* Bar(const char* name, engine::Transform* parent, engine::Vector2 at,
                   engine::Color colour) {
    engine::Image* bar = ui::Panel(name, parent, at, {240, 16}, colour);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillAmount(1.0f);
    bar->SetRaycastTarget(false);
    return bar;
}

// The ring is 56 wide against the icon's 48, so it stands out by 4 all round, and as the later
// child it is drawn over the icon.
const engine::RegisterTemplate kStatus(content::kStatusIcon, [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({48, 48});
    auto* effect = root.AddComponent<StatusEffect>();
    engine::Image* icon = ui::Panel("Icon", root.transform(), {0, 0}, {48, 48}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    engine::Image* ring =
        ui::Panel("Cooldown", root.transform(), {0, 0}, {56, 56}, {1, 1, 1, 0.6f});
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillAmount(0.0f);
    ring->SetRaycastTarget(false);
    effect->Icon = icon;
    effect->Cooldown = ring;
    // One look per effect type (flaming shots to the mortar's update).
    for (int i = 0; i < 8; ++i) effect->EffectImages.push_back(std::make_shared<engine::Sprite>());
    // The template is left inactive, so an icon stays hidden until it is switched on.
    root.SetActive(false);
});

// Defined after kStatus, and so registered after it, because this builder looks that template up
// by name.
const engine::RegisterTemplate kPlate(content::kNameplate, [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({260, 90});
    rect->SetAnchoredPosition({-700, -440});  // where the local player's plate stays
    // The plates' canvas is given order 5 and the controls' canvas -5, so without this a plate
    // could take presses meant for a button under it.
    root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* plate = root.AddComponent<net::NetworkPlayerStatus>();

    GameObject* on = ui::Box("OnScreen", root.transform(), {0, 0}, {260, 90});
    engine::Text* name = ui::TextBox("DisplayName", on->transform(), {20, 24}, {220, 34}, 26);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    name->SetSupportRichText(false);  // another player's name is shown as typed
    name->SetRaycastTarget(false);
    plate->DisplayName = name;
    engine::Image* flag = ui::Panel("Flag", on->transform(), {-110, 24}, {36, 24}, {1, 1, 1, 1});
    flag->SetRaycastTarget(false);
    plate->Icon.emplace_back(flag);
    ui::Panel("BarBack", on->transform(), {0, -8}, {244, 20}, {0.1f, 0.1f, 0.1f, 0.8f})
        ->SetRaycastTarget(false);
    // Both bars share one place, and the green one is added second to lie on top. With the server
    // bar at 0.8 and the green at 0.5, the orange shows between them for 72 of the 240 units.
    plate->ServerHealth = Bar("ServerHealth", on->transform(), {0, -8}, {0.9f, 0.6f, 0.1f, 1});
    plate->HealthBar.push_back(Bar("HealthBar", on->transform(), {0, -8}, {0.2f, 0.8f, 0.3f, 1}));
    GameObject* icons = ui::Box("StatusEffects", on->transform(), {0, -50}, {260, 48});
    plate->StatusEffectContainer = icons->transform();
    plate->StatusEffectTemplate = engine::Templates::Find(content::kStatusIcon);
    plate->OnScreenUI = on;

    GameObject* off = ui::Box("OffScreen", root.transform(), {0, 0}, {90, 90});
    engine::Image* marker =
        ui::Panel("MarkerFlag", off->transform(), {0, 0}, {48, 32}, {1, 1, 1, 1});
    marker->SetRaycastTarget(false);
    // Second entry in `Icon`, after the on-screen flag, so both layouts can show the same flag.
    plate->Icon.emplace_back(marker);
    engine::Image* arrow = ui::Panel("Arrow", off->transform(), {0, 0}, {20, 80}, {1, 1, 1, 0.8f});
    arrow->SetRaycastTarget(false);
    plate->DirectionalArrow = arrow->GetComponent<engine::RectTransform>();
    // The on-screen layout is the one shown at first; each layout has its own root object so they
    // can be switched separately.
    off->SetActive(false);
    plate->OffScreenUI = off;
});

}  // namespace

void content::PlaceNameplates(GameObject& match, GameObject& root) {
    GameObject* canvas = GameObject::Create("MatchNameplates", root.transform());
    content::BattleCanvas::Make(*canvas, 5);
    auto* hud = canvas->AddComponent<net::HUD>();
    hud->NameplateTemplate = engine::Templates::Find(content::kNameplate);
    // The local player's own plate stays where the template puts it.
    if (GameObject* local =
            engine::Object::Instantiate(hud->NameplateTemplate, canvas->transform(), false)) {
        // If no copy could be made, LocalStatus stays unset and the HUD still keeps its template.
        local->SetName("LocalStatus");
        hud->LocalStatus =
            engine::Ref<net::NetworkPlayerStatus>(local->GetComponent<net::NetworkPlayerStatus>());
    }
}
