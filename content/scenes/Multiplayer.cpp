// The multiplayer places: the lobby, the arenas and the match's shared scene.
//
//   MultiplayerStartScene  the lobby: the matchmaking screen with one menu per match state
//                          ("Lobby", "Searching", "LoadingMatch", "SearchFailed") and the
//                          loadout pages (LobbyLoadout.h)
//   Multiplayer_Islands,   the arenas: the sea, the battle camera (tagged "GameCamera"), the
//   Multiplayer_Tropical   arena component that makes the local player's ship, the match
//                          manager with the pickup templates in type order and the specials'
//                          sounds, the damage-area calculator over the arena's sea area
//                          (ArenaSeaArea.h), the pool of pickups, the king-of-the-hill zone
//                          (ArenaObjectives.h) and the podium (three spots
//                          and its own camera, off until the victory sequence)
//   NetworkEssentials      beside every arena: the registry of networked objects and the match's
//                          menus "ScoreScreen" (a row per player from the template
//                          "Multiplayer/ScoreEntry", the spectators' page with the respawn
//                          control, the final page with the gold line, the division move and
//                          the way back) and "VictoryScreen" (the black overlay, three
//                          trophy names, the continue screen, the tap prompt and the way back
//                          to the lobby), the in-match screen "GameUI" and the treasure
//                          room's gateway (MatchEnd.h)
//   template "Multiplayer/NetworkShip"  the match ship: a networked object with its transform
//                          synchronised and its mortar (MatchPowers.h); its hull is the match
//                          variant of the owner's catalogue hull (Hulls.h), it leaves a wreck
//                          where it sinks and its crew yells at every broadside; the arena's
//                          nameplates: MatchPlates.h; its hull's body, its firing cone
//                          template and fire clip (the weapons: ArenaWeapons.h)
#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/Chests/ChestParts.h"
#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/Multiplayer/MatchPowers.h"
#include "content/prefabs/Ships/Hulls.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/ArenaObjectives.h"
#include "content/scenes/ArenaSeaArea.h"
#include "content/scenes/ArenaWeapons.h"
#include "content/scenes/LobbyAnnouncement.h"
#include "content/scenes/LobbyCommunity.h"
#include "content/scenes/LobbyLoadout.h"
#include "content/scenes/MatchEnd.h"
#include "content/scenes/MatchHud.h"
#include "content/scenes/MatchPlates.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/arena/AreaManager.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/PickupPool.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/SyncTransform.h"
#include "game/net/lobby/MatchMakerUI.h"
#include "game/net/match/NetworkArena.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/weapons/SpawnPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ui = content::ui;
namespace net = Tindrel::Networking;

constexpr const char* kShip = "Multiplayer/NetworkShip";

Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                               const char* label) {
    GameObject* go = ui::Box(name, parent, at, {480, 120});
    go->AddComponent<engine::Image>()->SetColor({0.2f, 0.3f, 0.5f, 1.0f});
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* text = ui::TextBox("Label", go->transform(), {0, 0}, {480, 120}, 40, label);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    button->SetTextComponent(text);
    return button;
}

// A full-screen menu page, hidden until its menu opens.
GameObject* Page(Quorvale::UI::MenuManager& menus, GameObject& canvas, const char* id,
                 const char* title) {
    GameObject* page = ui::Box(id, canvas.transform(), {0, 0},
                               {content::BattleCanvas::kWidth, content::BattleCanvas::kHeight});
    page->AddComponent<engine::Image>()->SetColor({0.04f, 0.09f, 0.15f, 0.85f});
    engine::Text* heading =
        ui::TextBox("Title", page->transform(), {0, 380}, {1400, 120}, 72, title);
    heading->SetAlignment(engine::TextAnchor::MiddleCenter);
    page->SetActive(false);
    ui::AddMenu(menus, page, id);
    return page;
}

