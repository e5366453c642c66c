/*
 * Attaches a ship model once, in Awake, and from then on derives a speed from how far its own
 * transform moved between updates. Nothing here moves the ship; whatever moves the transform sets
 * the reported speed.
 */
#include "game/worldmap/mapscene/DummyMapPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/profile/account/Account.h"
#include "game/ships/core/ShipInfo.h"
#include "game/worldmap/mapscene/ShipModels.h"

namespace MissionMap {

void DummyMapPlayer::RemapReferences(const engine::CloneMap& map) {
    model = map.Remap(model);
    shipInfo = map.Remap(shipInfo);
}

void DummyMapPlayer::Awake() {
    _sailHash = engine::Animator::StringToHash(ShipModels::kLowerSails);
    std::string id = ShipId;
    // Without an account the ship falls back to ShipId.
    if (CurrentPlayerShip) {
        if (Account* account = Account::UnSafeInstance())
            id = account->CurrentShipId.HardSetProperty();
    }
    SpawnMesh(id, Faction);
    ShipModels::LowerSails(shipInfo.Get(), SailsActive);
}

void DummyMapPlayer::SpawnMesh(const std::string& id, ::Factions faction) {
    engine::GameObject* go = ShipModels::Attach(id, transform(), faction, true);
    if (!go) return;
    model = go->transform();
    shipInfo = go->GetComponent<::ShipInfo>();
}

void DummyMapPlayer::OnEnable() {
    // Resetting the position first makes the speed 0 on enabling, so a move made while disabled
    // does not count as a burst.
    _lastPosition = transform()->position();
    UpdateSpeed();
}

void DummyMapPlayer::UpdateSpeed() {
    const engine::Vector3 at = transform()->position();
    // Moving 0.5 units in one update reports 0.5 * 40 = 20.
    _currentSpeed = (at - _lastPosition).Magnitude() * VelocityMultiplier;
    _lastPosition = at;
}

}  // namespace MissionMap
