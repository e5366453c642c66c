#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/profile/social/GameStatInfo.h"
#include "game/profile/social/GameStatsDisplay.h"

// The statistics screen: one row per designer entry, built from `Tile` with fresh values each
// time the screen opens and removed when it closes.
class GameStatsCanvas : public engine::Behaviour {
public:
    engine::Template Tile;  // the row, with a GameStatsDisplay
    engine::Ref<engine::Transform> ScrolableContent;
    std::vector<GameStatInfo> StatDisplay;

    void OnEnable() override;
    void OnDisable() override;

    // Seconds as hours, minutes and seconds.
    static std::string ParseTime(std::int64_t value);

private:
    engine::GameObject* inst = nullptr;
    GameStatsDisplay* disp = nullptr;
};
