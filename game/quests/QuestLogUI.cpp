/*
 * Sorts the active quests under foldable category headers and keeps the rows, counts, texts and
 * layout in step with QuestManager. Awake builds the headers and a fixed pool of rows, and
 * UpdateQuests refills those rows and lets SetQuestCategory move each under the first header that
 * supports its quest. A click on a header goes through OnQuestCategoryToggle to ExpandCategory,
 * which folds the other headers and tells the side window what to show. Whatever moves or hides
 * rows must end in FitContent, because the nested layouts are rebuilt by hand. The main and story
 * quests have their own rows, outside the pool.
 */
#include "game/quests/QuestLogUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestLogEvents.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::UI {
namespace {

// Does nothing for a null component or for one whose transform is not a RectTransform.
void Rebuild(engine::Component* component) {
    if (!component) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(component->transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Gives 0 when the database or the questline is missing. Callers test `index < MainLineCount()`
// before they read an entry, and that test also keeps them from dereferencing a null questline.
int MainLineCount() {
    Database* db = Database::Instance();
    return db && db->MainQuestline
               ? static_cast<int>(db->MainQuestline->MainQuestLineProperties.size())
               : 0;
}

int StoryLineCount() {
    Database* db = Database::Instance();
    return db && db->StoryQuestline
               ? static_cast<int>(db->StoryQuestline->StoryQuestLineProperties.size())
               : 0;
}

int Level() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}

}  // namespace

// Returns null for an empty template, and also when the copy has no QuestObjectiveUI, in which
// case the copy is destroyed and an error logged. Callers therefore check their rows before use. A
// new row starts inactive and appears once it is given a quest.
QuestObjectiveUI* QuestLogUI::MakeRow(const engine::Template& prefab, engine::Transform* parent) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(prefab, parent, false);
    QuestObjectiveUI* row = go ? go->GetComponent<QuestObjectiveUI>() : nullptr;
    if (!row) {
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("QuestLogUI: the row template has no QuestObjectiveUI");
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    go->SetActive(false);
    return row;
}

void QuestLogUI::Awake() {
    QuestManager::Initialise();
    // The headers' order in categoryGroups follows QuestCategories, and entries without data or a
    // usable header are left out. OnQuestCategoryToggle compares positions in this list with
    // kMainCategory and kStoryCategory, so the configured order has to agree with those constants.
    for (const auto& data : QuestCategories) {
        if (!data || !QuestCategoryPrefab) continue;
        engine::GameObject* go =
            engine::Object::Instantiate(QuestCategoryPrefab, QuestCategoryParent.Get(), false);
        auto* header = go ? go->GetComponent<QuestLogQuestCategory>() : nullptr;
        if (!header) continue;
        header->SetCategoryData(*data);
        header->OnToggleClicked.Add(this, &QuestLogUI::OnQuestCategoryToggle);
        categoryGroups.push_back({data->CategoryType, data, header});
    }
    for (auto& row : questsUI) {
        row = MakeRow(QuestUIPrefab, QuestContent.Get());
        if (row) row->OnAbandoned.Add(this, &QuestLogUI::OnQuestAbandoned);
    }
    mainQuestUI = MakeRow(QuestUIPrefab, MainQuestParentRect.Get());
    storyQuest = MakeRow(QuestUIPrefab, MainQuestParentRect.Get());
    EventManager::OnLanguageChanged.Add(this, &QuestLogUI::UpdateMainQuest);
    // Tells OnDestroy that the language handler was added and has to be removed.
    _made = true;
    FitContent();
}

void QuestLogUI::OnDestroy() {
    if (_made) EventManager::OnLanguageChanged.Remove(this, &QuestLogUI::UpdateMainQuest);
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}

void QuestLogUI::OnEnable() {
    if (ClosePanel) ClosePanel->SetActive(false);
    FollowQuestLogEvents(this, true);
    // The story slot's event is followed by this log alone, so it is added here rather than in
    // FollowQuestLogEvents and needs its own removal in OnDisable.
    HubEvents::OnStoryQuestUpdated.Add(this, &QuestLogUI::StoryQuestUpdated);
}

void QuestLogUI::OnDisable() {
    FollowQuestLogEvents(this, false);
    HubEvents::OnStoryQuestUpdated.Remove(this, &QuestLogUI::StoryQuestUpdated);
}

// True just for a main or story record that waits at LevelUp, has a valid entry in its questline
// and whose required level is not below the account's. With a required level of 5, a level 4
// player gets true and a level 6 player false. Any other kind of record, or a missing account or
// database, gives false.
bool QuestLogUI::HideLocationText(const ::QuestData* data) {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !account) return false;
    if (const auto* main = dynamic_cast<const MainStoryQuestData*>(data)) {
        const int index = account->CurrentMainQuestIndex();
        return main->MainQuestID == MainQuestID::LevelUp && index >= 0 && index < MainLineCount() &&
               db->MainQuestline->MainQuestLineProperties[static_cast<std::size_t>(index)]
                       .LevelRequired >= account->Level();
    }
    if (const auto* story = dynamic_cast<const StoryQuestData*>(data)) {
        const int index = account->CurrentStoryQuestIndex();
        return story->StoryQuestID == StoryQuestID::LevelUp && index >= 0 &&
               index < StoryLineCount() &&
               db->StoryQuestline->StoryQuestLineProperties[static_cast<std::size_t>(index)]
                       .LevelRequired >= account->Level();
    }
    return false;
}

