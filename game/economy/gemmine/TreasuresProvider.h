#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/api/ITreasures.h"

// The treasures' answers: the treasure room's gateway, the prize wheels, the chest catalogue,
// the push gifts' level change, and the treasure lists and gem mine of the developer tools.
class TreasuresProvider : public ITreasures {
public:
    bool OpenTreasure(const std::vector<TreasureInfo>& chests,
                      std::function<void()> onDone) override;
    void ReloadSpins(bool paid) override;
    std::optional<std::string> ChestName(const std::string& chestId) override;
    void LevelChanged(int newLevel, int levelledBy) override;
    void SetCanLoadTreasureScene(bool canLoad) override;
    void AddCollectedGems(int gems) override;
    void SetTreasureLists(const std::vector<int>& treasureIds) override;
};
