// The harbour hub's scenes and templates (see Hub.h).
#include "content/scenes/Hub.h"
#include "content/scenes/HubHolidays.h"

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/Endless/EndlessMenus.h"
#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/Goods.h"
#include "content/prefabs/UI/Offers.h"
#include "content/prefabs/UI/PlayerStats.h"
#include "content/prefabs/UI/PowerUps.h"
#include "content/prefabs/UI/Shop.h"
#include "content/prefabs/UI/SpinTheWheel.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/DailyRewards.h"
#include "content/scenes/GemMine.h"
#include "content/scenes/HubHeader.h"
#include "content/scenes/HubParts.h"
#include "content/scenes/HubQuests.h"
#include "content/scenes/HubTown.h"
#include "content/scenes/HubUpgrade.h"
#include "content/scenes/HubWorldButtons.h"
#include "content/scenes/Market.h"
#include "content/scenes/Shipyard.h"
#include "content/scenes/TutorialPages.h"
#include "content/scenes/TutorialScenes.h"
#include "content/scenes/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/SpinWheelNotification.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/camera/UICamera.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/hub/menus/WarehouseMenu.h"
#include "game/hub/scene/HubManager.h"
#include "game/hub/scene/MenuAddonComponents.h"
#include "game/hub/scene/Pedestrian.h"
#include "game/hub/scene/TownPedestriansManager.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/net/lobby/LoadMatchMaker.h"
#include "game/presentation/loading/LoadMissionMap.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using Quorvale::UI::UIButton;

// Where the warehouse stands on the quay, and how the camera frames it.
const Vector3 kWarehouseAt{0.0f, 0.0f, 12.0f};
// The camera's starting position. BuildHub turns it from here toward the world origin, along (0,
// -45, 55), which looks down at about 39 degrees; moving this point changes the angle as well as
// the distance.
const Vector3 kOverview{0.0f, 45.0f, -55.0f};

using hub::Block;
using hub::MakeButton;

// A warehouse level: a hall that grows with the level, and the scaffolding around it.
void WarehouseLevel(GameObject& root, int level) {
    auto* model = root.AddComponent<Quorvale::Hub::BuildingModel>();
    // Each level adds 4 to the length and 2 to the height while the depth stays 8: level 0 is 10
    // long and 5 high, level 2 is 18 long and 9 high.
    const float length = 10.0f + 4.0f * static_cast<float>(level);
    const float height = 5.0f + 2.0f * static_cast<float>(level);
    Block(root, "WarehouseHall", {}, {length, height, 8.0f},
          engine::ShapeMeshes::Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                                     1.0f));
    GameObject* scaffolding = GameObject::Create("Scaffolding", root.transform());
    // The low bit of the corner picks the x side and the high bit the z side, so 0 to 3 visit
    // (-,-), (+,-), (-,+), (+,+). At level 0 the poles stand at x = ±5.5 and z = ±4.5, half a unit
    // outside a hall that reaches ±5 and ±4.
    for (int corner = 0; corner < 4; ++corner) {
        const float x = (corner % 2 == 0 ? -0.5f : 0.5f) * (length + 1.0f);
        const float z = (corner < 2 ? -0.5f : 0.5f) * 9.0f;
        // Poles rise 2 above the hall, so they stay visible over the roof at each level: 7 against
        // 5 at level 0, 11 against 9 at level 2.
        Block(*scaffolding, "Scaffold", {x, 0.0f, z}, {1.0f, 1.0f, 1.0f},
              engine::ShapeMeshes::Pole(height + 2.0f, 0.3f));
    }
    // The scaffolding starts hidden and the model keeps the reference to it, so a freshly built
    // level shows only the hall until something activates its construction object.
    scaffolding->SetActive(false);
    model->construction = scaffolding;
}

