#pragma once

#include "game/worldmap/mapscene/locations/MapLocation.h"

// A mission spot of a settlement kill quest: entering it (or a tap on it close to the ship)
// stores the player's map position and raises EnterSettlementMissionLocation with its group
// index, and the running kill quest starts that target's battle. Its trigger and icon come
// from Initialise(groupIndex), which the spot group calls.
class SettlementMissionMapLocation : public MapLocation {
public:
    int GroupIndex = 0;

    // Nothing: the group initialises the spot with its index.
    void Initialise() override {}
    virtual void Initialise(int groupIndex);
    void PlayerTriggerEnter() override { ForceEnterLocation(); }
    void ForceEnterLocation();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// A group of candidate spots of settlement missions: the spots whose indices are in
// `activeLocations` become mission spots at the group's start, the others are hidden.
class SettlementMissionLocationGroup : public engine::Behaviour {
public:
    engine::Ref<MapIconUI> MapIconTemplate;
    std::vector<engine::Ref<engine::Transform>> LocationGroup;
    std::vector<int> activeLocations;

    int Amount() const { return static_cast<int>(LocationGroup.size()); }
    // Keeps the spots of `active` and hides the others.
    void DisableLocations(const std::vector<int>& active);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
};
