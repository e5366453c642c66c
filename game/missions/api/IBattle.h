#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/items/api/InventoryItem.h"

// What the libraries below the battle ask of it: boarding completes the objective and the
// mission and shows the cargo of the enemy the player sailed out to meet, the battle-end chest
// screen marks the battle's chest as handled, and the cheats end, fail or shorten a fight.
// Without a provider nothing happens (no cargo, no battle).
class IBattle {
public:
    static constexpr std::string_view kName = "IBattle";
    virtual ~IBattle() = default;

    // The running mission completes its current objective; the whole mission.
    virtual void ObjectiveComplete() { providers::Unbuilt("IBattle::ObjectiveComplete"); }
    virtual void MissionComplete() { providers::Unbuilt("IBattle::MissionComplete"); }
    // The cargo of the current enemy (the defeated hold shows it, and what the player takes
    // from the hold leaves it); none without an enemy.
    virtual InventoryItemList* CurrentEnemyCargo() {
        providers::Unbuilt("IBattle::CurrentEnemyCargo");
        return nullptr;
    }
    // The battle's "treasure handled" flag; none outside a battle.
    virtual bool* TreasureHandled() {
        providers::Unbuilt("IBattle::TreasureHandled");
        return nullptr;
    }

    // Finishes the current endless wave; false when no endless mode runs.
    virtual bool FinishEndlessWave() {
        providers::Unbuilt("IBattle::FinishEndlessWave");
        return false;
    }
    // Opens the menu shown after a won mission, parent closed, without a history entry.
    virtual void OpenMissionCompleteMenu() {
        providers::Unbuilt("IBattle::OpenMissionCompleteMenu");
    }
    // The running mission fails its objective; nothing without a mission.
    virtual void FailObjective() { providers::Unbuilt("IBattle::FailObjective"); }
    // Direct damage to every enemy ship's health, and to the player's.
    virtual void DamageAllEnemies(float damage) {
        (void)damage;
        providers::Unbuilt("IBattle::DamageAllEnemies");
    }
    virtual void DamagePlayer(float damage) {
        (void)damage;
        providers::Unbuilt("IBattle::DamagePlayer");
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IBattle, ObjectiveComplete);
        SALTREIGN_UNBUILT(out, P, IBattle, MissionComplete);
        SALTREIGN_UNBUILT(out, P, IBattle, CurrentEnemyCargo);
        SALTREIGN_UNBUILT(out, P, IBattle, TreasureHandled);
        SALTREIGN_UNBUILT(out, P, IBattle, FinishEndlessWave);
        SALTREIGN_UNBUILT(out, P, IBattle, OpenMissionCompleteMenu);
        SALTREIGN_UNBUILT(out, P, IBattle, FailObjective);
        SALTREIGN_UNBUILT(out, P, IBattle, DamageAllEnemies);
        SALTREIGN_UNBUILT(out, P, IBattle, DamagePlayer);
    }
};
