/*
 * Builds what the world map needs for its legendary ships, its boss and its travelling merchant:
 * spawn points in the world and the menus on the screen. PlaceShips sets up three root objects,
 * one spawner each. PlaceMenus adds two combat dialogs and the shop to the menu manager and canvas
 * it is given. The legendary and boss spawners name their dialogs by the same MapShips ids under
 * which PlaceMenus lists them, so the ids must stay equal on both sides. Reward rows and merchant
 * cards are templates, registered at start-up and looked up by name.
 */
#include "content/scenes/MapSpecialShips.h"

#include <string>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/quests/DialogueData.h"
#include "game/worldmap/legendary/EngageCombatLootUI.h"
#include "game/worldmap/mapscene/legendary/EngageCombatUILegendaryShip.h"
#include "game/worldmap/mapscene/legendary/MissionMapBossShip.h"
#include "game/worldmap/mapscene/legendary/MissionMapLegendaryShips.h"
#include "game/worldmap/mapscene/special/MissionMapTravelingMerchant.h"
#include "game/worldmap/mapscene/special/TravellingMerchantShopUI.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kLootRow = "MissionMap/LegendaryLootRow";
constexpr const char* kMerchantCard = "MissionMap/TravellingMerchantCard";
constexpr const char* kMerchantData = "worldmap/merchant/TravellingMerchant";

using MissionMap::TravelingMerchant::TravellingMerchantCardUI;

// One card of the merchant's shop: its button "MerchantCard" with the offer's icon, name,
// amount, price, stock counter and sold-out marker.
const engine::RegisterTemplate kCard(kMerchantCard, [](GameObject& root) {
    // The size is given twice: a layout group that does not control its children uses the rect's
    // own size, one that does uses the preferred size. Keep the two equal.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({240.0f, 320.0f});
    auto* size = root.AddComponent<engine::LayoutElement>();
    size->SetPreferredWidth(240.0f);
    size->SetPreferredHeight(320.0f);
    auto* card = root.AddComponent<TravellingMerchantCardUI>();
    // The button fills the whole card and is the parent of the other parts, so they move with it.
    // The images on it take no raycasts, which leaves the touch to the button.
    card->_purchaseButton = ui::LabelledButton("MerchantCard", root.transform(), {0.0f, 0.0f},
                                               {240.0f, 320.0f}, "", {0.3f, 0.2f, 0.1f, 1.0f}, 24);
    engine::Transform* t = card->_purchaseButton->transform();
    card->_iconImage = ui::Panel("Icon", t, {0.0f, 60.0f}, {120.0f, 120.0f}, {1, 1, 1, 1});
    card->_iconImage->SetRaycastTarget(false);
    card->_nameText = ui::Label("Name", t, {0.0f, 135.0f}, {230.0f, 40.0f}, 24);
    card->_amountText = ui::Label("Amount", t, {0.0f, -20.0f}, {230.0f, 40.0f}, 26);
    card->_priceText = ui::Label("Price", t, {20.0f, -80.0f}, {180.0f, 40.0f}, 26);
    card->_currencyImage = ui::Panel("Currency", t, {-80.0f, -80.0f}, {36.0f, 36.0f}, {1, 1, 1, 1});
    card->_currencyImage->SetRaycastTarget(false);
    engine::Text* stock = ui::Label("Stock", t, {0.0f, -130.0f}, {230.0f, 36.0f}, 22);
    // Both the text and its object are handed over, so the card can change the number or hide the
    // whole counter.
    card->_stockCountText = stock;
    card->_stockCountObj = stock->gameObject();
    engine::Image* sold =
        ui::Panel("SoldOut", t, {0.0f, 0.0f}, {240.0f, 80.0f}, {0.1f, 0.1f, 0.1f, 0.85f});
    sold->SetRaycastTarget(false);
    ui::Label("Label", sold->transform(), {0.0f, 0.0f}, {240.0f, 80.0f}, 30, "SOLD OUT");
    sold->gameObject()->SetActive(false);
    card->_outOfStockObj = sold->gameObject();
});

// Sets a world position, not an offset from the parent. The waypoints depend on this: their parent
// already stands at the spawn, so a local position would count the spawn twice.
engine::Transform* Point(const std::string& name, engine::Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go->transform();
}

