/*
 * Runs governor quests built from parts: two container records pass calls down to child records,
 * and a third kind tracks several custom battles itself. MakeObjective loads a child definition by
 * path, copies the parent's shared fields and initialises the child. The multiple quest keeps its
 * children side by side, while the sequence holds one and swaps it in UpdateQuest. For custom
 * scenes the calls run EnterMissionMap, OnMissionAccept, EnterBattleMap, OnMissionComplete, with
 * _currentMission carrying the accepted entry between them. Completion of these three records is
 * reported only at QuestOwner.
 */
#include "game/quests/governor/SettlementCompositeQuests.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::Quests {

// MakeObjective reaches this through the base class, so the definition's own type decides which
// record a child gets. A multiple quest listed inside a sequence therefore arrives as a full
// container with its own objectives.
std::shared_ptr<SettlementQuestMissionData> SettlementMultipleQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementMultipleQuestData>();
}

std::shared_ptr<SettlementQuestMissionData> SettlementSequenceQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementSequenceQuestData>();
}

std::shared_ptr<SettlementQuestMissionData>
SettlementMultipleCustomScenesQuest::CreateNewMissionSaveData() const {
    return std::make_shared<SettlementMultipleCustomScenesQuestData>();
}

std::shared_ptr<SettlementQuestMissionData> MakeObjective(const SettlementQuestMissionData& parent,
                                                          const std::string& path) {
    // A path that loads nothing, or a definition that makes no record, gives null. InitializeQuest
    // then logs and skips the entry, while MakeCurrent warns and returns false.
    const auto definition = engine::Resources::Load<::SettlementQuestData>(path);
    if (!definition) return nullptr;
    auto record = definition->CreateNewMissionSaveData();
    if (!record) return nullptr;
    // These copies come before InitializeQuest because a nested multiple quest builds its own
    // children there and hands them the same fields. QuestOwner matters most: containers ask their
    // children at their own owner, and a nested container with a different one would read as
    // unfinished. LocationID is only a starting value, which a convoy's LoadMission replaces with
    // its destination.
    record->Description = parent.Description;
    record->FactionType = parent.FactionType;
    record->FactionOwner = parent.FactionOwner;
    record->LocationID = parent.LocationID;
    record->QuestOwner = parent.QuestOwner;
    record->QuestType = parent.QuestType;
    record->FactionRewards = parent.FactionRewards;
    record->Experience = parent.Experience;
    record->SettlementQuestDataPath = path;
    record->InitializeQuest();
    return record;
}

}  // namespace Quorvale::Quests

using Quorvale::Quests::MakeObjective;
using Quorvale::Quests::SettlementMultipleCustomScenesQuest;
using Quorvale::Quests::SettlementMultipleQuest;
using Quorvale::Quests::SettlementSequenceQuest;

// ---- multiple ----

std::uint32_t SettlementMultipleQuestData::Amount() const {
    const auto definition =
        std::dynamic_pointer_cast<SettlementMultipleQuest>(SettlementQuestData());
    // Counts the definition's paths, not the objectives' own amounts: five paths give 5. A missing
    // definition, or one of another type, gives 0.
    return definition ? static_cast<std::uint32_t>(definition->QuestData.size()) : 0u;
}

std::uint32_t SettlementMultipleQuestData::CurrentAmount() const {
    // Counts whole objectives without partial progress: with three children, two of them complete
    // at QuestOwner, this is 2.
    return static_cast<std::uint32_t>(
        std::count_if(Objectives.begin(), Objectives.end(),
                      [this](const auto& o) { return o && o->IsQuestComplete(QuestOwner); }));
}

std::shared_ptr<engine::Sprite> SettlementMultipleQuestData::ObjectiveIcon() const {
    const auto definition =
        std::dynamic_pointer_cast<SettlementMultipleQuest>(SettlementQuestData());
    return definition && definition->ObjectiveIcon ? definition->ObjectiveIcon->Sprite() : nullptr;
}

