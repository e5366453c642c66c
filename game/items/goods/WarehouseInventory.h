#pragma once

// The harbour warehouse's tuning. Its pages come with the warehouse screens.
class WarehouseInventory {
public:
    static inline int StackBonusPerLevel = 5;  // extra stack size per player level
};