void QuestLogUI::UpdateQuests() {
    const auto& quests = QuestManager::Quests;
    for (std::size_t k = 0; k < questsUI.size(); ++k) {
        QuestObjectiveUI* row = questsUI[k].Get();
        if (!row) continue;
        if (k < quests.size() && quests[k]) {
            row->gameObject()->SetActive(true);
            row->SetQuest(quests[k], false, false, false, false, LocationID::None);
            SetQuestCategory(row);
        } else {
            row->quest = nullptr;
            // Moved out of its category, since ExpandCategory goes by the header's child count and
            // would otherwise still walk over this unused row.
            if (QuestContent) row->transform()->SetParent(QuestContent.Get(), false);
            row->gameObject()->SetActive(false);
        }
    }
    if (mainQuestUI && QuestManager::GetQuest<MainStoryQuestData>() && QuestManager::MainQuest) {
        mainQuestUI->SetQuest(QuestManager::MainQuest, false, false,
                              HideLocationText(QuestManager::MainQuest->QuestData.get()), false,
                              LocationID::None);
        SetQuestCategory(mainQuestUI.Get());
    }
    GetQuestsCount();
    ToggleNoQuestsText();
    StoryQuestUpdated();
    UpdateMainQuest();
    // Comes last because the steps above move rows between parents and switch them on or off.
    FitContent();
}

void QuestLogUI::StoryQuestUpdated() {
    if (!storyQuest) return;
    if (QuestManager::StoryQuest && QuestManager::GetQuest<StoryQuestData>()) {
        storyQuest->SetQuest(QuestManager::StoryQuest, false, false,
                             HideLocationText(QuestManager::StoryQuest->QuestData.get()), false,
                             LocationID::None);
    } else {
        // With its quest cleared, the row matches no category and SetQuestCategory hides it.
        storyQuest->quest = nullptr;
    }
    SetQuestCategory(storyQuest.Get());
    GetQuestsCount();
}

// Puts the row under the first category whose data supports its quest and gives it that category's
// text colour. A row without a quest, without a matching category or whose header has no parent
// for rows is hidden instead.
void QuestLogUI::SetQuestCategory(QuestObjectiveUI* row) {
    if (!row) return;
    const ::QuestData* data = row->quest ? row->quest->QuestData.get() : nullptr;
    const QuestCategoryGroup* found = nullptr;
    for (const QuestCategoryGroup& group : categoryGroups) {
        if (data && group.QuestCategoryData && group.QuestCategoryData->SupportType(data)) {
            found = &group;
            break;
        }
    }
    engine::Transform* parent =
        found && found->CategoryUI ? found->CategoryUI->QuestsParentTransform.Get() : nullptr;
    if (!parent) {
        row->gameObject()->SetActive(false);
        return;
    }
    if (row->transform()->parent() != parent) row->transform()->SetParent(parent, false);
    // Places the row just before the last child, which stays at the end. The count is taken after
    // SetParent and so includes the row: with 5 children the row gets index 3 and the last child
    // keeps index 4.
    row->transform()->SetSiblingIndex(parent->childCount() - 2);
    row->SetObjectiveCategoryColor(found->QuestCategoryData->CategoryTextColor);
}

void QuestLogUI::GetQuestsCount() {
    for (const QuestCategoryGroup& group : categoryGroups) {
        if (!group.CategoryUI) continue;
        int count = 0;
        // The MainQuests header counts the story slot and the SideQuests header the main slot,
        // each 0 or 1. Other headers count the entries of QuestManager::Quests that they support.
        if (group.CategoryType == QuestCategoryType::MainQuests) {
            count = QuestManager::StoryQuest ? 1 : 0;
        } else if (group.CategoryType == QuestCategoryType::SideQuests) {
            count = QuestManager::MainQuest ? 1 : 0;
        } else {
            for (const auto& quest : QuestManager::Quests) {
                if (quest && group.QuestCategoryData &&
                    group.QuestCategoryData->SupportType(quest->QuestData.get()))
                    ++count;
            }
        }
        group.CategoryUI->SetTotalQuestCount(count);
    }
    if (NotificationLogUI* log = NotificationLogUI::instance()) log->UpdateNewCount();
}