bool SettlementMultipleQuestData::ShowInActiveQuest() const {
    return std::any_of(Objectives.begin(), Objectives.end(),
                       [](const auto& o) { return o && o->ShowInActiveQuest(); });
}

bool SettlementMultipleQuestData::ShowClaimButton() const {
    // One claimable objective is enough to show the button for the whole quest; with no objectives
    // it stays hidden.
    return std::any_of(Objectives.begin(), Objectives.end(),
                       [](const auto& o) { return o && o->ShowClaimButton(); });
}

std::string SettlementMultipleQuestData::GetDescription() const {
    if (QuestIsComplete) return governor::ClaimRewardText();
    const auto definition = SettlementQuestData();
    return definition ? definition->ObjectiveDescription() : std::string{};
}

void SettlementMultipleQuestData::UpdateQuest(::LocationID location) {
    for (const auto& objective : Objectives)
        if (objective) objective->UpdateQuest(location);
}

bool SettlementMultipleQuestData::IsQuestComplete(::LocationID location) const {
    if (location != QuestOwner) return false;
    // Having no objectives counts as complete, and QuestIsComplete settles the answer without
    // asking the children. Past this line a null entry counts as unfinished and holds the quest
    // open.
    if (QuestIsComplete || Objectives.empty()) return true;
    return std::all_of(Objectives.begin(), Objectives.end(),
                       [location](const auto& o) { return o && o->IsQuestComplete(location); });
}

std::vector<::LocationID> SettlementMultipleQuestData::GetRequiredLocations() const {
    // Once everything is done only the owner is left to visit. Before that, owner entries are
    // dropped: a convoy child that has arrived reports the owner, which would point the player
    // back while other objectives are open. With owner 3 and children reporting {3} and {7}, the
    // result is {7}. Repeated places stay in the list.
    if (IsQuestComplete(QuestOwner)) return {QuestOwner};
    std::vector<::LocationID> places;
    for (const auto& objective : Objectives) {
        if (!objective) continue;
        for (::LocationID place : objective->GetRequiredLocations())
            if (place != QuestOwner) places.push_back(place);
    }
    return places;
}

void SettlementMultipleQuestData::InitializeQuest() {
    const auto definition =
        std::dynamic_pointer_cast<SettlementMultipleQuest>(SettlementQuestData());
    if (!definition) return;
    // Appends in definition order without clearing Objectives, so a second call on the same record
    // would add the objectives again. A path that fails leaves no null entry behind.
    for (const std::string& path : definition->QuestData) {
        // Each objective's initialisation runs its scene hook.
        if (auto objective = MakeObjective(*this, path)) {
            Objectives.push_back(std::move(objective));
        } else {
            engine::Log::Error("Multiple quest objective does not load: " + path);
        }
    }
    // The container's own filling, without its scene hook: forwarded to the objectives, it would
    // place their map objects and start their trackers a second time.
    definition->LoadMission(*this);
}

void SettlementMultipleQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    // Children tear down what they hold themselves: a custom-scenes child destroys its map spots
    // and drops its listener, a convoy child clears the current ally. Finished children get the
    // call too.
    for (const auto& objective : Objectives)
        if (objective) objective->AbandonQuest();
}

void SettlementMultipleQuestData::OnQuestTasksComplete() {
    for (const auto& objective : Objectives)
        if (objective) objective->OnQuestTasksComplete();
}

void SettlementMultipleQuestData::EnterMissionMap() {
    // The base version is not called, here or in the battle and hub methods below: the objectives
    // place their own spots, attackers and trackers.
    for (const auto& objective : Objectives)
        if (objective) objective->EnterMissionMap();
}

void SettlementMultipleQuestData::EnterBattleMap() {
    for (const auto& objective : Objectives)
        if (objective) objective->EnterBattleMap();
}

void SettlementMultipleQuestData::EnterHubMap() {
    for (const auto& objective : Objectives)
        if (objective) objective->EnterHubMap();
}

// ---- sequence ----

std::uint32_t SettlementSequenceQuestData::Amount() const {
    // Progress is that of the current objective, not of the sequence: if the second of three
    // entries is a multiple quest with four paths, this returns 4. With no current objective it is
    // 0, and the setters drop their value.
    return CurrentObjective ? CurrentObjective->Amount() : 0u;
}

