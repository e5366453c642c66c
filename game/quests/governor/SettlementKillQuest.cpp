/*
 * Runs two kinds of governor kill quest. The first places one map spot per ship still to beat:
 * accepting a spot notes its id in `_currentMission`, battle entry subscribes to the
 * battle-complete event, and a win strikes the id from `ShipsIds`, from which progress, text and
 * completion follow. An id of -1 means no battle was accepted. The second places no spots; it
 * hands its record to a kill tracker in battle and compares the current amount with the target.
 */
#include "game/quests/governor/SettlementKillQuest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/QuestTrackers.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

// "Defeat %{SHIP_AMOUNT} %{FACTION_TYPE_SINGULAR_PLURAL} %{SHIPS_SINGULAR_PLURAL}" for `count`
// ships; the faction word is given.
std::string DefeatText(std::uint32_t count, const std::string& factionWord) {
    // The faction word goes in last, so its own text is not searched for the other two
    // placeholders. The ship word is plural from 2 upwards.
    std::string text =
        engine::LocalizationManager::GetTranslation("Quests/Defeat Description Structure");
    text = governor::ReplaceAll(text, "%{SHIP_AMOUNT}", std::to_string(count));
    text = governor::ReplaceAll(text, "%{SHIPS_SINGULAR_PLURAL}", governor::ShipWord(count > 1));
    return governor::ReplaceAll(text, "%{FACTION_TYPE_SINGULAR_PLURAL}", factionWord);
}

}  // namespace

// ---- kill quest ----

std::shared_ptr<SettlementQuestMissionData> SettlementKillQuest::CreateNewMissionSaveData() const {
    return std::make_shared<SettlementKillQuestData>();
}

void SettlementKillQuest::LoadMission(SettlementQuestMissionData& data) const {
    auto* record = dynamic_cast<SettlementKillQuestData*>(&data);
    if (!record) return;
    // Ids are positions in `mapLocations`, so reordering that list changes which spots the saved
    // ids mean. They are appended without clearing, which calls for a fresh record: a second call
    // with 3 spots would give 0, 1, 2, 0, 1, 2.
    for (int i = 0; i < static_cast<int>(mapLocations.size()); ++i) record->ShipsIds.push_back(i);
    record->FactionType = EnemyFaction;
    record->SetAmount(static_cast<std::uint32_t>(mapLocations.size()));
}

std::shared_ptr<engine::Sprite> SettlementKillQuestData::ObjectiveIcon() const {
    // A catalogue without quest icons gives none.
    Database* db = Database::Instance();
    if (!db || db->QuestIcons.empty()) return nullptr;
    const std::shared_ptr<SpriteAsset> icon = db->GetQuestIcon(::QuestType::Custom, false);
    return icon ? icon->Sprite() : nullptr;
}

std::string SettlementKillQuestData::GetDescription() const {
    if (ShipsIds.empty() || QuestIsComplete) return governor::ClaimRewardText();
    const auto left = static_cast<std::uint32_t>(ShipsIds.size());
    return DefeatText(left, governor::FactionWord(FactionType, left > 1));
}

void SettlementKillQuestData::UpdateQuest(::LocationID) {
    const auto left = static_cast<std::uint32_t>(ShipsIds.size());
    // Progress is derived from the ids left: an amount of 5 with 2 left gives 3. The comparison
    // keeps the unsigned subtraction from wrapping when more ids are left than the amount.
    SetCurrentAmount(Amount() > left ? Amount() - left : 0);
}

std::vector<::Factions> SettlementKillQuestData::GetFactionRequired() const {
    const auto definition = std::dynamic_pointer_cast<SettlementKillQuest>(SettlementQuestData());
    if (!definition || ShipsIds.empty() || QuestIsComplete) return {};
    return {definition->EnemyFaction};
}

void SettlementKillQuestData::AbandonQuest() {
    DestroyLocations();
    StopListening();
}