// One reward row of the dialogs: the reward's name, icon and amount.
const engine::RegisterTemplate kRow(kLootRow, [](GameObject& root) {
    // The parts share the 600-unit width without overlapping: the icon spans -285 to -235, the
    // title -200 to 200 and the amount 200 to 300.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 60.0f});
    auto* row = root.AddComponent<EngageCombatLootUI>();
    row->Icon = ui::Panel("Icon", root.transform(), {-260.0f, 0.0f}, {50.0f, 50.0f},
                          {1.0f, 1.0f, 1.0f, 1.0f});
    row->Icon->SetRaycastTarget(false);
    row->Title = ui::Label("Title", root.transform(), {0.0f, 0.0f}, {400.0f, 50.0f}, 24);
    row->Amount = ui::Label("Amount", root.transform(), {250.0f, 0.0f}, {100.0f, 50.0f}, 24);
});

// Builds one combat dialog and lists it in the manager under its id. Dialog can be any component
// that has the fields set below; the two menus share this layout and differ in their component,
// their id and the names made from it.
template <class Dialog>
void PlaceDialog(Quorvale::UI::MenuManager& menus, engine::Transform* canvas, const char* id) {
    GameObject* root = ui::Box(id, canvas, {0.0f, 0.0f}, {900.0f, 640.0f});
    root->SetActive(false);
    engine::Image* panel = ui::Panel("Panel", root->transform(), {0.0f, 40.0f}, {900.0f, 640.0f},
                                     {0.15f, 0.06f, 0.2f, 0.95f});
    engine::Transform* p = panel->transform();
    auto* dialog = root->AddComponent<Dialog>();
    dialog->_shipNameText = ui::Label("EnemyName", p, {0.0f, 250.0f}, {600.0f, 60.0f}, 36);
    ui::Label("LevelLabel", p, {340.0f, 270.0f}, {140.0f, 30.0f}, 20, "LEVEL");
    dialog->_shipLevelText = ui::Label("ShipLevel", p, {340.0f, 235.0f}, {140.0f, 40.0f}, 32);
    engine::Image* bar =
        ui::Panel("CrewBar", p, {0.0f, 180.0f}, {440.0f, 30.0f}, {0.9f, 0.2f, 0.1f, 1.0f});
    // A filled image is cropped by its fill amount, so the bar can show a share of the crew
    // without being resized.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    dialog->_crewSlider = bar;
    dialog->_crewCountText = ui::Label("Crew", p, {300.0f, 180.0f}, {120.0f, 40.0f}, 28);
    GameObject* loot = ui::Box("Rewards", p, {0.0f, 40.0f}, {600.0f, 200.0f});
    dialog->_lootContentContent = loot->GetComponent<engine::RectTransform>();
    // Only the template is handed over; the Rewards box stays empty until rows are made from it.
    dialog->_lootContentTemplate = engine::Templates::Find(kLootRow);
    dialog->_unlockedLootIcon =
        ui::Panel("BonusIcon", p, {0.0f, -120.0f}, {90.0f, 90.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    dialog->_unlockedLootIcon->SetRaycastTarget(false);
    const std::string name(id);
    // The menu id goes before the name so that the two dialogs on one canvas have distinct parts,
    // for example "EngageCombatUIBossShip/Battle". The glow is 20 units wider and higher than the
    // button made after it, so it shows as a rim of 10 units around it.
    engine::Image* glow = ui::Panel((name + "/BonusGlow").c_str(), p, {-200.0f, -250.0f},
                                    {280.0f, 100.0f}, {1.0f, 0.85f, 0.3f, 0.5f});
    glow->SetRaycastTarget(false);
    dialog->_watchAdGlow.emplace_back(glow->gameObject());
    dialog->_watchAdButtonActive =
        ui::LabelledButton((name + "/BonusVideo").c_str(), p, {-200.0f, -250.0f}, {260.0f, 80.0f},
                           "BONUS VIDEO", {0.55f, 0.2f, 0.1f, 1.0f}, 28);
    // The grey panel lies exactly where the video button is and starts hidden; the dialog holds
    // both and can swap one for the other.
    engine::Image* done = ui::Panel((name + "/BonusUnlocked").c_str(), p, {-200.0f, -250.0f},
                                    {260.0f, 80.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
    ui::Label("Label", done->transform(), {0.0f, 0.0f}, {260.0f, 80.0f}, 28, "UNLOCKED");
    done->gameObject()->SetActive(false);
    dialog->_watchAdButtonInActive = done->gameObject();
    dialog->_battleButton =
        ui::LabelledButton((name + "/Battle").c_str(), p, {200.0f, -250.0f}, {260.0f, 80.0f},
                           "BATTLE", {0.55f, 0.2f, 0.1f, 1.0f}, 28);
    ui::AddMenu(menus, root, id);
}

}  // namespace

void MapSpecialShips::PlaceShips() {
    GameObject* legendary = GameObject::Create("LegendaryShips");
    // Each of the three spawners is switched off before its component is added and on after its
    // last field is set, so that it does not start with its template or spawn points still unset.
    legendary->SetActive(false);
    auto* ships = legendary->AddComponent<MissionMap::MissionMapLegendaryShips>();
    ships->NPCShipTemplate = engine::Templates::Find(MapShips::kLegendaryShip);
    engine::Transform* random =
        Point("LegendaryRandomSpawns", legendary->transform(), {0.0f, 0.0f, 0.0f});
    int n = 0;
    for (const Vector3& at : kRandomSpawns) Point("RandomSpawn" + std::to_string(n++), random, at);
    // The spawner is given the group object, not the single points, so a new entry in
    // kRandomSpawns needs no other change here.
    ships->LegendaryRandomShipsSpawns = random;
    engine::Transform* named =
        Point("LegendaryStaticSpawns", legendary->transform(), {0.0f, 0.0f, 0.0f});
    Point("GiganteWaters", named, kNamedSpawn);
    ships->LegendaryStaticSpawns = named;
    ships->LegendaryShipsMenu = MapShips::kLegendaryMenu;
    legendary->SetActive(true);

    GameObject* boss = GameObject::Create("BossShip");
    boss->SetActive(false);
    auto* bosses = boss->AddComponent<MissionMap::MissionMapBossShip>();
    bosses->NPCShipTemplate = engine::Templates::Find(MapShips::kBossShip);
    engine::Transform* spawn = Point("BossSpawns", boss->transform(), kBossSpawn);
    // The waypoints hang under the spawn itself: from (-450, 0, -250) they lie at (-330, 0, -250)
    // and (-450, 0, -130).
    Point("BossWaypoint0", spawn, kBossSpawn + Vector3(120.0f, 0.0f, 0.0f));
    Point("BossWaypoint1", spawn, kBossSpawn + Vector3(0.0f, 0.0f, 120.0f));
    bosses->BossSpawns = spawn;
    bosses->LegendaryShipsMenu = MapShips::kBossMenu;
    boss->SetActive(true);

    GameObject* merchant = GameObject::Create("TravelingMerchantSpawns");
    merchant->SetActive(false);
    auto* visits =
        merchant->AddComponent<MissionMap::TravelingMerchant::MissionMapTravelingMerchant>();
    visits->NPCShipTemplate = engine::Templates::Find(MapShips::kMerchantShip);
    engine::Transform* spawns = Point("MerchantSpawns", merchant->transform(), {0.0f, 0.0f, 0.0f});
    n = 0;
    for (const Vector3& at : kMerchantSpawns) {
        engine::Transform* spawn = Point("MerchantSpawn" + std::to_string(n++), spawns, at);
        // The second waypoint is the spawn point itself, so the pair spans 150 units along x: the
        // first merchant spawn has (-350, 0, -500) and then (-500, 0, -500).
        Point("Waypoint", spawn, at + Vector3(150.0f, 0.0f, 0.0f));
        Point("Waypoint", spawn, at);
    }
    visits->LegendaryShipsSpawn = spawns;
    visits->shipType = ::ShipType::RisingSun;
    visits->CanShowDialogue = true;
    // A greeting that fails to load is left out, so no null entry gets into the list.
    if (auto greeting = engine::Resources::Load<DialogueData>(kMerchantGreeting))
        visits->Dialogues.push_back(greeting);
    merchant->SetActive(true);
}

// MapQuests::Place calls this while the canvas is still inactive, so all three menus are listed
// before the menu manager wakes.
void MapSpecialShips::PlaceMenus(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    PlaceDialog<MissionMap::EngageCombatUILegendaryShip>(menus, canvas, MapShips::kLegendaryMenu);
    PlaceDialog<MissionMap::EngageCombatUIBossShip>(menus, canvas, MapShips::kBossMenu);
    PlaceShop(menus, canvas);
}

void MapSpecialShips::PlaceShop(Quorvale::UI::MenuManager& menus, engine::Transform* canvas) {
    using namespace MissionMap::TravelingMerchant;
    // This comes before the merchant record is loaded below; keep the registration first.
    RegisterTravellingMerchantKinds();
    GameObject* root = ui::Box(MapShips::kMerchantMenu, canvas, {0.0f, 0.0f}, {1400.0f, 800.0f});
    root->SetActive(false);
    engine::Image* panel = ui::Panel("MerchantPanel", root->transform(), {0.0f, 0.0f},
                                     {1400.0f, 800.0f}, {0.12f, 0.1f, 0.06f, 0.96f});
    engine::Transform* p = panel->transform();
    auto* shop = root->AddComponent<TravellingMerchantShopUI>();
    shop->MerchantData = engine::Resources::Load<TravellingMerchantData>(kMerchantData);
    shop->DefaultCardTemplate = engine::Templates::Find(kMerchantCard);
    ui::Label("MerchantTitle", p, {0.0f, 340.0f}, {700.0f, 60.0f}, 40, "TRAVELLING MERCHANT");
    shop->Timer = ui::Label(kMerchantTimer, p, {500.0f, 340.0f}, {260.0f, 50.0f}, 32);
    GameObject* cards = ui::Box("MerchantCards", p, {0.0f, 0.0f}, {1300.0f, 340.0f});
    // The cards keep their own 240 by 320 size because the group neither controls nor stretches
    // them. With gaps of 30, four cards take 1050 of the 1300 units; five would need 1320.
    auto* row = cards->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(30.0f);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    shop->CardsContainer = cards->transform();

    // The buy dialogue over the cards: the enlarged card, Buy and Cancel.
    GameObject* host = ui::Box("MerchantDialogues", p, {0.0f, 0.0f}, {1400.0f, 800.0f});
    // The host is filled while inactive and then left active, with its backdrop and buy panel
    // hidden separately. The dialogue component is thus active whenever the shop is, while those
    // two stay out of sight until they are turned on.
    host->SetActive(false);
    auto* dialogues = host->AddComponent<TravellingMerchantDialogues>();
    dialogues->CardTemplate = engine::Templates::Find(kMerchantCard);
    engine::Image* back = ui::Panel("MerchantBackGround", host->transform(), {0.0f, 0.0f},
                                    {1400.0f, 800.0f}, {0.0f, 0.0f, 0.0f, 0.7f});
    back->gameObject()->SetActive(false);
    dialogues->BackGround = back->gameObject();
    GameObject* big =
        ui::Box("MerchantBigCard", host->transform(), {0.0f, 60.0f}, {240.0f, 320.0f});
    dialogues->DialogueCardParent = big->transform();
    engine::Image* buy = ui::Panel("MerchantBuyPanel", host->transform(), {0.0f, -300.0f},
                                   {700.0f, 120.0f}, {0.2f, 0.15f, 0.1f, 1.0f});
    dialogues->BuyButtons.emplace_back(ui::LabelledButton(kMerchantBuy, buy->transform(),
                                                          {-170.0f, 0.0f}, {260.0f, 90.0f}, "BUY",
                                                          {0.2f, 0.5f, 0.2f, 1.0f}, 30));
    dialogues->CancelButtons.emplace_back(
        ui::LabelledButton(kMerchantCancel, buy->transform(), {170.0f, 0.0f}, {260.0f, 90.0f},
                           "CANCEL", {0.5f, 0.2f, 0.1f, 1.0f}, 30));
    buy->gameObject()->SetActive(false);
    dialogues->BuyDialogue = buy->gameObject();
    host->SetActive(true);
    shop->Dialogues = dialogues;
    // The listener captures nothing and looks the manager up at each click, so a click without a
    // manager does nothing. The id it closes must be the one given to AddMenu below.
    ui::LabelledButton(kMerchantClose, p, {600.0f, -340.0f}, {160.0f, 70.0f}, "CLOSE",
                       {0.5f, 0.2f, 0.1f, 1.0f}, 26)
        ->onClick.AddListener(root, [] {
            if (auto* m = Quorvale::UI::MenuManager::Instance())
                m->CloseMenu(MapShips::kMerchantMenu);
        });
    ui::AddMenu(menus, root, MapShips::kMerchantMenu);
}

}  // namespace content