void SettlementSequenceQuestData::SetAmount(std::uint32_t value) {
    if (CurrentObjective) CurrentObjective->SetAmount(value);
}

std::uint32_t SettlementSequenceQuestData::CurrentAmount() const {
    return CurrentObjective ? CurrentObjective->CurrentAmount() : 0u;
}

void SettlementSequenceQuestData::SetCurrentAmount(std::uint32_t value) {
    if (CurrentObjective) CurrentObjective->SetCurrentAmount(value);
}

std::shared_ptr<engine::Sprite> SettlementSequenceQuestData::ObjectiveIcon() const {
    return CurrentObjective ? CurrentObjective->ObjectiveIcon() : nullptr;
}

bool SettlementSequenceQuestData::ShowInActiveQuest() const {
    return CurrentObjective && CurrentObjective->ShowInActiveQuest();
}

bool SettlementSequenceQuestData::ShowProgressBar() const {
    return CurrentObjective && CurrentObjective->ShowProgressBar();
}

bool SettlementSequenceQuestData::ShowClaimButton() const {
    // With no current objective the claim and abandon buttons default to true, while the progress
    // bar and active-quest tests default to false: a sequence past its last entry has nothing to
    // track but can still be claimed.
    return !CurrentObjective || CurrentObjective->ShowClaimButton();
}

bool SettlementSequenceQuestData::ShowAbandonQuestButton() const {
    return !CurrentObjective || CurrentObjective->ShowAbandonQuestButton();
}

std::vector<::LocationID> SettlementSequenceQuestData::GetRequiredLocations() const {
    return CurrentObjective ? CurrentObjective->GetRequiredLocations()
                            : SettlementQuestMissionData::GetRequiredLocations();
}

std::string SettlementSequenceQuestData::GetDescription() const {
    if (!CurrentObjective || QuestIsComplete) return governor::ClaimRewardText();
    return CurrentObjective->GetDescription();
}

bool SettlementSequenceQuestData::IsQuestComplete(::LocationID location) const {
    if (location != QuestOwner) return false;
    return !CurrentObjective || QuestIsComplete ||
           CurrentObjective->IsQuestComplete(::LocationID::None);
}

bool SettlementSequenceQuestData::MakeCurrent(::LocationID location) {
    const auto definition =
        std::dynamic_pointer_cast<SettlementSequenceQuest>(SettlementQuestData());
    if (!definition) return false;
    const int count = static_cast<int>(definition->QuestData.size());
    // The index equals the count once the last entry is done, so this test is the normal end of
    // the sequence as well as the guard on a saved index. With two entries, 0 and 1 pass and 2
    // returns false.
    if (ObjectiveIndex < 0 || ObjectiveIndex >= count) return false;
    auto objective =
        MakeObjective(*this, definition->QuestData[static_cast<std::size_t>(ObjectiveIndex)]);
    // ObjectiveIndex is left as it is and CurrentObjective stays null, so the next UpdateQuest
    // tries the same entry again.
    if (!objective) {
        engine::Log::Warning("(SettlementMultipleQuestData) Quest Objective " +
                             std::to_string(ObjectiveIndex) + " is NULL");
        return false;
    }
    CurrentObjective = std::move(objective);
    CurrentObjective->UpdateQuest(location);
    return true;
}

