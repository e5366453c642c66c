#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/foundation/content/SpriteAsset.h"

namespace Quorvale::PowerUp {

// A power-up of the shop (content record): its save id, name, icon, how many may be held and
// its prices. The kinds below carry no effect of their own.
class PowerUpItem : public engine::ContentRecord {
public:
    std::string SaveId;
    std::string Name;
    std::shared_ptr<SpriteAsset> Icon;
    int MaxAmount = 3;
    int GemsCost = 5;
    int MoneyCost = 500;

    virtual void ActiveBoost() = 0;

    SALTREIGN_RECORD("Quorvale.PowerUp.PowerUpItem", SaveId, Name, Icon, MaxAmount, GemsCost,
                     MoneyCost)
};

class DamagePowerUp : public PowerUpItem {
public:
    void ActiveBoost() override {}
    SALTREIGN_RECORD_DERIVED("Quorvale.PowerUp.DamagePowerUp", PowerUpItem)
};

class MortarPowerUp : public PowerUpItem {
public:
    void ActiveBoost() override {}
    SALTREIGN_RECORD_DERIVED("Quorvale.PowerUp.MortarPowerUp", PowerUpItem)
};

class ReloadPowerUp : public PowerUpItem {
public:
    void ActiveBoost() override {}
    SALTREIGN_RECORD_DERIVED("Quorvale.PowerUp.ReloadPowerUp", PowerUpItem)
};

class BarrelDropPowerUp : public PowerUpItem {
public:
    void ActiveBoost() override {}
    SALTREIGN_RECORD_DERIVED("Quorvale.PowerUp.BarrelDropPowerUp", PowerUpItem)
};

// How many of a power-up a slot holds.
struct PowerUpSlot {
    int Amount = 0;
    SALTREIGN_RECORD("Quorvale.PowerUp.PowerUpSlot", Amount)
};

}  // namespace Quorvale::PowerUp
