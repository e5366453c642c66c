#include "game/quests/tutorial/steptutorial/TutorialMissionMapCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"

void TutorialMissionMapCamera::Awake() {
    using T = TutorialMissionMapCamera;
    engine::Messages::Register<T>("PlayCameraAnim", &T::PlayCameraAnim);
    engine::Messages::Register<T>("OnCompleteCall", &T::OnCompleteCall);
}

void TutorialMissionMapCamera::OnEnable() {
    PlayCameraAnim();
}

const MapLocation* TutorialMissionMapCamera::FirstWith(const std::vector<MapLocation*>& locations,
                                                       ::LocationID id) {
    for (const MapLocation* location : locations) {
        if (location && location->LocationID == id) return location;
    }
    return nullptr;
}

engine::Vector3 TutorialMissionMapCamera::PositionOf(const MapLocation& location) {
    return location.transform()->position();
}

engine::Transform* TutorialMissionMapCamera::FindTarget() {
    engine::Transform* target = transform();
    const std::vector<MapLocation*> locations =
        engine::Object::FindObjectsOfType<MapLocation>(true);
    switch (FindObject) {
        case FindType::LocationID:
            if (LocationID != ::LocationID::None) {
                if (const MapLocation* location = FirstWith(locations, LocationID))
                    target = location->transform();
            }
            break;
        case FindType::EnemyShip: {
            std::vector<engine::GameObject*> spawned;
            if (auto* map = engine::Object::FindObjectOfType<MissionMap::MissionMap>()) {
                for (const auto& ship : map->NpcSpawnedShips())
                    if (engine::GameObject* go = ship.Get()) spawned.push_back(go);
            }
            engine::GameObject* closest = FindObjCloseToLocationID(spawned, locations, LocationID);
            MissionMap::MapShip* ship =
                closest ? closest->GetComponent<MissionMap::MapShip>() : nullptr;
            if (!ship) ship = engine::Object::FindObjectOfType<MissionMap::MapShip>();
            if (ship) target = ship->transform();
            break;
        }
        case FindType::ThisObjectLocation:
            break;
        case FindType::PlayerShip:
        case FindType::Reset:
            if (auto* player = engine::Object::FindObjectOfType<MissionMap::PlayerMapShip>())
                target = player->transform();
            break;
    }
    return target;
}

void TutorialMissionMapCamera::PlayCameraAnim() {
    const engine::Ref<TutorialMissionMapCamera> self(this);
    MissionMapEvents::CameraMoveToTarget(FindTarget(), CameraTargetSettings, [self] {
        if (TutorialMissionMapCamera* camera = self.Get()) camera->OnCompleteCall();
    });
}

void TutorialMissionMapCamera::OnCompleteCall() {
    OnComplete.Invoke();
    gameObject()->SetActive(false);
    if (FindObject == FindType::Reset) MissionMapEvents::SetCameraTarget(CameraTarget::Player);
}
