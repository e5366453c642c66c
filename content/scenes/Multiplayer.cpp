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
//                          menus "ScoreScreen" (with the respawn control, the division move
//                          and the gold line) and "VictoryScreen" (the black overlay, three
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
#include "game/arena/AreaManager.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/PickupPool.h"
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
    sea->AddComponent<engine::MeshRenderer>();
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

    // The score screen listens for the round's end while its page is hidden.
    auto* scores = canvas->AddComponent<net::ScoreScreen>();
    const engine::Ref<net::ScoreScreen> board(scores);
    GameObject* page = Page(*menus, *canvas, "ScoreScreen", "SCORES");
    scores->Rows = ui::TextBox("Rows", page->transform(), {0, 80}, {1200, 420}, 40);
    scores->Rows.Get()->SetSupportRichText(false);  // player names are plain text
    scores->GoldAmount = ui::TextBox("GoldAmount", page->transform(), {0, -200}, {600, 80}, 44);
    GameObject* rank = ui::Box("NewRank", page->transform(), {560, -200}, {420, 200});
    rank->AddComponent<engine::Image>()->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    scores->RankText = ui::TextBox("RankText", rank->transform(), {0, 40}, {400, 70}, 40);
    scores->RankDescription =
        ui::TextBox("RankDescription", rank->transform(), {0, -40}, {400, 70}, 32);
    rank->SetActive(false);
    scores->NewRankContainer = rank;
    Button("Respawn", page->transform(), {0, -360}, "SET SAIL")->onClick.AddListener(page, [board] {
        if (auto* b = board.Get()) b->Respawn();
    });
    // After the end of a match the final page leads back to the lobby.
    Button("LeaveMatch", page->transform(), {-560, -360}, "LEAVE")->onClick.AddListener(page, [] {
        if (auto* handler = net::NetworkGameHandler::UnSafeInstance()) handler->Quit();
    });
    menus->Menus.back()->MenuOpen.AddListener(page, [board] {
        if (auto* b = board.Get()) b->OnOpen();
    });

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
    // The tap prompt leads on to the chest of the result.
    auto* tap = Button("TapToContinue", further->transform(), {0, 0}, "TAP TO CONTINUE");
    tap->onClick.AddListener(further, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance())
            m->OpenMenu("NetworkTreasure", true, true);
    });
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