void SettlementSequenceQuestData::UpdateQuest(::LocationID location) {
    const auto definition =
        std::dynamic_pointer_cast<SettlementSequenceQuest>(SettlementQuestData());
    if (!definition) return;
    const int count = static_cast<int>(definition->QuestData.size());
    // No current objective means a first refresh, an entry that did not load or a finished
    // sequence; MakeCurrent sorts these out from the index.
    if (!CurrentObjective) {
        MakeCurrent(location);
        return;
    }
    // Asked at both places because container objectives answer true only at QuestOwner: a refresh
    // at location 7 with owner 3 still has to move on.
    if ((CurrentObjective->IsQuestComplete(location) ||
         CurrentObjective->IsQuestComplete(QuestOwner)) &&
        ObjectiveIndex < count) {
        ++ObjectiveIndex;
        // The old objective is torn down before the next is made. A convoy's AbandonQuest clears
        // the ally and remaining spawns in PlayerData, so run later it would wipe what a following
        // convoy's LoadMission had just set. With two entries, finishing index 1 gives 2,
        // MakeCurrent returns false and no objective is left.
        CurrentObjective->AbandonQuest();
        CurrentObjective = nullptr;
        if (MakeCurrent(location)) CurrentObjective->UpdateQuest(location);
        return;
    }
    if (ObjectiveIndex > count) {
        CurrentObjective = nullptr;
    } else {
        CurrentObjective->UpdateQuest(location);
    }
}

void SettlementSequenceQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    if (CurrentObjective) CurrentObjective->AbandonQuest();
}

void SettlementSequenceQuestData::OnQuestTasksComplete() {
    if (CurrentObjective) CurrentObjective->OnQuestTasksComplete();
}

void SettlementSequenceQuestData::EnterMissionMap() {
    if (CurrentObjective) CurrentObjective->EnterMissionMap();
}

void SettlementSequenceQuestData::EnterBattleMap() {
    if (CurrentObjective) CurrentObjective->EnterBattleMap();
}

void SettlementSequenceQuestData::EnterHubMap() {
    if (CurrentObjective) CurrentObjective->EnterHubMap();
}

std::string SettlementSequenceQuestData::GetLocationText() const {
    return CurrentObjective ? CurrentObjective->GetLocationText()
                            : SettlementQuestMissionData::GetLocationText();
}

// ---- multiple custom scenes ----

const SettlementMultipleCustomScenesQuest* SettlementMultipleCustomScenesQuestData::Definition()
    const {
    return dynamic_cast<const SettlementMultipleCustomScenesQuest*>(SettlementQuestData().get());
}

std::uint32_t SettlementMultipleCustomScenesQuestData::Amount() const {
    const auto* definition = Definition();
    if (!definition) return 0u;
    // The scenes come on top of _amount just as CurrentAmount adds _currentAmount to the won
    // entries; the two sums are compared, so their terms must stay matched. With _amount 0 and
    // three scenes the target is 3.
    return _amount + static_cast<std::uint32_t>(definition->CustomScenes.size());
}

std::uint32_t SettlementMultipleCustomScenesQuestData::CurrentAmount() const {
    return static_cast<std::uint32_t>(_objectives.size()) + _currentAmount;
}

bool SettlementMultipleCustomScenesQuestData::ShowProgressBar() const {
    const auto* definition = Definition();
    return definition && definition->CustomScenes.size() > 1;
}

bool SettlementMultipleCustomScenesQuestData::IsQuestComplete(::LocationID location) const {
    // Completion follows from the counts, so winning the last battle needs no flag: with three
    // scenes and both base amounts 0, the third entry in _objectives makes 3 >= 3.
    return location == QuestOwner && (CurrentAmount() >= Amount() || QuestIsComplete);
}

std::string SettlementMultipleCustomScenesQuestData::GetDescription() const {
    if (CurrentAmount() >= Amount() || QuestIsComplete) return governor::ClaimRewardText();
    const auto definition = SettlementQuestData();
    return definition ? definition->ObjectiveDescription() : std::string{};
}

