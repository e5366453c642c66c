#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::IAP::UI {

// Shows its objects once the product `ProductID` is owned and hides them otherwise.
class IAPButtonShowOnPurchased : public engine::Behaviour {
public:
    std::string ProductID;
    std::vector<engine::Ref<engine::GameObject>> Objects;

    void SetButtonState(bool owned);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    IAPProduct* product_ = nullptr;
    int count_ = 0;
};

// Shows what the store answers to a purchase: the localised success text in an Okay message
// window after a completed purchase; failures have their own messages.
class IAPMessage : public engine::Behaviour {
public:
    static constexpr const char* kSuccessKey = "Messages/Purchase Success Text";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPurchase(IAPProduct* product);
};

}  // namespace Quorvale::IAP::UI

namespace Quorvale::IAP {

// The restore-purchases button; hidden where restoring is not offered (everywhere but on
// Apple phones) while `DisableIfNotIOS` is set.
class IAPButtonRestorePurchases : public engine::Behaviour {
public:
    bool DisableIfNotIOS = true;
    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::AuthoredEvent<bool> DisableEventIOS;

    void OnPointerClick();

protected:
    void Start() override;
};

}  // namespace Quorvale::IAP
