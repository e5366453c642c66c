/*
 * Decides how mission objectives end and supplies the text shown for them. The usual path runs
 * from Begin, which hooks a condition to the events it depends on, through handlers that count or
 * wait, to a success or a failure reported to the objective. Stop takes the hooks made in Begin
 * back, and where a condition's handlers could outlive it, the destructor removes them as well.
 * The target conditions also listen for convoy arrivals from construction to destruction, and both
 * work on the flat list that AllTargets builds from their groups. Prefixes and suffixes are built
 * from the current counts on each request.
 */
#include "game/missions/objectives/ObjectiveConditions.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/MissionContentCheck.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/quests/TutorialChapter.h"
#include "game/ships/core/CharacterShip.h"

namespace {

// Flattens the groups in order, skipping null groups and groups without an item list. Duplicates
// stay, so a transform listed twice is counted twice by the loops over the result.
std::vector<engine::Ref<engine::Transform>> AllTargets(const DestructibleGroups& groups) {
    std::vector<engine::Ref<engine::Transform>> targets;
    for (const auto& group : groups) {
        if (group && group->DestructibleItems) {
            targets.insert(targets.end(), group->DestructibleItems->begin(),
                           group->DestructibleItems->end());
        }
    }
    return targets;
}

// Compares addresses only; the target itself is not dereferenced.
bool IsTarget(const std::vector<engine::Ref<engine::Transform>>& targets,
              engine::Transform* target) {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return t.Raw() == target; });
}

// The group's name on the objective line: its localised key, else its description, each
// followed by a space; else the localised default.
std::string GroupPrefix(const MissionDestructibles* group, const char* defaultKey) {
    if (group && !group->LocalisedID.empty()) {
        return engine::LocalizationManager::GetTranslation(group->LocalisedID) + " ";
    }
    if (group && !group->Description.empty()) return group->Description + " ";
    return engine::LocalizationManager::GetTranslation(defaultKey);
}

std::string CountSuffix(std::uint32_t count, std::uint32_t required) {
    // The count is capped at the requirement: 2 of 5 shows an orange "2/5", while 7 of 5 shows a
    // green "5/5". A requirement of 0 is green from the start, as "0/0".
    const char* colour = count < required ? "<color=orange>" : "<color=green>";
    return colour + std::to_string(std::min(count, required)) + "/" + std::to_string(required) +
           "</color>";
}

void SubscribeArrivals(const DestructibleGroups& groups, void* owner,
                       std::function<void(engine::Transform*)> handler) {
    for (const auto& group : groups) {
        // The owner is passed as the key by which UnsubscribeArrivals later finds the handler.
        // Groups that are not convoys get no handler.
        if (group && group->IsConvoy) group->TargetsReachedDestinationChanged.Add(owner, handler);
    }
}

// Does not look at IsConvoy, so a group whose flag changed after the subscription is released too.
void UnsubscribeArrivals(const DestructibleGroups& groups, void* owner) {
    for (const auto& group : groups) {
        if (group) group->TargetsReachedDestinationChanged.RemoveAll(owner);
    }
}

}  // namespace

// --- DestroyTargetsCondition ---

DestroyTargetsCondition::DestroyTargetsCondition(DestructibleGroups destructibles,
                                                 std::uint32_t requiredTargets,
                                                 bool useSeperateRequiredTargets,
                                                 std::vector<std::uint32_t> groupRequiredTargets)
    : requiredTargets_(requiredTargets),
      groupRequiredTargets(std::move(groupRequiredTargets)),
      destructibles(std::move(destructibles)),
      useSeperateRequiredTargets(useSeperateRequiredTargets) {
    // Needs this->, because the parameter of the same name has already been moved from. A null
    // group still gets a slot with 0, which keeps the indexes of groupDestroyedTargets_ and
    // destructibles equal: groups with 2 destroyed, null and 1 destroyed give {2, 0, 1} and a
    // total of 3.
    for (const auto& group : this->destructibles) {
        const std::uint32_t destroyed = group ? group->DestroyedItems : 0;
        destroyedTargets_ += destroyed;
        groupDestroyedTargets_.push_back(destroyed);
    }
    targets = AllTargets(this->destructibles);
    // Subscribed here and not in Begin, so arrivals before the objective starts count too. The
    // handler captures this while the groups are shared and may live longer, which is why the
    // destructor has to unsubscribe.
    SubscribeArrivals(this->destructibles, this,
                      [this](engine::Transform* t) { TargetsReachedDestination(t); });
}

