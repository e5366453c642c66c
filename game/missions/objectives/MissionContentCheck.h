#pragma once

#include <string>
#include <vector>

#include "game/missions/objectives/ObjectiveConditionData.h"

class Mission;
namespace engine {
class GameObject;
}

// Checks of a mission's authored records, for the content tests and tools. Each answers a
// list of problems, empty when all is well.
namespace MissionContentCheck {

// Whether some component of `target` has the operation `name` registered with the engine.
bool HasOperation(const engine::GameObject& target, const std::string& name);

// Every operation an EnableSceneObjects record sends reaches an operation registered for a
// component of each of its objects; `where` names the records in the problems.
std::vector<std::string> CheckEnableSceneObjects(const std::vector<ObjectiveConditionData>& records,
                                                 const std::string& where = "mission");
// The same over a mission's global records and every objective's.
std::vector<std::string> CheckEnableSceneObjects(const Mission& mission);

// Over the loaded scenes: every pickup mission has the pickup HUD among the loaded objects
// (without it nothing can be collected), every collect record has a pickup mission to consult
// and every rescue record the scene object "RescueMission" with its rescue mission.
std::vector<std::string> CheckCollectAndRescue();

}  // namespace MissionContentCheck
