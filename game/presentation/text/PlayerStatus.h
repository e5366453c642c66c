#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Status.h"

// The player's own status display in the battle screen: starts full, follows the player's
// hull and crew events while enabled, shows the profile's level + 1 once the player's ship
// registers, and the current ship's name on its name plate.
class PlayerStatus : public Quorvale::UI::Status {
public:
    engine::Ref<engine::Text> ShipNamePlate;

    // Redraws the crew from the profile: its crew count over the ship's full crew.
    using Status::CrewChanged;
    void CrewChanged();
    void OnRegisterPlayer(engine::Transform* ship);
    void OnHealthChanged(float value) { HealthChanged(value); }
    void OnCrewChanged() { CrewChanged(); }
    Player* RegisteredPlayer() const { return player.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        Status::RemapReferences(map);
        ShipNamePlate = map.Remap(ShipNamePlate);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Player> player;
};