// Registered during static initialisation, before any scene is built. BuildHub looks the three
// levels up by these exact paths, so a renamed path has to change in both places.
const engine::RegisterTemplate kLevel0("Hub/Warehouse_0",
                                       [](GameObject& r) { WarehouseLevel(r, 0); });
const engine::RegisterTemplate kLevel1("Hub/Warehouse_1",
                                       [](GameObject& r) { WarehouseLevel(r, 1); });
const engine::RegisterTemplate kLevel2("Hub/Warehouse_2",
                                       [](GameObject& r) { WarehouseLevel(r, 2); });

// The agent's radius 0.3 and height 1.8 match the tower mesh below, and the radius also matches
// ground.agentRadius in BuildHub. Change them together, or walkers will no longer fit the margins
// their walkable ground was made with.
const engine::RegisterTemplate kPedestrian(HubScenes::kPedestrian, [](GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetHeight(1.8f);
    agent->SetAcceleration(8.0f);
    agent->SetStoppingDistance(0.5f);
    auto* walker = root.AddComponent<Quorvale::Hub::Pedestrian>();
    walker->agent = agent;
    Block(root, "Walker", {}, {1.0f, 1.0f, 1.0f}, engine::ShapeMeshes::Tower(0.3f, 1.8f, 8));
});

// A row of points along x at depth z.
std::vector<engine::Ref<engine::Transform>> Points(GameObject& parent, const char* name, int count,
                                                   float z, float spacing) {
    // The row is centred on x = 0: point i lies (i - (count - 1) / 2) spacings from the middle.
    // Six points 14 apart land at -35, -21, -7, 7, 21 and 35. A count of zero gives an empty list.
    std::vector<engine::Ref<engine::Transform>> points;
    for (int i = 0; i < count; ++i) {
        GameObject* point = GameObject::Create(name + std::to_string(i), parent.transform());
        // This sets a world position, so the row's place doesn't depend on where the parent
        // stands; the parent only groups the points.
        point->transform()->SetPosition(
            {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing, 0.0f, z});
        points.emplace_back(point->transform());
    }
    return points;
}