GameObject* Canvas(const char* name, GameObject* root, const char* startupMenu) {
    GameObject* canvas = GameObject::Create(name, root->transform());
    canvas->SetActive(false);
    content::BattleCanvas::Make(*canvas);
    canvas->AddComponent<Quorvale::UI::MenuManager>()->StartupMenu = startupMenu;
    return canvas;
}

const engine::RegisterTemplate kNetworkShip(kShip, [](GameObject& root) {
    // The networked object; the ship sends and follows its own states, not the transform's.
    root.AddComponent<net::SyncTransform>()->syncType = net::SyncType::None;
    auto* ship = root.AddComponent<net::NetworkPlayerShip>();
    // The ranges the owner's stats are held to (health and reload above 0).
    ship->statLimits.Health = {1, 100000};
    ship->statLimits.ReloadSpeed = {50, 60000};
    ship->statLimits.Speed = {0.1f, 100};
    ship->statLimits.Damage = {0, 10000};
    ship->broadsides = {{1, 4}, {3, 4}};  // four guns a side (a catalogue hull brings its own)
    ship->MatchHullFolder = content::kMatchHullFolder;
    ship->DestroyedEffect = engine::Templates::Find(content::kMatchWreck);
    ship->FireYell = {engine::Resources::Load<engine::AudioClip>("audio/CrewYell")};
    // The weapons (ArenaWeapons.h): the cone of the ship this device controls and the fire clip.
    ship->FiringConeTemplate = engine::Templates::Find(content::ArenaWeapons::kFiringCone);
    ship->FireClip = engine::Resources::Load<engine::AudioClip>("audio/CannonFire");
    root.AddComponent<net::NetworkHealth>();
    // The hull's body: moved by the ship, struck by the shells, seen by the firing cones, felt
    // by pickups and the capture zone (it stays when the catalogue's hull replaces the plain one).
    BattleLayers::Ensure();
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    content::MatchPowers::PlaceMortar(root);
    GameObject* hull = GameObject::Create("MatchHull", root.transform());
    hull->transform()->SetLocalScale({3.0f, 2.0f, 9.0f});
    hull->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Prism(
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f));
    hull->AddComponent<engine::MeshRenderer>();
});

// ---- the score screen ----

constexpr const char* kScoreEntry = "Multiplayer/ScoreEntry";
// The palette's banner band and banner text, the row's band and the headings' gold.
const engine::Color kBand{0.055f, 0.118f, 0.188f, 0.78f};
const engine::Color kHeading{0.91f, 0.76f, 0.35f, 1.0f};
const engine::Color kMarker{0.6f, 0.57f, 0.52f, 1.0f};  // the palette's stone grey
constexpr engine::Vector2 kRowSize{1400, 54};

// The columns of a score row and of the heading above the rows.
struct ScoreColumn {
    float x, width;
};
constexpr ScoreColumn kMarkerColumn{-675, 24}, kFlagColumn{-620, 64}, kNameColumn{-315, 510},
    kKillsColumn{90, 120}, kAssistsColumn{210, 120}, kDeathsColumn{330, 120},
    kRankIconColumn{450, 44}, kRatingColumn{545, 130}, kChangeColumn{650, 100};

engine::Text* Cell(const char* name, engine::Transform* row, ScoreColumn column,
                   const char* text = "") {
    return ui::Label(name, row, {column.x, 0}, {column.width, kRowSize.y}, 34, text);
}

