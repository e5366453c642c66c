/*
 * Places the fort-defence quest's battle icon on the world map and settles which faction attacks.
 * The definition hands its battle location and any named enemy to a new record; without a named
 * enemy, the record searches the owner's nation for one when asked. Abandoning hides the icon and
 * does not destroy it.
 */
#include "game/quests/SettlementFortDefenceQuestData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/worldmap/api/MissionMapEvents.h"

std::shared_ptr<SettlementQuestMissionData> SettlementFortDefenceQuest::CreateNewMissionSaveData()
    const {
    auto record = std::make_shared<SettlementFortDefenceQuestData>();
    record->SetCurrentAmount(0);
    record->SetAmount(1);
    record->BattleLocation = BattleLocation;
    if (CustomEnemyFactionType != ::Factions::None) record->_Enemyfaction = CustomEnemyFactionType;
    return record;
}

std::shared_ptr<SettlementFortDefenceQuest> SettlementFortDefenceQuestData::FortDefenceQuest()
    const {
    // A definition held by the record itself goes before the looked-up one.
    if (Definition) return Definition;
    return std::dynamic_pointer_cast<SettlementFortDefenceQuest>(SettlementQuestData());
}

::Factions SettlementFortDefenceQuestData::EnemyFaction() const {
    // The first faction found is kept, so later calls skip the search even if relations change.
    // With relations A (not at war), B (at war) and C (at war), the result is B, by list order.
    if (_Enemyfaction != ::Factions::None) return _Enemyfaction;
    const SettlementGlobalData* settings = Quorvale::Quests::NationsManager::Settings();
    const NationsInfoV2* nation = settings ? settings->GetNationsInfo(FactionOwner) : nullptr;
    if (nation) {
        for (const RelationInfo& relation : nation->Relations) {
            if (relation.RelationType != Quorvale::Quests::RelationType::AtWarWith) continue;
            _Enemyfaction = relation.Faction;
            return _Enemyfaction;
        }
    }
    // The error is logged once per record, but `None` is not kept as an answer: each later call
    // searches again and finds a war that has begun since.
    if (!warned_)
        engine::Log::Error(
            "The fort-defence quest finds no attackers: its owner's nation is at "
            "war with nobody and the quest names no enemy faction");
    warned_ = true;
    return ::Factions::None;
}

void SettlementFortDefenceQuestData::AbandonQuest() {
    if (engine::GameObject* icon = MapLocationIcon.Get()) icon->SetActive(false);
    SettlementQuestMissionData::AbandonQuest();
}

// An icon that still exists is kept, so entering the map again places no second one. A quest
// complete at its owner gets none either.
void SettlementFortDefenceQuestData::EnterMissionMap() {
    // The current enemy stays as it is: the icon's battle brings its own attackers.
    if (MapLocationIcon.Get() || IsQuestComplete(QuestOwner)) return;
    const auto definition = FortDefenceQuest();
    if (!definition || !governor::ShownOnCurrentMap(definition->MissionMap)) return;
    // The definition's faction replaces one that the record found earlier through its nation's
    // relations.
    if (definition->CustomEnemyFactionType != ::Factions::None)
        _Enemyfaction = definition->CustomEnemyFactionType;
    QuestLocationRequest request;
    request.TemplatePath = definition->MapIconTemplate;
    request.Info = std::make_shared<CustomSettlementQuestUIInfo>(definition);
    request.NearLocation = BattleLocation;
    request.DistanceFromLocation = kIconDistance;
    request.OnlyNearLocation = true;
    request.TriggerRadiusFactor = kTriggerRadiusFactor;
    MapLocationIcon = MissionMapEvents::PlaceQuestLocation(request);
}
