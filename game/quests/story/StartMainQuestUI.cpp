/*
 * Runs the quest popup from opening to battle or escape. Show records which questline is meant in
 * story_, pauses time, fills the texts and binds the Battle button to that questline's handler.
 * The handler looks up the profile's current entry, has QuestEncounters build the enemy and passes
 * it to Engage, which publishes it and raises OnEngageCombat. OnEscapeClick is the single way back
 * out, shared by the escape button, the back key and a showing that finds no quest. Language
 * changes come in through SetTexts, which relies on story_.
 */
#include "game/quests/story/StartMainQuestUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"
#include "game/quests/story/QuestEncounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

engine::Component* StartMainQuestUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void StartMainQuestUI::RemapReferences(const engine::CloneMap& map) {
    EscapeButton = map.Remap(EscapeButton);
    BattleButton = map.Remap(BattleButton);
    QuestNameText = map.Remap(QuestNameText);
    QuestDescriptionText = map.Remap(QuestDescriptionText);
    MainQuestPanel = map.Remap(MainQuestPanel);
    QuestInfo = map.Remap(QuestInfo);
    CombatInfo = map.Remap(CombatInfo);
    canvas = map.Remap(canvas);
}

// The language listener lives from here to OnDestroy, not just while the popup is shown, so
// SetTexts can run before the first Show. It then takes the main quest branch, as story_ starts
// false, and leaves the texts alone if there is no quest.
void StartMainQuestUI::Awake() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
    if (EscapeButton) EscapeButton->onClick.AddListener(this, &StartMainQuestUI::OnEscapeClick);
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &StartMainQuestUI::SetTexts);
}

void StartMainQuestUI::OnDestroy() {
    // The event belongs to the class LocalizationManager and not to this popup, so a handler left
    // in it would be called on a destroyed object.
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &StartMainQuestUI::SetTexts);
    if (EscapeButton && engine::IsAlive(EscapeButton))
        EscapeButton->onClick.RemoveListener(this, &StartMainQuestUI::OnEscapeClick);
}

void StartMainQuestUI::OnDisable() {
    SetShown(QuestInfo, false);
    SetShown(CombatInfo, true);
    // Clears every listener of the button, not just the two bound by Show, so a listener added
    // elsewhere must be added again after the popup has been disabled.
    if (BattleButton) BattleButton->onClick.RemoveAllListeners();
}

void StartMainQuestUI::Show(bool story) {
    story_ = story;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (menus && MainQuestPanel) menus->AddMenusToHistory(MainQuestPanel.Get(), kMenuId);
    // Has to read the time scale before the next line zeroes it. In the other order 0 would be
    // kept as the default, and closing the menu would leave the map paused.
    if (menus) menus->DefaultTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    const bool exists = story ? static_cast<bool>(QuestManager::GetQuest<StoryQuestData>())
                              : static_cast<bool>(QuestManager::GetQuest<MainStoryQuestData>());
    // The menu entry and the pause are already in place here, so a missing quest leaves through
    // OnEscapeClick, which takes them back, and not through a bare return. Listeners of
    // OnEscapeCombat are told in this case too.
    if (!exists) {
        OnEscapeClick();
        return;
    }
    // Must come before TrimTitle is started, because it writes the title with the blank that the
    // coroutine cuts off.
    SetTexts();
    // The title's frame fits the final text once the appended blank is gone.
    StartCoroutine(TrimTitle());
    SetShown(MainQuestPanel, true);
    SetShown(QuestInfo, true);
    SetShown(CombatInfo, false);
    if (engine::Canvas* c = canvas.Get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(kFrontSortingOrder);
    }
    if (BattleButton) {
        // A second showing before the popup is deactivated binds the button once, not twice
        // (a second binding would start the battle twice).
        BattleButton->onClick.RemoveListener(this, &StartMainQuestUI::OnStoryBattleClick);
        // The other questline's handler is removed as well: after a main showing followed by a
        // story showing, both would otherwise be bound and one press would engage two encounters.
        BattleButton->onClick.RemoveListener(this, &StartMainQuestUI::OnMainQuestBattleClick);
        if (story)
            BattleButton->onClick.AddListener(this, &StartMainQuestUI::OnStoryBattleClick);
        else
            BattleButton->onClick.AddListener(this, &StartMainQuestUI::OnMainQuestBattleClick);
    }
    // The escape handler keeps the callback beyond this call, so it holds a Ref that can be tested
    // instead of a bare pointer to the popup. The priority and owner given here are the ones
    // UnRegister is later called with.
    engine::Ref<StartMainQuestUI> self(this);
    EscapeHandler::Instance()->Register(
        kEscapePriority,
        [self] {
            if (self) self->OnEscapeClick();
        },
        this);
}