// One player's row: status marker, flag, name, kills, assists, deaths, division icon, rating
// and the round's rating change (hidden until there is one).
const engine::RegisterTemplate kScoreRow(kScoreEntry, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kRowSize);
    auto* band = root.AddComponent<engine::Image>();
    band->SetColor(kBand);
    band->SetRaycastTarget(false);
    auto* entry = root.AddComponent<net::ScoreEntry>();
    entry->Group = engine::Ref<engine::CanvasGroup>(root.AddComponent<engine::CanvasGroup>());
    engine::Transform* row = root.transform();
    engine::Image* marker = ui::Panel("StatusIcon", row, {kMarkerColumn.x, 0},
                                      {kMarkerColumn.width, kMarkerColumn.width}, kMarker);
    marker->SetRaycastTarget(false);
    entry->StatusIcon = marker->gameObject();  // every player starts as a spectator
    engine::Image* flag =
        ui::Panel("PlayerLogo", row, {kFlagColumn.x, 0}, {kFlagColumn.width, 40}, {1, 1, 1, 1});
    flag->SetRaycastTarget(false);
    entry->PlayerLogo = engine::Ref<engine::Image>(flag);
    engine::Text* name = Cell("DisplayName", row, kNameColumn);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    name->SetSupportRichText(false);  // player names are plain text
    entry->DisplayName = engine::Ref<engine::Text>(name);
    entry->Kills = engine::Ref<engine::Text>(Cell("Kills", row, kKillsColumn, "0"));
    entry->Assists = engine::Ref<engine::Text>(Cell("Assists", row, kAssistsColumn, "0"));
    entry->Deaths = engine::Ref<engine::Text>(Cell("Deaths", row, kDeathsColumn, "0"));
    engine::Image* icon = ui::Panel("RankIcon", row, {kRankIconColumn.x, 0},
                                    {kRankIconColumn.width, kRankIconColumn.width}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    entry->RankIcon = engine::Ref<engine::Image>(icon);
    entry->RankIconObject = icon->gameObject();
    entry->RankText = engine::Ref<engine::Text>(Cell("RankText", row, kRatingColumn));
    GameObject* change =
        ui::Box("RankChangeObject", row, {kChangeColumn.x, 0}, {kChangeColumn.width, kRowSize.y});
    engine::Text* changeText =
        ui::Label("RankChange", change->transform(), {0, 0}, {kChangeColumn.width, kRowSize.y}, 34);
    changeText->SetColor(kHeading);
    entry->RankChange = engine::Ref<engine::Text>(changeText);
    change->SetActive(false);
    entry->RankChangeObject = change;
});

