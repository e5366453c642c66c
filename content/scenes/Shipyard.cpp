// The harbour's shipyard: its building, its slipway, its button and its menu (see Shipyard.h).
#include "content/scenes/Shipyard.h"

#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/Shop.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "content/scenes/HubTown.h"
#include "content/scenes/ShipyardPanels.h"
#include "content/scenes/ShipyardShops.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GarageNotices.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/GarageSelectionButton.h"
#include "game/hub/shipyard/GarageSelectionHandler.h"
#include "game/hub/shipyard/GarageShipRequirementsUI.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using Quorvale::UI::UIButton;

// The building on the quay and the slipway in the water before it, where the models float.
const Vector3 kShipyardAt{-24.0f, 0.0f, -2.0f};
const Vector3 kDockAt{-24.0f, 0.0f, -24.0f};

// A shipyard level: a shed that widens with the level, a crane, and scaffolding while it grows.
void ShipyardLevel(GameObject& root, int level) {
    auto* model = root.AddComponent<Quorvale::Hub::BuildingModel>();
    const float width = 12.0f + 3.0f * static_cast<float>(level);
    const auto box = [] {
        return engine::ShapeMeshes::Prism(
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f);
    };
    hub::Block(root, "ShipyardShed", {}, {width, 6.0f, 9.0f}, box());
    hub::Block(root, "ShipyardCrane", {width / 2.0f, 0.0f, -4.0f}, {1.0f, 1.0f, 1.0f},
               engine::ShapeMeshes::Pole(10.0f + 2.0f * static_cast<float>(level), 0.4f));
    GameObject* scaffolding = GameObject::Create("Scaffolding", root.transform());
    for (float x : {-0.5f, 0.5f})
        hub::Block(*scaffolding, "Scaffold", {x * (width + 1.0f), 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f},
                   engine::ShapeMeshes::Pole(8.0f, 0.3f));
    scaffolding->SetActive(false);
    model->construction = scaffolding;
}

const engine::RegisterTemplate kLevel0("Hub/Shipyard_0",
                                       [](GameObject& r) { ShipyardLevel(r, 0); });
const engine::RegisterTemplate kLevel1("Hub/Shipyard_1",
                                       [](GameObject& r) { ShipyardLevel(r, 1); });
const engine::RegisterTemplate kLevel2("Hub/Shipyard_2",
                                       [](GameObject& r) { ShipyardLevel(r, 2); });

// A gun of a shipyard model: a short barrel along the gun's firing direction.
const engine::RegisterTemplate kGunLook(ShipyardScenes::kGunLook, [](GameObject& root) {
    hub::Block(root, "Cannon3", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
               engine::ShapeMeshes::Pole(1.4f, 0.35f));
    root.transform()->GetChild(0)->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
});

// The model of one ship of the list; it builds its hull on its first selection, and the
// models of the companions its record lists beside it. A ship not owned yet stands in the
// locked look with its gun set in plain gun metal.
const engine::RegisterTemplate kModel(ShipyardScenes::kModel, [](GameObject& root) {
    auto* model = root.AddComponent<Quorvale::Garage::GaragePlayer>();
    auto guns = std::make_shared<engine::Material>();
    guns->SetName("ShipyardGuns");
    model->DefaultGunMaterial = std::move(guns);
    model->GunLook = engine::Templates::Find(ShipyardScenes::kGunLook);
    model->CompanionTemplate = engine::Templates::Find(ShipyardScenes::kCompanionModel);
});
const engine::RegisterTemplate kCompanionModel(
    ShipyardScenes::kCompanionModel,
    [](GameObject& root) { root.AddComponent<Quorvale::Garage::GaragePlayer>(); });

std::shared_ptr<Quorvale::Hub::MenuBaseData> Record() {
    auto data = engine::Resources::Load<Quorvale::Hub::MenuBaseData>(ShipyardScenes::kShipyard);
    if (!data)
        engine::Log::Error(std::string("The hub's building record is missing: ") +
                           ShipyardScenes::kShipyard);
    return data;
}

UIButton* Press(const char* name, engine::Transform* parent, engine::Vector2 at,
                engine::Vector2 size, const char* label, engine::Color colour) {
    return hub::MakeButton(name, parent, at, size, label, colour, 36);
}