void QuestLogUI::ToggleNoQuestsText() {
    if (NoQuestsText) NoQuestsText->SetActive(QuestManager::TotalQuestsCount == 0);
    GetQuestsCount();
}

// Composes the line for a ReachLevel record and returns an empty string for any other. It also
// raises NewMainQuestAvailible, with false while the level is too low and true once it is reached,
// so calling it is more than a text lookup.
std::string QuestLogUI::ReachLevelText(const ::QuestData* main) {
    if (!main || main->QuestType != QuestType::ReachLevel) return {};
    std::string text;
    if (Level() < static_cast<int>(main->Amount())) {
        text = engine::LocalizationManager::GetTranslation("Quests/Reach Level");
        const std::string marker = "%{PLAYER_LEVEL}";
        // The number shown is one above the stored amount: with Amount 4, a player at level 3
        // reads 5. Just the first marker is replaced, and a translation without one is left as it
        // is.
        if (auto at = text.find(marker); at != std::string::npos)
            text.replace(at, marker.size(), std::to_string(main->Amount() + 1));
        MissionMapEvents::NewMainQuestAvailible(false);
    } else {
        text = engine::LocalizationManager::GetTranslation("Quests/Next Main Quest");
        MissionMapEvents::NewMainQuestAvailible(true);
    }
    return text;
}

bool QuestLogUI::NextMainQuestOpen(bool& lineFinished) {
    Account* account = Account::Instance();
    Database* db = Database::Instance();
    const int index = account ? account->CurrentMainQuestIndex() : 0;
    // Also true when the database or questline is missing, because the count is then 0. The check
    // below relies on this to stop before it dereferences `db`.
    lineFinished = !(index >= 0 && index < MainLineCount());
    if (lineFinished ||
        Level() < db->MainQuestline->MainQuestLineProperties[static_cast<std::size_t>(index)]
                      .LevelRequired)
        return false;
    // Listeners are notified each time the answer is yes, not just on the first.
    MissionMapEvents::NewMainQuestAvailible(true);
    return true;
}

// A ReachLevel record shows as the text line, while any other record fills the main row and hides
// that line. Without a record, the line announces the next quest when the level allows it and is
// hidden when the questline is finished; if the level is still too low, it stays as it was.
void QuestLogUI::UpdateMainQuest() {
    const std::shared_ptr<Quest>& main = QuestManager::MainQuest;
    const ::QuestData* data = main ? main->QuestData.get() : nullptr;
    if (data && data->QuestType == QuestType::ReachLevel) {
        const std::string text = ReachLevelText(data);
        if (ReachLevelMainQuestText) {
            ReachLevelMainQuestText->SetText(text);
            ReachLevelMainQuestText->gameObject()->SetActive(true);
        }
        return;
    }
    if (data) {
        if (mainQuestUI) {
            mainQuestUI->SetQuest(main, false, false, HideLocationText(data), false,
                                  LocationID::None);
            mainQuestUI->gameObject()->SetActive(true);
        }
        if (ReachLevelMainQuestText) ReachLevelMainQuestText->gameObject()->SetActive(false);
        return;
    }
    bool finished = false;
    if (NextMainQuestOpen(finished)) {
        if (ReachLevelMainQuestText)
            ReachLevelMainQuestText->SetText(
                engine::LocalizationManager::GetTranslation("Quests/Next Main Quest"));
    } else if (finished && ReachLevelMainQuestText) {
        ReachLevelMainQuestText->gameObject()->SetActive(false);
    }
    GetQuestsCount();
}

void QuestLogUI::OnQuestCategoryToggle(QuestLogQuestCategory* header) {
    int index = -1;
    for (std::size_t i = 0; i < categoryGroups.size(); ++i) {
        if (categoryGroups[i].CategoryUI.Get() == header) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        engine::Log::Error("Quest Category not found");
        return;
    }
    Account* account = Account::Instance();
    // Once the questline has run out, or without an account, a click on its header is ignored.
    // With 10 entries, index 9 still opens and index 10 does not.
    if (index == kMainCategory && !(account && account->CurrentMainQuestIndex() < MainLineCount()))
        return;
    if (index == kStoryCategory &&
        !(account && account->CurrentStoryQuestIndex() < StoryLineCount()))
        return;
    ExpandCategory(index);
}