DestroyTargetsCondition::~DestroyTargetsCondition() {
    UnsubscribeArrivals(destructibles, this);
    EventManager::OnEnemyKilled.RemoveAll(this);
}

// A group without an entry in groupRequiredTargets needs 0 and is done at once: counts {3, 1}
// against {2} pass. With no groups at all the result is true.
bool DestroyTargetsCondition::AllGroupsDone() const {
    for (std::size_t i = 0; i < groupDestroyedTargets_.size(); ++i) {
        const std::uint32_t required =
            i < groupRequiredTargets.size() ? groupRequiredTargets[i] : 0;
        if (groupDestroyedTargets_[i] < required) return false;
    }
    return true;
}

void DestroyTargetsCondition::Begin() {
    EventManager::OnEnemyKilled.Add(this, &DestroyTargetsCondition::OnTargetKilled);
    ObjectiveCondition::Begin();
    // Kills made before the start raise no further event, so the counts are checked once here.
    // This has to follow the Add above, since TargetsDestroyed removes that subscription again.
    if (useSeperateRequiredTargets) {
        if (AllGroupsDone()) TargetsDestroyed();
    } else if (destroyedTargets_ >= requiredTargets_) {
        TargetsDestroyed();
    }
    // Runs after the check above, so the pause state reflects whether the condition is still
    // active: target ships are released if it is and paused if it is not. Targets without a
    // CharacterShip are left alone.
    for (const auto& t : targets) {
        if (!t) continue;
        if (auto* ship = t->GetComponent<CharacterShip>()) ship->SetPause(!Active());
    }
}

void DestroyTargetsCondition::OnTargetKilled(engine::Transform* target) {
    if (!Active()) return;
    if (useSeperateRequiredTargets) {
        // A target listed in two groups counts for both. Success is tested only after the whole
        // pass, so one kill that completes several groups reports once. Only the group counts move
        // in this mode.
        for (std::size_t i = 0; i < destructibles.size(); ++i) {
            const auto& group = destructibles[i];
            if (!group || !group->DestructibleItems) continue;
            for (const auto& item : *group->DestructibleItems) {
                if (item.Raw() != target) continue;
                ++groupDestroyedTargets_[i];
                ConditionChanged();
            }
        }
        if (Active() && AllGroupsDone()) TargetsDestroyed();
        return;
    }
    // Walks a copy, so the loop does not lean on the member while listeners run. Active() is asked
    // again for each entry because reaching the requirement can end the condition halfway through.
    for (const auto& t : std::vector<engine::Ref<engine::Transform>>(targets)) {
        if (t.Raw() != target || !Active()) continue;
        ++destroyedTargets_;
        ConditionChanged();
        if (destroyedTargets_ >= requiredTargets_) TargetsDestroyed();
    }
}

void DestroyTargetsCondition::TargetsDestroyed() {
    // Unsubscribes before reporting, so kills that follow from the success no longer reach this
    // condition.
    EventManager::OnEnemyKilled.Remove(this, &DestroyTargetsCondition::OnTargetKilled);
    RaiseSuccess();
}

// Transforms that are not among the targets are ignored. The limit is requiredTargets_ in both
// counting modes: with 3 required, the third arrival fails the objective.
void DestroyTargetsCondition::TargetsReachedDestination(engine::Transform* target) {
    if (!IsTarget(targets, target)) return;
    ++destinationReachedTargets_;
    if (destinationReachedTargets_ >= requiredTargets_) RaiseFail();
}

// Drops the kill handler only; the arrival handlers stay until the destructor.
void DestroyTargetsCondition::Stop() {
    EventManager::OnEnemyKilled.Remove(this, &DestroyTargetsCondition::OnTargetKilled);
    ObjectiveCondition::Stop();
}

// Equals the number of lines GetPrefixes returns in either mode.
int DestroyTargetsCondition::GetConditionAmount() const {
    return useSeperateRequiredTargets ? static_cast<int>(destructibles.size()) : 1;
}

