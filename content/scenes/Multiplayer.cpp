// The multiplayer places: the lobby, the arenas and the match's shared scene.
//
//   MultiplayerStartScene  the lobby: the matchmaking screen with one menu per match state
//                          ("Lobby", "Searching", "LoadingMatch", "SearchFailed") and the
//                          loadout pages (LobbyLoadout.h)
//   Multiplayer_Islands,   the arenas: the sea, the battle camera (tagged "GameCamera"), the
//   Multiplayer_Tropical   arena component that makes the local player's ship, the match
//                          manager with the pickup templates in type order and the specials'
//                          sounds, the damage-area calculator over the arena's sea area
//                          (ArenaSeaArea.h) and the pool of pickups
//   NetworkEssentials      beside every arena: the registry of networked objects and the match's
//                          menus "ScoreScreen" (with the respawn control) and "VictoryScreen"
//                          (with the way back to the lobby)
//   template "Multiplayer/NetworkShip"  the match ship: a networked object with its transform
//                          synchronised
#include <memory>
#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/ArenaSeaArea.h"
#include "content/scenes/LobbyCommunity.h"
#include "content/scenes/LobbyLoadout.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/EventSystem.h"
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
#include "game/net/match/ScoreScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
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
    ship->broadsides = {{1, 4}, {3, 4}};  // four guns a side
    root.AddComponent<net::NetworkHealth>();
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
    // The hulls' sinking effects wait in the pool, as in a battle.
    engine::Object::Instantiate(engine::Templates::Find(content::Effects::kParticlePool),
                                root->transform());
    auto* arena =
        GameObject::Create("NetworkArena", root->transform())->AddComponent<net::NetworkArena>();
    arena->playerPrefab = engine::Templates::Find(kShip);

    GameObject* match = GameObject::Create("NetworkGameManager", root->transform());
    match->AddComponent<net::AreaManager>();
    content::PlaceSeaArea(*match, *root, scene.name());
    auto* manager = match->AddComponent<net::NetworkGameManager>();
    // The pickup templates in type order (Health, Firebarrel, FireWall), kept hidden.
    const struct {
        const char* name;
        engine::Color color;
    } kinds[] = {{"HealthPickup", {0.2f, 0.8f, 0.3f, 1.0f}},
                 {"FirebarrelPickup", {0.9f, 0.4f, 0.1f, 1.0f}},
                 {"FireWallPickup", {0.9f, 0.1f, 0.1f, 1.0f}}};
    for (const auto& kind : kinds) {
        GameObject* pickup = GameObject::Create(kind.name, match->transform());
        pickup->SetActive(false);
        pickup->AddComponent<net::NetworkPickup>();
        GameObject* look = GameObject::Create("Crate", pickup->transform());
        look->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Prism(
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f));
        look->AddComponent<engine::MeshRenderer>()->material()->SetColor(kind.color);
        manager->Pickups.emplace_back(pickup->transform());
    }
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

    // The score screen listens for the round's end while its page is hidden.
    auto* scores = canvas->AddComponent<net::ScoreScreen>();
    const engine::Ref<net::ScoreScreen> board(scores);
    GameObject* page = Page(*menus, *canvas, "ScoreScreen", "SCORES");
    scores->Rows = ui::TextBox("Rows", page->transform(), {0, 80}, {1200, 420}, 40);
    Button("Respawn", page->transform(), {0, -360}, "SET SAIL")->onClick.AddListener(page, [board] {
        if (auto* b = board.Get()) b->Respawn();
    });
    menus->Menus.back()->MenuOpen.AddListener(page, [board] {
        if (auto* b = board.Get()) b->OnOpen();
    });

    GameObject* victory = Page(*menus, *canvas, "VictoryScreen", "ROUND OVER");
    Button("Quit", victory->transform(), {0, -360}, "LEAVE")->onClick.AddListener(victory, [] {
        if (auto* handler = net::NetworkGameHandler::UnSafeInstance()) handler->Quit();
    });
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
