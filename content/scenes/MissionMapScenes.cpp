/*
 * Builds the sailing map in two variants, plain and winter, through one routine, BuildMap, which
 * each registered scene calls with its own state. The sea and the icon templates come first,
 * because the places made afterwards are handed references to those templates; the map controller,
 * the player and the camera follow once the places stand. Fixed quest spots carry a callback that
 * writes the player's health, the current enemy and the current settlement quest only when their
 * battle is accepted. The island list is shared by the visible places and the navigation source,
 * so the two agree. The port panel is built apart from this, on whatever canvas its caller passes.
 */
#include "content/scenes/MissionMapScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Battle/PickupMissions.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/MissionMap/MapShips.h"
#include "content/prefabs/MissionMap/MapTreasures.h"
#include "content/prefabs/UI/Goods.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/HubParts.h"
#include "content/scenes/MapMarkers.h"
#include "content/scenes/MapMaze.h"
#include "content/scenes/MapParts.h"
#include "content/scenes/MapSpecialShips.h"
#include "content/scenes/MissionMapView.h"
#include "content/scenes/TutorialPages.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShopData.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/missions/kinds/SettlementKillQuestBehaviour.h"
#include "game/presentation/text/NewLocationNotificationsEvent.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/quests/tutorial/TutorialUI.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/locations/MainQuestLocations.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"
#include "game/worldmap/mapscene/locations/MapLocationTitle.h"
#include "game/worldmap/mapscene/locations/MissionMapMenuListener.h"
#include "game/worldmap/mapscene/locations/MissionMapPort.h"
#include "game/worldmap/mapscene/locations/QuestLocationPlacer.h"
#include "game/worldmap/mapscene/locations/SettlementMissionMapLocation.h"
#include "game/worldmap/mapscene/locations/StoryQuestLocations.h"
#include "game/worldmap/mapscene/view/AchievementMapIconUI.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"
#include "game/worldmap/mapscene/view/MapIconWidgets.h"

