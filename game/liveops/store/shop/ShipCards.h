#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/hub/api/UnlockType.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/GarageSelectionButton.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"

namespace Quorvale::IAP::UI {

// The bonus text of a ship's reward multiplier ("+25% REWARDS" for 1.25); empty at 1 or below.
std::string RewardBonusText(float rewardMultiplier);

// Which of the shipyard's buttons show for the shown ship: the real-money button for a ship
// not unlocked whose unlock type fits the button (IAPOnly for an IAPOnly button, any other
// for the others) and that has a store product; the ship card for a ship not unlocked with a
// store product. Neither for a ship not released.
struct ShipyardButtons {
    bool button = false;
    bool card = false;
};
ShipyardButtons ShipyardButtonsShown(bool released, bool unlocked,
                                     Quorvale::Garage::UnlockType unlockType, bool iapOnlyButton,
                                     bool hasProduct);

// A ship card bought with gold or gems: locked while the highest shipyard tier reached is
// below the ship's tier, then buyable, then owned. Taps do nothing; its buy control calls
// Purchase. A ship priced in anything but gold or gems is not sold here (logged).
class ShipPack : public IAPButtonDefault {
public:
    engine::Ref<Quorvale::Equipment::EquipmentStats> Stats;
    engine::Ref<engine::Transform> GoldFxOffset;
    engine::Ref<engine::GameObject> LockedFrame;
    engine::Ref<engine::Text> GoldPrice, GemPrice;
    engine::Ref<engine::GameObject> GoldPriceObject, GemPriceObject;

    ShipProduct* shipProduct() const { return shipProduct_; }
    bool Locked() const { return locked_; }
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;
    void SetButtonState(bool value) override;
    void OnPointerClick() override {}
    virtual void SetShipStats();
    // False when nothing was bought.
    bool Purchase();

private:
    ShipProduct* shipProduct_ = nullptr;
    bool locked_ = false;
};

// The shipyard's real-money button: follows the carousel's shown ship, binds its store
// product and hands it to its ship card; both hide once the ship is owned.
class IAPShopButton : public Quorvale::IAP::SpecialOffers::UI::IAPButtonSpecialOffer {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    bool IAPOnly = false;
    engine::Ref<ShipPack> IAPCurrencyButton;

    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void OnItemChanged();
    void OnShipStatsChanged();
    Quorvale::Garage::GaragePlayer* CurrentItem() const { return _currentItem.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Follow(Quorvale::Garage::GaragePlayer* model);
    engine::Ref<Quorvale::Garage::GaragePlayer> _currentItem;
    engine::Ref<Quorvale::Garage::GarageMenu> subscribedMenu_;
    bool refreshing_ = false;
};

// The shipyard's offer button for the shown ship, with its reward bonus.
class IAPSpecialButton : public Quorvale::IAP::SpecialOffers::UI::IAPButtonSpecialOffer {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<engine::GameObject> RewardModifierObject;
    engine::Ref<engine::Text> RewardModifier;

    void OnItemChanged();
    void SetTimeText(const std::string& time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Quorvale::Garage::GarageMenu> subscribedMenu_;
};

// A selection button of the shipyard that binds a ship card to the shown ship.
class GemBuyButton : public Quorvale::Garage::GarageSelectionButton {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    bool IAPOnly = false;
    engine::Ref<ShipPack> IAPCurrencyButton;

    IAPProduct* product = nullptr;

    void Init(std::function<void()> callback) override;
    void SetActive() override;
    void SetInActive() override;
    void Refresh(Quorvale::Garage::GaragePlayer* model) override;
    void SetProduct(const std::string& id);

private:
    engine::GameObject* _object = nullptr;
};

}  // namespace Quorvale::IAP::UI
