/*
 * Plugs the remote configuration into the ship data through a function hook, so the ship code
 * needs no direct call to it.
 */
#include "game/startup/ShipyardWiring.h"

#include <string>

#include "game/liveops/config/RemoteConfig.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

void InstallShipyard() {
    PlayerShipData::RemoteSwitch = [](const std::string& key) {
        // A key without a configured value falls back to false.
        return Quorvale::RemoteConfig::RemoteConfig::GetBool(key, false);
    };
}

void ResetShipyard() {
    PlayerShipData::RemoteSwitch = nullptr;
}
