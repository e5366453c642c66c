#include "game/quests/tutorial/steptutorial/TutorialPlayer.h"

void TutorialPlayer::SpawnShip(const std::string& id) {
    Player::SpawnShip(ShipName.empty() ? id : ShipName);
}

float TutorialPlayer::CalcUpgrade(::UpgradeSlotType type) {
    for (const UpgradeSlot& slot : CustomUpgradeSlot) {
        if (slot.UpgradeSlotType == type) return slot.value;
    }
    return Player::CalcUpgrade(type);
}