void SettlementMultipleCustomScenesQuestData::EnterMissionMap() {
    SettlementQuestMissionData::EnterMissionMap();
    // The spots of an earlier map went with its scene.
    _mapLocations.clear();
    // A battle left without a win still has its listener, so it is removed here. _currentMission
    // returns to -1 so that a later battle counts only after a spot is accepted.
    StopListening();
    _currentMission = -1;
    const auto* definition = Definition();
    if (!definition) return;
    for (int i = 0; i < static_cast<int>(definition->CustomScenes.size()); ++i) {
        const Quorvale::Quests::CustomScenesInfo& entry =
            definition->CustomScenes[static_cast<std::size_t>(i)];
        // Won entries get no new spot: with entry 0 of three won, only 1 and 2 can appear.
        if (std::find(_objectives.begin(), _objectives.end(), i) != _objectives.end() ||
            !governor::ShownOnCurrentMap(entry.MissionMap) || IsQuestComplete(QuestOwner))
            continue;
        QuestLocationRequest request;
        request.TemplatePath = entry.MapLocation;
        request.Info = std::make_shared<CustomQuestUIInfo>(
            entry.Description.empty() ? definition->LocalisedDescriptionID() : entry.Description,
            entry.Title.empty() ? definition->LocalisedTitleID() : entry.Title);
        request.Scenes = entry.Scenes;
        // The callback holds a weak pointer, so it does nothing once the record is gone, and its
        // own copy of the index, so it still names this entry after the loop moves on.
        request.OnAccept = [self = weak_from_this(), i] {
            if (auto held = self.lock())
                static_cast<SettlementMultipleCustomScenesQuestData&>(*held).OnMissionAccept(i);
        };
        request.NearLocation = entry.NearLocation;
        request.DistanceFromLocation = entry.DistanceFromLocation;
        if (engine::GameObject* spot = MissionMapEvents::PlaceQuestLocation(request))
            _mapLocations.emplace_back(spot);
    }
}

void SettlementMultipleCustomScenesQuestData::EnterBattleMap() {
    _mapLocations.clear();
    // No spot of this quest was accepted, so the battle is not its own and gets neither listener
    // nor prefabs.
    if (_currentMission == -1) return;
    if (!listening_) {
        EventManager::OnMissionComplete.Add(this, [self = weak_from_this()] {
            if (auto held = self.lock())
                static_cast<SettlementMultipleCustomScenesQuestData&>(*held).OnMissionComplete();
        });
        listening_ = true;
    }
    const auto* definition = Definition();
    // OnMissionAccept stores its index even when out of range, so the upper bound is tested again
    // before indexing.
    if (!definition || _currentMission >= static_cast<int>(definition->CustomScenes.size())) return;
    for (const std::string& path :
         definition->CustomScenes[static_cast<std::size_t>(_currentMission)].Prefabs) {
        if (const engine::Template found = engine::Templates::Find(path)) {
            engine::Object::Instantiate(found);
        } else {
            engine::Log::Error("Custom-scene quest template not found: " + path);
        }
    }
}

void SettlementMultipleCustomScenesQuestData::EnterHubMap() {
    _mapLocations.clear();
    StopListening();
}

void SettlementMultipleCustomScenesQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    // The map may still be open when the quest is abandoned, so its spots are destroyed, not just
    // forgotten as on entering a battle or the hub.
    for (const auto& spot : _mapLocations)
        if (engine::GameObject* go = spot.Get()) engine::Object::Destroy(go);
    _mapLocations.clear();
    StopListening();
}

void SettlementMultipleCustomScenesQuestData::OnMissionAccept(int index) {
    const auto* definition = Definition();
    if (definition && index >= 0 && index < static_cast<int>(definition->CustomScenes.size())) {
        const ::Factions faction =
            definition->CustomScenes[static_cast<std::size_t>(index)].EnemyFaction;
        // An entry without an enemy faction leaves CurrentEnemy as it was.
        if (faction != ::Factions::None)
            PlayerData::CurrentEnemy = governor::Enemy(governor::PlayerLevel(), faction);
    }
    _currentMission = index;
}

void SettlementMultipleCustomScenesQuestData::OnMissionComplete() {
    StopListening();
    // An entry is stored once because the size of _objectives is the progress: winning entry 1
    // twice must still count as one.
    if (_currentMission != -1 &&
        std::find(_objectives.begin(), _objectives.end(), _currentMission) == _objectives.end())
        _objectives.push_back(_currentMission);
}

void SettlementMultipleCustomScenesQuestData::StopListening() {
    if (!listening_) return;
    // Removes by the same key, this record's address, under which EnterBattleMap added the
    // handler.
    EventManager::OnMissionComplete.RemoveAll(this);
    listening_ = false;
}
