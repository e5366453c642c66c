#pragma once

// The scripted places of the arena's broadside road tests in the Islands arena: the first
// player's ship at (5, -30) heading 0, the second's abreast of it at (100, -10), half behind the
// island's west coast.
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "tests/game/mainroad/RoadArena.h"

namespace road {

inline constexpr float kShooterPlace[3] = {5, -30, 0};
inline constexpr float kTargetPlace[3] = {100, -10, 0};

inline bool AtPlace(const engine::Transform& t, const float (&place)[3]) {
    const auto p = t.position();
    return std::abs(p.x - place[0]) < 1e-4f && std::abs(p.z - place[1]) < 1e-4f &&
           std::abs(std::remainder(t.eulerAngles().y - place[2], 360.0f)) < 1e-3f;
}

// Once both ships are alive: this device's ship (`own`, the shooter or the target) goes to its
// place and reports it once, after waiting long enough for the server to accept the move; then
// until both devices hold both places. "" when they do, else where it stopped.
inline std::string TakeScriptedPlaces(ArenaGame& game, Tindrel::Networking::NetworkPlayerShip* own,
                                      Tindrel::Networking::NetworkPlayerShip* shooter,
                                      Tindrel::Networking::NetworkPlayerShip* target) {
    const float(&place)[3] = own == shooter ? kShooterPlace : kTargetPlace;
    // No state goes out while the ship waits; the server then takes the move to the scripted
    // place as one its hull could sail in the time since its spawn.
    own->_curSyncTime = 1e9f;
    game.Play([] { return false; }, 8);
    own->transform()->SetPosition({place[0], 0, place[1]});
    own->transform()->SetEulerAngles({0, place[2], 0});
    own->_curSyncTime = 0;
    if (!game.Play(
            [&] {
                return AtPlace(*shooter->transform(), kShooterPlace) &&
                       AtPlace(*target->transform(), kTargetPlace);
            },
            20))
        return "scripted places";
    game.Play([] { return false; }, 1);  // both devices have the other's reported state
    return "";
}

// Presses Respawn, waits until both ships are alive and takes the scripted places. "" when
// both devices hold them, else where it stopped.
inline std::string RespawnAtScriptedPlaces(ArenaGame& game,
                                           Tindrel::Networking::NetworkPlayerShip* own,
                                           Tindrel::Networking::NetworkPlayerShip* shooter,
                                           Tindrel::Networking::NetworkPlayerShip* target) {
    if (!game.Press("Respawn")) return "press respawn";
    if (!game.Play([&] { return shooter->alive && target->alive; }, 20)) return "both spawned";
    return TakeScriptedPlaces(game, own, shooter, target);
}

}  // namespace road
