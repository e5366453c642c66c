#include "game/quests/governor/SettlementCompositeQuests.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/quests/governor/GovernorQuests.h"

namespace Quorvale::Quests {

std::shared_ptr<SettlementQuestMissionData> SettlementMultipleQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementMultipleQuestData>();
}

std::shared_ptr<SettlementQuestMissionData> SettlementSequenceQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementSequenceQuestData>();
}

std::shared_ptr<SettlementQuestMissionData> MakeObjective(const SettlementQuestMissionData& parent,
                                                          const std::string& path) {
    const auto definition = engine::Resources::Load<::SettlementQuestData>(path);
    if (!definition) return nullptr;
    auto record = definition->CreateNewMissionSaveData();
    if (!record) return nullptr;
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
using Quorvale::Quests::SettlementMultipleQuest;
using Quorvale::Quests::SettlementSequenceQuest;

// ---- multiple ----

std::uint32_t SettlementMultipleQuestData::Amount() const {
    const auto definition = std::dynamic_pointer_cast<SettlementMultipleQuest>(SettlementQuestData());
    return definition ? static_cast<std::uint32_t>(definition->QuestData.size()) : 0u;
}

std::uint32_t SettlementMultipleQuestData::CurrentAmount() const {
    return static_cast<std::uint32_t>(
        std::count_if(Objectives.begin(), Objectives.end(),
                      [this](const auto& o) { return o && o->IsQuestComplete(QuestOwner); }));
}

bool SettlementMultipleQuestData::ShowInActiveQuest() const {
    return std::any_of(Objectives.begin(), Objectives.end(),
                       [](const auto& o) { return o && o->ShowInActiveQuest(); });
}

bool SettlementMultipleQuestData::ShowClaimButton() const {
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
    if (QuestIsComplete || Objectives.empty()) return true;
    return std::all_of(Objectives.begin(), Objectives.end(),
                       [location](const auto& o) { return o && o->IsQuestComplete(location); });
}

std::vector<::LocationID> SettlementMultipleQuestData::GetRequiredLocations() const {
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
    for (const auto& objective : Objectives)
        if (objective) objective->AbandonQuest();
}

void SettlementMultipleQuestData::OnQuestTasksComplete() {
    for (const auto& objective : Objectives)
        if (objective) objective->OnQuestTasksComplete();
}

void SettlementMultipleQuestData::EnterMissionMap() {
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

bool SettlementSequenceQuestData::ShowInActiveQuest() const {
    return CurrentObjective && CurrentObjective->ShowInActiveQuest();
}

bool SettlementSequenceQuestData::ShowProgressBar() const {
    return CurrentObjective && CurrentObjective->ShowProgressBar();
}

bool SettlementSequenceQuestData::ShowClaimButton() const {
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
    const auto definition = std::dynamic_pointer_cast<SettlementSequenceQuest>(SettlementQuestData());
    if (!definition) return false;
    const int count = static_cast<int>(definition->QuestData.size());
    if (ObjectiveIndex < 0 || ObjectiveIndex >= count) return false;
    auto objective =
        MakeObjective(*this, definition->QuestData[static_cast<std::size_t>(ObjectiveIndex)]);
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
    const auto definition = std::dynamic_pointer_cast<SettlementSequenceQuest>(SettlementQuestData());
    if (!definition) return;
    const int count = static_cast<int>(definition->QuestData.size());
    if (!CurrentObjective) {
        MakeCurrent(location);
        return;
    }
    if ((CurrentObjective->IsQuestComplete(location) ||
         CurrentObjective->IsQuestComplete(QuestOwner)) &&
        ObjectiveIndex < count) {
        ++ObjectiveIndex;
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