namespace content {

using engine::Vector3;

namespace {

// The radius of the circle NavSource lays around each island's centre: the island at x -300 takes
// up x from -380 to -220.
constexpr float kIslandRadius = 80.0f;
constexpr const char* kHavannaData = "hub/Havanna";  // the settlement's building data
// The settlement of the tutorial's delivery, a short sail from the port and in sight of a ship
// leaving it, with its building data.
constexpr const char* kClarenceTownData = "hub/ClarenceTown";
constexpr Vector3 kClarenceTown{-300.0f, 0.0f, -450.0f};
// Read twice: BuildMap puts a place at each entry and NavSource turns the same entries into
// circles, so an entry added here changes both the icons and the water ships can sail.
const Vector3 kIslands[] = {{-300.0f, 0.0f, 100.0f}, {300.0f, 0.0f, 150.0f}, {0.0f, 0.0f, -600.0f}};

// The object gets its position before the component is added, so whatever T does while being added
// already finds it in place. The fields a caller sets on the returned pointer come later and
// cannot be relied on at that moment.
template <class T>
T* PlaceAt(const std::string& name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<T>();
}

// A spot's quest definition names the spot's own texts, which the quest log shows.
void Describe(SettlementQuestData& definition, const std::string& scene) {
    // The keys have the same form as those of QuestText, so the quest log and the popup of one
    // spot show the same texts: "MissionRescue" gives "Quests/MissionRescue Title" in both.
    definition._title = "Quests/" + scene + " Title";
    definition._objectiveDescription = "Quests/" + scene + " Description";
}

// The least quest record of each quest battle, set when its fixed spot's battle is accepted: the
// battles' direct way in. The governor quests place their own spots (QuestLocationPlacer), the
// sudden quests theirs (SuddenQuest).
std::function<void()> QuestRecord(const std::string& scene) {
    // The scene name is captured by copy because the callback is kept on the place long after this
    // function has returned. The record is made anew on each call, so accepting a spot again
    // starts from a fresh quest, and the templates are looked up at that time too.
    return [scene] {
        PlayerData::ResetHealth();
        PlayerData::CurrentEnemy = Battle::RoadEncounter();
        std::shared_ptr<SettlementQuestMissionData> quest;
        // Each branch must leave a record in `quest`, as the pointer is handed on below without a
        // check.
        if (scene == "SettlementCanyon") {
            auto canyon = std::make_shared<SettlementCanyonQuestData>();
            canyon->EnemyFaction = ::Factions::Pirate;
            quest = canyon;
        } else if (scene == "SettlementFortDefence") {
            // No settlement owns the spot, so no nation's wars name the attackers.
            auto defence = std::make_shared<SettlementFortDefenceQuestData>();
            defence->SetEnemyFaction(::Factions::Pirate);
            quest = defence;
        } else if (scene == "MissionPickup" || scene == "MissionRandomPickup" ||
                   scene == "MissionEventPickup") {
            // The three pickup scenes share one setup, three pickups from a single template and
            // one enemy, and differ only in the texts that Describe derives from the scene name.
            auto collect = std::make_shared<SettlementCollectQuest>();
            collect->pickupTemplates = {engine::Templates::Find(PickupMissions::kCargoPickup)};
            collect->pickupAmount = 3;
            collect->enemyTemplate = engine::Templates::Find(Enemies::kGuard);
            collect->EnemyFaction = ::Factions::Pirate;
            collect->enemyAmount = 1;
            Describe(*collect, scene);
            quest = std::make_shared<SettlementCollectQuestData>(collect);
        } else if (scene == "MissionDefendTerritory") {
            // The territory's battle brings its own attackers and asks for no place on the map.
            quest = std::make_shared<SettlementQuestMissionData>();
        } else if (scene == "MissionRescue" || scene == "MissionRandomRescue") {
            // Both rescue scenes use this setup: one merchant template and two enemies. The
            // definition is filled in completely before it is wrapped, so it does not matter when
            // the wrapper reads it.
            auto rescue = std::make_shared<SettlementRescueQuest>();
            rescue->merchantTemplate = engine::Templates::Find(PickupMissions::kMerchant);
            rescue->enemyTemplate = engine::Templates::Find(Enemies::kWanderer);
            rescue->enemyAmount = 2;
            Describe(*rescue, scene);
            quest = std::make_shared<SettlementRescueQuestData>(rescue);
        } else {
            // Every scene name not matched above ends up here, a newly added one included, and
            // gets a kill quest with no setup of its own. A spot that needs templates, amounts or
            // a faction has to have its own branch.
            quest = std::make_shared<SettlementKillQuestData>();
        }
        // Set last, when the record is complete, so that nothing reading the current quest finds
        // it half filled.
        QuestManager::SetCurrentSettlementQuest(quest);
    };
}

// The quest popup's text of a spot: "Quests/<name> Title" and "Quests/<name> Description".
std::shared_ptr<CustomQuestUIInfo> QuestText(const std::string& name) {
    const std::string key = "Quests/" + name;
    return std::make_shared<CustomQuestUIInfo>(key + " Description", key + " Title");
}

// The scenes loaded together for one battle: the sea, the shared battle parts, both end scenes and
// the quest's own scene. "MissionRescue" gives Battlemap_Islands, the three shared ones and
// MissionRescue; only the fort defence swaps the sea for one of its own.
std::vector<std::string> BattleSet(const std::string& scene) {
    const std::string sea = scene == "SettlementFortDefence" ? "Fort_Easy_A" : "Battlemap_Islands";
    return {sea, Battle::kEssentials, EndAnimations::kVictoryScene, EndAnimations::kDefeatScene,
            scene};
}

// The spots of a questline's quests `first` to `last` under `holder`, named `name` and the id:
// quest n stands at `at`'s entry n modulo its count.
template <class Spot, class Id, std::size_t N>
std::vector<Spot> QuestSpots(engine::Transform* holder, const std::string& name, Id first, Id last,
                             const std::array<Vector3, N>& at) {
    std::vector<Spot> spots;
    // The range includes `last`, and every whole number between the two ids gets a spot, so the
    // ids have to be consecutive.
    for (int quest = static_cast<int>(first); quest <= static_cast<int>(last); ++quest) {
        engine::GameObject* spot = engine::GameObject::Create(name + std::to_string(quest), holder);
        // The index is taken from the id itself and not from its distance to `first`. With three
        // entries, ids 1, 2, 3 and 4 stand at entries 1, 2, 0 and 1. Different quests may
        // therefore share a position, and reordering the array moves them.
        spot->transform()->SetPosition(at[static_cast<std::size_t>(quest) % N]);
        spots.push_back(
            {static_cast<Id>(quest), engine::Ref<engine::Transform>(spot->transform())});
    }
    return spots;
}

// The main quest's place, moved to the main quest's spot (hidden without one): entering it
// opens the map's quest popup for the main quest.
void PlaceMainQuestSpot(const engine::Ref<MapIconUI>& icon) {
    // The first entry is only a starting position; the PlaceMainQuest call at the end decides
    // where the place finally stands.
    auto* main = PlaceAt<MapLocation>("MainQuest", MissionMapScenes::kMainSpots[0]);
    main->MapIconTemplate = icon;
    main->LocationType = ::LocationType::MainQuest;
    main->LocationID = ::LocationID::Main_Quest;
    auto* places =
        engine::GameObject::Create("MainQuestLocations")->AddComponent<MainQuestLocations>();
    places->MainQuestMapLocation = main;
    places->MainQuests = QuestSpots<MainQuestLocations::MainQuest>(
        places->transform(), "MainQuestSpot", ::MainQuestID::MainQuest1, ::MainQuestID::MainQuest10,
        MissionMapScenes::kMainSpots);
    // Has to come after the place and the spot list are assigned, since it works on both.
    places->PlaceMainQuest();
}

// The story quest's place, moved to the active story quest's spot (hidden without one), and
// the sea's name.
void PlaceStoryAndTreasureSpots(const engine::Ref<MapIconUI>& icon,
                                const engine::Ref<MapIconUI>& titleIcon) {
    // Built the same way as the main quest's place: a starting position first, then the list of
    // spots, then the call that moves or hides it.
    auto* story = PlaceAt<MapLocation>("StoryQuest", MissionMapScenes::kStorySpots[0]);
    story->MapIconTemplate = icon;
    story->LocationType = ::LocationType::StoryQuest;
    story->LocationID = ::LocationID::Story_Quest;
    auto* places =
        engine::GameObject::Create("StoryQuestLocations")->AddComponent<StoryQuestLocations>();
    places->StoryQuestMapLocation = story;
    places->StoryQuests = QuestSpots<StoryQuestLocations::StoryQuest>(
        places->transform(), "StoryQuestSpot", ::StoryQuestID::StoryQuest1,
        ::StoryQuestID::StoryQuest10, MissionMapScenes::kStorySpots);
    places->PlaceStoryQuest();

    // The sea's name is a place like the others but with no location id, so it stands for no
    // destination. It takes the title template instead of the quest icon.
    auto* title = PlaceAt<MapLocationTitle>("SeaTitle", {0.0f, 0.0f, 150.0f});
    title->LocationID = ::LocationID::None;
    title->Title = "General/Zeriv Bay";
    title->MapIconTemplate = titleIcon;
}

// The icon templates of the map's places, one per kind, kept inactive in the map scene: the
// map's overlay (MissionMapView) makes each place's icon from its kind's template.
struct IconTemplates {
    // PlaceIconTemplates fills these by position, and all five have the same type. Changing the
    // order here without changing it there compiles without complaint and gives places the wrong
    // icons.
    engine::Ref<MapIconUI> hub, settlement, island, quest, title;
};

// The object made here holds only the icon's behaviour and has no size or picture. What is seen
// comes from the template named by `look`, which must be registered before a map scene is built;
// the static registrations below see to that.
engine::Ref<MapIconUI> IconTemplate(engine::Transform* holder, const char* name, const char* look) {
    engine::GameObject* root = ui::Box(name, holder, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* icon = root->AddComponent<DefaultMapIconUI>();
    icon->Look = engine::Templates::Find(look);
    icon->ZoomScale = {0.6f, 1.0f};
    return engine::Ref<MapIconUI>(icon);
}

// An icon's look: a coloured picture `size` big, the place's name under it and the quest
// marker at its upper right corner.
void IconLook(engine::GameObject& root, engine::Color colour, float size, const char* name) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({size, size});
    auto* look = root.AddComponent<MapIconLook>();
    look->Picture = ui::Panel("Picture", root.transform(), {0.0f, 0.0f}, {size, size}, colour);
    // The picture takes no pointer hits, so it does not swallow presses meant for something else.
    // The other decorative images in these looks are set the same way.
    look->Picture->SetRaycastTarget(false);
    // The name hangs below the picture whatever its size: for size 100 its centre is at y -68, for
    // size 80 at y -58. The quest marker is centred on the upper right corner, at (50, 50) and
    // (40, 40).
    look->Name = ui::Label("Name", root.transform(), {0.0f, -size * 0.5f - 18.0f}, {260.0f, 36.0f},
                           24, name);
    engine::Image* mark = ui::Panel("QuestMarker", root.transform(), {size * 0.5f, size * 0.5f},
                                    {50.0f, 50.0f}, {1.0f, 0.85f, 0.1f, 1.0f});
    mark->SetRaycastTarget(false);
    // Starts hidden, so an icon shows no quest until the marker is switched on through the look's
    // QuestMarker.
    mark->gameObject()->SetActive(false);
    look->QuestMarker = mark->GetComponent<engine::RectTransform>();
}

const engine::RegisterTemplate kPortLook(MissionMapScenes::kPortIcon, [](engine::GameObject& r) {
    IconLook(r, {0.95f, 0.8f, 0.3f, 1.0f}, 100.0f, "PORT");
});
// An empty name still creates the label, so the look's Name is set here as well and a text can be
// given to it later.
const engine::RegisterTemplate kIslandLook(MissionMapScenes::kIslandIcon,
                                           [](engine::GameObject& r) {
                                               IconLook(r, {0.45f, 0.7f, 0.35f, 1.0f}, 80.0f, "");
                                           });
const engine::RegisterTemplate kQuestLook(MissionMapScenes::kQuestIcon, [](engine::GameObject& r) {
    IconLook(r, {0.9f, 0.3f, 0.2f, 1.0f}, 80.0f, "");
});

// A settlement's window: its name and nation over the compact badge, and, opened, the goods
// it buys and sells, the standing arrow and the building level's fill.
void SettlementLook(engine::GameObject& root) {
    // The base look is given an empty name because the settlement shows its own title in TextGroup
    // at nearly the same height, y -70 against -68. A name here would be drawn over that title.
    IconLook(root, {0.4f, 0.75f, 0.95f, 1.0f}, 100.0f, "");
    auto* parts = root.AddComponent<SettlementIconLook>();
    engine::GameObject* group =
        ui::Box("TextGroup", root.transform(), {0.0f, -70.0f}, {260.0f, 40.0f});
    parts->TextGroup = group->GetComponent<engine::RectTransform>();
    parts->TitleText.emplace_back(
        ui::Label("Title", group->transform(), {0.0f, 0.0f}, {260.0f, 36.0f}, 26, ""));
    engine::Image* nation = ui::Panel("Nation", root.transform(), {-40.0f, 40.0f}, {36.0f, 36.0f},
                                      {1.0f, 1.0f, 1.0f, 1.0f});
    nation->SetRaycastTarget(false);
    parts->NationImage.emplace_back(nation);
    // An object of no size that draws nothing: it gives the closed state something to switch. The
    // picture, title, nation and badge are children of the root, so switching Close or Open leaves
    // them visible.
    engine::GameObject* compact = ui::Box("Close", root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f});
    parts->Close = compact;
    engine::Image* open = ui::Panel("Open", root.transform(), {0.0f, 150.0f}, {300.0f, 170.0f},
                                    {0.05f, 0.08f, 0.12f, 0.85f});
    open->SetRaycastTarget(false);
    parts->Open = open->gameObject();
    ui::Label("BuysLabel", open->transform(), {-90.0f, 55.0f}, {110.0f, 30.0f}, 20, "BUYS");
    ui::Label("SellsLabel", open->transform(), {-90.0f, -5.0f}, {110.0f, 30.0f}, 20, "SELLS");
    // Makes an empty row and returns its transform, under which the goods' icons are laid out side
    // by side, 6 units apart. The heights passed in, 55 and -5, are those of the BUYS and SELLS
    // labels and must move with them.
    auto row = [&](const char* name, float y) {
        engine::GameObject* line = ui::Box(name, open->transform(), {60.0f, y}, {170.0f, 50.0f});
        auto* layout = line->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetSpacing(6.0f);
        return line->transform();
    };
    parts->BuyItemsParent = row("Buys", 55.0f);
    parts->SellItemParent = row("Sells", -5.0f);
    engine::Image* arrow = ui::Panel("Standing", open->transform(), {-110.0f, -60.0f},
                                     {40.0f, 16.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    arrow->SetRaycastTarget(false);
    parts->Arrows.emplace_back(arrow);
    engine::Image* back = ui::Panel("LevelBack", open->transform(), {40.0f, -60.0f},
                                    {180.0f, 14.0f}, {0.0f, 0.0f, 0.0f, 0.7f});
    back->SetRaycastTarget(false);
    engine::Image* fill = ui::Panel("LevelFill", back->transform(), {0.0f, 0.0f}, {180.0f, 14.0f},
                                    {0.9f, 0.75f, 0.3f, 1.0f});
    fill->SetRaycastTarget(false);
    // The fill has the same size as its backing and covers it from one side according to the fill
    // amount: at one half, 90 of the 180 units are coloured and the dark backing shows through the
    // rest.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    parts->UpgradeFillImage = fill;
    engine::Image* badge = ui::Panel("AchievementBadge", root.transform(), {45.0f, 45.0f},
                                     {30.0f, 30.0f}, {0.95f, 0.3f, 0.2f, 1.0f});
    badge->SetRaycastTarget(false);
    // Hidden to begin with, like the quest marker; it is reached through the Badge field.
    badge->gameObject()->SetActive(false);
    parts->Badge = badge->gameObject();
}

const engine::RegisterTemplate kSettlementWindow(MissionMapScenes::kSettlementWindow,
                                                 SettlementLook);

// The stars of a settlement's difficulty: one, two or three.
void Stars(engine::GameObject& root, int count) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({120.0f, 30.0f});
    for (int i = 0; i < count; ++i) {
        // Subtracting half of count - 1 centres the row on the icon: one star stands at x 0, two
        // at -16 and 16, three at -32, 0 and 32. Stars 26 wide at steps of 32 leave gaps of 6, and
        // three of them span 90 of the root's 120 units.
        engine::Image* star = ui::Panel(
            "Star", root.transform(),
            {(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 32.0f, -100.0f},
            {26.0f, 26.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
        star->SetRaycastTarget(false);
    }
}
// Entry n of kStars shows n + 1 stars. SettlementTemplate lists the templates in that same order,
// so the position in StarTemplates carries the difficulty and the three registrations must keep to
// it.
const engine::RegisterTemplate kOneStar(MissionMapScenes::kStars[0],
                                        [](engine::GameObject& r) { Stars(r, 1); });
const engine::RegisterTemplate kTwoStars(MissionMapScenes::kStars[1],
                                         [](engine::GameObject& r) { Stars(r, 2); });
const engine::RegisterTemplate kThreeStars(MissionMapScenes::kStars[2],
                                           [](engine::GameObject& r) { Stars(r, 3); });

// Only the name is set in this look; it has no picture and no quest marker, so code that handles
// looks in general has to allow for both being absent.
const engine::RegisterTemplate kTitleLook(MissionMapScenes::kTitleIcon, [](engine::GameObject& r) {
    r.AddComponent<engine::RectTransform>()->SetSizeDelta({1.0f, 1.0f});
    auto* look = r.AddComponent<MapIconLook>();
    look->Name = ui::Label("Title", r.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, 40, "");
    look->Name->SetColor({0.85f, 0.9f, 1.0f, 0.8f});
});

engine::Ref<MapIconUI> SettlementTemplate(engine::Transform* holder) {
    engine::GameObject* root = ui::Box("SettlementIcon", holder, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* icon = root->AddComponent<AchievementMapIconUI>();
    icon->Look = engine::Templates::Find(MissionMapScenes::kSettlementWindow);
    icon->ZoomScale = {0.6f, 1.0f};
    icon->WindowScale = {0.7f, 1.0f};
    icon->TextGroupScale = {0.8f, 1.0f};
    // At war pointing down, friends pointing up.
    const float turns[SettlementMapIconUI::kRelationLevels] = {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f};
    // The entries go by standing, lowest first: entry 0 turns the arrow by -90 degrees, entry 2
    // leaves it level and entry 4 turns it by 90. No entry brings a picture of its own, only the
    // turn. If kRelationLevels grew, the added entries would be 0 and point level until given a
    // value.
    for (float turn : turns) icon->ArrowIcons.push_back({nullptr, turn});
    // The colours run from red at 0 through yellow at 0.5 to green at 1, in the same direction as
    // the arrows, from bad to good.
    icon->Gradient.SetColorKeys({{{0.85f, 0.2f, 0.15f, 1.0f}, 0.0f},
                                 {{0.9f, 0.85f, 0.3f, 1.0f}, 0.5f},
                                 {{0.3f, 0.85f, 0.3f, 1.0f}, 1.0f}});
    for (const char* stars : MissionMapScenes::kStars)
        icon->StarTemplates.push_back(engine::Templates::Find(stars));
    return engine::Ref<MapIconUI>(icon);
}

engine::Ref<MapIconUI> TitleTemplate(engine::Transform* holder) {
    engine::GameObject* root = ui::Box("TitleIcon", holder, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* icon = root->AddComponent<MapIconTitle>();
    icon->Look = engine::Templates::Find(MissionMapScenes::kTitleIcon);
    // This range lies in the hundreds, where the other icons stay between 0.6 and 1, because the
    // title's look is one unit in size and theirs are 80 or 100. Change the two together.
    icon->ZoomScale = {240.0f, 480.0f};
    return engine::Ref<MapIconUI>(icon);
}

IconTemplates PlaceIconTemplates() {
    engine::GameObject* holder = engine::GameObject::Create("MapIconTemplates");
    // Switched off before anything is put under it, so the templates are created in an inactive
    // hierarchy and none of them acts as a live icon on the map.
    holder->SetActive(false);
    holder->AddComponent<engine::RectTransform>();
    engine::Transform* t = holder->transform();
    return {IconTemplate(t, "PortIcon", MissionMapScenes::kPortIcon), SettlementTemplate(t),
            IconTemplate(t, "IslandIcon", MissionMapScenes::kIslandIcon),
            IconTemplate(t, "QuestIcon", MissionMapScenes::kQuestIcon), TitleTemplate(t)};
}

// Whether the map is loaded with its lessons (the tutorial scene beside it).
bool WithTheLessons() {
    const LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    // Without a loader the map was not brought in as part of a set, which counts as having no
    // lessons.
    if (!loader) return false;
    const std::vector<std::string>& scenes = loader->LoadingSet();
    return std::find(scenes.begin(), scenes.end(), "Tutorial") != scenes.end();
}

// Whether the map's explanation pages open by themselves on this visit (its first, unless the
// captain skipped every lesson).
bool ThePagesOpen() {
    return !Quorvale::UI::TutorialUI::PagesSeen(TutorialPages::kMap);
}

// The state decides only a few things: the extra territory spot, where the gate leads, the notice
// about it, the campaign map, the markers and the maze. Everything else is the same in both seas,
// so a change here shows up in both.
void BuildMap(::MissionMapState state) {
    mapparts::Sea(MissionMapScenes::NavSource(), MissionMapScenes::kHalfSize);
    const IconTemplates icons = PlaceIconTemplates();

    int island = 0;
    for (const Vector3& at : kIslands) {
        auto* place = PlaceAt<MapLocation>("Island" + std::to_string(++island), at);
        place->LocationType = ::LocationType::Island;
        // No ship sets out from or sails to an island.
        place->LocationID = ::LocationID::None;
        place->MapIconTemplate = icons.island;
    }
    auto* port = PlaceAt<MapLocation>("Port", MissionMapScenes::kPort);
    port->gameObject()->SetTag(MissionMapScenes::kPortTag);
    port->LocationType = ::LocationType::Hub;
    port->LocationID = ::LocationID::Hub;
    // The harbour's building menu lives in the harbour: the port panel asks to sail there.
    port->useIconOffest = true;
    port->MapIconTemplate = icons.hub;
    auto* settlement = PlaceAt<MapLocation>("Havanna", MissionMapScenes::kSettlement);
    settlement->LocationType = ::LocationType::Settlement;
    settlement->LocationID = ::LocationID::Settlement_Havanna;
    settlement->ShopData = engine::Resources::Load<Quorvale::Hub::ShopData>(kHavannaData);
    settlement->MapIconTemplate = icons.settlement;
    auto* tutorialTown = PlaceAt<MapLocation>("ClarenceTown", kClarenceTown);
    tutorialTown->LocationType = ::LocationType::Settlement;
    tutorialTown->LocationID = ::LocationID::Settlement_ClarenceTown;
    tutorialTown->ShopData = engine::Resources::Load<Quorvale::Hub::ShopData>(kClarenceTownData);
    tutorialTown->MapIconTemplate = icons.settlement;

    // One scene name drives the whole spot: the object's name, the battle's scenes, the quest
    // record and the text keys. A new spot therefore needs a registered scene and "Quests/<scene>"
    // texts of that exact name, and a branch in QuestRecord unless a plain kill quest will do.
    const auto placeQuestSpot = [&icons](const MissionMapScenes::QuestSpot& spot) {
        auto* place = PlaceAt<MapLocationCustomScenes>(spot.scene, spot.at);
        place->LocationID = ::LocationID::Settlement_Quest;
        place->MenuName = "SettlementQuestMenu";
        place->Scenes = BattleSet(spot.scene);
        place->OnAccept = QuestRecord(spot.scene);
        place->SetUIInfo(QuestText(spot.scene));
        place->MapIconTemplate = icons.quest;
    };
    for (const MissionMapScenes::QuestSpot& spot : MissionMapScenes::kQuestSpots)
        placeQuestSpot(spot);
    if (state == ::MissionMapState::MissionMap_Christmas)
        placeQuestSpot(MissionMapScenes::kTerritorySpot);

    engine::GameObject* kill = engine::GameObject::Create("KillSpots");
    kill->AddComponent<SettlementKillQuestBehaviour>();
    auto* group = kill->AddComponent<SettlementMissionLocationGroup>();
    int index = 0;
    // The spots are numbered from 0, unlike the islands, so that KillSpot0 is entry 0 of
    // LocationGroup. The active locations set below, 0 and 1, are the first two, which means
    // kKillSpots must hold at least two positions.
    for (const Vector3& at : MissionMapScenes::kKillSpots) {
        engine::GameObject* spot =
            engine::GameObject::Create("KillSpot" + std::to_string(index++), kill->transform());
        spot->transform()->SetPosition(at);
        group->LocationGroup.emplace_back(spot->transform());
    }
    group->activeLocations = {0, 1};
    group->MapIconTemplate = icons.quest;

    const bool winter = state == ::MissionMapState::MissionMap_Christmas;
    auto* gate = PlaceAt<MapLocationMissionMapSwitch>("Gate", MissionMapScenes::kGate);
    // Each map's gate leads to the other map, so the way through works in both directions.
    gate->MissionMapScene =
        winter ? ::MissionMapState::MissionMap : ::MissionMapState::MissionMap_Christmas;
    gate->MenuName = "SettlementQuestMenu";
    gate->SetUIInfo(QuestText("Gate"));
    gate->MapIconTemplate = icons.quest;
    // The way to the winter sea is announced in the log once, as a new place of the map (not
    // over the map's lessons); the row's button shows it. On the visit whose explanation pages
    // open by themselves the notice waits for the next visit, so that the two do not overlap.
    if (!winter && !WithTheLessons()) {
        auto* news =
            gate->gameObject()->AddComponent<Quorvale::UI::NewLocationNotificationsEvent>();
        news->Id = MissionMapScenes::kGateNotification;
        news->Notification = std::make_shared<Quorvale::UI::NotificationBase>(
            "Notifications/Winter Gate", "", nullptr, nullptr, "Notifications/Show",
            engine::Template());
        // The component stays on the gate but is switched off for this visit only. The next time
        // the map is built a new one is made and the question is asked again.
        if (ThePagesOpen()) news->SetEnabled(false);
    }
    // Where a ship coming from the other map's gate appears on this one.
    engine::GameObject* spawn = engine::GameObject::Create("GateSpawn", gate->transform());
    // The point is 80 units back from the gate on both axes, about 113 in a straight line. The
    // turn of 225 degrees faces the ship along negative x and z, away from the gate, so an
    // arriving ship does not head straight back into it.
    spawn->transform()->SetPosition(MissionMapScenes::kGate + Vector3(-80.0f, 0.0f, -80.0f));
    spawn->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 225.0f, 0.0f));
    gate->ShipSpawnPoint = spawn->transform();

    PlaceMainQuestSpot(icons.quest);
    PlaceStoryAndTreasureSpots(icons.quest, icons.title);

    // The quests' spots are placed on request, before the controller's start runs the quests'
    // map hooks.
    engine::GameObject::Create("QuestLocations")
        ->AddComponent<QuestLocationPlacer>()
        ->MapIconTemplate = icons.quest;
    MissionMapScenes::PlaceSuddenQuest();

    // The controller after the places: they have registered before its start.
    engine::GameObject::Create("ShipPool")->AddComponent<MissionMap::ShipPool>();
    engine::GameObject* holder = engine::GameObject::Create("MissionMap");
    // Kept inactive while its templates, treasure spots and ship limits are assigned, so that its
    // start finds them all. Whatever the controller needs at its start has to be set before it is
    // switched on below.
    holder->SetActive(false);
    auto* map = holder->AddComponent<MissionMap::MissionMap>();
    map->NpcShipTemplate = engine::Templates::Find(MapShips::kMapShip);
    map->DeathPileTemplate = engine::Templates::Find(MapShips::kDeathPile);
    map->TreasureTemplate = engine::Templates::Find(MapTreasures::kTreasure);
    for (const auto& [id, at] : MissionMapScenes::kTreasureSpots) {
        engine::GameObject* spot = engine::GameObject::Create("TreasureSpot", holder->transform());
        spot->transform()->SetPosition(at);
        map->TreasureLocations.push_back({id, engine::Ref<engine::Transform>(spot->transform())});
    }
    map->maxShips = MissionMapScenes::kMaxShips;
    map->initialShipSpawns = MissionMapScenes::kInitialShips;
    map->CampaignMap = state == ::MissionMapState::MissionMap_Christmas ? ::CampaignMap::Snow
                                                                        : ::CampaignMap::Default;
    holder->SetActive(true);
    MapSpecialShips::PlaceShips();
    // The more-games page pauses the map while it covers it.
    engine::GameObject::Create("MoreGamesListener")
        ->AddComponent<MissionMap::MissionMapMenuListener>();
    MapMarkers::Place(state == ::MissionMapState::MissionMap_Christmas);
    // Chests opened on the map (the travelling merchant's) are shown in the treasure
    // room, reached through its gateway.
    engine::Object::Instantiate(engine::Templates::Find(Essentials::kTreasureSceneLoader));

    // The player begins 150 units from the port on both axes, about 212 in a straight line, and so
    // not on top of the port's own place.
    engine::GameObject* player = MissionMapView::PlacePlayer(
        MissionMapScenes::kPlayer, MissionMapScenes::kPort + Vector3(150.0f, 0.0f, 150.0f));
    MissionMapView::PlaceCamera(MissionMapScenes::kHalfSize);
    // The maze takes the player by reference, so the check for a missing player has to stand
    // before it. The camera does not depend on the player and is placed either way.
    if (winter && player) MapMaze::Place(*player);
}

// These objects are never used by name; constructing them at program start is what makes the
// scenes known. BuildMap itself runs only when a scene is built.
const engine::RegisterScene mainMap(MissionMapScenes::kMap,
                                    [](engine::Scene) { BuildMap(::MissionMapState::MissionMap); });
const engine::RegisterScene winterMap(MissionMapScenes::kWinterMap, [](engine::Scene) {
    BuildMap(::MissionMapState::MissionMap_Christmas);
});

}  // namespace

engine::NavMeshSource MissionMapScenes::NavSource() {
    engine::NavMeshSource src;
    // The sea is a square centred on the origin, reaching kHalfSize in each direction.
    src.seaBounds = engine::Rect::MinMaxRect(-kHalfSize, -kHalfSize, kHalfSize, kHalfSize);
    // The map is flat, so a circle's centre is the island's x and z, and the height is dropped.
    for (const Vector3& c : kIslands) src.circleIslands.push_back({{c.x, c.z}, kIslandRadius});
    // Taken from the map ships' own constant, so the clearance kept around islands follows the
    // size of the ships that sail there.
    src.agentRadius = MapShips::kAgentRadius;
    // At 4 units to a cell an island 160 across covers 40 cells. Halving the value would make the
    // coastline finer but take four times as many cells.
    src.cellSize = 4.0f;
    return src;
}

void MissionMapScenes::PlacePortPanel(engine::Transform* canvas) {
    engine::Image* panel =
        ui::Panel("PortPanel", canvas, {0, 0}, {1200, 760}, {0.08f, 0.12f, 0.2f, 0.92f});
    ui::TextBox("PortQuestion", panel->transform(), {0, 300}, {600, 80}, 36, "SAIL TO PORT?")
        ->SetRaycastTarget(false);
    // The behaviour sits on the canvas and not on the panel, because the panel is switched off
    // below and a behaviour on it would be switched off too, with nothing left to open it.
    auto* port = canvas->gameObject()->AddComponent<MissionMapPort>();
    port->MenuRoot = panel->gameObject();
    const engine::Ref<MissionMapPort> ref(port);
    // Only x and y of `at` are used. The label takes no pointer hits, so a press on the text
    // reaches the button's image beneath it.
    auto button = [&](const char* name, Vector3 at, const char* label, bool yes) {
        engine::Image* image =
            ui::Panel(name, panel->transform(), {at.x, at.y}, {240, 90}, {0.55f, 0.2f, 0.1f, 1.0f});
        ui::TextBox("Label", image->transform(), {0, 0}, {240, 90}, 32, label)
            ->SetRaycastTarget(false);
        auto* press = image->gameObject()->AddComponent<engine::Button>();
        press->SetTargetGraphic(image);
        // The listener holds its own copy of the reference, as the local one is gone once this
        // function returns. If the port behaviour no longer exists at the time of the press, Get
        // yields null and the press does nothing.
        press->onClick.AddListener(image->gameObject(), [ref, yes] {
            if (MissionMapPort* p = ref.Get()) yes ? p->OnMenuYes() : p->OnMenuNo();
        });
    };
    button("PortYes", {-380, -300, 0}, "YES", true);
    button("PortNo", {380, -300, 0}, "NO", false);
    // Hidden before the goods grids and PortUI are added, so these are put together on an inactive
    // panel and PortUI has its inventories and button by the time the panel is opened.
    panel->gameObject()->SetActive(false);

    // The cargo and the warehouse, and the button that moves the whole cargo ashore.
    const Goods::GoodsGrids grids = Goods::AddGoodsGrids(*panel->gameObject());
    auto* goods = panel->gameObject()->AddComponent<PortUI>();
    goods->ShipInventory = grids.ship;
    goods->WarehouseInventory = grids.warehouse;
    // Shares the bottom row with the two answers: YES covers x from -500 to -260, this button -160
    // to 160 and NO 260 to 500, which leaves gaps of 100 inside a panel that reaches 600 to either
    // side.
    goods->ButtonTransferAll =
        hub::MakeButton("PortTransferAll", panel->transform(), {0, -300}, {320, 90}, "TRANSFER ALL",
                        {0.2f, 0.35f, 0.3f, 1.0f}, 30);
}

}  // namespace content
