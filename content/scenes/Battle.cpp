#include "content/scenes/Battle.h"
#include "content/scenes/TutorialLessons.h"
#include "content/scenes/TutorialPages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/BattleMenus.h"
#include "content/prefabs/Battle/BattleScreen.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Battle/SeaCombat.h"
#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/BattleIslands.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/MapQuests.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "content/scenes/Unattended.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/battle/GameStats.h"
#include "game/missions/end/MissionFinishUI.h"
#include "game/presentation/screen/EnvironmentEffects.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/worldmap/MissionMapShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"

namespace content {

using engine::Vector3;

namespace {

engine::GameObject* Spawn(const char* path, Vector3 at = {},
                          engine::Quaternion rotation = engine::Quaternion::Identity()) {
    return engine::Object::Instantiate(engine::Templates::Find(path), at, rotation);
}

// The sea's edge on one side (`side` 0 to 3: +x, -x, +z, -z): a solid wall just outside the
// navigation mesh that no ship sails through, and inside it the WorldEdge band whose marker
// shows where a ship meets the edge.
void AddWorldEdge(engine::Transform* sea, int side) {
    constexpr float kHalf = Battle::kSeaHalfSize;
    const float sign = side % 2 == 0 ? 1.0f : -1.0f;
    const bool alongX = side < 2;  // the wall faces the x axis
    const engine::Quaternion facing =
        alongX ? engine::Quaternion::Identity() : engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    auto at = [&](float distance) {
        return alongX ? Vector3{sign * distance, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, sign * distance};
    };
    engine::GameObject* edge = engine::GameObject::Create("WorldEdge", sea);
    edge->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    edge->transform()->SetPosition(at(kHalf - Battle::kEdgeBand / 2.0f - Battle::kWallInset));
    edge->transform()->SetRotation(facing);
    // The band runs along the box's own z axis.
    auto* box = edge->AddComponent<engine::BoxCollider>();
    box->SetSize({Battle::kEdgeBand, 20.0f, 2.0f * (kHalf - Battle::kWallInset)});
    // The marker follows ships: the shells that fly on into the band take no part in it.
    BattleLayers::Ensure();
    box->SetExcludeLayers(engine::LayerMask::GetMask({"PlayerFire", "EnemyFire"}));
    engine::GameObject* marker = engine::GameObject::Create("EdgeMarker", edge->transform());
    marker->SetActive(false);
    auto* band = edge->AddComponent<WorldEdge>();
    band->PlaneLengte = Battle::kEdgeMarkerLength;
    band->WorldEdgeObj = marker;

    engine::GameObject* wall = engine::GameObject::Create("Wall", sea);
    wall->transform()->SetPosition(at(kHalf - Battle::kWallInset + Battle::kWallThickness / 2.0f));
    wall->transform()->SetRotation(facing);
    wall->AddComponent<engine::BoxCollider>()->SetSize(
        {Battle::kWallThickness, 20.0f, 2.0f * kHalf + 2.0f * Battle::kWallThickness});
}

void BuildSea(engine::Scene scene) {
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    for (int side = 0; side < 4; ++side) AddWorldEdge(sea->transform(), side);
    sea->AddComponent<engine::NavMeshSurface>()->SetSource(Battle::NavSource(scene.name()));
    BattleIslands::Place(BattleIslands::Outlines(scene.name()), sea->transform());
    engine::GameObject* water = engine::GameObject::Create("Water", sea->transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    plane->SetSize({Battle::kSeaHalfSize * 2.0f, 1.0f, Battle::kSeaHalfSize * 2.0f});
    plane->SetCenter({0.0f, -5.0f, 0.0f});
    // The surface the shots fall into, just under the water drawn (a shot low over the sea still
    // reaches a hull): only shots meet it, and the queries of the default layers pass it by.
    BattleLayers::Ensure();
    engine::GameObject* surface = engine::GameObject::Create("SeaSurface", sea->transform());
    surface->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* skin = surface->AddComponent<engine::BoxCollider>();
    skin->SetSize({Battle::kSeaHalfSize * 2.0f, 1.0f, Battle::kSeaHalfSize * 2.0f});
    skin->SetCenter({0.0f, -1.5f, 0.0f});
    skin->SetExcludeLayers(~engine::LayerMask::GetMask({"PlayerFire", "EnemyFire"}));
    Spawn(Effects::kWater);
    RegisterContentTypes();
    if (auto sky = engine::Resources::Load<MaterialAsset>("materials/Sky")) {
        engine::RenderSettings::SetSkybox(sky->Material());
    }
}

// Stands in for the person at the battle's end screen where nobody can play (see Unattended):
// after kUnattendedWait seconds of real time without a key, touch or click it takes the way the
// screen offers, as its back key does: the victory's rewards are claimed and the world map
// follows; the defeat goes to the harbour. In a window the screen waits for the player.
class UnattendedEndScreen : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override { acts_ = Unattended::Acts(); }

    void Update() override {
        if (left_ || !acts_) return;
        MissionFinishUI* screen = MissionFinishUI::Showing();
        if (!screen) {
            wait_ = {};
            return;
        }
        if (!wait_.Waited(Battle::kUnattendedWait)) return;
        if (!claimed_)
            Unattended::Say("the end screen", Battle::kUnattendedWait, "taking the way it offers");
        if (screen->FailType == MissionFinishUI::eFailType::Failed) {
            left_ = true;
            screen->GoToPort();
            return;
        }
        if (!claimed_) {
            claimed_ = true;
            screen->DoClaim();
        }
        if (screen->ButtomNavButtons && screen->ButtomNavButtons->activeInHierarchy()) {
            left_ = true;
            LoadInScenes::Instance()->LoadMissionMap();
        }
    }

private:
    Unattended wait_;
    bool claimed_ = false;
    bool left_ = false;
    bool acts_ = false;
};

void BuildEssentials(engine::Scene) {
    // The pools sit out of sight under the sea.
    Spawn(Essentials::kSpawnManager, {0.0f, -50.0f, 0.0f});
    Spawn(Essentials::kInputManager);
    Spawn(Essentials::kGameManager);
    // Before the player's ship, so that it hears the ship announce itself.
    engine::GameObject::Create("GameStats")->AddComponent<GameStats>();
    engine::GameObject* spawner = engine::GameObject::Create("PlayerSpawner");
    spawner->transform()->SetPosition(Battle::PlayerStart());
    auto* playerSpawner = spawner->AddComponent<PlayerSpawner>();
    playerSpawner->PlayerTemplate = engine::Templates::Find(Essentials::kPlayer);
    TutorialLessons::UseTutorialShip(*playerSpawner);
    for (const char* path :
         {Effects::kParticlePool, Essentials::kGameCamera, Essentials::kTargetting,
          Essentials::kSpecialTypes, Essentials::kSpecialPowers, BattleScreen::kBattleScreen,
          Essentials::kObjectiveDisplay, Essentials::kPickupHud, EndAnimations::kEndMenus,
          SeaCombat::kBoarding, Essentials::kTreasureSceneLoader}) {
        Spawn(path);
    }

    // The way out of the battle, over the battle screen.
    Spawn(BattleMenus::kQuitButton);
    engine::GameObject::Create("UnattendedEndScreen")->AddComponent<UnattendedEndScreen>();
}

// The map's button "StartBattle": it starts the battle against the encounter chosen in the
// place, else a fresh RoadEncounter (the record the player came back with has been fought).
// The map's encounters themselves open the encounter dialog (MissionMapView::PlaceMenus).
class BattleStarter : public engine::Behaviour {
public:
    void StartBattle() {
        if (started_) return;
        started_ = true;
        if (!PlayerData::CurrentEnemy || PlayerData::CurrentEnemy == arrivedWith_)
            PlayerData::CurrentEnemy = Battle::RoadEncounter();
        engine::Time::SetTimeScale(1.0f);
        const auto* map = MissionMap::MissionMap::Instance();
        LoadInScenes::Instance()->LoadGameplay(map ? map->CampaignMap : CampaignMap::Default);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { arrivedWith_ = PlayerData::CurrentEnemy; }

private:
    std::shared_ptr<MissionMap::EnemyShipData> arrivedWith_;
    bool started_ = false;
};

void BuildPlaceholderPlace(engine::Scene scene) {
    engine::GameObject* root = engine::GameObject::Create(scene.name());
    auto* starter = root->AddComponent<BattleStarter>();
    // A press on the button reaches it through the place's own event system.
    root->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform());
    BattleCanvas::Make(*canvas);
    MissionMapView::PlaceControls(canvas->transform());
    engine::Image* button = ui::Panel("StartBattle", canvas->transform(), {0, -300}, {420, 120},
                                      {0.55f, 0.2f, 0.1f, 1.0f});
    engine::Text* label =
        ui::TextBox("Label", button->transform(), {0, 0}, {420, 120}, 40, "SET SAIL");
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* press = button->gameObject()->AddComponent<engine::Button>();
    press->SetTargetGraphic(button);
    const engine::Ref<BattleStarter> ref(starter);
    press->onClick.AddListener(button->gameObject(), [ref] {
        if (auto* s = ref.Get()) s->StartBattle();
    });
    // The map's menus over the button.
    MissionMapView::PlaceMenus(canvas->transform());
    MissionMapScenes::PlacePortPanel(canvas->transform());
    MapQuests::Place(root->transform());
    TutorialPages::Place(canvas->transform(), TutorialPages::kMap, {"Tutorial/Map Page 1"},
                         TutorialPageExtras::Highlight("Sail1"));
    // The map's own house advert.
    engine::Object::Instantiate(engine::Templates::Find("UI/HouseAds/MapAdverts"));
}

struct BattleScenes {
    BattleScenes() {
        for (const auto* table : {&LoadInScenes::kCampaignMaps, &LoadInScenes::kSunnyMaps,
                                  &LoadInScenes::kOvercastMaps, &LoadInScenes::kSnowMaps}) {
            for (const std::string& name : *table) engine::SceneBuilders::Register(name, BuildSea);
        }
        // The map of the endless mode and the fort defence.
        engine::SceneBuilders::Register("Fort_Easy_A", BuildSea);
        engine::SceneBuilders::Register(Battle::kEssentials, BuildEssentials);
        engine::SceneBuilders::Register(Battle::kMapPlaceholder, BuildPlaceholderPlace);
    }
};

const BattleScenes registration;

}  // namespace

engine::NavMeshSource Battle::NavSource(const std::string& map) {
    engine::NavMeshSource src;
    src.islands = BattleIslands::Outlines(map);
    src.seaBounds =
        engine::Rect::MinMaxRect(-kSeaHalfSize, -kSeaHalfSize, kSeaHalfSize, kSeaHalfSize);
    src.agentRadius = Enemies::kAgentRadius;
    src.cellSize = 2.0f;
    return src;
}

std::shared_ptr<MissionMap::EnemyShipData> Battle::RoadEncounter() {
    Account::Instance();  // the profile whose level the generator reads
    return MissionMap::MissionMapShipData::GenerateShip();
}

}  // namespace content
