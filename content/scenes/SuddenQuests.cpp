// The world map's sudden quests: a drifting-cargo pickup or a castaways' rescue, each on the
// islands' sea, once the quest timer's wait is over.
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/quests/sudden/SuddenQuest.h"

namespace content {

void MissionMapScenes::PlaceSuddenQuest() {
    engine::GameObject* go = engine::GameObject::Create("SuddenQuest");
    go->SetActive(false);  // it finds or makes its timer when it becomes active
    auto* sudden = go->AddComponent<SuddenQuest>();
    for (const char* path : {"quests/sudden/DriftingCargo", "quests/sudden/Castaways"}) {
        if (auto quest = engine::Resources::Load<SettlementCustomScenesQuest>(path))
            sudden->quests.push_back(quest);
    }
    sudden->battlemaps = {"Battlemap_Islands"};
    sudden->QuestTimer = engine::Templates::Find("Singleton/QuestTimer");
    go->SetActive(true);
}

}  // namespace content
