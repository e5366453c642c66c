/*
 * Fills a fixed set of rows from QuestManager and opens or closes the panel that holds them. Awake
 * makes the rows, Start fills them and then sorts them once into sections, and later events
 * refresh the contents without sorting again. Row k shows the quest in slot k of
 * QuestManager::Quests, while the main quest has a row of its own. Opening registers a back-key
 * handler, which must be released whenever the log closes or is destroyed.
 */
#include "game/quests/QuestLogOrderedUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/quests/QuestLogEvents.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::UI {

void QuestLogOrderedUI::Awake() {
    QuestManager::Initialise();
    for (auto& row : questsUI) row = QuestLogUI::MakeRow(QuestUIPrefab, SpawnQuestParentRect.Get());
    mainQuestUI = QuestLogUI::MakeRow(QuestUIPrefab, MainQuestContent.Get());
    // Kept from Awake to OnDestroy, unlike the events of OnEnable, so the main quest's text also
    // follows a language change while the log is disabled.
    EventManager::OnLanguageChanged.Add(this, &QuestLogOrderedUI::UpdateMainQuest);
    _made = true;
}

// The rows must be filled first, because OrderQuestsOnType picks a section from the quest each row
// holds.
void QuestLogOrderedUI::Start() {
    UpdateQuests();
    OrderQuestsOnType();
}

void QuestLogOrderedUI::OnDestroy() {
    if (_made) EventManager::OnLanguageChanged.Remove(this, &QuestLogOrderedUI::UpdateMainQuest);
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}

void QuestLogOrderedUI::OnEnable() {
    if (ClosePanel) ClosePanel->SetActive(false);
    FollowQuestLogEvents(this, true);
}

void QuestLogOrderedUI::OnDisable() {
    FollowQuestLogEvents(this, false);
}

void QuestLogOrderedUI::UpdateQuests() {
    const auto& quests = QuestManager::Quests;
    for (std::size_t k = 0; k < questsUI.size(); ++k) {
        QuestObjectiveUI* row = questsUI[k].Get();
        if (!row) continue;
        // A row past the end of the list, or with an empty slot, is hidden and lets go of its
        // quest. With two quests, rows 0 and 1 show and rows 2 and 3 do not.
        const bool shown = k < quests.size() && quests[k];
        row->gameObject()->SetActive(shown);
        if (shown)
            row->SetQuest(quests[k], false, false, false, false, LocationID::None);
        else
            row->quest = nullptr;
    }
    ToggleNoQuestsText();
    UpdateMainQuest();
}

void QuestLogOrderedUI::ToggleNoQuestsText() {
    if (NoQuestsText) NoQuestsText->SetActive(QuestManager::TotalQuestsCount == 0);
}

// Three cases: a ReachLevel record shows as a text line, another record fills the main row and
// hides that line, and with no record the line announces the next quest if it is open or
// disappears if the questline is finished.
void QuestLogOrderedUI::UpdateMainQuest() {
    const std::shared_ptr<Quest>& main = QuestManager::MainQuest;
    const ::QuestData* data = main ? main->QuestData.get() : nullptr;
    if (data && data->QuestType == QuestType::ReachLevel) {
        const std::string text = QuestLogUI::ReachLevelText(data);
        if (ReachLevelMainQuestText) {
            ReachLevelMainQuestText->SetText(text);
            ReachLevelMainQuestText->gameObject()->SetActive(true);
        }
        return;
    }
    if (data) {
        if (mainQuestUI) {
            mainQuestUI->SetQuest(main, false, false, false, false, LocationID::None);
            mainQuestUI->gameObject()->SetActive(true);
        }
        if (ReachLevelMainQuestText) ReachLevelMainQuestText->gameObject()->SetActive(false);
        return;
    }
    bool finished = false;
    if (QuestLogUI::NextMainQuestOpen(finished)) {
        if (ReachLevelMainQuestText)
            ReachLevelMainQuestText->SetText(
                engine::LocalizationManager::GetTranslation("Quests/Next Main Quest"));
    } else if (finished && ReachLevelMainQuestText) {
        ReachLevelMainQuestText->gameObject()->SetActive(false);
    }
}

// Appends to the section lists without clearing them, so it is meant to run once, after the rows
// are filled.
void QuestLogOrderedUI::OrderQuestsOnType() {
    mainQuests.push_back(mainQuestUI);
    for (const auto& ref : questsUI) {
        QuestObjectiveUI* row = ref.Get();
        const ::QuestData* data = row && row->quest ? row->quest->QuestData.get() : nullptr;
        if (!data) {
            engine::Log::Info("Quest is null");
            continue;
        }
        std::vector<engine::Ref<QuestObjectiveUI>>* section = nullptr;
        engine::Transform* parent = nullptr;
        if (dynamic_cast<const MainStoryQuestData*>(data)) {
            section = &mainQuests;
            parent = MainQuestContent.Get();
        } else if (data->FactionType != Factions::None) {
            // Tested before the story kind, so a story quest that carries a faction goes to the
            // faction section.
            section = &factionQuests;
            parent = FactionQuestContent.Get();
        } else if (dynamic_cast<const StoryQuestData*>(data)) {
            section = &storyQuests;
            parent = StoryQuestContent.Get();
        } else if (data->LocationID == LocationID::Treasure_Treasure) {
            section = &TresureQuests;
            parent = TresureQuestContent.Get();
        }
        // A quest that fits no section keeps the parent it was made under.
        if (!section) continue;
        section->push_back(ref);
        if (parent) row->transform()->SetParent(parent, false);
    }
}

void QuestLogOrderedUI::OnTutorialDisableAbandonQuest() {
    // Bounded by both sizes, since the quest list may be shorter than the row array.
    for (std::size_t k = 0; k < questsUI.size() && k < QuestManager::Quests.size(); ++k) {
        if (questsUI[k]) questsUI[k]->TutorialDisableAbandonQuest();
    }
}

void QuestLogOrderedUI::SetOpen(bool open) {
    toggle = open;
    if (QuestLogTween) QuestLogTween->SetActive(open);
    if (ClosePanel) ClosePanel->SetActive(open);
}

void QuestLogOrderedUI::ToggleQuestLog() {
    UpdateQuests();
    const bool wasOpen = toggle;
    SetOpen(!wasOpen);
    if (wasOpen) {
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
            escape->UnRegister(kEscapePriority, this, true);
        return;
    }
    // The handler holds a Ref and checks it, so a back key that arrives after the log is gone does
    // nothing.
    engine::Ref<QuestLogOrderedUI> self(this);
    EscapeHandler::Instance()->Register(
        kEscapePriority,
        [self] {
            if (self) self->Close();
        },
        this);
}

void QuestLogOrderedUI::Close() {
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
    SetOpen(false);
}

}  // namespace Quorvale::UI
