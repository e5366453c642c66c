#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

class MissionDestructibles;
class TutorialChapter;

// The kinds of objective condition.
enum class ConditionType : std::int32_t {
    DestroyTargets = 0,
    ReachDestination = 1,
    ProtectTargets = 2,
    TimeLimit = 3,
    SubscribeToGlobal = 4,
    EnableSceneObjects = 5,
    WatchNarrative = 6,
    CollectTargets = 7,
    Rescue = 8,
};
SALTREIGN_ENUM(ConditionType, "ConditionType", {ConditionType::DestroyTargets, "DestroyTargets"},
               {ConditionType::ReachDestination, "ReachDestination"},
               {ConditionType::ProtectTargets, "ProtectTargets"},
               {ConditionType::TimeLimit, "TimeLimit"},
               {ConditionType::SubscribeToGlobal, "SubscribeToGlobal"},
               {ConditionType::EnableSceneObjects, "EnableSceneObjects"},
               {ConditionType::WatchNarrative, "WatchNarrative"},
               {ConditionType::CollectTargets, "CollectTargets"},
               {ConditionType::Rescue, "Rescue"});

// One authored condition of an objective. A single flat record serves every kind; each kind
// reads only its own fields. The records live on the mission's scene object (they point at
// scene objects), so they are set by the scene builders rather than read from files.
struct ObjectiveConditionData {
    ::ConditionType ConditionType = ::ConditionType::DestroyTargets;
    std::vector<std::shared_ptr<MissionDestructibles>> Destructibles;
    std::uint32_t RequiredTargets = 0;
    std::vector<std::uint32_t> GroupRequiredTargets;
    bool UseSeperateRequiredTargets = false;
    engine::Ref<engine::Transform> Destination;
    float TimeLimit = 0.0f;  // seconds
    bool SuccessOnZero = false;
    std::string SpawnerTag;
    int GlobalIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> EnableSceneObjects;
    std::string ObjectiveDescriptionKey;
    std::string SendMessageString;
    engine::Ref<TutorialChapter> Narrative;
    // Read by the pickup and rescue missions, not by the objective itself.
    std::vector<engine::Template> PickupTemplates;
    int PickupAmount = 0;
    int IconIndex = 0;
    float MaxRange = 0.0f;
    float Radius = 0.0f;
    engine::LayerMask Mask;
    float SecondsToCollect = 0.0f;
    engine::Template EnemyTemplate;
    int EnemyAmount = 0;
};
