/*
 * Runs governor quests fought in scenes of their own, carrying a record from the mission map into
 * battle and back. Entering the map places a spot; accepting there may set the current enemy and
 * arm `_completeOnVictory`; entering the battle then subscribes to the battle-complete event,
 * whose handler sets `QuestIsComplete`. The order map, accept, battle matters, because map entry
 * clears both the flag and the subscription. The canyon record takes the same path but skips the
 * battle step once it is complete.
 */
#include "game/quests/governor/SettlementCustomScenesQuest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"

// ---- definitions ----

std::shared_ptr<SettlementQuestMissionData> SettlementCustomScenesQuest::CreateNewMissionSaveData()
    const {
    auto record = std::make_shared<SettlementCustomScenesQuestData>();
    record->obsolete = ObsoleteQuest;
    return record;
}

std::shared_ptr<SettlementQuestMissionData> SettlementCanyonQuest::CreateNewMissionSaveData()
    const {
    auto record = std::make_shared<SettlementCanyonQuestData>();
    record->EnemyFaction = EnemyFaction;
    // The clamp comes before the unsigned cast: -1 would otherwise turn into 4294967295 ships. An
    // amount of 0 makes the canyon record's count test true from the start.
    record->SetAmount(static_cast<std::uint32_t>(std::max(NumberOfEnemies, 0)));
    return record;
}

std::string CustomSettlementQuestUIInfo::Title() const {
    return _settlementQuestData ? _settlementQuestData->Title() : std::string{};
}

std::string CustomSettlementQuestUIInfo::Description() const {
    return _settlementQuestData ? _settlementQuestData->ObjectiveDescription() : std::string{};
}

// ---- the custom-scene record ----

std::string SettlementCustomScenesQuestData::GetDescription() const {
    // The flag is tested before the definition, so a finished quest keeps its claim text even if
    // its definition is not found.
    if (QuestIsComplete) return governor::ClaimRewardText();
    const auto definition = SettlementQuestData();
    return definition ? definition->ObjectiveDescription() : std::string{};
}

void SettlementCustomScenesQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    if (engine::GameObject* spot = _mapLocation.Get()) engine::Object::Destroy(spot);
    _mapLocation = nullptr;
    StopListening();
}

void SettlementCustomScenesQuestData::EnterMissionMap() {
    SettlementQuestMissionData::EnterMissionMap();
    // An acceptance lasts until the next map entry. Without this reset, a later battle begun
    // elsewhere on the map would subscribe and complete the quest when won.
    _completeOnVictory = false;
    StopListening();
    PlaceLocation(0.0f);
}

void SettlementCustomScenesQuestData::PlaceLocation(float randomRadius) {
    const auto definition =
        std::dynamic_pointer_cast<SettlementCustomScenesQuest>(SettlementQuestData());
    // A quest taken at a spot the map itself holds names no spot of its own: that spot stays.
    if (!definition || definition->MapLocation.empty() ||
        !governor::ShownOnCurrentMap(definition->MissionMap) || IsQuestComplete(QuestOwner))
        return;
    QuestLocationRequest request =
        governor::SpotRequest(*definition, definition->MapLocation, definition->Scenes,
                              definition->NearLocation, definition->DistanceFromLocation);
    // The spot may outlive the record (an abandoned quest's spot goes at the end of the frame).
    request.OnAccept = [self = weak_from_this()] {
        // The lock keeps the record alive for the length of the call, and the static cast holds
        // because the weak pointer was taken from a record of this class.
        if (auto held = self.lock())
            static_cast<SettlementCustomScenesQuestData&>(*held).OnMissionAccept();
    };
    request.RandomRadius = randomRadius;
    _mapLocation = MissionMapEvents::PlaceQuestLocation(request);
}

void SettlementCustomScenesQuestData::EnterBattleMap() {
    if (_completeOnVictory && !listening_) {
        // A record that goes while subscribed leaves a handler that does nothing.
        EventManager::OnMissionComplete.Add(this, [self = weak_from_this()] {
            if (auto held = self.lock())
                static_cast<SettlementCustomScenesQuestData&>(*held).OnMissionComplete();
        });
        // Guards against a second subscription if a battle is entered again before `StopListening`
        // has run.
        listening_ = true;
    }
    // Does not depend on an acceptance at the spot. A path without a template is logged and
    // skipped, and the remaining prefabs are still added.
    if (const auto definition =
            std::dynamic_pointer_cast<SettlementCustomScenesQuest>(SettlementQuestData())) {
        for (const std::string& path : definition->Prefabs) {
            const engine::Template found = engine::Templates::Find(path);
            if (!found) {
                engine::Log::Error("Custom-scene quest template not found: " + path);
                continue;
            }
            engine::Object::Instantiate(found);
        }
    }
    // Comes last because abandoning also drops the subscription made above; done first, it would
    // leave that subscription behind.
    if (obsolete) AbandonQuest();
}

void SettlementCustomScenesQuestData::OnMissionAccept() {
    const auto definition =
        std::dynamic_pointer_cast<SettlementCustomScenesQuest>(SettlementQuestData());
    if (!definition) return;
    // With `None` the current enemy stays as it was; otherwise a new one at the player's level
    // replaces it before the battle.
    if (definition->EnemyFaction != ::Factions::None)
        PlayerData::CurrentEnemy =
            governor::Enemy(governor::PlayerLevel(), definition->EnemyFaction);
    if (definition->CompleteOnVictory) _completeOnVictory = true;
}

void SettlementCustomScenesQuestData::OnMissionComplete() {
    StopListening();
    QuestIsComplete = true;
}

void SettlementCustomScenesQuestData::StopListening() {
    if (!listening_) return;
    // The handlers are lambdas, so the `this` given to `Add` is the key that finds them again. The
    // flag must fall together with them, or the next accepted battle would not subscribe.
    EventManager::OnMissionComplete.RemoveAll(this);
    listening_ = false;
}

// ---- the canyon record ----

void SettlementCanyonQuestData::EnterBattleMap() {
    // Completion holds only at the owner, so the test is asked with `QuestOwner` to learn whether
    // the count is reached. At 15 of 15 the battle gets no prefabs and no subscription from this
    // record.
    if (IsQuestComplete(QuestOwner)) return;
    SettlementCustomScenesQuestData::EnterBattleMap();
}
