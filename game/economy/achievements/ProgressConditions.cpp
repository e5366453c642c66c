/*
 * Tracks achievements about progress outside battle: claimed quests, upgraded buildings and
 * checklists of other achievements. The quest and upgrade counters add one per event, while the
 * settlement and checklist kinds recompute their amount from the current state, so progress made
 * while they were not listening is still picked up. Records subscribe in OnEnable and unsubscribe
 * in OnDisable, calling the base class first in both. The checklists reach the other records
 * through SettlementAchievementManager and have nothing to list or count without it.
 */
#include "game/economy/achievements/ProgressConditions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"

namespace Quorvale::Achievements {

namespace {

constexpr std::string_view kAllObjectives = "Achievements/Finish all the objectives";

}  // namespace

// ---- quests ----

std::string CompleteQuestData::Description() const {
    return FixedText("Achievements/Finish x quests", Amount);
}
std::shared_ptr<AchievementCondition> CompleteQuestData::GetNewAchievementCondition() const {
    return Make<CompleteQuestCondition>();
}
void CompleteQuestCondition::OnEnable() {
    AchievementCondition::OnEnable();
    QuestManager::OnQuestClaimed.Add(this, &CompleteQuestCondition::EventManager_OnQuestClaimed);
}
void CompleteQuestCondition::OnDisable() {
    AchievementCondition::OnDisable();
    QuestManager::OnQuestClaimed.Remove(this, &CompleteQuestCondition::EventManager_OnQuestClaimed);
}
// The quest itself is not examined, so a claim of any type adds one, unlike the settlement kind
// below, which filters by type.
void CompleteQuestCondition::EventManager_OnQuestClaimed(const std::shared_ptr<QuestData>&) {
    CountOne(*this);
}

// ---- settlement quests ----

std::string CompleteSettlementQuestsData::Description() const {
    // Here "{x}" takes the building's name, not a number. Without MenuData it is replaced by
    // nothing.
    const std::string name = MenuData ? Localize(MenuData->Name()) : std::string();
    return ReplaceX(Localize("Achievements/CompleteStory"), name);
}
std::shared_ptr<AchievementCondition> CompleteSettlementQuestsData::GetNewAchievementCondition()
    const {
    return Make<CompleteSettlementQuestsCondition>();
}
// Sets the amount to a fresh total instead of adding to it, so calling it repeatedly is harmless.
// If the tabs report 3, 2 and 0 claimed quests, the amount becomes 5. Without level data or a
// building the previous amount stays.
void CompleteSettlementQuestsCondition::Recount() {
    auto data = LevelData();
    if (!data || !data->MenuData) return;
    // The quests claimed at each level of the building's governor quest tabs.
    const auto tabs = data->MenuData->GetMenuTabs<Quorvale::Quests::SettlementQuestsTab>();
    int claimed = 0;
    // A tab's position in the list is also the level passed to it, so the order of the tabs
    // matters.
    for (std::size_t level = 0; level < tabs.size(); ++level)
        claimed += tabs[level]->GetClaimed(static_cast<int>(level));
    currentAmount = claimed;
}
void CompleteSettlementQuestsCondition::OnEnable() {
    AchievementCondition::OnEnable();
    QuestManager::OnQuestClaimed.Add(
        this, &CompleteSettlementQuestsCondition::EventManager_OnQuestClaimed);
    Quorvale::Quests::SettlementQuestsTab::OnQuestUnlocked.Add(
        this, &CompleteSettlementQuestsCondition::OnTierAdvanced);
    // Brings the amount up to date with claims made before this record was listening. Unlike the
    // claim handler, it does not call UpdateCondition itself.
    Recount();
}
void CompleteSettlementQuestsCondition::OnDisable() {
    AchievementCondition::OnDisable();
    QuestManager::OnQuestClaimed.Remove(
        this, &CompleteSettlementQuestsCondition::EventManager_OnQuestClaimed);
    Quorvale::Quests::SettlementQuestsTab::OnQuestUnlocked.Remove(
        this, &CompleteSettlementQuestsCondition::OnTierAdvanced);
}
void CompleteSettlementQuestsCondition::EventManager_OnQuestClaimed(
    const std::shared_ptr<QuestData>& questData) {
    // Other quest types leave the amount alone, which also spares a recount on each of their
    // claims.
    if (!questData || questData->QuestType != ::QuestType::Custom) return;
    Recount();
    UpdateCondition();
}

// ---- buildings ----

std::string UpgradeBuildingsData::Description() const {
    return FixedText("Achievements/Upgrade Buildings", Amount);
}
std::shared_ptr<AchievementCondition> UpgradeBuildingsData::GetNewAchievementCondition() const {
    return Make<UpgradeBuildingsCondition>();
}
void UpgradeBuildingsCondition::OnEnable() {
    AchievementCondition::OnEnable();
    Quorvale::Hub::BuildingProgress::OnGlobalUpgraded.Add(
        this, &UpgradeBuildingsCondition::EventManager_BuildingUpgraded);
}
void UpgradeBuildingsCondition::OnDisable() {
    AchievementCondition::OnDisable();
    Quorvale::Hub::BuildingProgress::OnGlobalUpgraded.Remove(
        this, &UpgradeBuildingsCondition::EventManager_BuildingUpgraded);
}
// Neither the building nor its level is used: raising one building three times counts the same as
// raising three buildings once.
void UpgradeBuildingsCondition::EventManager_BuildingUpgraded(Quorvale::Hub::MenuBaseData*, int) {
    CountOne(*this);
}

// ---- checklist of achievements ----

std::string CompleteAchievementsData::Description() const {
    // The level data may bring its own term; an empty one falls back to the text shared with the
    // daily checklist.
    return Localize(DescriptionTerm.empty() ? kAllObjectives : std::string_view(DescriptionTerm));
}
std::shared_ptr<AchievementCondition> CompleteAchievementsData::GetNewAchievementCondition() const {
    return Make<CompleteAchievementsCondition>();
}
// Looks the record up by id on each call instead of keeping a pointer to it. Gives null without a
// manager, so callers must check the result.
std::shared_ptr<AchievementCondition> CompleteAchievementsCondition::Listed(
    const Quorvale::Achievements::AchievementData& listed) const {
    return SettlementAchievementManager
               ? SettlementAchievementManager->FindAchievementCondition(listed.AchievementId())
               : nullptr;
}
// The target is the length of the list in the level data, so it follows that list with no stored
// copy.
int CompleteAchievementsCondition::MaxAmount() const {
    auto data = LevelData();
    return data ? static_cast<int>(data->Achievements.size()) : 0;
}
// Rebuilds the checklist rows and the amount together. Row i belongs to Achievements[i], and an
// entry that is null or has no record keeps its row, marked incomplete, so the positions stay
// aligned. With four entries of which two are complete, the amount becomes 2.
void CompleteAchievementsCondition::RefreshCondition() {
    auto data = LevelData();
    if (!data) return;
    if (conditionsInfo.size() != data->Achievements.size())
        conditionsInfo.assign(data->Achievements.size(), ConditionInfo());
    // Starting from zero keeps repeated refreshes from adding up.
    currentAmount = 0;
    for (std::size_t i = 0; i < data->Achievements.size(); ++i) {
        const auto& listed = data->Achievements[i];
        auto record = listed ? Listed(*listed) : nullptr;
        conditionsInfo[i].Title = listed ? listed->Title() : std::string();
        conditionsInfo[i].IsComplete = record && record->IsComplete();
        if (conditionsInfo[i].IsComplete) ++currentAmount;
    }
}
void CompleteAchievementsCondition::OnEnable() {
    AchievementCondition::OnEnable();
    if (auto data = LevelData()) {
        for (const auto& listed : data->Achievements) {
            if (!listed) continue;
            // The subscription goes to the listed record's own OnClaim, so a claim of an
            // achievement outside the list does not reach this handler.
            if (auto record = Listed(*listed))
                record->OnClaim.Add(this,
                                    &CompleteAchievementsCondition::EventManager_AchievementUpdate);
        }
    }
    RefreshCondition();
}
void CompleteAchievementsCondition::OnDisable() {
    AchievementCondition::OnDisable();
    if (auto data = LevelData()) {
        for (const auto& listed : data->Achievements) {
            if (!listed) continue;
            if (auto record = Listed(*listed))
                record->OnClaim.Remove(
                    this, &CompleteAchievementsCondition::EventManager_AchievementUpdate);
        }
    }
}

// ---- checklist of the daily set ----

std::string CompleteAllAchievementsDailyData::Description() const {
    return Localize(kAllObjectives);
}
std::shared_ptr<AchievementCondition> CompleteAllAchievementsDailyData::GetNewAchievementCondition()
    const {
    return Make<CompleteAllAchievementsDailyCondition>();
}
// An absent manager gives nullopt, which callers can tell apart from a set that is present but
// empty.
std::optional<AchievementConditionList> CompleteAllAchievementsDailyCondition::DailySet() const {
    if (!SettlementAchievementManager) return std::nullopt;
    return SettlementAchievementManager->DailyRecords();
}
// Decides whether a daily record belongs to the checklist by comparing its registered type name
// with IgnoreType. A checklist that is itself in the daily set counts itself unless its own type
// name is in that list.
bool CompleteAllAchievementsDailyCondition::Counts(const AchievementCondition& record) const {
    auto data = LevelData();
    if (!data) return false;
    // AchievementCondition is polymorphic, so typeid on the reference gives the record's actual
    // kind, not the base class.
    const engine::serial::TypeInfo* info =
        engine::serial::TypeRegistry::Instance().FindByType(typeid(record));
    const std::string name = info ? info->name : std::string();
    return std::find(data->IgnoreType.begin(), data->IgnoreType.end(), name) ==
           data->IgnoreType.end();
}
// Computed from the current daily set on each call: five records with one of an ignored type give
// a target of 4. It has to use the same Counts filter as RefreshCondition, or the amount and the
// target would be measured over different records.
int CompleteAllAchievementsDailyCondition::MaxAmount() const {
    if (!LevelData()) return 0;
    auto daily = DailySet();
    if (!daily) return 0;
    return static_cast<int>(std::count_if(daily->begin(), daily->end(),
                                          [this](const auto& r) { return r && Counts(*r); }));
}
// Rows are appended only for records that count, so a row's position can differ from the record's
// position in the daily set. Rows and amount are cleared before the set is looked up, so without a
// manager the checklist ends up empty.
void CompleteAllAchievementsDailyCondition::RefreshCondition() {
    conditionsInfo.clear();
    currentAmount = 0;
    auto daily = DailySet();
    if (!daily) return;
    for (const auto& record : *daily) {
        if (!record || !Counts(*record)) continue;
        conditionsInfo.push_back({record->Title(), record->IsComplete()});
        if (record->IsComplete()) ++currentAmount;
    }
}
void CompleteAllAchievementsDailyCondition::OnEnable() {
    AchievementCondition::OnEnable();
    // Subscribes to ignored kinds as well; a refresh leaves them out through Counts, so they do
    // not change the amount.
    if (auto daily = DailySet()) {
        for (const auto& record : *daily)
            if (record)
                record->OnClaim.Add(
                    this, &CompleteAllAchievementsDailyCondition::EventManager_AchievementUpdate);
    }
    RefreshCondition();
}
void CompleteAllAchievementsDailyCondition::OnDisable() {
    AchievementCondition::OnDisable();
    if (auto daily = DailySet()) {
        for (const auto& record : *daily)
            if (record)
                record->OnClaim.Remove(
                    this, &CompleteAllAchievementsDailyCondition::EventManager_AchievementUpdate);
    }
}

}  // namespace Quorvale::Achievements
