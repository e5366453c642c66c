#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"

class SpecialOfferBase;

namespace Quorvale::IAP::SpecialOffers::UI {

using Quorvale::IAP::UI::IAPButtonDefault;

// The countdown text of the time from `now` to `end`: hours of the day, minutes and seconds
// ("02:00:00" for 26 hours), never below zero.
std::string CountdownText(const engine::DateTime& now, const engine::DateTime& end);
// The old price of a product: its own, else the price text of the dearest shop product of its
// group (empty when the group has none).
std::string OldPrice(IAPProduct* product);

// A card for a fixed default product that switches to an offer's product of the same product
// group while any special offer presents one, with countdown, discount and the default's old
// price. It hides itself while offers are blocked, turned off or a tutorial runs. Its offer
// listeners are held under the card: taken off on disabling and destruction.
class IAPButtonSpecialOffer : public IAPButtonDefault {
public:
    bool ShowDefaultOffer = false;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::GameObject> TimerObject;
    engine::Ref<engine::Text> DefaultPrice;
    engine::Ref<engine::GameObject> DefaultPriceObject;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::GameObject> DiscountObject;
    std::string DummyWeekPriceID;
    bool ShowWeeklyPrice = false;
    std::string WeeklyPriceLocalizedText;
    engine::Ref<engine::Text> WeeklyPriceText;
    bool DefaultPresentOfferEvent = true;
    std::string CustomPresentOfferID;
    engine::DateTime OfferEndTime;

    virtual bool CanOfferBlock() const { return true; }
    virtual bool RegisterForEscape() const { return _registerForEscape; }
    virtual void SetRegisterForEscape(bool value) { _registerForEscape = value; }
    virtual void OnSpecialOffer(SpecialOfferBase* specialOffer, bool isSpecialOffer);
    virtual void SetSpecialOfferInformation(bool isSpecialOffer);
    virtual void SetTimeText(const std::string& time);

    void SetButtonState(bool value) override;
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void ProductPurchase() override;
    void SetButtonInfo() override;
    void SetProductInfo(const ProductMetadata& metadata) override;

    SpecialOfferBase* CurrentSpecialOffer() const { return currentSpecialOffer; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeOffers();
    void UnsubscribeOffers();
    void Hide();
    engine::Routine Countdown();

    IAPProduct* dummyProduct = nullptr;
    SpecialOfferBase* currentSpecialOffer = nullptr;
    bool _registerForEscape = false;
    bool languageChanged = false;
    bool subscribed = false;
    bool created_ = false;
};

// A button bound to one special offer (`ProductId` names it) that shows whatever product the
// offer presents, with countdown, discount and old price, and pops the offer's full-screen
// pop-up once per run.
class IAPButtonCurrentSpecialOffer : public IAPButtonDefault {
public:
    bool ShowDefaultOffer = false;
    engine::Ref<engine::Text> OldPriceText;
    engine::Ref<engine::GameObject> OldPriceObject;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::GameObject> TimerObject;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::GameObject> DiscountObject;
    engine::Ref<engine::GameObject> SpecialOfferObject;
    engine::DateTime OfferEndTime;
    std::string FullScreenPopup;
    std::string SpecificProductId;

    // The pop-up was shown in this run (shared by every such button).
    static bool dontShowOffer;

    SpecialOfferBase* specialOfferBase() const { return specialOffer_; }
    void SetSpecialOfferBase(SpecialOfferBase* offer) { specialOffer_ = offer; }
    virtual void SetSpecialOffer();
    virtual void SetButtonInformation(SpecialOfferBase* specialOffer, bool isSpecialOffer);
    void SetButtonState(bool value) override;

protected:
    void Start() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ListenTo(SpecialOfferBase* offer);

    SpecialOfferBase* specialOffer_ = nullptr;
    bool tutorialIsActive = false;

private:
    engine::Routine Countdown();
};

// A current-offer button that picks, each time it is shown, one of the offers that present an
// unowned product, never the same twice in a row while there are two or more.
class IAPButtonRandomSpecialOffer : public IAPButtonCurrentSpecialOffer {
public:
    int lastOffer = 0;
    void SetSpecialOffer() override;

protected:
    void OnDisable() override;
};

// A card that opens its product's full-screen presentation; it never buys by itself.
class IAPButtonSelectable : public IAPButtonCurrentSpecialOffer {
public:
    void OnPointerClick() override;
};

// The buy button of a full-screen offer screen.
class IAPButtonFullScreenOffer : public IAPButtonDefault {
public:
    engine::Ref<engine::Text> DefaultPrice;
    engine::Ref<engine::Text> DiscountText;
    std::function<void()> OnAlreadyPurchasedOrUnavailable;
    std::function<void()> OnClose;

    virtual void SetSpecialOfferInformation();
    void SetButtonState(bool value) override;
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DefaultProduct* screenProduct_ = nullptr;
};

// The card of a starter pack, listing its contents.
class IAPStarterPackButton : public IAPButtonDefault {
public:
    struct AmmoUIItem {
        ProjectileType Type = ProjectileType::None;
        engine::Ref<engine::Text> AmountText;
        engine::Ref<engine::GameObject> Object;
    };
    struct TreasureUIInfo {
        engine::Ref<engine::GameObject> TreasureObject;
        engine::Ref<engine::Image> TreasureImage;
        engine::Ref<engine::Text> NameText;
        engine::Ref<engine::Text> AmountText;
    };
    engine::Ref<engine::GameObject> IAPCurrencyObject;
    engine::Ref<engine::Text> IAPCurrencyText;
    engine::Ref<engine::GameObject> HardCurrencyObject;
    engine::Ref<engine::Text> HardCurrencyText;
    std::vector<AmmoUIItem> AmmoUIItems;
    std::vector<TreasureUIInfo> TreasuresUI;
    std::vector<TreasureUIInfo> ShipUI;
    engine::Ref<engine::GameObject> BestOffer;
    engine::Ref<engine::Image> SelectedIcon;
    engine::Ref<engine::GameObject> DiscountObject;
    engine::Ref<engine::Text> DiscountText;

    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void SetButtonInfo() override;

private:
    StarterPackProduct* product = nullptr;
};

}  // namespace Quorvale::IAP::SpecialOffers::UI
