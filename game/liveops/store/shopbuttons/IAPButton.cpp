/*
 * Binds a button to one product and keeps its look and purchase listener in step with whether that
 * product is owned. SetProduct and Rebind release the old product before binding the new one;
 * SetButtonState(true) means still for sale, with the listener on. A tap goes to the store
 * manager, whose purchase event comes back through OnProductPurchase to ProductPurchase. The card
 * version also fills in the product's texts and reads ownership again on enabling.
 */
#include "game/liveops/store/shopbuttons/IAPButton.h"

#include <algorithm>

#include "game/liveops/store/IAPManager.h"

namespace Quorvale::IAP::UI {

std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

void IAPButton::Awake() {
    if (!product_) SetProduct(ProductId);
}

void IAPButton::OnDestroy() {
    Subscribe(false);
}

// Removing first keeps a repeated call with true from adding a second listener.
void IAPButton::Subscribe(bool value) {
    IAPManager::OnPurchase.RemoveAll(this);
    subscribed_ = value;
    if (value) IAPManager::OnPurchase.Add(this, &IAPButton::OnProductPurchase);
}

void IAPButton::SetButtonState(bool value) {
    if (ProductPurchaseState == ButtonState::DisableObject) gameObject()->SetActive(value);
    Subscribe(value);
}

void IAPButton::OnProductPurchase(IAPProduct* product) {
    if (product && product_ && product == product_) ProductPurchase();
}

void IAPButton::SetProduct(const std::string& id) {
    if (product_) SetButtonState(false);
    ProductId = id;
    if (id.empty()) return;
    IAPProduct* found = IAPManager::GetProduct(id);
    if (!found) return;
    product_ = found;
    SetButtonState(!found->IsPurchased());
}

void IAPButton::SetProduct(IAPProduct* product) {
    if (product_) SetButtonState(false);
    if (!product) return;
    product_ = product;
    ProductId = product->ProductId;
    SetButtonState(!product->IsPurchased());
}

void IAPButton::OnPointerClick(engine::PointerEventData&) {
    OnPointerClick();
}

void IAPButton::OnPointerClick() {
    if (IgnoreButtonClick || !product_) return;
    // With ButtonState::None an owned product is still passed on to the store manager; the other
    // two states stop the tap here.
    if (product_->IsPurchased() && ProductPurchaseState != ButtonState::None) return;
    IAPManager::Instance()->BuyProduct(product_->ProductId);
}

// The button is looked up first because the base step may bind a product, which already sets the
// interactable state.
void IAPButtonDefault::Awake() {
    if (!button) button = GetComponent<Quorvale::UI::UIButton>();
    IAPButton::Awake();
}

// OnDisable dropped the listener, so a purchase made meanwhile went unheard; ownership is read
// again here.
void IAPButtonDefault::OnEnable() {
    if (product_) SetButtonState(!product_->IsPurchased());
}

void IAPButtonDefault::OnDisable() {
    Subscribe(false);
}

void IAPButtonDefault::OnDestroy() {
    // The metadata callback captures this button, so its registration must not outlive it.
    for (auto& p : IAPManager::GetAllProducts()) p->RemoveProductMetadata(this);
    IAPButton::OnDestroy();
}

void IAPButtonDefault::SetInteractable(bool value) {
    if (auto* b = button.Get()) b->SetInteractableValue(value);
}

void IAPButtonDefault::SetProduct(const std::string& id) {
    IAPButton::SetProduct(id);
    if (id.empty()) return;
    defaultProduct = dynamic_cast<DefaultProduct*>(product_);
    SetButtonInfo();
}

void IAPButtonDefault::SetProduct(IAPProduct* product) {
    IAPButton::SetProduct(product);
    if (!product) return;
    defaultProduct = dynamic_cast<DefaultProduct*>(product_);
    SetButtonInfo();
}

// With `stop` the new product is bound, but its texts, state and listener are left unset. A null
// product still runs `present`.
void IAPButtonDefault::Rebind(IAPProduct* product, const std::string& id, bool stop,
                              const std::function<void()>& present) {
    if (product_) SetButtonState(false);
    ProductId = id;
    product_ = product;
    defaultProduct = dynamic_cast<DefaultProduct*>(product);
    if (stop) return;
    present();
    if (product_) {
        SetButtonInfo();
        SetButtonState(!product_->IsPurchased());
    }
}

void IAPButtonDefault::SetButtonInfo() {
    if (!product_) return;
    // The texts of the product shown replace those of any product shown before.
    for (auto& p : IAPManager::GetAllProducts()) p->RemoveProductMetadata(this);
    product_->GetProductMetadata(this, [this](const ProductMetadata& m) { SetProductInfo(m); });
}

void IAPButtonDefault::SetProductInfo(const ProductMetadata& metadata) {
    if (auto* t = PriceText.Get()) t->SetText(OneLine(metadata.localizedPriceString));
    if (auto* t = TitleText.Get()) t->SetText(metadata.localizedTitle);
    if (auto* t = DescriptionText.Get()) t->SetText(metadata.localizedDescription);
}

void IAPButtonDefault::SetButtonState(bool value) {
    switch (ProductPurchaseState) {
        case ButtonState::None:
            if (auto* f = PriceFrame.Get()) f->SetActive(value);
            if (auto* c = PurchasedCheck.Get()) c->SetActive(!value);
            break;
        case ButtonState::DisableInteractable:
            SetInteractable(value);
            break;
        case ButtonState::DisableObject:
            SetInteractable(value);
            gameObject()->SetActive(value);
            break;
    }
    // Comes last because SetActive can run OnEnable or OnDisable, which change the subscription
    // too; the final state must match `value`.
    Subscribe(value);
}

// Ownership is read again instead of assumed, so a product that still reports itself unowned after
// a purchase stays on sale.
void IAPButtonDefault::ProductPurchase() {
    if (product_) SetButtonState(!product_->IsPurchased());
}

}  // namespace Quorvale::IAP::UI
