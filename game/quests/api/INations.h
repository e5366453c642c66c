#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/quests/api/Factions.h"

// What the libraries below the quests ask of the nations' standings: the battle's sunk ships
// and the cheats.
class INations {
public:
    static constexpr std::string_view kName = "INations";
    virtual ~INations() = default;

    // A sunk ship that counts for its nation costs an affinity step with it, spread over the
    // nations it stands with, and is stored at once (without a provider a kill changes no
    // standing).
    virtual void FactionShipKilled(Factions faction) {
        (void)faction;
        providers::Unbuilt("INations::FactionShipKilled");
    }
    // Moves the faction's affinity by `amount`, not saved.
    virtual void AddAffinity(Factions faction, float amount) {
        (void)faction;
        (void)amount;
        providers::Unbuilt("INations::AddAffinity");
    }
    // Saves every nation's affinity.
    virtual void SaveAffinities() { providers::Unbuilt("INations::SaveAffinities"); }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, INations, FactionShipKilled);
        SALTREIGN_UNBUILT(out, P, INations, AddAffinity);
        SALTREIGN_UNBUILT(out, P, INations, SaveAffinities);
    }
};
