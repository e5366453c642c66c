/*
 * Looks through authored mission records and the loaded scenes for links that would not work, and
 * returns the problems as readable text. The checks change nothing and go on after a finding, so
 * one run lists all the problems they can detect. The mission-wide check of EnableSceneObjects
 * records gathers the results of the per-list one, which relies on HasOperation to judge each
 * object.
 */
#include "game/missions/objectives/MissionContentCheck.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/kinds/PickupMissionUIBehaviour.h"
#include "game/missions/kinds/RescueMission.h"
#include "game/missions/objectives/Mission.h"

namespace MissionContentCheck {

// One component with the operation is enough; the others on the object need not know it.
bool HasOperation(const engine::GameObject& target, const std::string& name) {
    for (engine::Component* c : target.GetComponents<engine::Component>()) {
        if (c && engine::Messages::Has(*c, name)) return true;
    }
    return false;
}

std::vector<std::string> CheckEnableSceneObjects(const std::vector<ObjectiveConditionData>& records,
                                                 const std::string& where) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ObjectiveConditionData& record = records[i];
        if (record.ConditionType != ConditionType::EnableSceneObjects) continue;
        // A record without a message sends no operation, so there is nothing to verify.
        if (record.SendMessageString.empty()) continue;
        for (const auto& ref : record.EnableSceneObjects) {
            const engine::GameObject* go = ref.Get();
            // Empty references are passed over, since only an existing object can lack the
            // operation.
            if (!go || HasOperation(*go, record.SendMessageString)) continue;
            // The index counts from zero within its own list. A bad message in the third record
            // reads like: mission record 2 SendMessageString: 'Open' is no operation of 'Gate'.
            problems.push_back(where + " record " + std::to_string(i) + " SendMessageString: '" +
                               record.SendMessageString + "' is no operation of '" + go->name() +
                               "'");
        }
    }
    return problems;
}

std::vector<std::string> CheckEnableSceneObjects(const Mission& mission) {
    std::vector<std::string> problems =
        CheckEnableSceneObjects(mission.GlobalConditions, mission.gameObject()->name() + " global");
    // The objective's index goes into the prefix because record numbers start again at 0 in each
    // objective and would be ambiguous alone.
    for (std::size_t i = 0; i < mission.Objectives.size(); ++i) {
        if (!mission.Objectives[i]) continue;
        auto found = CheckEnableSceneObjects(
            mission.Objectives[i]->ObjectiveConditionData,
            mission.gameObject()->name() + " objective " + std::to_string(i));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

std::vector<std::string> CheckCollectAndRescue() {
    std::vector<std::string> problems;
    // These three lookups do not depend on a single mission, so they are made once and serve the
    // whole loop.
    const bool hud = engine::Object::FindObjectOfType<PickupMissionUIBehaviour>(true) != nullptr;
    const bool pickup = engine::Object::FindObjectOfType<PickupMission>(true) != nullptr;
    engine::GameObject* holder = engine::GameObject::Find(RescueMission::kObjectName);
    // Both parts are needed: an object with the right name but without the component counts as
    // missing.
    const bool rescue = holder && holder->GetComponent<RescueMission>();
    for (const Mission* mission : engine::Object::FindObjectsOfType<Mission>(true)) {
        const std::string name = mission->gameObject()->name();
        // The cast also accepts classes derived from PickupMission, so they need the HUD as well.
        if (dynamic_cast<const PickupMission*>(mission) && !hud) {
            problems.push_back(name + ": a pickup mission without the pickup HUD");
        }
        for (const auto& objective : mission->Objectives) {
            if (!objective) continue;
            for (const auto& record : objective->ObjectiveConditionData) {
                // Reported per record, so a mission with two collect records and no pickup mission
                // gives two entries with the same text.
                if (record.ConditionType == ConditionType::CollectTargets && !pickup) {
                    problems.push_back(name + ": a collect record without a pickup mission");
                }
                if (record.ConditionType == ConditionType::Rescue && !rescue) {
                    problems.push_back(name +
                                       ": a rescue record without the object \"RescueMission\"");
                }
            }
        }
    }
    return problems;
}

}  // namespace MissionContentCheck
