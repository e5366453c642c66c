#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/TreasureChestProduct.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"

namespace Quorvale::IAP::UI {

// The amount in decimal with a blank before every group of three digits from the right
// ("1 234 567"; "150" stays).
std::string GroupDigits(long long amount);

// Shows or hides the object, when there is one.
void ShowIf(const engine::Ref<engine::GameObject>& object, bool value);
// Puts the text into the label, when there is one.
void SetTextIf(const engine::Ref<engine::Text>& label, const std::string& text);

// Takes `owner`'s purchase handlers off every product of the catalogue (at destruction: a
// product bound before may be gone from a replaced catalogue).
void ForgetPurchaseHandlers(const void* owner);

// The purchase location of the shop's analytics texts.
std::string PurchaseLocation();

// The gem-pack card (real money): a tap buys the pack through the store; the pack's purchase
// plays the gem effect at CurrencyFxPosition. Its purchase handler on the shared pack is taken
// off on rebinding and destruction.
class GemPack : public Quorvale::IAP::SpecialOffers::UI::IAPButtonSpecialOffer {
public:
    engine::Ref<engine::Transform> CurrencyFxPosition;
    engine::Ref<engine::ContentSizeFitter> PriceTag;

    IAPCurrencyProduct* Pack() const { return product; }
    bool CanOfferBlock() const override { return false; }
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;
    void SetProductInfo(const ProductMetadata& metadata) override;
    void OnPointerClick() override { Purchase(); }
    void Purchase();
    void OnPurchase();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Bind(IAPCurrencyProduct* pack);
    IAPCurrencyProduct* product = nullptr;
};

// The gold-pack card, bought with gems through the gem counter; the pack's purchase plays the
// gold effect at AddFxPosition. Its purchase handler on the shared pack is taken off on
// rebinding and destruction.
class GoldPack : public IAPButtonDefault {
public:
    engine::Ref<engine::GameObject> DiscountObject;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::Transform> AddFxPosition, SubtractFxPosition;
    engine::Ref<engine::ContentSizeFitter> PriceTag;

    HardCurrencyProduct* Pack() const { return product; }
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;
    void OnPointerClick() override { Purchase(); }
    void Purchase();
    void OnPurchase();

protected:
    void OnDestroy() override;

private:
    void Bind(HardCurrencyProduct* pack);
    HardCurrencyProduct* product = nullptr;
};

// The treasure-chest card, bought with gems; taps do nothing, its buy control calls Purchase.
class TreasurePack : public IAPButtonDefault {
public:
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;
    void OnPointerClick() override {}
    void Purchase();

private:
    TreasureChestProduct* product = nullptr;
};

// Picks the gem pack to buy when the player lacks gems: the smallest normal or offered pack
// that covers the shortage (an offer pack wins ties), and starts its store purchase.
class IAPGemsShortageHelper {
public:
    // The normal gem packs, fixed at the first use for the run.
    std::vector<IAPCurrencyProduct*> IAPNormal;

    static IAPGemsShortageHelper& Instance();
    // The pack BuyGemsShortage would buy for `shortage` (negative: the gems missing), or none.
    IAPCurrencyProduct* Choose(int shortage) const;
    // True when a pack purchase was started.
    bool BuyGemsShortage(int shortage) const;
};

// A price label of one product: its price text, at once and again when the store binds it.
class IAPGetPrice : public engine::Behaviour {
public:
    std::string IAPProduct;
    engine::Ref<engine::Text> PriceText;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Hides its object (or makes its button not interactable) once either of two products is
// owned, or at once when either is missing or offers are blocked.
class IAPDisableOnPurchased : public engine::Behaviour {
public:
    enum class DisableState { Inactive = 0, UIButtonDisabled = 1 };

    DisableState DisabledState = DisableState::Inactive;
    std::string ProductId, OtherProductId;

    void SetInactive();
    bool Watching() const { return subscribed_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPurchased(::IAPProduct* purchased);
    engine::GameObject* _object = nullptr;
    ::IAPProduct* product = nullptr;
    ::IAPProduct* otherProduct = nullptr;
    bool hasProduct = false, hasOtherProduct = false;
    bool subscribed_ = false;
};

}  // namespace Quorvale::IAP::UI
