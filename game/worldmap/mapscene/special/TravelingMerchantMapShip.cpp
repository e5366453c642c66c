#include "game/worldmap/mapscene/special/TravelingMerchantMapShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/mapscene/legendary/MissionMapLegendaryShips.h"
#include "game/worldmap/special/TravelingMerchantShipData.h"

namespace MissionMap::TravelingMerchant {

std::shared_ptr<TravelingMerchantShipData> TravelingMerchantShipData::Make(::ShipType shipType) {
    auto made = std::make_shared<TravelingMerchantShipData>();
    static_cast<EnemyShipData&>(*made) = *Encounters::ForLevel(0, false, false);
    made->TotalLevel = 0;
    made->Faction = ::Factions::None;
    made->Name = ShipTypeDisplayName(shipType);
    made->LocalisedName = false;
    made->MainShipTypeLevel = std::make_shared<ShipTypeLevel>(ShipTypeId(shipType), 0);
    made->Adds = nullptr;
    made->CrewAmount = 1;
    made->LevelBarAmount = 1.0f;
    made->Experience = 0;
    made->Cargo.clear();
    return made;
}

void TravelingMerchantMapShip::SpawnShip() {
    CustomMapShip::SpawnShip();
    AnnounceSpecialShip(kNotificationId, Notification, transform());
}

void TravelingMerchantMapShip::Update() {
    CustomMapShip::Update();
    auto data = std::dynamic_pointer_cast<TravelingMerchantShipData>(ShipData);
    if (data && data->SaveData && !data->SaveData->Active()) {
        data->SaveData->UpdateTime();
        DeSpawnShip();
    }
}

void TravelingMerchantMapShip::DeSpawnShip() {
    if (_despawnTween.IsPlaying()) return;
    Quorvale::UI::NotificationLogUI::RemoveNotification(kNotificationId);
    engine::Transform* mesh = MeshParent ? MeshParent.Get() : transform();
    const engine::Ref<TravelingMerchantMapShip> self(this);
    _despawnTween = engine::tween::Scale(mesh, 0.0f, 1.0f);
    _despawnTween.SetUpdate(true).OnComplete([self] {
        if (TravelingMerchantMapShip* ship = self.Get()) {
            ship->ForceDespawn();
            ship->gameObject()->SetActive(false);
        }
    });
}

void TravelingMerchantMapShip::OnDestroy() {
    _despawnTween.Kill();
    if (Notification) Notification->OnActivate = nullptr;
    CustomMapShip::OnDestroy();
}

}  // namespace MissionMap::TravelingMerchant
