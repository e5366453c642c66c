/*
 * Small shop helpers around the store manager: objects shown for an owned product, a message box
 * after a purchase, and a button that restores purchases. The message listens from Start until
 * destruction, while the objects follow ownership as read on enabling.
 */
#include "game/liveops/store/shopbuttons/ShopButtonParts.h"

#include "engine/core/Application.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::IAP::UI {

void IAPButtonShowOnPurchased::Awake() {
    product_ = IAPManager::GetProduct(ProductID);
    count_ = static_cast<int>(Objects.size());
}

void IAPButtonShowOnPurchased::OnEnable() {
    if (product_) SetButtonState(product_->IsPurchased());
}

void IAPButtonShowOnPurchased::SetButtonState(bool owned) {
    // Bounded by both the count taken in Awake and the present size: with 3 objects then and 5
    // now, the first 3 are switched; with 2 now, the loop ends at 2.
    for (int i = 0; i < count_ && i < static_cast<int>(Objects.size()); ++i) {
        if (auto* go = Objects[i].Get()) go->SetActive(owned);
    }
}

void IAPMessage::Start() {
    IAPManager::OnPurchase.Add(this, &IAPMessage::OnPurchase);
}

void IAPMessage::OnDestroy() {
    IAPManager::OnPurchase.RemoveAll(this);
}

// The product is ignored, so each purchase event gives the same text.
void IAPMessage::OnPurchase(IAPProduct*) {
    const std::string text = engine::LocalizationManager::GetTranslation(kSuccessKey);
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->MessageBox(text, Quorvale::UI::MessageType::Okay);
}

}  // namespace Quorvale::IAP::UI

namespace Quorvale::IAP {

void IAPButtonRestorePurchases::Start() {
    if (!Button) Button = GetComponent<Quorvale::UI::UIButton>();
    if (auto* b = Button.Get()) b->onClick.AddListener(this, [this] { OnPointerClick(); });
    if (DisableIfNotIOS && engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer)
        gameObject()->SetActive(false);
}

void IAPButtonRestorePurchases::OnPointerClick() {
    IAPManager::Instance()->RestorePurchases();
}

}  // namespace Quorvale::IAP