std::vector<std::string> DestroyTargetsCondition::GetPrefixes() const {
    constexpr const char* kDefault = "Objectives/Destroy Targets Objective";
    std::vector<std::string> lines;
    if (useSeperateRequiredTargets) {
        // A null group falls back to the default text instead of being skipped, which keeps one
        // line per group.
        for (const auto& group : destructibles) lines.push_back(GroupPrefix(group.get(), kDefault));
        return lines;
    }
    // The combined count is named after the first group alone, or by the default text when there
    // are no groups.
    lines.push_back(
        GroupPrefix(destructibles.empty() ? nullptr : destructibles[0].get(), kDefault));
    return lines;
}

std::vector<std::string> DestroyTargetsCondition::GetSuffix() const {
    if (!useSeperateRequiredTargets) return {CountSuffix(destroyedTargets_, requiredTargets_)};
    std::vector<std::string> lines;
    // Lines follow the order of the requirements, so each index belongs to the group at the same
    // index. A requirement without a matching count shows 0 destroyed.
    for (std::size_t i = 0; i < groupRequiredTargets.size(); ++i) {
        const std::uint32_t destroyed =
            i < groupDestroyedTargets_.size() ? groupDestroyedTargets_[i] : 0;
        lines.push_back(CountSuffix(destroyed, groupRequiredTargets[i]));
    }
    return lines;
}

// --- ProtectTargetsCondition ---

ProtectTargetsCondition::ProtectTargetsCondition(DestructibleGroups destructibles,
                                                 std::uint32_t requiredTargets)
    : requiredAliveTargets(requiredTargets), destructibles(std::move(destructibles)) {
    targets = AllTargets(this->destructibles);
    std::uint32_t destroyed = 0;
    for (const auto& group : this->destructibles) destroyed += group ? group->DestroyedItems : 0;
    const auto count = static_cast<std::uint32_t>(targets.size());
    // Guards the unsigned subtraction: 5 targets with 2 destroyed leave 3, but 2 targets with 3
    // reported destroyed would wrap to a huge number, so they give 0.
    aliveTargets_ = count > destroyed ? count - destroyed : 0;
    groupAmount = static_cast<int>(this->destructibles.size());
    SubscribeArrivals(this->destructibles, this,
                      [this](engine::Transform* t) { TargetsReachedDestination(t); });
}

ProtectTargetsCondition::~ProtectTargetsCondition() {
    UnsubscribeArrivals(destructibles, this);
    EventManager::OnEnemyKilled.RemoveAll(this);
    EventManager::OnAllyKilled.RemoveAll(this);
}

void ProtectTargetsCondition::Begin() {
    // Listens to both kill events, because a protected target may be reported as an ally or as an
    // enemy; the same handler sorts out which kills matter.
    EventManager::OnAllyKilled.Add(this, &ProtectTargetsCondition::OnTargetKilled);
    EventManager::OnEnemyKilled.Add(this, &ProtectTargetsCondition::OnTargetKilled);
    ObjectiveCondition::Begin();
    // Too few targets may be left before the start, for example 3 alive with 4 required, and no
    // later kill is needed to fail then.
    if (aliveTargets_ < requiredAliveTargets) TargetsDestroyed();
}

void ProtectTargetsCondition::OnTargetKilled(engine::Transform* target) {
    if (!Active()) return;
    for (const auto& t : std::vector<engine::Ref<engine::Transform>>(targets)) {
        if (!t || t.Get() != target || !Active()) continue;
        // Stops at zero, since the unsigned count would otherwise wrap and look like plenty of
        // survivors. With 0 required the test below is never true, so kills cannot fail the
        // objective.
        if (aliveTargets_ > 0) --aliveTargets_;
        ConditionChanged();
        if (aliveTargets_ < requiredAliveTargets) TargetsDestroyed();
    }
}

void ProtectTargetsCondition::TargetsDestroyed() {
    RaiseFail();
}

// The reverse of the destroy condition: the same arrivals bring success here once the required
// number of targets has come through.
void ProtectTargetsCondition::TargetsReachedDestination(engine::Transform* target) {
    if (!IsTarget(targets, target)) return;
    ++destinationReachedTargets_;
    if (destinationReachedTargets_ >= requiredAliveTargets) RaiseSuccess();
}

void ProtectTargetsCondition::Stop() {
    EventManager::OnAllyKilled.Remove(this, &ProtectTargetsCondition::OnTargetKilled);
    EventManager::OnEnemyKilled.Remove(this, &ProtectTargetsCondition::OnTargetKilled);
    ObjectiveCondition::Stop();
}

