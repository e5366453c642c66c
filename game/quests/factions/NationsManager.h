#pragma once

#include <algorithm>
#include <vector>

#include "game/quests/Factions.h"

namespace Quorvale::Quests {

// How a nation stands towards the player, from its affinity.
enum class RelationType : int {
    AtWarWith = 0,
    HostileTo = 1,
    NeutralWith = 2,
    CollaberatingWith = 3,
    FriendsWith = 4,
};

// Every nation's affinity towards the player, from 0 (at war) to 1 (friends), 0.5 until
// something has moved it. This is its least form, the part the world map's ships read and the
// tests set: the affinities live in memory for the run. Storing them, the nations' records, the
// ranks and the kills that move them come with Faction affinity and governor quests: the
// framework, the governor page, cards and marker.
class NationsManager {
public:
    static constexpr float DEFAULTAFFINITY = 0.5f;

    NationsManager() = delete;

    // The faction's affinity, else `defaultValue`, clamped to 0..1.
    static float GetAffinity(::Factions faction, float defaultValue) {
        for (const Entry& entry : Entries()) {
            if (entry.FactionType == faction) return std::clamp(entry.Affinity, 0.0f, 1.0f);
        }
        return std::clamp(defaultValue, 0.0f, 1.0f);
    }
    // Stores the affinity clamped to 0..1; None is ignored. Not saved.
    static void SetAffinity(::Factions faction, float value) {
        if (faction == ::Factions::None) return;
        const float clamped = std::clamp(value, 0.0f, 1.0f);
        for (Entry& entry : Entries()) {
            if (entry.FactionType == faction) {
                entry.Affinity = clamped;
                return;
            }
        }
        Entries().push_back({faction, clamped});
    }
    // The whole part of 5 x affinity (5 relation kinds), clamped to 0..4.
    static RelationType GetRelationshipType(float affinity) {
        const int kind = static_cast<int>(5.0f * affinity);
        return static_cast<RelationType>(std::clamp(kind, 0, 4));
    }

    // Every nation back to the default (tests).
    static void ResetForTests() { Entries().clear(); }

private:
    struct Entry {
        ::Factions FactionType = ::Factions::None;
        float Affinity = DEFAULTAFFINITY;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace Quorvale::Quests