// Builds the harbour scene on its own, without touching the interface scene. What the two share,
// such as the camera's drag panel and the buttons' targets, is joined afterwards by HubSceneLinks,
// which finds the objects made here by type, record or name.
void BuildHub(engine::Scene) {
    GameObject* view = GameObject::Create("MainCamera");
    view->SetTag("MainCamera");
    view->transform()->SetPosition(kOverview);
    view->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3() - kOverview));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50.0f);
    auto* orbit = view->AddComponent<Quorvale::Hub::ShopCamera>();
    orbit->Distance = 30.0f;

    GameObject* harbour = GameObject::Create("Harbour");
    // An empty marker that HubSceneLinks finds by this name and gives to the main menu's UICamera
    // as its target. If it is renamed here alone, the link is never made and HubSceneLinks keeps
    // searching on every update.
    GameObject::Create("HarbourView", harbour->transform())
        ->transform()
        ->SetPosition({0.0f, 0.0f, 8.0f});
    Block(*harbour, "HarbourWater", {0.0f, -0.5f, 0.0f}, {1.0f, 1.0f, 1.0f},
          engine::ShapeMeshes::Plane(400.0f));
    Block(*harbour, "Quay", {0.0f, -0.5f, 10.0f}, {90.0f, 0.5f, 40.0f},
          engine::ShapeMeshes::Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                                     1.0f));

    GameObject* place = GameObject::Create("Warehouse");
    // The building stays inactive while its record, levels and button anchor are attached, so it
    // first becomes active fully set up.
    place->SetActive(false);
    place->transform()->SetPosition(kWarehouseAt);
    auto* building = place->AddComponent<Quorvale::Hub::Building>();
    // HubSceneLinks pairs a button with a building by comparing this record with the button's
    // MenuData, so both sides have to refer to the same record.
    building->menuData = HubWorldButtons::WarehouseRecord();
    // The order matters: the template at index i is the model of level i.
    for (const char* path : {"Hub/Warehouse_0", "Hub/Warehouse_1", "Hub/Warehouse_2"})
        building->buildings.push_back(engine::Templates::Find(path));
    HubWorldButtons::Anchor(*place, HubWorldButtons::kWarehouseButton);
    place->SetActive(true);
    ShipyardScenes::PlaceBuilding();
    MarketScenes::PlaceBuilding();
    GemMineScenes::PlaceBuilding();
    HubHolidays::Place(*harbour);
    HubTown::PlaceInHarbour();

    // The town: walkable ground along the quay, and its points.
    GameObject* town = GameObject::Create("Town");
    engine::NavMeshSource ground;
    // The rectangle spans x from -44 to 44 and z from -9 to 29. The quay is 90 by 40 around (0,
    // 10), so it reaches ±45 and -10 to 30, which leaves a margin of one unit along every edge.
    ground.seaBounds = engine::Rect::MinMaxRect(-44.0f, -9.0f, 44.0f, 29.0f);
    // A 16 by 12 rectangle in x and z, centred on the warehouse's place (0, 12). It is written out
    // in numbers, so moving kWarehouseAt means moving these corners too.
    ground.islands.push_back({{-8.0f, 6.0f}, {8.0f, 6.0f}, {8.0f, 18.0f}, {-8.0f, 18.0f}});
    ground.agentRadius = 0.3f;
    ground.cellSize = 0.5f;
    town->AddComponent<engine::NavMeshSurface>()->SetSource(ground);
    GameObject* walkers = GameObject::Create("Pedestrians", town->transform());
    // The town is switched off before the spawner is added and on again as the last step, so the
    // spawner has its template, counts and points before it first becomes active.
    town->SetActive(false);
    auto* spawner = town->AddComponent<Quorvale::Hub::TownPedestriansManager>();
    spawner->amountOfNormalPedestrians = HubScenes::kNormalPedestrians;
    spawner->amountOfDrunkPedestrians = HubScenes::kDrunkPedestrians;
    spawner->PedestrianTemplate = engine::Templates::Find(HubScenes::kPedestrian);
    spawner->PederstrianParent = walkers;
    // A reference, not a copy: the assignments below write straight into the spawner's own lists.
    Quorvale::Hub::TownBuildings& points = spawner->Buildings;
    // Two more points than normal walkers, 7 apart, so the row widens with their number. It
    // reaches 3.5 * (walkers + 1) to each side: 11 walkers give ±42, inside the ground's ±44,
    // while 12 would give ±45.5.
    points.NormalSpawnPoints =
        Points(*town, "NormalSpawn", HubScenes::kNormalPedestrians + 2, -4.0f, 7.0f);
    // One more point than drunk walkers, 12 apart, so the row reaches 6 * walkers to each side: 7
    // walkers give ±42, and 8 would pass the ground's edge at ±44.
    points.DrunkSpawnPoints =
        Points(*town, "DrunkSpawn", HubScenes::kDrunkPedestrians + 1, 24.0f, 12.0f);
    points.NormalDestinations = Points(*town, "NormalGoal", 6, 2.0f, 14.0f);
    points.DrunkDestinations = Points(*town, "DrunkGoal", 4, 24.0f, 18.0f);
    // Four points at x = -30, -10, 10 and 30, two units inside the ground's far edge at z = 29.
    points.HouseSpawnPoints = Points(*town, "House", 4, 27.0f, 20.0f);
    town->SetActive(true);
}

using ui::AddMenu;

