// The settlement frame menu (catalogue id "Global/SettlementFrame"), opened when the player's
// ship enters a settlement on the world map: the settlement's page (SettlementUI) with its
// name and level, the faction's flag, the affinity bar "AffinityBar" with five rank dividers
// and the arrow "AffinityArrow", the rank name "AffinityRank", the header picture "Header" and
// the button "CloseSettlement"; below them the building's own page (the ShopTemplate of the
// settlement's building data, made in "SettlementPage" when the frame opens), and the
// settlement's own music while the frame is open. The low-affinity
// window is the catalogue's Custom2 message.
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/SettlementUI.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/hub/scene/MenuAddonComponents.h"
#include "game/presentation/menus/MenuButton.h"

namespace content {
namespace {

constexpr const char* kDivider = "Settlement/AffinityDivider";

const engine::RegisterTemplate kDividerTemplate(kDivider, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({4, 30});
    auto* image = root.AddComponent<engine::Image>();
    image->SetColor({0.1f, 0.08f, 0.05f, 1});
    image->SetRaycastTarget(false);
});

const engine::RegisterTemplate kSettlementFrame("Global/SettlementFrame", [](engine::GameObject&
                                                                                 root) {
    ui::Backdrop(root, {0, 0, 0, 0.6f});
    engine::Image* panel = ui::Panel("SettlementPanel", root.transform(), {0, 0}, {1200, 1000},
                                     {0.12f, 0.1f, 0.08f, 0.96f});
    engine::Transform* p = panel->transform();
    auto* page = root.AddComponent<Quorvale::Hub::SettlementUI>();
    page->Header = ui::Panel("Header", p, {0, 440}, {1200, 100}, {0.3f, 0.22f, 0.12f, 1});
    page->Header->SetRaycastTarget(false);
    page->MenuName = ui::Label("SettlementName", p, {0, 445}, {600, 60}, 40);
    page->MenuLevel = ui::Label("SettlementLevel", p, {400, 445}, {200, 40}, 24);
    page->FractionFlag = ui::Panel("FactionFlag", p, {-480, 330}, {120, 80}, {1, 1, 1, 1});
    page->FractionFlagIcon = ui::Panel("FactionIcon", p, {-340, 330}, {60, 60}, {1, 1, 1, 1});
    engine::Image* back = ui::Panel("AffinityBack", p, {100, 350}, {600, 30}, {0, 0, 0, 0.7f});
    back->SetRaycastTarget(false);
    engine::Image* bar =
        ui::Panel("AffinityBar", back->transform(), {0, 0}, {600, 30}, {0.35f, 0.75f, 0.3f, 1});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    page->BarFill = bar;
    page->AffinityDevideTemplate = engine::Templates::Find(kDivider);
    page->Arrow = ui::Panel("AffinityArrow", back->transform(), {0, -28}, {20, 20}, {1, 1, 1, 1});
    page->Arrow->SetRaycastTarget(false);
    page->AffinityText = ui::Label("AffinityRank", p, {100, 300}, {600, 40}, 28);
    page->AffinityLowPopup = "Global/MessageCustom2";
    // A settlement with music of its own plays it while its frame is open.
    root.AddComponent<Quorvale::Hub::MusicAddonComponent>();
    // The building's page: made and bound by the container as the frame opens.
    auto* container = root.AddComponent<Quorvale::Hub::ShopMenuUI>();
    container->Shop = ui::Box("SettlementPage", p, {0, -110}, {1100, 620});
    auto* close = ui::LabelledButton("CloseSettlement", p, {0, -460}, {260, 60}, "LEAVE",
                                     {0.55f, 0.2f, 0.1f, 1}, 28);
    ui::ClosesCurrentMenu(*close->gameObject());
});

}  // namespace
}  // namespace content