engine::Text* Centred(engine::Text* text) {
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

void ShipyardScenes::PlaceBuilding() {
    GameObject* place = GameObject::Create("Shipyard");
    place->SetActive(false);
    place->transform()->SetPosition(kShipyardAt);
    auto* building = place->AddComponent<Quorvale::Hub::Building>();
    building->menuData = Record();
    for (const char* path : {"Hub/Shipyard_0", "Hub/Shipyard_1", "Hub/Shipyard_2"})
        building->buildings.push_back(engine::Templates::Find(path));
    place->SetActive(true);
}

void ShipyardScenes::PlaceMenu(GameObject& root, engine::Transform* canvas,
                               engine::Transform* buttons, Quorvale::UI::MenuManager& menus) {
    const std::shared_ptr<Quorvale::Hub::MenuBaseData> record = Record();
    GameObject* dock = GameObject::Create("ShipyardDock", root.transform());
    dock->transform()->SetPosition(kDockAt);

    // The building's button, beside the warehouse's.
    GameObject* holder = ui::Box("ShipyardButton", buttons, {-420, 190}, {320, 110});
    holder->SetActive(false);
    holder->AddComponent<engine::Image>()->SetColor({0.25f, 0.35f, 0.5f, 1.0f});
    auto* press = holder->AddComponent<UIButton>();
    press->rect = holder->GetComponent<engine::RectTransform>();
    auto* button = holder->AddComponent<Quorvale::Hub::HubMenuButton>();
    button->Button = press;
    button->MenuId = kMenu;
    button->HubMenu = "Hub";
    button->MenuData = record;
    button->CameraSetting.Distance = 30.0f;
    button->CameraSetting.RotationOffset = {25.0f, -20.0f, 0.0f};
    button->CameraSetting.PositionOffset = {0.0f, 4.0f, 0.0f};
    button->CameraSetting.UseTouchInput = false;
    button->NameText = Centred(ui::TextBox("NameText", holder->transform(), {0, 0}, {300, 60}, 34));
    holder->SetActive(true);

    // The menu: the ship's name and the browse buttons above, what can be done with the shown
    // ship below; the harbour shows through the middle.
    GameObject* menu =
        ui::Box(kMenu, canvas, {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    menu->SetActive(false);
    engine::Text* shipName =
        Centred(ui::TextBox("ShipName", menu->transform(), {0, 440}, {640, 90}, 60));
    // The purse, between the name and the shops' tabs.
    ui::CurrencyCounters::PlacePurse(menu->transform(), {515, 480});
    UIButton* previous = Press("PreviousShip", menu->transform(), {-780, 0}, {160, 160}, "<",
                               {0.3f, 0.3f, 0.35f, 1.0f});
    UIButton* next =
        Press("NextShip", menu->transform(), {780, 0}, {160, 160}, ">", {0.3f, 0.3f, 0.35f, 1.0f});
    UIButton* select = Press("SelectShip", menu->transform(), {0, -380}, {420, 110}, "SELECT",
                             {0.2f, 0.45f, 0.25f, 1.0f});
    auto* selectButton = select->gameObject()->AddComponent<Quorvale::Garage::ShopSelectButton>();
    selectButton->Button = select;

    GameObject* purchase = ui::Box("PurchasePanel", menu->transform(), {0, -380}, {700, 130});
    purchase->AddComponent<engine::Image>()->SetColor({0.15f, 0.12f, 0.08f, 0.9f});
    UIButton* buy = Press("BuyShip", purchase->transform(), {150, 0}, {360, 110}, "BUY",
                          {0.6f, 0.45f, 0.1f, 1.0f});
    auto* buyButton = buy->gameObject()->AddComponent<Quorvale::Garage::ShopBuyButton>();
    buyButton->Button = buy;
    buyButton->CurrencyText =
        Centred(ui::TextBox("ShipPrice", purchase->transform(), {-190, 0}, {300, 100}, 44));

    GameObject* selected = ui::Box("SelectedBadge", menu->transform(), {0, -380}, {420, 110});
    selected->AddComponent<engine::Image>()->SetColor({0.1f, 0.3f, 0.15f, 0.9f});
    Centred(ui::TextBox("Label", selected->transform(), {0, 0}, {400, 100}, 36, "CURRENT SHIP"));

    GameObject* rows = ui::Box("Requirements", menu->transform(), {0, -330}, {800, 240});
    rows->AddComponent<engine::Image>()->SetColor({0.12f, 0.1f, 0.1f, 0.9f});
    auto* requirements = rows->AddComponent<Quorvale::Garage::GarageShipRequirementsUI>();
    requirements->Container = rows;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Requirement" + std::to_string(i);
        GameObject* row = ui::Box(name.c_str(), rows->transform(),
                                  {0, 70.0f - 70.0f * static_cast<float>(i)}, {760, 60});
        auto* entry = row->AddComponent<Quorvale::Garage::RequirementEntry>();
        entry->Header = ui::TextBox("Header", row->transform(), {40, 0}, {660, 60}, 30);
        entry->Header->SetRaycastTarget(false);
        entry->Check =
            ui::Panel("Check", row->transform(), {-340, 0}, {40, 40}, {0.2f, 0.7f, 0.3f, 1.0f})
                ->gameObject();
        entry->Cross =
            ui::Panel("Cross", row->transform(), {-340, 0}, {40, 40}, {0.7f, 0.2f, 0.2f, 1.0f})
                ->gameObject();
        requirements->Entries.emplace_back(entry);
    }

    Press("ShipyardClose", menu->transform(), {-700, -440}, {260, 90}, "BACK",
          {0.35f, 0.3f, 0.25f, 1.0f})
        ->onClick.AddListener(menu, [] {
            if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
        });

    auto* garage = menu->AddComponent<Quorvale::Garage::GarageMenu>();
    garage->ID = "Shop";
    garage->BoatTemplate = engine::Templates::Find(kModel);
    garage->ItemParent = dock->transform();
    garage->FocusPoint = dock->transform();
    garage->NextButton = next;
    garage->PreviousButton = previous;
    garage->ItemName = shipName;
    auto* handler = menu->AddComponent<Quorvale::Garage::GarageSelectionHandler>();
    handler->GarageMenu = garage;
    handler->RequirementsUI = requirements;
    handler->SelectButton = selectButton;
    handler->CurrencyContainer = purchase;
    handler->BuyButton = buyButton;
    handler->SelectedButtons = selected;
    // The upgrade, flag and sail shops and the dressing room, on tabs at the right.
    ShipyardShops::Place(*menu, record, garage);
    // The shown ship's name, stat upgrades and the current ship's repair, and the tavern's crew
    // and commanders, on tabs of their own.
    ShipyardPanels::Place(*menu, garage, record);
    HubTown::PlaceCommander(*menu);
    // The way to the shipyard building's own upgrade page, under the tabs at the left.
    UIButton* upgrade = ui::LabelledButton("UpgradeShipyard", menu->transform(), {-830, 220},
                                           {220, 68}, "UPGRADE", {0.6f, 0.45f, 0.1f, 1.0f}, 30);
    upgrade->gameObject()->AddComponent<Quorvale::Garage::UpgradeGarageButton>()->GarageMenu =
        garage;
    // The ship card (gold or gems) and the real-money button of the shown ship.
    Shop::PlaceShipyardCards(menu->transform(), garage, *handler);

    // The notices over the shown ship: the tier it waits for (with the way to the building's
    // upgrade), the treasure it waits for, and the coming-soon overlay of a ship not released.
    GameObject* notices = ui::Box("ShipNotices", menu->transform(), {0, 330}, {0, 0});
    auto* tier = notices->AddComponent<Quorvale::Garage::GarageLevelRequiredUI>();
    tier->GarageMenu = garage;
    GameObject* tierNotice = ui::Box("TierRequired", notices->transform(), {0, 0}, {520, 80});
    tierNotice->AddComponent<engine::Image>()->SetColor({0.45f, 0.15f, 0.1f, 0.9f});
    tier->Notice = tierNotice;
    tier->LevelRequiredText =
        Centred(ui::TextBox("TierText", tierNotice->transform(), {-80, 0}, {300, 70}, 36));
    const engine::Ref<Quorvale::Garage::GarageLevelRequiredUI> tierRef(tier);
    Press("OpenUpgrade", tierNotice->transform(), {170, 0}, {160, 64}, "UPGRADE",
          {0.6f, 0.45f, 0.1f, 1.0f})
        ->onClick.AddListener(tierNotice, [tierRef] {
            if (auto* t = tierRef.Get()) t->OnOpenUpgradePage();
        });
    tierNotice->SetActive(false);
    auto* treasure = notices->AddComponent<Quorvale::Garage::GarageTreasureRequiredUI>();
    treasure->GarageMenu = garage;
    GameObject* treasureNotice =
        ui::Box("TreasureRequired", notices->transform(), {0, -90}, {520, 80});
    treasureNotice->AddComponent<engine::Image>()->SetColor({0.3f, 0.2f, 0.45f, 0.9f});
    Centred(ui::TextBox("Label", treasureNotice->transform(), {0, 0}, {500, 70}, 34,
                        "TREASURE REQUIRED"));
    treasure->Notice = treasureNotice;
    treasureNotice->SetActive(false);
    GameObject* soon = ui::Box("ComingSoon", menu->transform(), {0, 0}, {900, 300});
    soon->SetActive(false);
    auto* group = soon->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    Centred(ui::TextBox("Label", soon->transform(), {0, 0}, {880, 120}, 64, "COMING SOON"));
    auto* comingSoon = soon->AddComponent<Quorvale::Garage::ComingSoonShipYard>();
    comingSoon->GarageMenu = garage;
    comingSoon->ShipID = "RisingSun";
    comingSoon->Overlay = group;
    soon->SetActive(true);

    auto info = std::make_shared<Quorvale::UI::MenuInfo>();
    info->Id = kMenu;
    info->Name = kMenu;
    info->MenuRect = menu;
    // Made once when the interface starts, so that the list and its models exist in the
    // harbour before the menu is first opened.
    info->InitializeMenu = true;
    menus.Menus.push_back(info);
}

}  // namespace content