// The score screen (menu "ScoreScreen"): the rows of every player under their heading, and
// the pages of the match state: 0 in play, 2 while spectating (the respawn control), 3 after the
// end (the gold of the placement, the division move and the way back to the lobby). Page 1 is
// not used. The screen keeps the records from its page's first opening to the end of the match.
void BuildScoreScreen(Quorvale::UI::MenuManager& menus, GameObject& canvas) {
    GameObject* page = Page(menus, canvas, "ScoreScreen", "SCORES");
    auto* scores = page->AddComponent<net::ScoreScreen>();
    const engine::Ref<net::ScoreScreen> board(scores);
    scores->EntryTemplate = engine::Templates::Find(kScoreEntry);

    GameObject* rows = ui::Box("Rows", page->transform(), {0, 50}, {kRowSize.x, 540});
    auto* stack = rows->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(4);
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    stack->SetChildAlignment(engine::TextAnchor::UpperCenter);
    scores->Container =
        engine::Ref<engine::RectTransform>(rows->GetComponent<engine::RectTransform>());
    // The heading: the rows' first child.
    GameObject* heading = ui::Box("Header", rows->transform(), {0, 0}, {kRowSize.x, 50});
    const struct {
        const char* name;
        ScoreColumn column;
        const char* text;
    } headings[] = {
        {"NameHeading", kNameColumn, "CAPTAIN"},    {"KillsHeading", kKillsColumn, "SUNK"},
        {"AssistsHeading", kAssistsColumn, "HELP"}, {"DeathsHeading", kDeathsColumn, "LOST"},
        {"RatingHeading", kRatingColumn, "RATING"}, {"ChangeHeading", kChangeColumn, "+/-"}};
    for (const auto& h : headings) {
        engine::Text* text = ui::Label(h.name, heading->transform(), {h.column.x, 0},
                                       {h.column.width, 50}, 28, h.text);
        text->SetColor(kHeading);
        if (h.column.x == kNameColumn.x) text->SetAlignment(engine::TextAnchor::MiddleLeft);
    }

    // The pages, full size over the rows; the switch menu shows one at a time.
    auto* switcher = page->AddComponent<Quorvale::UI::UISwitchMenu>();
    scores->switchMenu = engine::Ref<Quorvale::UI::UISwitchMenu>(switcher);
    GameObject* pages[4] = {};
    const char* pageNames[] = {"InPlay", "Unused", "Spectating", "Final"};
    for (int i = 0; i < 4; ++i) {
        pages[i] = ui::Box(pageNames[i], page->transform(), {0, 0},
                           {content::BattleCanvas::kWidth, content::BattleCanvas::kHeight});
        pages[i]->SetActive(false);
        switcher->Menus.emplace_back(pages[i]->GetComponent<engine::RectTransform>());
    }
    GameObject& spectating = *pages[net::ScoreScreen::SpectatorPage];
    Button("Respawn", spectating.transform(), {0, -360}, "SET SAIL")
        ->onClick.AddListener(&spectating, [board] {
            if (auto* b = board.Get()) b->Respawn();
        });
    GameObject& finalPage = *pages[net::ScoreScreen::FinalPage];
    engine::Text* gold = ui::Label("GoldAmount", finalPage.transform(), {0, -270}, {600, 80}, 44);
    gold->SetColor(kHeading);
    scores->GoldAmount = gold;
    GameObject* rank = ui::Box("NewRank", finalPage.transform(), {620, -330}, {420, 160});
    rank->AddComponent<engine::Image>()->SetColor(kBand);
    scores->RankIcon = ui::Panel("RankIcon", rank->transform(), {-160, 0}, {80, 80}, {1, 1, 1, 1});
    scores->RankText = ui::TextBox("RankText", rank->transform(), {40, 30}, {320, 60}, 38);
    scores->RankDescription =
        ui::TextBox("RankDescription", rank->transform(), {40, -35}, {320, 60}, 30);
    rank->SetActive(false);
    scores->NewRankContainer = rank;
    // After the end of a match the final page leads back to the lobby.
    Button("LeaveMatch", finalPage.transform(), {-560, -360}, "LEAVE")
        ->onClick.AddListener(&finalPage, [] {
            if (auto* handler = net::NetworkGameHandler::UnSafeInstance()) handler->Quit();
        });
}

void BuildLobby(engine::Scene) {
    GameObject* root = GameObject::Create("MultiplayerLobby");
    root->SetActive(false);
    root->AddComponent<engine::EventSystem>();
    auto* camera =
        GameObject::Create("LobbyCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.043f, 0.086f, 0.149f, 1.0f));
    GameObject* canvas = Canvas("LobbyCanvas", root, "Lobby");
    auto* menus = canvas->GetComponent<Quorvale::UI::MenuManager>();

    auto* screen = root->AddComponent<net::MatchMakerUI>();
    screen->SettingUpScreen = "Searching";
    screen->LoadingGameScreen = "LoadingMatch";
    screen->SetupFailedScreen = "SearchFailed";
    screen->NetworkGameManager = engine::Templates::Find("Singleton/NetworkGameHandler");
    const engine::Ref<net::MatchMakerUI> lobby(screen);

    GameObject* main = Page(*menus, *canvas, "Lobby", "MULTIPLAYER");
    screen->DisplayName = ui::TextBox("DisplayName", main->transform(), {0, 260}, {1000, 70}, 40);
    Button("FindMatch", main->transform(), {0, 40}, "FIND A MATCH")
        ->onClick.AddListener(main, [lobby] {
            if (auto* l = lobby.Get()) l->StartMatchMaking(0);
        });
    Button("BackToHarbour", main->transform(), {0, -360}, "HARBOUR")
        ->onClick.AddListener(main, [lobby] {
            if (auto* l = lobby.Get()) l->BackToMenu();
        });
    content::BuildLobbyLoadout(*menus, *canvas, *main, *root);
    content::BuildLobbyCommunity(*menus, *canvas, *main);
    content::PlaceMultiplayerAnnouncement(*main);
    screen->SeasonRewardScreen = content::kSeasonRewardMenu;

    GameObject* searching = Page(*menus, *canvas, "Searching", "LOOKING FOR PLAYERS");
    Button("Cancel", searching->transform(), {0, -360}, "CANCEL")
        ->onClick.AddListener(searching, [lobby] {
            if (auto* l = lobby.Get()) l->CancelMatchMaking();
            if (auto* m = Quorvale::UI::MenuManager::Instance()) m->OpenMenu("Lobby", true, true);
        });
    Page(*menus, *canvas, "LoadingMatch", "SETTING SAIL");
    GameObject* failed = Page(*menus, *canvas, "SearchFailed", "NO MATCH FOUND");
    Button("Back", failed->transform(), {0, -360}, "BACK")->onClick.AddListener(failed, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->OpenMenu("Lobby", true, true);
    });
    canvas->SetActive(true);
    root->SetActive(true);
}

