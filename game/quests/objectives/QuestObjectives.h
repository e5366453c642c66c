#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/hub/market/MarketResourceList.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/ItemType.h"
#include "game/quests/api/Factions.h"

namespace engine {
class Transform;
}

// A self-contained quest model: a quest is a tree of objectives with progress counters (ships
// of a faction sunk, goods bought or sold with a faction). Nothing else in the game creates,
// stores or shows these records.
namespace Quorvale::Saltreign::QuestSystem {

enum class QuestStatus : int {
    Unavailable = 0,
    Available = 1,
    Uncompleted = 2,
    Completed = 3,
    Failed = 4,
};
enum class ObjectiveStatus : int {
    Uncompleted = 0,
    Completed = 1,
    Failed = 2,
};
using TradeAction = Quorvale::Hub::TradeAction;

class QuestObjectiveBase;
using ObjectiveList = std::vector<std::shared_ptr<QuestObjectiveBase>>;

// One objective: its progress, or, with sub-objectives, theirs. The activation and deactivation
// hooks start and stop the kinds' listening; nothing in the model calls them (objectives are
// records, not scene components), the quest's owner does.
class QuestObjectiveBase {
public:
    virtual ~QuestObjectiveBase() = default;

    std::string Name;
    int CurrentProgress = 0;
    int MaxProgress = 0;
    ObjectiveStatus Status = ObjectiveStatus::Uncompleted;
    std::shared_ptr<ObjectiveList> Objectives;  // sub-objectives, or none
    std::function<void()> OnObjectiveUpdate;    // never raised

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnComplete() {}
    virtual void OnFail() {}
    // Progress reached: `CurrentProgress` >= `MaxProgress`.
    virtual bool CheckConditions() const { return CurrentProgress >= MaxProgress; }

    // "Complete {0}: {1}/{2}" (name, completed and all sub-objectives) with sub-objectives,
    // else "{0}: {1}/{2}" (name, progress, maximum).
    std::string GetObjectiveText() const;
    // The stored status, or the first failed or uncompleted sub-objective's (each refreshed on
    // the way), or Completed when all are.
    ObjectiveStatus GetStatus();
    // Refreshes every sub-objective; without them completes this one when its conditions hold.
    void RefreshStatus();
    // Only from Uncompleted to another value; runs OnFail or OnComplete.
    void SetStatus(ObjectiveStatus status);

protected:
    bool HasSubObjectives() const { return Objectives && !Objectives->empty(); }
};

// Sink ships of `EnemyFaction`: every sinking of a combat ship of that faction counts one.
class QuestObjectiveKill : public QuestObjectiveBase {
public:
    ~QuestObjectiveKill() override { StopListening(); }

    ::Factions EnemyFaction = ::Factions::None;

    void OnActivate() override;
    void OnDeactivate() override { StopListening(); }
    void OnComplete() override { StopListening(); }
    void OnFail() override { StopListening(); }
    void OnEnemyKilled(engine::Transform* killed);

private:
    void StopListening();
};

// Buy or sell goods of `TransferItem` with `TransferFaction`: the whole units traded count, up
// to `MaxProgress`.
class QuestObjectiveTrade : public QuestObjectiveBase {
public:
    ~QuestObjectiveTrade() override { StopListening(); }

    ::ItemType TransferItem = ::ItemType::None;
    TradeAction TransferAction = TradeAction::Buy;
    ::Factions TransferFaction = ::Factions::None;

    void OnActivate() override;
    void OnDeactivate() override { StopListening(); }
    void OnComplete() override { StopListening(); }
    void OnFail() override { StopListening(); }
    void OnItemTraded(const InventoryItem& goods, TradeAction action, ::Factions faction);

private:
    void StopListening();
};

// A quest's run-time record, made from its asset.
class QuestSaveData {
public:
    std::string _GUID;
    ::Factions _Faction = ::Factions::None;
    std::string _Name;
    QuestStatus _Status = QuestStatus::Unavailable;
    std::shared_ptr<ObjectiveList> _Objectives = std::make_shared<ObjectiveList>();
    std::function<void()> OnQuestUpdate;

    void OnAccept() { _Status = QuestStatus::Uncompleted; }
    void OnAbandon() {}
    // A stored status other than Uncompleted as it is; Failed (stored) once any objective has
    // failed; Completed (not stored) when none is uncompleted; else Uncompleted.
    QuestStatus GetQuestStatus();
    // "Complete {0}: {1}/{2}": the name, the completed objectives and all objectives.
    std::string GetQuestObjectiveText() const;
};

// The authored quest asset.
class QuestBase {
public:
    virtual ~QuestBase() = default;

    std::string GUID;
    ::Factions Faction = ::Factions::None;
    std::string Name;
    QuestStatus Status = QuestStatus::Unavailable;
    std::shared_ptr<ObjectiveList> Objectives = std::make_shared<ObjectiveList>();

    // A record with this asset's id, faction, name and status and its objective list itself
    // (shared, not copied).
    virtual std::shared_ptr<QuestSaveData> CreateQuest() const;
};

}  // namespace Quorvale::Saltreign::QuestSystem
