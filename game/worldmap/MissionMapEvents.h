#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/worldmap/CameraTarget.h"

namespace MissionMap {
class EnemyShipData;
}

// The world map's event hub as far as other screens use it: asking the map camera to travel to
// a target (it calls onComplete when it has arrived) and setting the camera's mode. The map
// camera listens; with no map camera listening nothing happens and onComplete never runs.
// The player's map ship entering a settlement mission location (with the location's group
// index), and the start of a combat with an encounter (which opens the encounter dialog).
class MissionMapEvents {
public:
    static inline engine::Event<int> OnEnterSettlementMissionLocation;
    static inline engine::Event<std::shared_ptr<MissionMap::EnemyShipData>> OnStartCombatData;

    static void EnterSettlementMissionLocation(int index) {
        OnEnterSettlementMissionLocation.Invoke(index);
    }
    static void StartCombatData(const std::shared_ptr<MissionMap::EnemyShipData>& enemy) {
        OnStartCombatData.Invoke(enemy);
    }
    static inline engine::Event<engine::Transform*, std::function<void()>> OnCameraMoveToTarget;
    static inline engine::Event<CameraTarget> OnSetCameraTarget;

    static void CameraMoveToTarget(engine::Transform* target, std::function<void()> onComplete) {
        OnCameraMoveToTarget.Invoke(target, onComplete);
    }
    static void SetCameraTarget(CameraTarget target) { OnSetCameraTarget.Invoke(target); }
};
