#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/Fields.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/api/SettlementGlobalData.h"

namespace Quorvale::Hub {
class ShopData;
}

namespace Quorvale::Quests {

// A nation's neighbours as seen from one place: the catalogue's settlements of the nations it
// is at war with or hostile to, and of those it collaborates with or is friends with (never
// the settlement at that place itself, the harbour or one without a place). Not stored.
struct NationsInfo {
    ::Factions Faction = ::Factions::None;
    ::LocationID Location = ::LocationID::None;
    std::vector<Quorvale::Hub::ShopData*> Enemies;
    std::vector<Quorvale::Hub::ShopData*> Friends;
};

// One nation's stored affinity.
struct NationsSaveData {
    ::Factions FactionType = ::Factions::None;
    float Affinity = 0.5f;

    SALTREIGN_RECORD("NationsSaveData", FactionType, Affinity)
};

// Every nation's affinity towards the player, from 0 (at war) to 1 (friends), 0.5 until
// something has moved it, and what follows from it: the relation, the rank and its name. The
// nations themselves are the catalogue's settlement data. The list loads from the save store
// ("NationsSaveData") on first use and lives for the process; changes stay in memory until
// Save().
class NationsManager {
public:
    static constexpr float DEFAULTAFFINITY = 0.5f;
    static constexpr const char* kSaveKey = "NationsSaveData";

    NationsManager() = delete;

    // Raised by every Save().
    static inline engine::Event<> OnDataChanged;

    // Reads the stored list; a missing or unreadable text gives an empty list.
    static void Load();
    // Writes the list, raises OnDataChanged and tells the profile that a stored value changed.
    static void Save();
    // Forgets the loaded list, so that the next use reads the store again (a profile reset).
    static void Unload();

    static std::vector<NationsSaveData>& GetNations();
    // The faction's entry, or none.
    static NationsSaveData* GetNationsSaveData(::Factions faction);

    // The faction's affinity, else `defaultValue`, clamped to 0..1.
    static float GetAffinity(::Factions faction, float defaultValue);
    // Stores the affinity clamped to 0..1; None is ignored. Not saved.
    static void SetAffinity(::Factions faction, float value);
    // Moves the affinity by `value` (from 0.5 without an entry), clamped to 0..1. Ignored for
    // None and for a faction whose nation record is missing or does not use affinity. Not saved.
    static void AddAffinity(::Factions faction, float value);
    static void AddAffinity(const std::vector<FactionReward>& rewards);

    // The whole part of 5 x affinity (5 relation kinds), clamped to 0..4.
    static RelationType GetRelationshipType(float affinity);
    // floor(5 x affinity) (5 rank names), not clamped: affinity 1 gives 5.
    static int GetRank(float affinity);
    // The localised name of the rank at `affinity` among the settlement data's rank names;
    // empty without names. The names follow the language.
    static std::string GetAffinityRankName(float affinity);

    // Forwarded to the catalogue's settlement data; neutral answers without one.
    static std::vector<FactionReward> GetRelationRewards(::Factions faction, bool isPositive);
    static float GetAffinityReward();
    static std::string GetFactionName(::Factions faction, bool addSpace);

    // The enemy and friend settlements of the faction's nation, seen from `location`, in the
    // catalogue's order; both lists empty without a nation record or a catalogue.
    static NationsInfo GetNationInfo(::Factions faction, ::LocationID location);

    // The catalogue's settlement data, or none.
    static const SettlementGlobalData* Settings();

    // Every nation back to the default, the store unread (tests).
    static void ResetForTests();
};

}  // namespace Quorvale::Quests
