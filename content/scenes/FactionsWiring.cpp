#include "content/scenes/FactionsWiring.h"

#include "game/ai/ships/Enemy.h"
#include "game/quests/factions/NationsManager.h"

namespace content {

namespace {

const bool wired = [] {
    WireFactions();
    return true;
}();

}  // namespace

void WireFactions() {
    using Quorvale::Quests::NationsManager;
    // A sunk ship that counts for its nation costs an affinity step with it, spread over the
    // nations it stands with, and is stored at once.
    Enemy::OnFactionShipKilled = [](Factions faction) {
        NationsManager::AddAffinity(NationsManager::GetRelationRewards(faction, false));
        NationsManager::Save();
    };
}

}  // namespace content
