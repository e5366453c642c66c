#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/hub/shipyard/IGarageItem.h"
#include "game/ships/core/CharacterShip.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class PlayerShipData;

namespace Quorvale::Garage {

// One ship of the shipyard's carousel: the armed ship turned into a display model that floats
// in the harbour and never fires, rams or steers. SpawnShip(id) only binds it to its catalogue
// ship and record; the 3-D ship is built on its first selection (OnSelect). It shows the
// record's sail, skin and flag, and lets its sails down (as the current ship) or takes them up
// one after another, 0.8 s apart on real time; a new choice cancels the pending ones. Its gun
// set shows (GunLook on each gun); a ship not owned yet stands in the locked look.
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
    // The look of a ship not owned yet: its hull drawn with LockedShader over its own textures,
    // its gun set in DefaultGunMaterial (its own materials when none).
    std::string LockedShader = "ShipLocked";
    // What each gun of the built model shows (the catalogue's guns have no picture of their
    // own); none leaves the guns as they are.
    engine::Template GunLook;
    std::shared_ptr<engine::Material> DefaultGunMaterial;
    std::vector<std::shared_ptr<engine::Material>> _defaultShipMaterial;   // the hull's own
    std::vector<std::shared_ptr<engine::Material>> _LockedShaderMaterial;  // one per default

    bool IsPlayerController() const override { return true; }
    void SpawnShip(const std::string& id) override;
    void SortGunPositions(std::vector<engine::Ref<Fireable>>&) override {}
    void SetRamming(engine::Transform*) override {}
    void CreateCones() override {}
    void ShipStatsChanged() override;
    std::string GetFlagID() override;
    // The companion models: copies of CompanionTemplate at the hull's companion places, under
    // this model, showing its record; a copy that is a model builds its own ship and floats
    // out of phase by its companion index. A companion already made is kept, not made again.
    void SpawnCompanions() override;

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
    // Puts GunLook on every gun of the gun set that shows nothing yet.
    void UpdateGunSet();
    void CreateNewSet(UpgradeSlotType slot, int level, bool selected) { timer = 0.0f; }
    // Owned: released with an unlocked record, or owned from the start whatever the record.
    bool Owned();
    // Once built: the locked look while not owned, the ship's own look otherwise.
    void RefreshLockedLook();
    void ShowLocked(bool locked);
    bool LooksLocked() const { return _looksLocked; }
    // Every mesh of every gun of every weapon group gets `material`.
    void SetGunShader(const std::shared_ptr<engine::Material>& material);
    // For each of the hull's own materials, a LockedShader material with its "_MainTex"; made
    // once.
    const std::vector<std::shared_ptr<engine::Material>>& LockedShaderMaterial();
    // The renderers of the gun set.
    std::vector<engine::Renderer*> GunRenderers();
    // The renderers the locked look covers: all but the flag cloths (the flag still flies), the
    // gun set among them.
    std::vector<engine::Renderer*> HullRenderers();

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

    void KeepOwnLook();

    struct Look {
        engine::Ref<engine::Renderer> renderer;
        std::vector<std::shared_ptr<engine::Material>> materials;
        bool gun = false;
    };
    std::vector<Look> _ownLook;  // what each renderer drew before the locked look
    bool _looksLocked = false;
};

}  // namespace Quorvale::Garage