const engine::RegisterTemplate kWarehousePage(HubScenes::kWarehousePage, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1100, 620});
    root.AddComponent<engine::Image>()->SetColor({0.12f, 0.1f, 0.08f, 0.92f});
    // The page is off before WarehouseMenu is added, and this builder does not switch it back on
    // itself, so whoever shows the page has to activate it.
    root.SetActive(false);
    auto* page = root.AddComponent<Quorvale::Hub::WarehouseMenu>();
    page->MenuName = ui::TextBox("MenuName", root.transform(), {0, 250}, {900, 70}, 52);
    page->MenuLevel = ui::TextBox("MenuLevel", root.transform(), {-80, 180}, {200, 50}, 34);
    page->MenuLevelNumber =
        ui::TextBox("MenuLevelNumber", root.transform(), {60, 180}, {80, 50}, 34);
    // The flag includes inactive objects, which is needed because the page is already switched
    // off. The loop runs before the goods and the cargo stat are added, so it centres only the
    // three texts above and leaves later ones alone.
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Goods::AddWarehouseGoods(root, *page);
    // Under the ship's grid, the current ship's cargo stat: how much each slot holds.
    GameObject* cargo = ui::Box("CurrentShipCargo", root.transform(), {270, -255}, {500, 40});
    // Off until the slot type, bar and labels are assigned, so the stat component does not become
    // active with empty references.
    cargo->SetActive(false);
    auto* bar = cargo->AddComponent<Quorvale::Garage::ShipStatsInventory>();
    bar->SlotType = UpgradeSlotType::Cargo;
    ui::Label("Stat", cargo->transform(), {-190, 0}, {110, 40}, 22, "CARGO");
    ui::Panel("CargoTrack", cargo->transform(), {-20, 0}, {200, 14}, {0.08f, 0.08f, 0.08f, 1.0f})
        ->SetRaycastTarget(false);
    // Same place and size as the track and created after it, so it is drawn on top; the dark track
    // shows wherever the bar is not filled.
    engine::Image* fill =
        ui::Panel("CargoBar", cargo->transform(), {-20, 0}, {200, 14}, {0.3f, 0.55f, 0.8f, 1.0f});
    // A filled image is clipped by its fill amount, so the bar can show a share of its width
    // without its rectangle being resized.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    bar->LevelSliderCurrent = fill;
    bar->Level = ui::Label("CargoLevel", cargo->transform(), {120, 0}, {80, 40}, 20);
    bar->BarValue = ui::Label("CargoValue", cargo->transform(), {200, 0}, {100, 40}, 20);
    cargo->SetActive(true);
    HubUpgradeScenes::PlaceToggle(root);
});

// Links the hub's two scenes once both are loaded: each building button gets the place of its
// building in the harbour, and the harbour's camera the interface's drag panel.
class HubSceneLinks : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    // Runs on each update until nothing is left to link, since the two scenes may finish loading
    // in either order. Links already made are skipped, so repeating the pass is harmless to them.
    void Update() override {
        bool pending = false;
        if (auto* camera = engine::Object::FindObjectOfType<Quorvale::Hub::ShopCamera>()) {
            // A camera without a panel does not count as pending; only a missing camera does. The
            // panel is created in the same builder as this component, so it is the harbour's side
            // that may still be on its way.
            if (!camera->TouchPanel)
                camera->TouchPanel =
                    engine::Object::FindObjectOfType<Quorvale::Hub::CameraTouchPanel>();
        } else {
            pending = true;
        }
        // The flag includes inactive buttons, so those on a hidden layer get their target too.
        for (auto* button : engine::Object::FindObjectsOfType<Quorvale::Hub::HubMenuButton>(true)) {
            if (button->Target()) continue;
            // Set before the search, even if the search then succeeds. Buttons linked in one
            // update are therefore confirmed in the next, and only that later pass can switch the
            // component off.
            pending = true;
            for (auto* building : engine::Object::FindObjectsOfType<Quorvale::Hub::Building>()) {
                // The null check keeps a building without a record from matching a button without
                // one. The loop does not stop at a match, so if two buildings share a record, the
                // last one found wins.
                if (building->menuData && building->menuData == button->MenuData)
                    button->SetTarget(building->transform());
            }
        }
        for (auto* overview : engine::Object::FindObjectsOfType<Quorvale::Hub::UICamera>(true)) {
            if (overview->Target) continue;
            if (GameObject* view = GameObject::Find("HarbourView")) {
                overview->Target = view->transform();
                // The main menu may have come to the front before the harbour was there.
                if (overview->gameObject()->activeInHierarchy()) overview->MenuOpen();
            } else {
                pending = true;
            }
        }
        // Ends the searches over all objects once everything is linked. Nothing here enables the
        // component again, so a button added after this point is not linked by it.
        if (!pending) SetEnabled(false);
    }
};

