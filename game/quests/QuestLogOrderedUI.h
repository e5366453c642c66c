#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/quests/ui/QuestObjectiveUI.h"

namespace Quorvale::UI {

// The simpler quest log: the four active quests and the main quest in fixed sections (main
// line, a nation's quests, story, treasure) instead of category headers, sorted once when it
// starts; the reach-level line and the no-quests line as in QuestLogUI. While open, the back
// key (priority 7) closes it.
class QuestLogOrderedUI : public engine::Behaviour {
public:
    static constexpr int kEscapePriority = 7;

    engine::Template QuestUIPrefab;
    engine::Ref<engine::Transform> SpawnQuestParentRect;
    engine::Ref<engine::Transform> MainQuestContent;
    engine::Ref<engine::Transform> FactionQuestContent;
    engine::Ref<engine::Transform> StoryQuestContent;
    engine::Ref<engine::Transform> TresureQuestContent;
    engine::Ref<engine::GameObject> QuestLogTween;  // the panel shown while open
    engine::Ref<engine::Text> ReachLevelMainQuestText;
    engine::Ref<engine::GameObject> NoQuestsText;
    engine::Ref<engine::GameObject> ClosePanel;

    std::array<engine::Ref<QuestObjectiveUI>, 4> questsUI;
    engine::Ref<QuestObjectiveUI> mainQuestUI;
    bool toggle = false;
    std::vector<engine::Ref<QuestObjectiveUI>> mainQuests;
    std::vector<engine::Ref<QuestObjectiveUI>> factionQuests;
    std::vector<engine::Ref<QuestObjectiveUI>> storyQuests;
    std::vector<engine::Ref<QuestObjectiveUI>> TresureQuests;

    void ToggleQuestLog();
    void Close();
    void UpdateQuests();
    void UpdateMainQuest();
    void ToggleNoQuestsText();
    void OnTutorialDisableAbandonQuest();
    void OnInventoryUpdated() { UpdateQuests(); }
    void OrderQuestsOnType();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetOpen(bool open);

    bool _made = false;
};

}  // namespace Quorvale::UI
