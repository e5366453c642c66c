/*
 * Makes random map encounters by reading the player's level, drawing a nearby level from it and
 * handing that to the Encounters generator.
 */
#include "game/worldmap/MissionMapShipData.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/profile/account/Account.h"
#include "game/worldmap/Encounters.h"

namespace MissionMap {

namespace {

int PlayerLevel() {
    // Without an account instance the draw runs as for level 1.
    Account* account = Account::UnSafeInstance();
    return account ? account->Level() : 1;
}

}  // namespace

int MissionMapShipData::DrawLevel(int playerLevel) {
    const float level = static_cast<float>(playerLevel);
    const int low = engine::Mathf::RoundToInt(0.75f * level);
    // The floor of 5 matters up to level 3: there 4.5 rounds to 4, is raised to 5, and the draw
    // gives 2 to 4.
    const int high = std::max(engine::Mathf::RoundToInt(1.5f * level), 5);
    return engine::Random::Range(low, high);
}

std::shared_ptr<EnemyShipData> MissionMapShipData::GenerateShip() {
    return Encounters::ForLevel(DrawLevel(PlayerLevel()), false, false);
}

std::shared_ptr<EnemyShipData> MissionMapShipData::GenerateShip(::Factions faction) {
    return Encounters::ForLevelAndFaction(DrawLevel(PlayerLevel()), faction, false);
}

}  // namespace MissionMap
