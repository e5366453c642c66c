#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/text/IQuestLogToggle.h"
#include "game/quests/LogUIWindow.h"
#include "game/quests/ui/QuestCategoryData.h"
#include "game/quests/ui/QuestLogQuestCategory.h"
#include "game/quests/ui/QuestObjectiveUI.h"

namespace Quorvale::UI {

// The quest log: the up to four active quests, the main and the story quest in rows under
// collapsible category headers (made once from the category assets, in their order: position
// 0 must be the story's category and position 3 the main line's), the line that says which
// level unlocks the next main quest, and the detail window with the accept panels. The
// notification log sits on the same object and opens or closes it through IQuestLogToggle.
// While open, the back key (priority 7) closes it.
class QuestLogUI : public engine::Behaviour, public IQuestLogToggle {
public:
    static constexpr int kEscapePriority = 7;
    static constexpr int kStoryCategory = 0;  // the story line's header ("Main Quest")
    static constexpr int kMainCategory = 3;   // the main line's header ("Side Quest")

    struct QuestCategoryGroup {
        QuestCategoryType CategoryType = QuestCategoryType::ContractQuests;
        std::shared_ptr<::QuestCategoryData> QuestCategoryData;
        engine::Ref<QuestLogQuestCategory> CategoryUI;
    };

    std::vector<std::shared_ptr<::QuestCategoryData>> QuestCategories;
    engine::Template QuestCategoryPrefab;
    engine::Template QuestUIPrefab;
    engine::Ref<engine::Transform> QuestCategoryParent;
    engine::Ref<engine::Transform> QuestContent;
    engine::Ref<engine::Transform> MainQuestParentRect;
    engine::Ref<engine::VerticalLayoutGroup> CategoryLayoutGroup;
    engine::Ref<engine::ContentSizeFitter> CategorySizeFitter;
    engine::Ref<engine::GameObject> Panel;  // the log's panel, shown while open
    engine::Ref<engine::Text> ReachLevelMainQuestText;
    engine::Ref<engine::GameObject> NoQuestsText;
    engine::Ref<engine::GameObject> ClosePanel;
    engine::Ref<LogUIWindow> logWindow;

    std::array<engine::Ref<QuestObjectiveUI>, 4> questsUI;
    std::vector<QuestCategoryGroup> categoryGroups;
    engine::Ref<QuestObjectiveUI> mainQuestUI;
    engine::Ref<QuestObjectiveUI> storyQuest;
    int currentCategory = -1;

    bool GetToggle() const override { return _open; }
    void ToggleQuestLog() override;
    void Close();
    void FoldAllCategories() { ExpandCategory(-1); }
    void ExpandCategory(int index);
    void UpdateQuests();
    void UpdateMainQuest();
    void StoryQuestUpdated();
    void ToggleNoQuestsText();
    void GetQuestsCount();
    void OnQuestCategoryToggle(QuestLogQuestCategory* header);
    void OnQuestAbandoned(QuestObjectiveUI* row);
    void OnTutorialDisableAbandonQuest();
    void OnInventoryUpdated() { UpdateQuests(); }

    // Shared with the ordered log. A row made from `prefab` under `parent`, hidden (none, and
    // logged, when the template has no row).
    static QuestObjectiveUI* MakeRow(const engine::Template& prefab, engine::Transform* parent);
    // Whether a questline row hides its location: a level-up entry whose level is not reached.
    static bool HideLocationText(const ::QuestData* data);
    // The reach-level line of a main quest that asks for a level: "Quests/Reach Level" with the
    // level shown one higher than stored while it is not reached, then "Quests/Next Main
    // Quest"; raises whether a new main quest is available. Empty for any other main quest.
    static std::string ReachLevelText(const ::QuestData* main);
    // Without a main quest: whether the main line's next entry is open at the player's level
    // (raises that a new main quest is available); false once the line is finished.
    static bool NextMainQuestOpen(bool& lineFinished);

protected:
    void Awake() override;
    void Start() override { UpdateQuests(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetQuestCategory(QuestObjectiveUI* row);
    void FitContent();
    void ToggleArrows();

    bool _open = false;
    bool _made = false;
};

}  // namespace Quorvale::UI
