#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/profile/account/Account.h"

class MapLocation;
class TriggerObject;

namespace MissionMap {

// The marker of cargo left behind (a lost battle, or goods left in a beaten enemy's hold). The
// player collects it by sailing into it with the pile chosen as the ship's destination: its
// goods go back into the hold and the pile leaves the map. Sailing through it without having
// chosen it, or anything but the player's ship touching it, leaves it where it is.
//
// On the template the pile stands before its location, so that its check runs before the
// location marks the player's arrival.
class DeathPile : public engine::Behaviour {
public:
    std::shared_ptr<Account::DeathInventoryPile> DeathPileInstance;  // the profile's record
    engine::Ref<::TriggerObject> trigger;                            // on the same object
    engine::Ref<::MapLocation> mapLocation;                          // on the same object

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CollectDeathPile(engine::Transform* root);
};

}  // namespace MissionMap
