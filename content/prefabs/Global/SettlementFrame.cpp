// The settlement frame menu (catalogue id "Global/SettlementFrame"), opened when the player's
// ship enters a settlement on the world map: the settlement's page (SettlementUI) with its
// name and level, the faction's flag, the affinity bar "AffinityBar" with five rank dividers
// and the arrow "AffinityArrow", the rank name "AffinityRank", the header picture "Header" and
// the button "CloseSettlement". The low-affinity window is the catalogue's Custom2 message.
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/SettlementUI.h"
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
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    engine::Image* panel = ui::Panel("SettlementPanel", root.transform(), {0, 0}, {900, 560},
                                     {0.12f, 0.1f, 0.08f, 0.96f});
    engine::Transform* p = panel->transform();
    auto* page = root.AddComponent<Quorvale::Hub::SettlementUI>();
    page->Header = ui::Panel("Header", p, {0, 230}, {900, 100}, {0.3f, 0.22f, 0.12f, 1});
    page->Header->SetRaycastTarget(false);
    page->MenuName = ui::Label("SettlementName", p, {0, 235}, {600, 60}, 40);
    page->MenuLevel = ui::Label("SettlementLevel", p, {300, 235}, {200, 40}, 24);
    page->FractionFlag = ui::Panel("FactionFlag", p, {-340, 120}, {120, 80}, {1, 1, 1, 1});
    page->FractionFlagIcon = ui::Panel("FactionIcon", p, {-340, 30}, {60, 60}, {1, 1, 1, 1});
    engine::Image* back = ui::Panel("AffinityBack", p, {60, 80}, {600, 30}, {0, 0, 0, 0.7f});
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
    page->AffinityText = ui::Label("AffinityRank", p, {60, 30}, {600, 40}, 28);
    page->AffinityLowPopup = "Global/MessageCustom2";
    auto* close = ui::LabelledButton("CloseSettlement", p, {0, -230}, {260, 70}, "LEAVE",
                                     {0.55f, 0.2f, 0.1f, 1}, 28);
    auto* closer = close->gameObject()->AddComponent<Quorvale::UI::MenuButton>();
    closer->Type = Quorvale::UI::MenuButton::ButtonType::CloseCurrentMenu;
});

}  // namespace
}  // namespace content