// Opens the header at `index` and folds the others; asking for the one already open folds it too.
// Starting from -1, a click on header 2 opens it and stores 2, and a second click folds it and
// stores -1 again.
void QuestLogUI::ExpandCategory(int index) {
    for (std::size_t i = 0; i < categoryGroups.size(); ++i) {
        QuestLogQuestCategory* header = categoryGroups[i].CategoryUI.Get();
        if (!header || !header->QuestsParentTransform) continue;
        engine::Transform* rows = header->QuestsParentTransform.Get();
        const bool open = static_cast<int>(i) == index && index != currentCategory;
        if (rows->childCount() >= 3) {
            // The first and last children are not rows and stay untouched. With 5 children,
            // indices 1 to 3 are switched; with fewer than 3 there is nothing between the two.
            for (int c = 1; c <= rows->childCount() - 2; ++c) {
                engine::GameObject* child = rows->GetChild(c)->gameObject();
                // Only rows that show a quest open with their header.
                auto* row = child->GetComponent<QuestObjectiveUI>();
                child->SetActive(open && (!row || row->quest));
            }
        }
        header->SetArrow(open);
    }
    FitContent();
    // Runs on folding as well as on opening. ShowLog toggles a frame that is asked for twice, so
    // the accept panel closes along with its header.
    if (logWindow) {
        const int level = Level();
        const auto amountOf = [](const std::shared_ptr<Quest>& quest) {
            // A missing quest counts as amount 0, which a level of 0 or more already meets.
            return quest && quest->QuestData ? static_cast<int>(quest->QuestData->Amount()) : 0;
        };
        if (index == kMainCategory && level >= amountOf(QuestManager::MainQuest))
            logWindow->ShowLog(LogUIWindow::LogUIQuests::Main, "Side Quest");
        else if (index == kStoryCategory && level >= amountOf(QuestManager::StoryQuest))
            logWindow->ShowLog(LogUIWindow::LogUIQuests::Story, "Main Quest");
        else
            logWindow->ShowLog(LogUIWindow::LogUIQuests::None, "");
    }
    // Updated last, since the loop above compares against the previously open header.
    currentCategory = index == currentCategory ? -1 : index;
}

void QuestLogUI::ToggleArrows() {
    for (const QuestCategoryGroup& group : categoryGroups) {
        if (group.CategoryUI) group.CategoryUI->ToggleArrow();
    }
}

// Refreshes the rows and folds the categories both when opening and when closing. The back-key
// handler is registered on opening and released on closing, so the two paths must stay paired.
void QuestLogUI::ToggleQuestLog() {
    const bool wasOpen = _open;
    _open = !_open;
    // Laid out while shown: a hidden panel takes no layout.
    if (!wasOpen && Panel) Panel->SetActive(true);
    UpdateQuests();
    FoldAllCategories();
    if (wasOpen) {
        if (Panel) Panel->SetActive(false);
        if (ClosePanel) ClosePanel->SetActive(false);
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
            escape->UnRegister(kEscapePriority, this, true);
        return;
    }
    if (ClosePanel) ClosePanel->SetActive(true);
    ToggleArrows();
    // The handler captures a Ref instead of `this`, so it does nothing if the log has been
    // destroyed by the time the key arrives.
    engine::Ref<QuestLogUI> self(this);
    EscapeHandler::Instance()->Register(
        kEscapePriority,
        [self] {
            if (self) self->Close();
        },
        this);
}

void QuestLogUI::Close() {
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
    // Clears the side window too, so that it does not stay up beside a closed log.
    if (logWindow) logWindow->EmptyContent();
    _open = false;
    if (Panel) Panel->SetActive(false);
    if (ClosePanel) ClosePanel->SetActive(false);
}

void QuestLogUI::OnQuestAbandoned(QuestObjectiveUI* row) {
    if (!row) return;
    row->gameObject()->SetActive(false);
    // Taken out of its category so that the header's child count drops and the layout closes the
    // gap. The next UpdateQuests gives the row a new parent when its slot is used again.
    row->transform()->SetParent(transform(), false);
    FitContent();
    ToggleArrows();
}

void QuestLogUI::OnTutorialDisableAbandonQuest() {
    // Stops at the shorter of the row array and the quest list, so rows without a slot are left
    // alone.
    for (std::size_t k = 0; k < questsUI.size() && k < QuestManager::Quests.size(); ++k) {
        if (questsUI[k]) questsUI[k]->TutorialDisableAbandonQuest();
    }
    GetQuestsCount();
}

// Rebuilds from the inside out: each category's own group first, then the group that stacks the
// categories, whose size depends on them. The size fitter is off during these steps and comes back
// before the final rebuild of QuestContent.
void QuestLogUI::FitContent() {
    if (CategorySizeFitter) CategorySizeFitter->SetEnabled(false);
    for (const QuestCategoryGroup& group : categoryGroups) {
        if (group.CategoryUI && group.CategoryUI->QuestLayoutGroup)
            Rebuild(group.CategoryUI->QuestLayoutGroup.Get());
    }
    Rebuild(CategoryLayoutGroup.Get());
    if (CategorySizeFitter) CategorySizeFitter->SetEnabled(true);
    Rebuild(QuestContent.Get());
}

}  // namespace Quorvale::UI