void StartMainQuestUI::SetTitle(const std::string& title) {
    // The blank is the character TrimTitle removes. Without it a title such as "Storm" would end
    // up as "Storm" cut to "Stor".
    if (QuestNameText) QuestNameText->SetText(title + " ");
}

// Fetches the quest anew on each call, so it serves both the first showing and a later language
// change. If the quest is gone by then, the old texts stay.
void StartMainQuestUI::SetTexts() {
    if (story_) {
        const auto quest = QuestManager::GetQuest<StoryQuestData>();
        if (!quest) return;
        SetTitle(StoryQuestline::GetQuestTitle(quest->StoryQuestID));
        if (QuestDescriptionText)
            QuestDescriptionText->SetText(StoryQuestline::GetQuestDescription(quest->StoryQuestID));
    } else {
        const auto quest = QuestManager::GetQuest<MainStoryQuestData>();
        if (!quest) return;
        SetTitle(MainQuestline::GetQuestTitle(quest->MainQuestID));
        if (QuestDescriptionText)
            QuestDescriptionText->SetText(MainQuestline::GetQuestDescription(quest->MainQuestID));
    }
}

engine::Routine StartMainQuestUI::TrimTitle() {
    co_await engine::NextFrame();
    // The text may have been emptied during the frame that was waited, and pop_back on an empty
    // string is undefined.
    if (QuestNameText && !QuestNameText->text().empty()) {
        std::string title = QuestNameText->text();
        title.pop_back();
        QuestNameText->SetText(title);
    }
}

void StartMainQuestUI::OnEscapeClick() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(kMenuId);
    SetShown(MainQuestPanel, false);
    SetShown(QuestInfo, false);
    OnEscapeCombat.Invoke();
    if (engine::Canvas* c = canvas.Get()) {
        c->SetOverrideSorting(true);
        // Undoes the front order of 5 that Show gave the canvas.
        c->SetSortingOrder(0);
    }
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}

void StartMainQuestUI::OnMainQuestBattleClick() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->MainQuestline || !account) return;
    const auto& entries = db->MainQuestline->MainQuestLineProperties;
    const int index = account->CurrentMainQuestIndex();
    // An index equal to the number of entries means the line is finished: with 10 entries, 0 to 9
    // give a battle and 10 does nothing. The size is cast to int so that the comparison stays
    // signed.
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    // The entry's own encounter: its enemy ship, crew, experience and reward.
    auto enemy = QuestEncounters::ForMainQuest(entries[static_cast<std::size_t>(index)]);
    enemy->MainQuestEnemy = true;
    Engage(enemy);
}

void StartMainQuestUI::OnStoryBattleClick() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->StoryQuestline || !account) return;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int index = account->CurrentStoryQuestIndex();
    // The range check also protects the player's state: ForStoryQuest resets health while it
    // builds, so a press without a valid entry must return before that call.
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    auto enemy = QuestEncounters::ForStoryQuest(entries[static_cast<std::size_t>(index)]);
    enemy->StoryQuestEnemy = true;
    Engage(enemy);
}

void StartMainQuestUI::Engage(const std::shared_ptr<MissionMap::EnemyShipData>& enemy) {
    // Set before the event is raised, so that listeners which load the battle already find this
    // encounter.
    PlayerData::CurrentEnemy = enemy;
    OnEngageCombat.Invoke();
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
}
