#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RecordFields.h"
#include "game/hub/api/UpgradeSlotType.h"

// A saved power-up of a stat slot; kept in the saved form, never filled by the game.
struct PowerUpSlot {
    int Amount = 0;

    SALTREIGN_RECORD("PowerUpSlot", Amount)
};

// One stat upgrade slot of a ship's record: its level (0 to 4) and which stat it raises.
class UpgradeSlotInfo {
public:
    int Level = 0;  // 0..GlobalStats.MaxUpgradeLevel (4)
    UpgradeSlotType SlotType = UpgradeSlotType::Hull;
    std::vector<::PowerUpSlot> PowerUpSlot;  // saved, never filled
    engine::Event<> OnUpdate;                // not saved; raised by UpdateSlot

    // The level as a fraction of the top level: level 4 gives 1.0.
    float Level01() const { return static_cast<float>(Level) * 0.25f; }
    void UpdateSlot() { OnUpdate.Invoke(); }

    SALTREIGN_RECORD("UpgradeSlotInfo", Level, SlotType, PowerUpSlot)
};
