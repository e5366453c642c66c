#pragma once
// The travelling merchant on a road test's clock, and the player's ship sailing into it.

#include <cstdint>

#include "content/scenes/MissionMapScenes.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"
#include "tests/game/mainroad/RoadPointer.h"

namespace road {

// The merchant's schedule reads `now` (ticks) while this lives.
class MerchantClock {
public:
    explicit MerchantClock(std::int64_t& now) {
        MissionMap::TravelingMerchant::TravelingMerchantSaveData::Clock = [&now] {
            return engine::DateTime(now);
        };
    }
    ~MerchantClock() { MissionMap::TravelingMerchant::TravelingMerchantSaveData::Clock = nullptr; }
    MerchantClock(const MerchantClock&) = delete;
    MerchantClock& operator=(const MerchantClock&) = delete;
};

// The player's ship, once the merchant's greeting has played, sails into the merchant; true
// when its shop opens.
inline bool SailIntoTheMerchant(engine::EngineTestHarness& engine) {
    engine::GameObject* merchant = engine::GameObject::Find("TravelingMerchant");
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    if (!merchant || !player) return false;
    engine.Step(60);  // the greeting's camera flight and dialogue
    if (Finger::Shown("DialogueBox")) engine.Step(30 * 5);
    player->GetComponent<MissionMap::PlayerMapShip>()->SetEnemyTarget(merchant->transform());
    for (int frame = 0; frame < 30 * 5; ++frame) {
        player->transform()->SetPosition(merchant->transform()->position() +
                                         engine::Vector3(30.0f, 0.0f, 0.0f));
        engine.Step();
        if (Finger::Shown("TravellingMerchantShop")) return true;
    }
    return false;
}

}  // namespace road