void BuildArena(engine::Scene scene) {
    GameObject* root = GameObject::Create(scene.name());
    root->SetActive(false);
    GameObject* sea = GameObject::Create("Water", root->transform());
    sea->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Plane(400.0f));
    auto* seaLook = sea->AddComponent<engine::MeshRenderer>();
    // The battle's sea.
    if (auto water = engine::Resources::Load<MaterialAsset>(content::Effects::kWaterMaterial))
        seaLook->SetSharedMaterial(water->Material());
    GameObject* eye = engine::Object::Instantiate(
        engine::Templates::Find(content::Essentials::kGameCamera), root->transform());
    eye->transform()->SetPosition({0.0f, 60.0f, -60.0f});
    eye->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
    // The hulls' sinking effects wait in the pool, as in a battle; the broadsides' shells in the
    // spawn manager's (the mortar's shells too).
    engine::Object::Instantiate(engine::Templates::Find(content::Effects::kParticlePool),
                                root->transform());
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager),
                                root->transform())
        ->transform()
        ->SetPosition({0.0f, -50.0f, 0.0f});
    auto* arena =
        GameObject::Create("NetworkArena", root->transform())->AddComponent<net::NetworkArena>();
    arena->playerPrefab = engine::Templates::Find(kShip);
    content::MatchPowers::PlaceArenaPowers(*root);

    GameObject* match = GameObject::Create("NetworkGameManager", root->transform());
    match->AddComponent<net::AreaManager>();
    content::PlaceSeaArea(*match, *root, scene.name());
    auto* manager = match->AddComponent<net::NetworkGameManager>();
    content::PlaceArenaPickups(*match, *manager);
    content::PlaceNameplates(*match, *root);
    // The specials' sounds in type order from Handbrake; a gap plays nothing.
    for (const char* clip :
         {"", "audio/RamHit", "audio/CannonFire", "audio/CrewYell", "audio/ShellSplash",
          "audio/CrewYell", "audio/CannonFire", "", "audio/CannonFire", "audio/ShellSplash"}) {
        manager->SpecialAbilitySounds.push_back(
            *clip ? engine::Resources::Load<engine::AudioClip>(clip) : nullptr);
    }
    GameObject* pool = GameObject::Create("Pickups", root->transform());
    pool->AddComponent<SpawnPool>()->poolName = "Pickups";
    pool->AddComponent<net::PickupPool>();
    content::PlaceKingOfTheHill(*root);

    // The podium, away from the sea: the first finisher's spot in the middle, the second's and
    // the third's either side, and the camera that looks at them.
    GameObject* podium = GameObject::Create("Podium", root->transform());
    podium->transform()->SetPosition({0.0f, 0.0f, 2000.0f});
    auto* spots = podium->AddComponent<net::VictoryPositions>();
    const Vector3 places[] = {{0.0f, 4.0f, 0.0f}, {-25.0f, 2.0f, 6.0f}, {25.0f, 0.0f, 10.0f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* spot =
            GameObject::Create(("Spot" + std::to_string(i + 1)).c_str(), podium->transform());
        spot->transform()->SetLocalPosition(places[i]);
        spots->Positions.emplace_back(spot->transform());
    }
    GameObject* look = GameObject::Create("PodiumCamera", podium->transform());
    look->AddComponent<engine::Camera>();
    look->transform()->SetLocalPosition({0.0f, 25.0f, -70.0f});
    look->transform()->SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
    look->SetActive(false);
    spots->Camera = look;
    content::PlaceFinishSpin(*root);
    root->SetActive(true);
}

