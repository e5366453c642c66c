/*
 * Plays a mission's objectives one after another and ends it in victory or defeat. Start registers
 * the mission data and begins the first objective; Update then drives the current objective and
 * the mission-wide conditions. A success moves CurrentObjectiveIndex on and starts the next
 * objective or completes the mission, while a failure, a player death or an external call ends it.
 * Handlers sit only on the current objective, so they must come off before the index changes. The
 * active flag gates updates and failure.
 */
#include "game/missions/objectives/Mission.h"

#include "engine/core/Log.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"

Mission::~Mission() {
    // The objectives' proxies detach from the mission-wide conditions before those go.
    Objectives.clear();
    globalObjective_.reset();
}

engine::Component* Mission::CloneInto(engine::GameObject& target) const {
    // Objectives are authored per scene object and hold live conditions; a copy starts from
    // the same records.
    auto* copy = target.AddComponent<Mission>();
    CopyMissionInto(*copy);
    return copy;
}

// Builds new objective objects from the authored records, so the copy shares no running objective
// with its source. The index, the active flag and the global objective are not carried over.
void Mission::CopyMissionInto(Mission& copy) const {
    copy.MissionNumber = MissionNumber;
    copy.GlobalConditions = GlobalConditions;
    for (const auto& objective : Objectives) {
        auto fresh = std::make_shared<MissionObjective>(objective->ObjectiveConditionData);
        fresh->ObjectiveDescription = objective->ObjectiveDescription;
        copy.Objectives.push_back(std::move(fresh));
    }
}

MissionObjective* Mission::CurrentMissionObjective() const {
    // After the last success the index equals the number of objectives, for example 3 of 3, so a
    // finished mission has no current objective and the callers must handle null.
    if (CurrentObjectiveIndex < 0 || CurrentObjectiveIndex >= TotalObjectives()) return nullptr;
    return Objectives[static_cast<std::size_t>(CurrentObjectiveIndex)].get();
}

void Mission::Awake() {
    MissionEvents::MissionInitialize(this);
}

void Mission::OnEnable() {
    EventManager::OnPlayerKilled.Add(this, &Mission::OnObjectiveFail);
    MissionEvents::OnExternalFailMission.Add(this, &Mission::MissionEvents_OnExternalFailMission);
    MissionEvents::OnExternalCompleteMission.Add(this, &Mission::MissionEvents_OnCompleteMission);
}

void Mission::OnDisable() {
    EventManager::OnPlayerKilled.Remove(this, &Mission::OnObjectiveFail);
    MissionEvents::OnExternalFailMission.Remove(this,
                                                &Mission::MissionEvents_OnExternalFailMission);
    MissionEvents::OnExternalCompleteMission.Remove(this,
                                                    &Mission::MissionEvents_OnCompleteMission);
}

void Mission::Start() {
    MissionReward empty;
    // The data is registered before BeginObjectives because an objective can already be decided
    // while it starts.
    MissionEvents::RegisterMissionData(
        std::make_shared<MissionData>("", "", MissionNumber, empty, empty, empty));
    BeginObjectives();
    MissionEvents::MissionBegin();
}

void Mission::BeginObjectives() {
    CurrentObjectiveIndex = 0;
    // Has to exist before StartCurrentObjective, which dereferences it when it begins an
    // objective.
    globalObjective_ = std::make_unique<GlobalMissionObjective>(GlobalConditions);
    globalObjective_->Begin();
    // Marked running before the first objective begins, so an objective decided during its
    // own start is honoured (a failure fails the mission, a completion leaves it finished).
    active = CurrentMissionObjective() != nullptr;
    StartCurrentObjective();
    // A first objective whose start stopped at a content error leaves the mission idle.
    if (CurrentObjectiveIndex == 0 && CurrentMissionObjective() &&
        CurrentMissionObjective()->startStopped()) {
        active = false;
    }
}

void Mission::Update() {
    if (!active) return;
    if (MissionObjective* objective = CurrentMissionObjective()) objective->UpdateObjective();
    // The flag is tested again because the objective's update may just have completed or failed
    // the mission.
    if (active && globalObjective_) globalObjective_->UpdateObjective();
}