std::vector<std::string> ProtectTargetsCondition::GetPrefixes() const {
    return {GroupPrefix(destructibles.empty() ? nullptr : destructibles[0].get(),
                        "Objectives/Protect Targets Objective")};
}

std::vector<std::string> ProtectTargetsCondition::GetSuffix() const {
    // Survivors beyond the requirement are hidden by the cap: 5 alive with 3 required shows a
    // green "3/3", and the line turns orange at "2/3".
    return {CountSuffix(aliveTargets_, requiredAliveTargets)};
}

// --- TimeLimitCondition ---

void TimeLimitCondition::Begin() {
    // Refilled before the base Begin, so the clock is already full when the condition starts and a
    // repeated Begin starts over.
    remainingTime = timeLimit;
    ObjectiveCondition::Begin();
}

void TimeLimitCondition::UpdateCondition() {
    ObjectiveCondition::UpdateCondition();
    remainingTime -= engine::Time::deltaTime();
    if (remainingTime <= 0.0f) {
        // Clamped so that the remaining time never reads as negative after a long frame: 0.01 s
        // left and a 0.03 s frame give 0, not -0.02.
        remainingTime = 0.0f;
        if (successOnZero) {
            RaiseSuccess();
        } else {
            RaiseFail();
        }
    }
    // Sent on every update, since the displayed clock depends on the time left and not only on the
    // outcome.
    ConditionChanged();
}

std::vector<std::string> TimeLimitCondition::GetPrefixes() const {
    return {engine::LocalizationManager::GetTranslation("Objectives/Time Limit Objective")};
}