void SettlementKillQuestData::EnterMissionMap() {
    SettlementQuestMissionData::EnterMissionMap();
    // The spots placed on an earlier map went with its scene.
    _mapLocations.clear();
    StopListening();
    // Ends the last acceptance, won or not; a battle entered without a new one then makes no
    // subscription.
    _currentMission = -1;
    const auto definition = std::dynamic_pointer_cast<SettlementKillQuest>(SettlementQuestData());
    if (!definition) return;
    // Made before any spot is placed, because accepting a spot picks its enemy by index from this
    // list.
    GenerateEnemyShipData(definition->HardEnemy);
    if (!governor::ShownOnCurrentMap(definition->MissionMap) || IsQuestComplete(QuestOwner)) return;
    for (int i = 0; i < static_cast<int>(definition->mapLocations.size()); ++i) {
        // Beaten ships are skipped without renumbering the rest. With 3 spots and `ShipsIds`
        // holding 0 and 2, spots 0 and 2 are placed, and each still matches its own enemy.
        if (std::find(ShipsIds.begin(), ShipsIds.end(), i) == ShipsIds.end()) continue;
        QuestLocationRequest request;
        request.TemplatePath = definition->mapLocations[static_cast<std::size_t>(i)];
        request.Info = std::make_shared<CustomQuestUIInfo>(definition->LocalisedDescriptionID(),
                                                           definition->LocalisedTitleID());
        // The spot may outlive the record (an abandoned quest's spot goes at the end of the
        // frame).
        request.OnAccept = [self = weak_from_this(), i] {
            if (auto held = self.lock())
                static_cast<SettlementKillQuestData&>(*held).OnMissionAccept(i);
        };
        if (engine::GameObject* spot = MissionMapEvents::PlaceQuestLocation(request))
            _mapLocations.emplace_back(spot);
    }
}

void SettlementKillQuestData::EnterBattleMap() {
    _mapLocations.clear();
    // Subscribes only for a battle accepted at one of this quest's spots, and not twice for the
    // same one.
    if (_currentMission == -1 || listening_) return;
    // A record that goes while subscribed leaves a handler that does nothing.
    EventManager::OnMissionComplete.Add(this, [self = weak_from_this()] {
        if (auto held = self.lock())
            static_cast<SettlementKillQuestData&>(*held).OnMissionComplete();
    });
    listening_ = true;
}

void SettlementKillQuestData::EnterHubMap() {
    _mapLocations.clear();
    StopListening();
    // A battle started from the harbour was not accepted at a spot of this quest.
    _currentMission = -1;
}

void SettlementKillQuestData::GenerateEnemyShipData(bool hardEnemy) {
    // A list of the right size is kept, so an enemy stays the same between map visits, including
    // its level if the player has since risen.
    if (!EnemyShipData.empty() && EnemyShipData.size() == Amount()) return;
    // With `hardEnemy` a player at level 12 meets level 17, otherwise level 12. Beaten ships get
    // an enemy too, so that ids index straight into the list.
    const int level = governor::PlayerLevel() + (hardEnemy ? kHardEnemyLevels : 0);
    EnemyShipData.clear();
    for (std::uint32_t i = 0; i < Amount(); ++i)
        EnemyShipData.push_back(governor::Enemy(level, FactionType));
}

void SettlementKillQuestData::OnMissionAccept(int index) {
    // The id and the enemy are set before the load, since `EnterBattleMap` reads the id to decide
    // on subscribing. An index outside the list leaves the current enemy unchanged, yet the battle
    // still loads.
    _currentMission = index;
    if (index >= 0 && index < static_cast<int>(EnemyShipData.size()))
        PlayerData::CurrentEnemy = EnemyShipData[static_cast<std::size_t>(index)];
    const auto definition = std::dynamic_pointer_cast<SettlementKillQuest>(SettlementQuestData());
    if (LoadInScenes* loader = LoadInScenes::Instance())
        loader->LoadGameplay(definition ? definition->CampaignMap : ::CampaignMap::Default);
}

