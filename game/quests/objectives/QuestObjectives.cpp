/*
 * Counts kills and trades into objectives and derives a quest's state from its objective tree. An
 * activated objective subscribes to a static game event; a matching event raises CurrentProgress
 * and calls RefreshStatus, which completes the objective once its conditions hold, and OnComplete
 * then ends the subscription. For an objective with children, GetStatus works the result out from
 * them on request.
 */
#include "game/quests/objectives/QuestObjectives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/CharacterShip.h"

namespace Quorvale::Saltreign::QuestSystem {

namespace {

std::string ProgressText(const std::string& format, const std::string& name, int done, int all) {
    return format + name + ": " + std::to_string(done) + "/" + std::to_string(all);
}

// Reads the stored Status and refreshes nothing. A null entry is not counted here but is still
// part of the list's size: three entries with one completed and one null read 1/3.
int CompletedCount(const ObjectiveList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& o) {
        return o && o->Status == ObjectiveStatus::Completed;
    }));
}

}  // namespace

// ---- objectives ----

std::string QuestObjectiveBase::GetObjectiveText() const {
    if (HasSubObjectives())
        return ProgressText("Complete ", Name, CompletedCount(*Objectives),
                            static_cast<int>(Objectives->size()));
    return ProgressText("", Name, CurrentProgress, MaxProgress);
}

ObjectiveStatus QuestObjectiveBase::GetStatus() {
    if (!HasSubObjectives()) return Status;
    for (const auto& objective : *Objectives) {
        if (!objective) continue;
        objective->RefreshStatus();
        const ObjectiveStatus status = objective->GetStatus();
        if (status == ObjectiveStatus::Failed) return ObjectiveStatus::Failed;
        // List order decides, as the scan stops at the first child that is not completed:
        // Completed, Uncompleted, Failed gives Uncompleted.
        if (status == ObjectiveStatus::Uncompleted) return ObjectiveStatus::Uncompleted;
    }
    return ObjectiveStatus::Completed;
}

void QuestObjectiveBase::RefreshStatus() {
    if (HasSubObjectives()) {
        for (const auto& objective : *Objectives)
            if (objective) objective->RefreshStatus();
        return;
    }
    // Only an uncompleted objective can complete, so OnComplete runs once and a failed one stays
    // failed. With MaxProgress 3, progress 2 changes nothing and 3 completes it.
    if (Status == ObjectiveStatus::Uncompleted && CheckConditions()) {
        Status = ObjectiveStatus::Completed;
        OnComplete();
    }
}

void QuestObjectiveBase::SetStatus(ObjectiveStatus status) {
    if (Status != ObjectiveStatus::Uncompleted || status == Status) return;
    Status = status;
    if (status == ObjectiveStatus::Failed) {
        OnFail();
    } else if (status == ObjectiveStatus::Completed) {
        OnComplete();
    }
}

void QuestObjectiveKill::OnActivate() {
    // Removing first keeps a single subscription when activation is repeated; otherwise one kill
    // would count twice.
    StopListening();
    EventManager::OnEnemyKilled.Add(this, &QuestObjectiveKill::OnEnemyKilled);
}

void QuestObjectiveKill::StopListening() {
    EventManager::OnEnemyKilled.RemoveAll(this);
}

void QuestObjectiveKill::OnEnemyKilled(engine::Transform* killed) {
    if (!killed) return;
    const CharacterShip* ship = killed->GetComponent<CharacterShip>();
    // The ship component may sit above the killed transform, so the parents are searched when the
    // transform itself has none.
    if (!ship) ship = killed->gameObject()->GetComponentInParent<CharacterShip>();
    if (!ship || ship->Faction != EnemyFaction) return;
    CurrentProgress += 1;
    RefreshStatus();
}

void QuestObjectiveTrade::OnActivate() {
    StopListening();
    Quorvale::Hub::MarketResourceList::OnItemTrade.Add(this, &QuestObjectiveTrade::OnItemTraded);
}

void QuestObjectiveTrade::StopListening() {
    Quorvale::Hub::MarketResourceList::OnItemTrade.RemoveAll(this);
}

void QuestObjectiveTrade::OnItemTraded(const InventoryItem& goods, TradeAction action,
                                       ::Factions faction) {
    if (faction != TransferFaction || action != TransferAction || goods.Type != TransferItem)
        return;
    // Each trade is rounded down by itself, so two trades of 1.5 add 2, not 3. The sum stops at
    // the maximum: 8 plus 5 with MaxProgress 10 gives 10.
    const int whole = static_cast<int>(std::floor(goods.Amount));
    CurrentProgress = std::clamp(CurrentProgress + whole, 0, std::max(MaxProgress, 0));
    RefreshStatus();
}

// ---- quests ----

QuestStatus QuestSaveData::GetQuestStatus() {
    if (_Status != QuestStatus::Uncompleted) return _Status;
    bool uncompleted = false;
    for (const auto& objective : *_Objectives) {
        if (!objective) continue;
        const ObjectiveStatus status = objective->GetStatus();
        if (status == ObjectiveStatus::Failed) {
            _Status = QuestStatus::Failed;
            return _Status;
        }
        // Only noted, so that a failure later in the list still wins: Uncompleted, Failed gives
        // Failed. An empty list ends as Completed.
        if (status == ObjectiveStatus::Uncompleted) uncompleted = true;
    }
    return uncompleted ? QuestStatus::Uncompleted : QuestStatus::Completed;
}

std::string QuestSaveData::GetQuestObjectiveText() const {
    return ProgressText("Complete ", _Name, CompletedCount(*_Objectives),
                        static_cast<int>(_Objectives->size()));
}

std::shared_ptr<QuestSaveData> QuestBase::CreateQuest() const {
    auto record = std::make_shared<QuestSaveData>();
    record->_GUID = GUID;
    record->_Faction = Faction;
    record->_Name = Name;
    record->_Status = Status;
    record->_Objectives = Objectives;
    return record;
}

}  // namespace Quorvale::Saltreign::QuestSystem
