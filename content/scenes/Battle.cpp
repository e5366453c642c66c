#include "content/scenes/Battle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleMenus.h"
#include "content/prefabs/Battle/BattleScreen.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Battle/SeaCombat.h"
#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/EndAnimations.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/missions/objectives/MissionObjective.h"
#include "game/missions/objectives/ObjectiveConditionData.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/core/PlayerSpawner.h"

namespace content {

using engine::Vector3;

namespace {

engine::GameObject* Spawn(const char* path, Vector3 at = {},
                          engine::Quaternion rotation = engine::Quaternion::Identity()) {
    return engine::Object::Instantiate(engine::Templates::Find(path), at, rotation);
}

// The mission of the encounter: one objective, sink every ship of it. A sunk player's ship
// fails it (the defeat sequence, then the defeat menu).
void AddDestroyMission(const std::vector<engine::Ref<engine::Transform>>& ships) {
    engine::GameObject* holder = engine::GameObject::Create("Mission");
    holder->SetActive(false);
    auto group = std::make_shared<MissionDestructibles>();
    group->DestructibleItems = ships;
    group->Description = "Sink the enemy ships";
    ObjectiveConditionData destroy;
    destroy.ConditionType = ConditionType::DestroyTargets;
    destroy.Destructibles = {group};
    destroy.RequiredTargets = static_cast<std::uint32_t>(ships.size());
    auto* mission = holder->AddComponent<Mission>();
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{destroy}));
    holder->SetActive(true);
}

void BuildSea(engine::Scene) {
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->AddComponent<engine::NavMeshSurface>()->SetSource(Battle::NavSource());
    engine::GameObject* water = engine::GameObject::Create("Water", sea->transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    plane->SetSize({Battle::kSeaHalfSize * 2.0f, 1.0f, Battle::kSeaHalfSize * 2.0f});
    plane->SetCenter({0.0f, -5.0f, 0.0f});
    Spawn(Effects::kWater);
    RegisterContentTypes();
    if (auto sky = engine::Resources::Load<MaterialAsset>("materials/Sky")) {
        engine::RenderSettings::SetSkybox(sky->Material());
    }
}

void BuildEssentials(engine::Scene) {
    // The pools sit out of sight under the sea.
    Spawn(Essentials::kSpawnManager, {0.0f, -50.0f, 0.0f});
    Spawn(Essentials::kInputManager);
    Spawn(Essentials::kGameManager);
    engine::GameObject* spawner = engine::GameObject::Create("PlayerSpawner");
    spawner->transform()->SetPosition(Battle::PlayerStart());
    spawner->AddComponent<PlayerSpawner>()->PlayerTemplate =
        engine::Templates::Find(Essentials::kPlayer);
    for (const char* path :
         {Effects::kParticlePool, Essentials::kGameCamera, Essentials::kTargetting,
          Essentials::kSpecialTypes, Essentials::kSpecialPowers, BattleScreen::kBattleScreen,
          Essentials::kObjectiveDisplay, Essentials::kPickupHud, EndAnimations::kEndMenus,
          SeaCombat::kBoarding}) {
        Spawn(path);
    }

    // The way out of the battle, over the battle screen.
    Spawn(BattleMenus::kQuitButton);
}

// Puts the encounter's ships to sea on its first frame, when every Start of the scenes loaded
// with it has run and the player's ship is afloat.
class EncounterSpawner : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        if (spawned_) return;
        spawned_ = true;
        std::vector<engine::Ref<engine::Transform>> ships;
        // The ships sail at the level of the encounter's main ship (before their Start, which
        // takes their stats for it).
        const auto& encounter = PlayerData::CurrentEnemy;
        const int level =
            encounter && encounter->MainShipTypeLevel ? encounter->MainShipTypeLevel->level : 1;
        for (int i = 0; i < Battle::kEncounterShips; ++i) {
            const Vector3 at = Battle::EnemyStart(i);
            const Vector3 toPlayer = Battle::PlayerStart() - at;
            if (engine::GameObject* ship =
                    Spawn(Enemies::kWanderer, at, engine::Quaternion::LookRotation(toPlayer))) {
                if (auto* enemy = ship->GetComponent<Enemy>()) enemy->SetLevel(level);
                ships.emplace_back(ship->transform());
            }
        }
        AddDestroyMission(ships);
    }

private:
    bool spawned_ = false;
};

// The hub's and the world map's stand-in until those places are built: it starts the next
// battle (against a plain encounter when none is chosen) on its button "StartBattle", or by
// itself after kPlaceholderWait seconds of real time.
class BattleStarter : public engine::Behaviour {
public:
    void StartBattle() {
        if (started_) return;
        started_ = true;
        if (!PlayerData::CurrentEnemy)
            PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        waited_ += engine::Time::unscaledDeltaTime();
        if (waited_ >= Battle::kPlaceholderWait) StartBattle();
    }

private:
    bool started_ = false;
    float waited_ = 0.0f;
};

void BuildPlaceholderPlace(engine::Scene scene) {
    engine::GameObject* root = engine::GameObject::Create(scene.name());
    auto* starter = root->AddComponent<BattleStarter>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    engine::GameObject* button = engine::GameObject::Create("StartBattle", canvas->transform());
    button->AddComponent<engine::RectTransform>();
    const engine::Ref<BattleStarter> ref(starter);
    button->AddComponent<engine::Button>()->onClick.AddListener(button, [ref] {
        if (auto* s = ref.Get()) s->StartBattle();
    });
}

void BuildMissionDestroy(engine::Scene) {
    engine::GameObject::Create(Battle::kMissionDestroy)->AddComponent<EncounterSpawner>();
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
        engine::SceneBuilders::Register(Battle::kMissionDestroy, BuildMissionDestroy);
        for (const char* place : {Battle::kHubPlaceholder, Battle::kMapPlaceholder})
            engine::SceneBuilders::Register(place, BuildPlaceholderPlace);
    }
};

const BattleScenes registration;

}  // namespace

engine::NavMeshSource Battle::NavSource() {
    engine::NavMeshSource src;
    src.seaBounds =
        engine::Rect::MinMaxRect(-kSeaHalfSize, -kSeaHalfSize, kSeaHalfSize, kSeaHalfSize);
    src.agentRadius = Enemies::kAgentRadius;
    src.cellSize = 2.0f;
    return src;
}

Vector3 Battle::EnemyStart(int index) {
    const float side = (index % 2 == 0) ? 1.0f : -1.0f;
    return {side * (40.0f + 20.0f * static_cast<float>(index / 2)), 0.0f,
            60.0f + 30.0f * static_cast<float>(index / 2)};
}

}  // namespace content