std::vector<std::string> TimeLimitCondition::GetSuffix() const {
    const int seconds = static_cast<int>(std::max(remainingTime, 0.0f));
    char clock[16];
    // Fractions are cut off, so 95.7 s shows as "01:35". The two remainders keep each field to two
    // digits, which fits the buffer with room to spare.
    std::snprintf(clock, sizeof clock, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    // Tests the unrounded time: 15.0 s is still orange, while 14.9 s is red and shows "00:14".
    const char* colour = remainingTime < 15.0f ? " <color=red>" : " <color=orange>";
    return {colour + std::string(clock) + "</color>"};
}

// --- ReachDestinationCondition ---

TriggerObject* ReachDestinationCondition::triggerObject() const {
    return triggerObject_.Get();
}

void ReachDestinationCondition::Begin() {
    // Without a live destination no tracker is made, and only the base Begin runs.
    if (engine::Transform* destination = targetDestination.Get()) {
        engine::GameObject* go = destination->gameObject();
        go->SetActive(true);
        TriggerObject* tracker = go->AddComponent<TriggerObject>();
        triggerObject_ = tracker;
        const int layer = engine::LayerMask::NameToLayer("PlayerTriggers");
        // A negative index means the layer name is unknown; the object then keeps its own layer.
        if (layer >= 0) tracker->SetLayer(layer);
        // SetRadius prepares the collider itself if that has not happened yet. On a destination
        // that already has a collider of another shape it logs an error and leaves the size as it
        // was.
        tracker->SetRadius(triggerRadius);
        tracker->OnZoneEnterEvent.Add(this, &ReachDestinationCondition::DestinationReached);
        EventManager::RegisterDestination(destination);
    }
    ObjectiveCondition::Begin();
}

void ReachDestinationCondition::Unsubscribe() {
    if (TriggerObject* tracker = triggerObject_.Get()) {
        tracker->OnZoneEnterEvent.Remove(this, &ReachDestinationCondition::DestinationReached);
    }
}

void ReachDestinationCondition::DestinationReached() {
    // The zone event fires for each collider that enters, so the handler is removed before
    // reporting; a ship with a second collider cannot report the arrival twice.
    Unsubscribe();
    RaiseSuccess();
    EventManager::UnregisterDestination(targetDestination.Get());
}

void ReachDestinationCondition::Stop() {
    // Repeats the cleanup of DestinationReached, because Stop may also come without an arrival.
    // The enter handler is gone before the object is switched off.
    Unsubscribe();
    EventManager::UnregisterDestination(targetDestination.Get());
    if (TriggerObject* tracker = triggerObject_.Get()) tracker->gameObject()->SetActive(false);
    ObjectiveCondition::Stop();
}

std::vector<std::string> ReachDestinationCondition::GetPrefixes() const {
    return {engine::LocalizationManager::GetTranslation("Story Objectives/Reach Checkpoint")};
}

// --- EnableSceneObjectsCondition ---

EnableSceneObjectsCondition::~EnableSceneObjectsCondition() {
    MissionEvents::OnClearEnableSceneObjectsCondition.RemoveAll(this);
}

void EnableSceneObjectsCondition::Begin() {
    ObjectiveCondition::Begin();
    for (const auto& ref : enableSceneObjects) {
        engine::GameObject* go = ref.Get();
        // Objects destroyed since the list was made are skipped.
        if (!go) continue;
        // Activated before the message, so the operation runs on an active object. An unknown
        // operation only logs a warning: that object stays active and the loop goes on with the
        // next.
        go->SetActive(true);
        // The name comes from content: only operations registered with the engine run.
        if (SendMessage.empty()) continue;
        if (!MissionContentCheck::HasOperation(*go, SendMessage)) {
            engine::Log::Warning("No operation '" + SendMessage + "' on '" + go->name() + "'");
            continue;
        }
        go->SendMessage(SendMessage);
    }
    // From here on the clear event ends the condition.
    MissionEvents::OnClearEnableSceneObjectsCondition.Add(
        this, &EnableSceneObjectsCondition::OnClearEnableSceneObjectsCondition);
}

void EnableSceneObjectsCondition::OnClearEnableSceneObjectsCondition() {
    if (!ConditionSuccess.Empty()) ConditionSuccess.Invoke();
}

void EnableSceneObjectsCondition::Stop() {
    ObjectiveCondition::Stop();
    MissionEvents::OnClearEnableSceneObjectsCondition.Remove(
        this, &EnableSceneObjectsCondition::OnClearEnableSceneObjectsCondition);
}

// --- WatchNarrativeCondition ---

WatchNarrativeCondition::WatchNarrativeCondition(TutorialChapter* narrative)
    : narrative(narrative) {}

void WatchNarrativeCondition::Begin() {
    if (TutorialChapter* chapter = narrative.Get()) {
        // The order matters. A chapter that completes while it is being activated only stops this
        // condition; the handler that reports success replaces this one after SetActive has
        // returned.
        chapter->OnComplete = [this] { Stop(); };
        chapter->gameObject()->SetActive(true);
        chapter->OnComplete = [this] { NarrativeComplete(); };
    }
    ObjectiveCondition::Begin();
}

void WatchNarrativeCondition::NarrativeComplete() {
    // Success is reported before the chapter's object is switched off.
    RaiseSuccess();
    if (TutorialChapter* chapter = narrative.Get()) chapter->gameObject()->SetActive(false);
}

void WatchNarrativeCondition::Stop() {
    // Returns the global time scale to normal speed whatever it was, so the game does not stay
    // slowed or halted once the condition ends.
    engine::Time::SetTimeScale(1.0f);
    ObjectiveCondition::Stop();
}

std::vector<std::string> WatchNarrativeCondition::GetPrefixes() const {
    return {engine::LocalizationManager::GetTranslation("Objectives/Reach Destination Objective")};
}

// --- GlobalCondition ---

GlobalCondition::~GlobalCondition() {
    // The forwarding handlers capture this, so they must not outlive the proxy.
    Detach();
}

void GlobalCondition::Begin() {
    if (globalCondition) {
        // Registered under this as owner, since lambdas can only be taken back by Detach through
        // that key. The shared condition is neither begun nor owned here, and must stay alive for
        // as long as the proxy is attached.
        globalCondition->GlobalConditionSuccess.Add(this, [this] {
            if (!ConditionSuccess.Empty()) ConditionSuccess.Invoke();
        });
        globalCondition->GlobalConditionFail.Add(this, [this] {
            if (!ConditionFail.Empty()) ConditionFail.Invoke();
        });
        attached = true;
    }
    ObjectiveCondition::Begin();
}

void GlobalCondition::Detach() {
    // The flag makes a second call do nothing, and a proxy that was never begun or is already
    // detached does not touch the shared condition.
    if (!attached || !globalCondition) return;
    globalCondition->GlobalConditionSuccess.RemoveAll(this);
    globalCondition->GlobalConditionFail.RemoveAll(this);
    attached = false;
}

void GlobalCondition::Stop() {
    // Ends the forwarding only; the shared condition itself keeps running.
    Detach();
    ObjectiveCondition::Stop();
}
