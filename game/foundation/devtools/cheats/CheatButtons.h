#pragma once

#include "BuildCheats.h"

#if !SALTREIGN_CHEATS()
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include "engine/core/Behaviour.h"

// The cheat buttons: small components whose operations controls call. Like the cheat menu they
// exist only in development and test builds, and they act only while the shop catalogue is in
// test mode, so a button left in a scene grants nothing to a player.

// Whether the cheats may act now (the test-mode switch).
bool CheatsAllowed();

// Gold and 200 units of every trade good into the hub inventory.
class GetLoodCheat : public engine::Behaviour {
public:
    static constexpr int amountInventoryItem = 200;
    static constexpr int Gold = 10000000;
    void OnClick();
};

class LevelUpCheatREMOVETHIS : public engine::Behaviour {
public:
    static constexpr int Gold = 10000000;
    // Exactly the experience the curve asks for the next level, so level-up handling follows.
    void LevelUpCheat();
    void FreeMoney();
};

class KillAllEnemyShips : public engine::Behaviour {
public:
    static constexpr float Damage = 1000000000.0f;
    void KillAll();
    void KillPlayer();
};

class AddGemsCheat : public engine::Behaviour {
public:
    static constexpr int Gems = 10;
    void OnClick();
};