void SettlementKillQuestData::OnMissionComplete() {
    StopListening();
    if (_currentMission == -1) return;
    // Ids 0, 1, 2 with mission 1 won become 0, 2. An id that is already gone changes nothing.
    std::erase(ShipsIds, _currentMission);
}

void SettlementKillQuestData::StartCombat(int shipIndex) {
    if (shipIndex < 0 || shipIndex >= static_cast<int>(EnemyShipData.size())) return;
    const auto& enemy = EnemyShipData[static_cast<std::size_t>(shipIndex)];
    if (!enemy) return;
    PlayerData::CurrentEnemy = enemy;
    MissionMapEvents::StartCombatData(enemy);
}

void SettlementKillQuestData::DestroyLocations() {
    for (const auto& spot : _mapLocations) {
        // A spot whose object no longer exists gives null and is passed over.
        if (engine::GameObject* go = spot.Get()) engine::Object::Destroy(go);
    }
    _mapLocations.clear();
}

void SettlementKillQuestData::StopListening() {
    // The flag mirrors the subscription, which makes repeated calls harmless; map entry, hub
    // entry, abandoning and a win all come through here.
    if (!listening_) return;
    EventManager::OnMissionComplete.RemoveAll(this);
    listening_ = false;
}

// ---- simple kill quest ----

std::string SettlementSimpleKillQuest::ObjectiveDescription() const {
    if (UseCustomDescription) return ::SettlementQuestData::ObjectiveDescription();
    // The text is built from the definition's full amount, not from what is left: after 1 of 3
    // kills it still says 3.
    return DefeatText(Amount, governor::FactionWord(EnemyFaction, Amount >= 2));
}

std::shared_ptr<SettlementQuestMissionData> SettlementSimpleKillQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementSimpleKillQuestData>();
}

std::shared_ptr<engine::Sprite> SettlementSimpleKillQuestData::ObjectiveIcon() const {
    return governor::FactionIcon(FactionType);
}

std::string SettlementSimpleKillQuestData::GetDescription() const {
    const auto definition =
        std::dynamic_pointer_cast<SettlementSimpleKillQuest>(SettlementQuestData());
    // Without a definition the claim text is given, which agrees with `IsQuestComplete`.
    if (definition && CurrentAmount() < Amount() && !QuestIsComplete)
        return definition->ObjectiveDescription();
    return governor::ClaimRewardText();
}

bool SettlementSimpleKillQuestData::IsQuestComplete(::LocationID location) const {
    if (location != QuestOwner) return false;
    const auto definition =
        std::dynamic_pointer_cast<SettlementSimpleKillQuest>(SettlementQuestData());
    // A record whose definition is not found counts as complete at its owner, so it does not stay
    // open with a target nobody can look up.
    return !definition || CurrentAmount() >= Amount();
}

std::vector<::Factions> SettlementSimpleKillQuestData::GetFactionRequired() const {
    const auto definition =
        std::dynamic_pointer_cast<SettlementSimpleKillQuest>(SettlementQuestData());
    if (!definition || CurrentAmount() >= Amount() || QuestIsComplete) return {};
    return {definition->EnemyFaction};
}

void SettlementSimpleKillQuestData::InitializeQuest() {
    // The base runs first so that the definition's faction and amount have the last word. Without
    // a definition the values stand as the base left them.
    SettlementQuestMissionData::InitializeQuest();
    const auto definition =
        std::dynamic_pointer_cast<SettlementSimpleKillQuest>(SettlementQuestData());
    if (!definition) return;
    FactionType = definition->EnemyFaction;
    SetAmount(definition->Amount);
}

void SettlementSimpleKillQuestData::EnterBattleMap() {
    // The tracker receives the record by reference and does the counting; this class makes no
    // event subscription of its own.
    QuestKillTracker::Place(*this, "SettlementSimpleKillQuestData");
}
