/*
 * Stores hull type and difficulty before Enemy::Start, which spawns from ShipType.
 */
#include "game/ai/ships/EndlessAI.h"

void EndlessAI::SetEnemy(int type, float statsModifier, bool /*hasAimbot*/) {
    ShipType = static_cast<::ShipType>(type);
    diffModifier = statsModifier;
    Enemy::Start();
}