void BuildNetworkEssentials(engine::Scene) {
    GameObject* root = GameObject::Create("NetworkEssentials");
    root->SetActive(false);
    root->AddComponent<engine::EventSystem>();
    root->AddComponent<net::NetworkEntities>()->networkPrefabs = {engine::Templates::Find(kShip)};
    GameObject* canvas = Canvas("MatchCanvas", root, "");
    auto* menus = canvas->GetComponent<Quorvale::UI::MenuManager>();
    content::PlaceClanBattleScores(*canvas);
    content::PlaceObjectiveScore(*canvas);

    BuildScoreScreen(*menus, *canvas);

    GameObject* victory = Page(*menus, *canvas, "VictoryScreen", "ROUND OVER");
    auto* sequence = victory->AddComponent<net::VictoryScreen>();
    GameObject* trophies = ui::Box("Trophies", victory->transform(), {0, 120}, {1500, 300});
    const engine::Vector2 stands[] = {{0, 60}, {-500, 0}, {500, -40}};
    const char* trophyNames[] = {"Trophy1", "Trophy2", "Trophy3"};
    for (int i = 0; i < 3; ++i) {
        engine::Text* name =
            ui::TextBox(trophyNames[i], trophies->transform(), stands[i], {460, 90}, 44, "-");
        name->SetAlignment(engine::TextAnchor::MiddleCenter);
        name->SetSupportRichText(false);  // player names are plain text
        sequence->TrophyNames.emplace_back(name);
    }
    trophies->SetActive(false);
    sequence->Trophies = trophies;
    GameObject* further = ui::Box("ContinueScreen", victory->transform(), {0, -160}, {900, 120});
    further->SetActive(false);
    sequence->ContinueScreen = further;
    auto* tap = Button("TapToContinue", further->transform(), {0, 0}, "TAP TO CONTINUE");
    tap->gameObject()->SetActive(false);
    sequence->TapToContinue = tap->gameObject();
    GameObject* black = ui::Box("BlackScreen", victory->transform(), {0, 0},
                                {content::BattleCanvas::kWidth, content::BattleCanvas::kHeight});
    auto* shade = black->AddComponent<engine::Image>();
    shade->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    shade->SetRaycastTarget(false);
    auto* fade = black->AddComponent<engine::CanvasGroup>();
    fade->SetAlpha(0.0f);
    fade->SetBlocksRaycasts(false);
    sequence->BlackScreenCG = fade;
    Button("Quit", victory->transform(), {0, -360}, "LEAVE")->onClick.AddListener(victory, [] {
        if (auto* handler = net::NetworkGameHandler::UnSafeInstance()) handler->Quit();
    });

    // The special chest of the result: rolled when the page first opens; without a chest, or
    // once it is claimed or opened, on to the score screen's final page.
    GameObject* treasure = Page(*menus, *canvas, "NetworkTreasure", "TREASURE");
    GameObject* controls = ui::Box("Controls", treasure->transform(), {0, 0},
                                   {content::BattleCanvas::kWidth, content::BattleCanvas::kHeight});
    auto* touch = controls->AddComponent<engine::CanvasGroup>();
    engine::Text* title = ui::TextBox("ChestTitle", controls->transform(), {0, 280}, {800, 80}, 48);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Image* image =
        ui::Panel("ChestImage", controls->transform(), {0, 120}, {200, 200}, {1, 1, 1, 1});
    auto* claim = content::chests::Button("ClaimChest", controls->transform(), {-330, -60},
                                          {280, 80}, "CLAIM");
    auto* open =
        content::chests::Button("OpenNow", controls->transform(), {0, -60}, {280, 80}, "OPEN");
    // A new chest opens at once once unlocked, by a video or by gems as its kind asks.
    auto* gems =
        content::chests::Button("UnlockGems", controls->transform(), {330, -60}, {280, 80}, "");
    auto* video =
        content::chests::Button("UnlockAd", controls->transform(), {330, -60}, {280, 80}, "VIDEO");
    for (auto* b : {open, gems, video}) b->gameObject()->SetActive(false);
    engine::Text* full =
        ui::TextBox("SlotsFull", controls->transform(), {-330, 10}, {400, 50}, 26, "SLOTS FULL");
    full->gameObject()->SetActive(false);
    GameObject* slots = ui::Box("Slots", controls->transform(), {0, -300}, {1000, 320});
    slots->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(30);
    GameObject* holder = GameObject::Create("NetworkTreasureScreen", treasure->transform());
    holder->SetActive(false);  // created, and rolled, when the page first opens
    auto* chest = holder->AddComponent<net::NetworkTreasureScreen>();
    chest->TreasurySlotTemplate = engine::Templates::Find(content::ChestMenus::kSlot);
    chest->SlotParent = slots->transform();
    chest->ClaimButton = claim;
    chest->OpenButton = open;
    chest->GemUnlockButton = gems;
    chest->AdUnlockButton = video;
    chest->SlotsFull = full->gameObject();
    chest->TitleText = title;
    chest->TreasureImage = image;
    chest->ClaimLocalization = "TreasureChest/Claim";
    chest->SlotsAreFullLocalization = "TreasureChest/SlotsFull";
    chest->UI = touch;
    chest->Menu = "ScoreScreen";
    const struct {
        const char* id;
        engine::Color color;
    } models[] = {{"Legendary", {0.9f, 0.7f, 0.1f, 1}},
                  {"Rare", {0.3f, 0.4f, 0.9f, 1}},
                  {"Normal", {0.5f, 0.35f, 0.2f, 1}}};
    for (const auto& model : models) {
        engine::Image* look =
            ui::Panel(model.id, controls->transform(), {0, 120}, {160, 160}, model.color);
        look->SetRaycastTarget(false);
        look->gameObject()->SetActive(false);
        chest->TreasureObjects.push_back({model.id, look->gameObject()});
    }
    holder->SetActive(true);
    // The tap prompt leads on to the chest of the round's result (the screen, switched off by a
    // roll that won nothing, is switched on again for the next result's roll).
    const engine::Ref<GameObject> chestScreen(holder);
    tap->onClick.AddListener(further, [chestScreen] {
        if (auto* screen = chestScreen.Get()) screen->SetActive(true);
        if (auto* m = Quorvale::UI::MenuManager::Instance())
            m->OpenMenu("NetworkTreasure", true, true);
    });
    content::PlaceMatchHud(*root, *canvas);
    content::PlaceMatchEnd(*root, *canvas);
    canvas->SetActive(true);
    root->SetActive(true);
}

struct MultiplayerScenes {
    MultiplayerScenes() {
        engine::SceneBuilders::Register("MultiplayerStartScene", BuildLobby);
        engine::SceneBuilders::Register("Multiplayer_Islands", BuildArena);
        engine::SceneBuilders::Register("Multiplayer_Tropical", BuildArena);
        engine::SceneBuilders::Register("NetworkEssentials", BuildNetworkEssentials);
    }
};

const MultiplayerScenes registration;

}  // namespace