// Builds the whole interface under one root. The canvas stays inactive while the menus are
// registered and the screens wired to each other; it is activated near the end, followed by the
// hub manager. Many calls take the menu manager, the main menu or the button layer, so those have
// to be created first.
void BuildHubEssentials(engine::Scene) {
    GameObject* root = GameObject::Create(HubScenes::kEssentials);
    root->AddComponent<engine::EventSystem>();
    root->AddComponent<HubSceneLinks>();

    // The harbour's in-game advert, with the rate prompt and the push gifts waiting in the log
    // (the banner and the more-games slot are on the harbour's page).
    engine::Object::Instantiate(engine::Templates::Find("UI/HouseAds/HubSlots"), root->transform());

    // Chests opened in the harbour (the chest inventory, the armoury's cards) are shown in the
    // treasure room, reached through its gateway.
    engine::Object::Instantiate(engine::Templates::Find(Essentials::kTreasureSceneLoader),
                                root->transform());

    GameObject* canvas = GameObject::Create("HubCanvas", root->transform());
    canvas->SetActive(false);
    BattleCanvas::Make(*canvas);
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    // This has to equal the id under which the main menu is registered with AddMenu below.
    menus->StartupMenu = "Hub";

    // Behind everything: the drag panel that turns what the camera frames.
    GameObject* drag = ui::Box("CameraTouchPanel", canvas->transform(), {0, 0},
                               {BattleCanvas::kWidth, BattleCanvas::kHeight});
    // Fully transparent, but still a graphic that pointer events can hit, which the drag panel
    // needs. Being created first on the canvas keeps it behind the later siblings, so it gets only
    // the touches they let through.
    drag->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    drag->AddComponent<Quorvale::Hub::CameraTouchPanel>();

    // The main menu: the ways out of the harbour.
    GameObject* main =
        ui::Box("Hub", canvas->transform(), {0, 0}, {BattleCanvas::kWidth, BattleCanvas::kHeight});
    MakeButton("SetSail", main->transform(), {700, -420}, {420, 120}, "SET SAIL",
               {0.55f, 0.2f, 0.1f, 1.0f})
        ->gameObject()
        ->AddComponent<LoadMissionMap>();
    HubTown::PlaceOnMainMenu(*main);
    // The endless menu: the reward track, the repair and the run's start.
    MakeButton("EndlessButton", main->transform(), {-700, -420}, {420, 120}, "ENDLESS",
               {0.2f, 0.3f, 0.5f, 1.0f})
        ->gameObject()
        ->AddComponent<Quorvale::UI::MenuButton>()
        ->MenuId = EndlessMenus::kHarbourMenu;
    EndlessMenus::PlaceHarbourMenu(*menus, canvas->transform());
    // The cargo aboard, between the two ways out.
    Goods::AddCargoHold(*main, {0, -420});
    // The maker's other games (the house adverts' more-games page).
    engine::Object::Instantiate(engine::Templates::Find("UI/HouseAds/MoreGamesButton"),
                                main->transform());
    engine::Object::Instantiate(engine::Templates::Find("UI/HouseAds/HarbourSlots"),
                                main->transform());
    // The ship's hull, crew and cargo, along the top.
    PlayerStats::Place(main->transform(), {0, 470});
    // The player's level, experience and ship, in the fold-out header beside them.
    HubHeader::Place(main->transform());
    // The settings (steering layout, camera control), over the harbour.
    auto* settings = MakeButton("SettingsButton", main->transform(), {820, 470}, {240, 90},
                                "SETTINGS", {0.25f, 0.25f, 0.3f, 1.0f})
                         ->gameObject()
                         ->AddComponent<Quorvale::UI::MenuButton>();
    settings->MenuId = "Settings";
    // The multiplayer lobby, live when the remote value "EnableMultiplayer" is 1.
    UIButton* multiplayer = MakeButton("Multiplayer", main->transform(), {-700, -260}, {420, 120},
                                       "MULTIPLAYER", {0.25f, 0.4f, 0.3f, 1.0f});
    multiplayer->gameObject()->AddComponent<Tindrel::Networking::LoadMatchMaker>();
    // The loader instance is looked up when the button is clicked, not while the scene is being
    // built.
    multiplayer->onClick.AddListener(multiplayer,
                                     [] { LoadInScenes::Instance()->LoadMatchMaker(); });
    // The prize wheels, with the daily wheel's spins on the button's badge.
    auto* wheels = MakeButton("SpinTheWheelButton", main->transform(), {820, 360}, {240, 90},
                              "WHEEL", {0.6f, 0.45f, 0.15f, 1.0f})
                       ->gameObject()
                       ->AddComponent<Quorvale::UI::MenuButton>();
    // The button and the AddMenu call below share this constant, so the id opened and the id
    // registered cannot drift apart.
    wheels->MenuId = SpinTheWheelScreen::kMenu;
    GameObject* wheelScreen = SpinTheWheelScreen::Place(canvas->transform());
    AddMenu(*menus, wheelScreen, SpinTheWheelScreen::kMenu);
    GameObject* badge = ui::Box("SpinBadge", wheels->transform(), {110, 40}, {56, 56});
    badge->AddComponent<engine::Image>()->SetColor({0.7f, 0.1f, 0.1f, 1.0f});
    engine::Text* badgeText = ui::TextBox("Count", badge->transform(), {0, 0}, {56, 56}, 32);
    badgeText->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Neither the count nor the badge takes raycasts, so a tap on the badge still reaches the
    // wheel button underneath.
    badgeText->SetRaycastTarget(false);
    badge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* notification =
        wheels->gameObject()->AddComponent<Quorvale::SpinTheWheel::SpinWheelNotification>();
    notification->NotificationText = badgeText;
    notification->NotificationObject = badge;
    notification->HideIfZero = true;
    // The search includes inactive children, so the daily wheel is found even while its screen is
    // closed. The screen has to be placed before this line.
    notification->SpinTheWheelObject =
        wheelScreen->GetComponentInChildren<Quorvale::SpinTheWheel::DailySpin>(true);
    // Whenever the main menu comes to the front, the camera frames the whole harbour.
    auto* overview = main->AddComponent<Quorvale::Hub::UICamera>();
    // Farther out than the distance of 30 that BuildHub gives the harbour camera. The target is
    // left unset here because HarbourView belongs to the other scene; HubSceneLinks fills it in.
    overview->CameraSetting.Distance = 52.0f;
    overview->CameraSetting.RotationOffset = {38.0f, 0.0f, 0.0f};
    overview->CameraSetting.UseTouchInput = false;
    // The listener captures a Ref and checks it on each call, so an opening event that arrives
    // after the component is gone does nothing.
    const engine::Ref<Quorvale::Hub::UICamera> framing(overview);
    AddMenu(*menus, main, "Hub")->MenuOpen.AddListener(main, [framing] {
        if (auto* f = framing.Get()) f->MenuOpen();
    });

    // The harbour's explanation pages, in front of the main menu, on the first visit.
    TutorialPages::Place(main->transform(), TutorialPages::kHub,
                         {"Tutorial/Hub Page 1", "Tutorial/Hub Page 2"},
                         TutorialPageExtras::Quartermaster("dialogue/HarbourWelcome"));

    // The building buttons, over the harbour but behind the main menu's pages (the first
    // visit's explanation covers them).
    GameObject* buttons = ui::Box("BuildingButtons", canvas->transform(), {0, 0}, {0, 0});
    // Taking the main menu's index pushes that menu one place later, so the buttons are drawn just
    // behind it. If the menu were at index 3, the buttons would take 3 and the menu would move to
    // 4.
    buttons->transform()->SetSiblingIndex(main->transform()->GetSiblingIndex());
    // The warehouse's button floats over the warehouse.
    HubWorldButtons::PlaceDrawer(*buttons);
    HubQuests::Place(canvas->transform(), buttons->transform());
    GemMineScenes::PlaceButton(buttons->transform());

    // The shared building menu: the building's page, and the way back.
    GameObject* shopMenu = ui::Box("ShopMenu", canvas->transform(), {0, 0}, {1200, 760});
    shopMenu->SetActive(false);
    GameObject* shop = ui::Box("Shop", shopMenu->transform(), {0, 30}, {1100, 620});
    auto* container = shopMenu->AddComponent<Quorvale::Hub::ShopMenuUI>();
    container->Shop = shop;
    // A building with a mixer fade of its own (the warehouse's hush) fades while it is open.
    shopMenu->AddComponent<Quorvale::Hub::SoundFadeComponent>();
    // The buildings' pages sell for gold and gems: the purse above them.
    ui::CurrencyCounters::PlacePurse(shopMenu->transform());
    HubUpgradeScenes::Place(*menus, canvas->transform(), *shopMenu, *container);
    MakeButton("Close", shopMenu->transform(), {0, -330}, {300, 90}, "BACK",
               {0.35f, 0.3f, 0.25f, 1.0f})
        ->onClick.AddListener(shopMenu, [] {
            // The manager is looked up at the click, and the click does nothing if there is none.
            if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
        });
    AddMenu(*menus, shopMenu, "ShopMenu");
    ShipyardScenes::PlaceMenu(*root, canvas->transform(), buttons->transform(), *menus);
    MarketScenes::PlaceButton(buttons->transform());
    DailyRewards::Place(*menus, canvas->transform());
    DailyRewards::PlaceGifts(*menus, canvas->transform(), main->transform());
    ChestMenus::PlaceInventory(*menus, canvas->transform(), main->transform(), {-820, 90});
    Offers::PlaceHub(main->transform());
    Equipment::PlacePowerUpPopup(*menus, canvas->transform());
    PowerUps::PlaceSlot(main->transform(), {560, -270});
    UpgradeScreens::Place(*menus, canvas->transform(), main->transform());
    Equipment::PlaceHubMenu(*menus, canvas->transform(), main->transform(), {820, 250});
    Equipment::PlaceShopMenu(*menus, canvas->transform(), main->transform(), {820, 140});
    Shop::PlaceHubButton(main->transform(), {-520, 470});
    // The step-indexed tutorial: its control, and its harbour steps.
    TutorialScenes::PlaceInHub(*menus, *canvas, *main);

    // Only now does the menu manager become active, with its startup menu named and the menus
    // above registered. A menu added below this line would miss that first activation.
    canvas->SetActive(true);

    // The hub's start runs after its menu system exists.
    GameObject* manager = GameObject::Create("HubManager", root->transform());
    manager->AddComponent<Quorvale::Hub::HubManager>();
}

// The constructor does the work: creating the one object below registers both builders under their
// scene names during static initialisation, so no other code has to call into this namespace.
struct HubScenesRegistration {
    HubScenesRegistration() {
        engine::SceneBuilders::Register(HubScenes::kHub, BuildHub);
        engine::SceneBuilders::Register(HubScenes::kEssentials, BuildHubEssentials);
    }
};

const HubScenesRegistration registration;

}  // namespace
}  // namespace content
