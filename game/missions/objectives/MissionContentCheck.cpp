#include "game/missions/objectives/MissionContentCheck.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/missions/objectives/Mission.h"

namespace MissionContentCheck {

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
        if (record.SendMessageString.empty()) continue;
        for (const auto& ref : record.EnableSceneObjects) {
            const engine::GameObject* go = ref.Get();
            if (!go || HasOperation(*go, record.SendMessageString)) continue;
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
    for (std::size_t i = 0; i < mission.Objectives.size(); ++i) {
        if (!mission.Objectives[i]) continue;
        auto found = CheckEnableSceneObjects(
            mission.Objectives[i]->ObjectiveConditionData,
            mission.gameObject()->name() + " objective " + std::to_string(i));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace MissionContentCheck
