#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hub/shipyard/GarageSelectionButton.h"
#include "game/hub/shipyard/GarageShipRequirementsUI.h"
#include "game/worldmap/legendary/BossShipData.h"

namespace Quorvale::Garage {

class GarageMenu;
class GaragePlayer;

// What the shipyard offers below the shown ship: the selected badge (the player's current
// ship), the select button (owned), the purchase panel (all requirements met) or the rows of
// its requirements (locked). A ship is owned when it is released and its record unlocked, or
// when its content says it is owned from the start.
class GarageSelectionHandler : public engine::Behaviour {
public:
    enum class SelectedState { None = 0, Selected = 1, CanSelect = 2, Purchase = 3, Locked = 4 };

    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<GarageShipRequirementsUI> RequirementsUI;
    engine::Ref<GarageSelectionButton> SelectButton;
    engine::Ref<engine::GameObject> CurrencyContainer;  // the purchase panel
    engine::Ref<GarageSelectionButton> BuyButton;       // on the purchase panel
    engine::Ref<engine::GameObject> SelectedButtons;    // the selected badge
    SelectedState selectedState = SelectedState::None;
    std::vector<bool> requirementStates;
    std::vector<std::shared_ptr<LegendaryShipSaveData>> bossData;
    int bossCount = 0;
    engine::Ref<GaragePlayer> curPlayer;
    // The store product of the shown ship (the shop's ship card beside the panel sells it; the
    // panel's buy button pays the shipyard's gold price).
    std::string shipPackProduct;

    virtual void OnSelect();
    virtual void OnItemChanged();
    virtual void OnItemPurchased(GaragePlayer* model);
    virtual void RefreshView(GaragePlayer* model);
    void SwitchState(SelectedState state);
    void RefreshState();
    // Whether the model's ship is the player's: released and unlocked, or owned from the start.
    static bool Owned(GaragePlayer* model);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuy();
    bool subscribed_ = false;
};

}  // namespace Quorvale::Garage
