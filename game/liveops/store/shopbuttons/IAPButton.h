#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::IAP::UI {

// A control that sells one catalogue product: a tap buys it through the store manager, and
// the control follows the product's owned state. Its purchase listener on the store manager
// is held under the button as owner: it is taken off on rebinding, disabling and destruction,
// and a destroyed button is never called.
class IAPButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // What the button does once its product is owned.
    enum class ButtonState { None = 0, DisableObject = 1, DisableInteractable = 2 };

    std::string ProductId;
    ButtonState ProductPurchaseState = ButtonState::None;
    bool IgnoreButtonClick = false;

    IAPProduct* Product() const { return product_; }
    void SetIAPProduct(IAPProduct* product) { product_ = product; }

    virtual void SetButtonState(bool value);
    virtual void OnProductPurchase(IAPProduct* product);
    virtual void SetProduct(const std::string& id);
    virtual void SetProduct(IAPProduct* product);
    // The reaction to the bound product being bought; nothing here.
    virtual void ProductPurchase() {}
    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void OnPointerClick();

    // Whether the button listens to the store's purchases (tests).
    bool Subscribed() const { return subscribed_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Subscribe(bool value);

    IAPProduct* product_ = nullptr;

private:
    bool subscribed_ = false;
};

// A shop button with the card's texts (price, title, description, picture) and the owned look.
class IAPButtonDefault : public IAPButton {
public:
    engine::Ref<Quorvale::UI::UIButton> button;
    bool DirectGems = false;
    engine::Ref<engine::Text> PriceText, TitleText, DescriptionText;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::GameObject> PriceFrame, PurchasedCheck;
    DefaultProduct* defaultProduct = nullptr;

    void SetButtonState(bool value) override;
    void SetProduct(const std::string& id) override;
    void SetProduct(IAPProduct* product) override;
    void ProductPurchase() override;
    virtual void SetButtonInfo();
    virtual void SetProductInfo(const ProductMetadata& metadata);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetInteractable(bool value);
    // The binding of the offer cards: the old product's listeners taken off, `product` bound
    // (under `id`) as the card's product and its default, then, unless `stop`, `present` and
    // the product's texts and buy state.
    void Rebind(IAPProduct* product, const std::string& id, bool stop,
                const std::function<void()>& present);
};

// The price text without carriage returns and line feeds.
std::string OneLine(std::string text);

}  // namespace Quorvale::IAP::UI
