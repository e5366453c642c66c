#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/ships/weapons/IFireLoad.h"

// An aircraft's bomb bay. Use drops Amount + 1 bombs, one every Frequency seconds, each at the
// bay's position with no rotation and, when the bomb has a direction mover, a drift of the bay's
// forward x 10; then the bay reloads for ReloadTime seconds. Waits run on game time. A Use
// while dropping or reloading is ignored.
class BombDrop : public engine::Behaviour, public IFireLoad {
public:
    engine::Template Bomb;
    int Amount = 5;
    float Frequency = 0.5f;   // seconds between bombs
    float ReloadTime = 5.0f;  // seconds
    bool reloading = false;
    bool isFiring = false;

    void Use() override;
    bool IsReloading() const override { return reloading; }
    bool IsFiring() const override { return isFiring; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    engine::Routine Drop();
};
