#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"

namespace Quorvale::Quests {

// How a nation stands towards the player (from its affinity), or towards another nation.
enum class RelationType : int {
    AtWarWith = 0,
    HostileTo = 1,
    NeutralWith = 2,
    CollaberatingWith = 3,
    FriendsWith = 4,
};

// The player's rank with a nation: floor(5 x affinity); affinity 1 gives 5, above every name.
enum class RankType : int {
    War = 0,
    Hostile = 1,
    Neutral = 2,
    Buccaneer = 3,
    Privateer = 4,
};

}  // namespace Quorvale::Quests

SALTREIGN_ENUM(Quorvale::Quests::RelationType, "RelationType", {AtWarWith, "AtWarWith"},
               {HostileTo, "HostileTo"}, {NeutralWith, "NeutralWith"},
               {CollaberatingWith, "CollaberatingWith"}, {FriendsWith, "FriendsWith"})
SALTREIGN_ENUM(Quorvale::Quests::RankType, "RankType", {War, "War"}, {Hostile, "Hostile"},
               {Neutral, "Neutral"}, {Buccaneer, "Buccaneer"}, {Privateer, "Privateer"})

// How one nation stands towards another.
struct RelationInfo {
    Quorvale::Quests::RelationType RelationType = Quorvale::Quests::RelationType::NeutralWith;
    ::Factions Faction = ::Factions::None;

    SALTREIGN_RECORD("RelationInfo", RelationType, Faction)
};

// One nation of the sea: whether the harbour header shows it, whether affinity moves for it,
// whether it gives generated quests, its name and its relations.
struct NationsInfoV2 {
    ::Factions Faction = ::Factions::None;
    bool CanShowInHeader = true;
    bool UseAffinity = true;
    bool CanQuestGenerate = true;
    std::string Name;
    std::vector<RelationInfo> Relations;

    SALTREIGN_RECORD("NationsInfoV2", Faction, CanShowInHeader, UseAffinity, CanQuestGenerate, Name,
                     Relations)
};

// The share of an affinity step that a relation of this type passes on.
struct RelationReward {
    Quorvale::Quests::RelationType RelationType = Quorvale::Quests::RelationType::NeutralWith;
    float value = 0.0f;

    SALTREIGN_RECORD("RelationReward", RelationType, value)
};

// The localisation key of a nation's display name.
struct FactionLocalization {
    ::Factions FactionType = ::Factions::None;
    std::string Name;

    SALTREIGN_RECORD("FactionLocalization", FactionType, Name)
};

// The nations, their relations and how an affinity step spreads over them, the rank names and
// the nations' display names: the catalogue's settlement data.
class SettlementGlobalData : public engine::ContentRecord {
public:
    float AffinityFillRate = 25.0f;  // one affinity step is 1 / AffinityFillRate
    std::vector<NationsInfoV2> Nations;
    std::vector<RelationReward> RelationRewards;
    std::vector<std::string> AffinityRanks;  // localisation keys, lowest first
    std::vector<FactionLocalization> FactionLocalizations;

    // The factor of the first entry of that relation type; 0 when there is none.
    float GetRelationReward(Quorvale::Quests::RelationType relation) const {
        for (const RelationReward& reward : RelationRewards) {
            if (reward.RelationType == relation) return reward.value;
        }
        return 0.0f;
    }

    float GetAffinityReward() const { return 1.0f / AffinityFillRate; }

    // The first nation record of the faction; none when there is none.
    const NationsInfoV2* GetNationsInfo(::Factions faction) const {
        for (const NationsInfoV2& nation : Nations) {
            if (nation.Faction == faction) return &nation;
        }
        return nullptr;
    }

    // One affinity step (negated when `isPositive` is false) passed to each related nation by
    // its relation's factor, in order, and last the whole step to the faction itself; empty for
    // a faction without a nation record.
    std::vector<FactionReward> GetRelationRewards(::Factions faction, bool isPositive) const {
        const NationsInfoV2* nation = GetNationsInfo(faction);
        if (!nation) return {};
        const float step = isPositive ? GetAffinityReward() : -GetAffinityReward();
        std::vector<FactionReward> rewards;
        for (const RelationInfo& relation : nation->Relations) {
            rewards.push_back({relation.Faction, step * GetRelationReward(relation.RelationType)});
        }
        rewards.push_back({faction, step});
        return rewards;
    }

    // The localised display name, with one blank in front when `addSpace`; empty without an
    // entry for the faction.
    virtual std::string GetFactionName(::Factions factionType, bool addSpace) const {
        for (const FactionLocalization& entry : FactionLocalizations) {
            if (entry.FactionType != factionType) continue;
            const std::string name = engine::LocalizationManager::GetTranslation(entry.Name);
            return addSpace ? " " + name : name;
        }
        return {};
    }

    SALTREIGN_RECORD("SettlementGlobalData", AffinityFillRate, Nations, RelationRewards,
                     AffinityRanks, FactionLocalizations)
};
