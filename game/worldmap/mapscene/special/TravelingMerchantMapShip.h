#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/worldmap/mapscene/CustomMapShip.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"

namespace MissionMap::TravelingMerchant {

// The merchant's ship: a custom map ship whose own menu is the merchant's shop. Spawned, it
// announces itself in the notification log ("TravelingMerchant"); once its visit is over it
// shrinks away in 1 s of real time and goes back to the pool.
class TravelingMerchantMapShip : public CustomMapShip {
public:
    static constexpr const char* kNotificationId = "TravelingMerchant";

    std::shared_ptr<Quorvale::UI::NotificationBase> Notification;
    std::shared_ptr<TravelingMerchantSaveData> SaveData;

    ::IconType IconType() const override { return ::IconType::TravellingMerchant; }
    void SpawnShip() override;
    virtual void DeSpawnShip();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::tween::Tween _despawnTween;
};

}  // namespace MissionMap::TravelingMerchant
