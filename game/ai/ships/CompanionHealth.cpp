/*
 * Announces the death before running that of Health, the reverse of AllyHealth.
 */
#include "game/ai/ships/CompanionHealth.h"

#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

void CompanionHealth::Death() {
    EventManager::CompanionKilled(transform());
    Health::Death();
}