void Mission::StartCurrentObjective() {
    MissionObjective* objective = CurrentMissionObjective();
    if (!objective) return;
    // Both handlers are added before Begin; an objective decided during its own start would
    // otherwise raise its event with nobody listening. The lambda calls the virtual method, so a
    // derived mission's override is used.
    objective->ObjectiveSuccess.Add(this, [this] { OnObjectiveSuccess(); });
    objective->ObjectiveFail.Add(this, &Mission::OnObjectiveFail);
    objective->Begin(*globalObjective_);
}

void Mission::UnsubscribeCurrent() {
    if (MissionObjective* objective = CurrentMissionObjective()) {
        // Removal goes by owner, since a lambda cannot be named again to remove it singly.
        objective->ObjectiveSuccess.RemoveAll(this);
        objective->ObjectiveFail.RemoveAll(this);
    }
}

void Mission::OnObjectiveSuccess() {
    // Works on the current index, so it has to run before the increment or it would address the
    // next objective.
    UnsubscribeCurrent();
    ++CurrentObjectiveIndex;
    if (CurrentObjectiveIndex < TotalObjectives()) {
        // The index has already moved on, so it reads as a count from one: finishing the first
        // objective logs 1.
        engine::Log::Info("OBJECTIVE " + std::to_string(CurrentObjectiveIndex) + " COMPLETE");
        MissionEvents::ObjectiveComplete();
        // If the next objective succeeds while it starts, this method runs again inside this call,
        // and the inner ObjectiveSuccess is raised before the outer one.
        StartCurrentObjective();
    } else {
        MissionComplete();
    }
    ObjectiveSuccess.Invoke();
}

void Mission::MissionComplete() {
    engine::Log::Info("MISSION COMPLETE");
    active = false;
    EventManager::PreMissionComplete();
}

void Mission::OnObjectiveFail() {
    // A player death or an external failure that arrives after the mission has ended is ignored,
    // so a victory does not turn into a defeat.
    if (!active) return;
    UnsubscribeCurrent();
    engine::Log::Info("MISSION FAIL");
    EventManager::ShowDefeatAnimation([] {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
            menus->OpenMenu(PlayerData::MissionFail(), true, true);
        }
    });
    active = false;
}

void Mission::MissionEvents_OnCompleteMission() {
    // Each call completes the current objective; a kind whose completion keeps the mission
    // running for a while cannot make this loop run past the objectives that exist.
    int remaining = TotalObjectives() - CurrentObjectiveIndex;
    while (active && remaining-- > 0) OnObjectiveSuccess();
}

// Tags are neither filtered nor merged: records without a tag add an empty string, and repeated
// tags stay repeated.
std::vector<std::string> Mission::GetSpawnerTags() const {
    std::vector<std::string> tags;
    for (const auto& record : GlobalConditions) tags.push_back(record.SpawnerTag);
    for (const auto& objective : Objectives) {
        if (!objective) continue;
        for (const auto& record : objective->ObjectiveConditionData) {
            tags.push_back(record.SpawnerTag);
        }
    }
    return tags;
}

void Mission::GiveTargetsToLastDestroyCondition(
    const std::shared_ptr<MissionDestructibles>& targets) {
    ObjectiveConditionData* destroy = nullptr;
    for (const auto& objective : Objectives) {
        if (!objective) continue;
        for (auto& record : objective->ObjectiveConditionData) {
            // Later matches overwrite earlier ones, so the last destroy record of the last
            // objective that has one is kept. The pointer stays valid because the record vectors
            // are not changed here.
            if (record.ConditionType == ConditionType::DestroyTargets) destroy = &record;
        }
    }
    if (!destroy || !targets) return;
    const auto& items = targets->DestructibleItems;
    // A group without an item list counts as zero required targets.
    destroy->RequiredTargets = items ? static_cast<std::uint32_t>(items->size()) : 0;
    // Replaces the groups the record held before, so that the count above matches its only group.
    destroy->Destructibles = {targets};
}
