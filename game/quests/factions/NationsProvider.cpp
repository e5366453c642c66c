/*
 * Forwards the INations calls to NationsManager; a ship kill is saved at once, while AddAffinity
 * waits for SaveAffinities, so several changes can share one write.
 */
#include "game/quests/factions/NationsProvider.h"

#include "game/quests/factions/NationsManager.h"

using Quorvale::Quests::NationsManager;

void NationsProvider::FactionShipKilled(Factions faction) {
    NationsManager::AddAffinity(NationsManager::GetRelationRewards(faction, false));
    NationsManager::Save();
}

void NationsProvider::AddAffinity(Factions faction, float amount) {
    NationsManager::AddAffinity(faction, amount);
}

void NationsProvider::SaveAffinities() {
    NationsManager::Save();
}
