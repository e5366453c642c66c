#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/hub/shipyard/IGarageItem.h"
#include "game/hub/shipyard/UpgradeSlotType.h"
#include "game/ships/core/CharacterShip.h"

namespace engine {
class Material;
}
class PlayerShipData;

namespace Quorvale::Garage {

// One ship of the shipyard's carousel: the armed ship turned into a display model that floats
// in the harbour and never fires, rams or steers. SpawnShip(id) only binds it to its catalogue
// ship and record; the 3-D ship is built on its first selection (OnSelect). It shows the
// record's sail, skin and flag, and lets its sails down (as the current ship) or takes them up
// one after another, 0.8 s apart on real time; a new choice cancels the pending ones.
class GaragePlayer : public CharacterShip, public IGarageItem {
public:
    static constexpr float kSailStep = 0.8f;  // seconds of real time between two sails

    std::shared_ptr<::PlayerShipData> PlayerShipData;  // set by SpawnShip(id)
    bool IsSailOpen = false;
    bool _initialized = false;  // the 3-D ship is built with its ship info
    bool spawned = false;       // SpawnShip() has run
    engine::Template shipTemplate;
    std::vector<engine::tween::Tween> _sailTweens;  // pending sail changes
    std::shared_ptr<engine::Material> ConsealMaterial;
    float WaveTimeOffset = 0.0f;  // phase of the floating motion, seconds
    int zoomDistance = 0;         // the profile's camera zoom when selected as current
    std::string gunId;
    float timer = 0.0f;

    bool IsPlayerController() const override { return true; }
    void SpawnShip(const std::string& id) override;
    void SortGunPositions(std::vector<engine::Ref<Fireable>>&) override {}
    void SetRamming(engine::Transform*) override {}
    void CreateCones() override {}
    void ShipStatsChanged() override;
    std::string GetFlagID() override;
    // The companion models: copies of CompanionTemplate at the hull's companion places, under
    // this model, showing its record; a copy that is a model builds its own ship and floats
    // out of phase by its companion index.
    void SpawnCompanions();

    void OnSelect(bool select, int index) override;
    void OnDeselect() override;
    virtual void SetSails(bool value);

    // Builds the 3-D ship.
    void SpawnShip();
    void UpdateSails();
    // Met when the ship is not built or asks for no treasure; else when the profile holds it.
    bool TreasureRequirementMet();
    // Draws every renderer below the model with ConsealMaterial.
    void ConsealShip();
    void OnGunUpgradeId();
    void CreateNewSet(UpgradeSlotType slot, int level, bool selected) { timer = 0.0f; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void KillSails();
    template <class Step>
    void ForCompanionModels(Step step);
};

}  // namespace Quorvale::Garage
