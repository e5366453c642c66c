// The harbour's header (see HubHeader.h).
#include "content/scenes/HubHeader.h"

#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/pages/HeaderUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/factions/HeaderFactionBar.h"

namespace content {
namespace {

constexpr const char* kFactionIcon = "UI/HeaderFactionIcon";

// One nation on the header's bar: its flag "Icon" above the bar and the "Arrow" that points
// down to its place.
const engine::RegisterTemplate kFactionIconTemplate(kFactionIcon, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
    ui::Panel("Icon", root.transform(), {0, 8}, {18, 18}, {1, 1, 1, 1})->SetRaycastTarget(false);
    ui::Panel("Arrow", root.transform(), {0, -20}, {4, 8}, {0.9f, 0.8f, 0.4f, 1})
        ->SetRaycastTarget(false);
});

}  // namespace

void HubHeader::Place(engine::Transform* main) {
    engine::GameObject* root = ui::Box("Header", main, {545, 470}, {240, 90});
    root->SetActive(false);
    auto* header = root->AddComponent<Quorvale::Hub::HeaderUI>();
    // The drawer first, so that it slides out from behind the tap target.
    engine::Image* drawer =
        ui::Panel("HeaderDrawer", root->transform(), {0, 0}, {240, 70}, {0.1f, 0.1f, 0.14f, 0.9f});
    drawer->SetRaycastTarget(false);
    header->HeaderTween = drawer->gameObject()->GetComponent<engine::RectTransform>();
    header->OpenLocation = {0, -80, 0};
    engine::GameObject* content = ui::Box("HeaderContent", drawer->transform(), {0, 0}, {240, 70});
    header->HeaderContent = content;
    header->ShipName = ui::Label("HeaderShipName", content->transform(), {0, 14}, {230, 40}, 26);
    // The nations along a bar under the ship's name, each at the player's standing with it.
    engine::Image* track = ui::Panel("HeaderFactionBar", content->transform(), {0, -24}, {200, 4},
                                     {0.05f, 0.05f, 0.05f, 1});
    track->SetRaycastTarget(false);
    auto* nations = track->gameObject()->AddComponent<Quorvale::Quests::HeaderFactionBar>();
    nations->IconTemplate = engine::Templates::Find(kFactionIcon);
    nations->FactionSpawn = track->gameObject()->GetComponent<engine::RectTransform>();

    engine::Image* face =
        ui::Panel("HeaderToggle", root->transform(), {0, 0}, {240, 90}, {0.16f, 0.14f, 0.2f, 1.0f});
    auto* toggle = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    toggle->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Ref<Quorvale::Hub::HeaderUI> ref(header);
    toggle->onClick.AddListener(face->gameObject(), [ref] {
        if (auto* h = ref.Get()) h->ToggleHeader();
    });
    header->TotalLevelText = ui::Label("HeaderLevel", face->transform(), {-10, 14}, {200, 40}, 28);
    ui::Panel("HeaderExpTrack", face->transform(), {-10, -24}, {190, 14}, {0.05f, 0.05f, 0.05f, 1})
        ->SetRaycastTarget(false);
    engine::Image* bar =
        ui::Panel("HeaderExp", face->transform(), {-10, -24}, {190, 14}, {0.4f, 0.6f, 0.9f, 1.0f});
    bar->SetRaycastTarget(false);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    header->TotalLevelImage = bar;
    // The drawer's chevron; the header turns it over while the drawer is open.
    engine::GameObject* arrow = ui::Box("HeaderArrow", face->transform(), {100, 0}, {24, 24});
    ui::Label("Chevron", arrow->transform(), {0, 0}, {24, 24}, 22, "v");
    header->Arrow = arrow->transform();
    root->SetActive(true);
    // What the player can spend, beside the shop's button.
    ui::CurrencyCounters::PlacePurse(main);
}

}  // namespace content
