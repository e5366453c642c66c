#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/api/GlobalStats.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/api/PlayerShipData.h"

class ShipStats;
class UpgradeSlotInfo;

namespace Quorvale::Garage {

class GarageMenu;
class GaragePlayer;

// One stat bar: the slot's level ("LVL" and the level + 1), its value against the top value,
// the current value, the commander's part over it and, while an upgrade row is selected, the
// previewed value of a level. The bars fill on real time.
class ShipStatsBaseUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Level;
    int LevelNumberSize = 18;
    engine::Ref<engine::Text> BarValue;
    engine::Ref<engine::Image> Captain;
    engine::Ref<engine::Image> LevelSliderCurrent;
    engine::Ref<engine::Image> LevelSliderUpgrade;
    float FillDuration = 0.5f;  // seconds
    UpgradeSlotType SlotType = UpgradeSlotType::Hull;
    engine::tween::Ease Ease = engine::tween::Ease::OutQuad;

    virtual void OnAccountChanged() {}
    void UpdateSlider(GaragePlayer* model);
    virtual void UpdateSlider(const std::shared_ptr<ShipStats>& record,
                              const PlayerShipData* content);
    virtual void SetCurrentLevelSlider(float value);
    // Previews `level` (clamped to 0..4); nothing until a stat has been shown.
    virtual void SetUpgradeLevel(int level);
    virtual void SetCommanderSlider(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapBars(const engine::CloneMap& map);

    std::shared_ptr<ShipStats> shipStats;
    bool _shown = false;
    GlobalStats::ShipStatistics shipStatistics;
    PlayerShipData::ShipUpgrade shipUpgrade;
    std::shared_ptr<UpgradeSlotInfo> shipStatsUpgrade;

private:
    engine::tween::Tween _currentTween, _upgradeTween, _captainTween;
};

// The stat bar of the ship shown in the shipyard; its button opens the upgrade menu of an owned
// ship.
class ShipStatsUI : public ShipStatsBaseUI {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<Quorvale::UI::UIButton> Button;
    std::string UpgradeMenu;

    void OnAccountChanged() override { UpdateSlider(); }
    void UpdateSlider();
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnItemChanged();
    engine::Ref<GaragePlayer> _garagePlayer;
};

// The stat bar of the player's current ship, whichever ship the shipyard shows. It follows the
// profile, the choice of another current ship and, once the shipyard is loaded, the current
// ship's model, so an upgrade bought for it shows at once.
class ShipStatsInventory : public ShipStatsBaseUI {
public:
    void OnAccountChanged() override;
    void UpdateSlider();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { RemapBars(map); }

private:
    engine::Ref<Quorvale::Garage::GarageMenu> _garageMenu;
    engine::Ref<GaragePlayer> _CurrentGaragePlayer;
};

// A stat bar's place in the shipyard that shows nothing by itself.
class ShipYardStatsUI : public engine::Behaviour {
public:
    UpgradeSlotType SlotType = UpgradeSlotType::Hull;

protected:
    void Start() override {}
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    engine::Ref<GaragePlayer> _garagePlayer;
};

}  // namespace Quorvale::Garage
