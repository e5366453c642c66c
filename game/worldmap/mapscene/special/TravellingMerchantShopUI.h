#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/core/PaymentInfo.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/screen/IWorldUIObject.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/mapscene/special/TravellingMerchantItemData.h"

namespace MissionMap::TravelingMerchant {

class TravelingMerchantMapShip;

enum class CardState : int { None = 0, UnLocked = 1, Locked = 2, OutOfStock = 3 };

// One card of the merchant's shop: name, amount ("X" n), price with its currency icon, the
// stock counter (count/limit) and the sold-out marker; its button is clickable only unlocked.
class TravellingMerchantCardUI : public engine::Behaviour {
public:
    std::function<void()> OnPurchase;
    int Id = 0;
    CardState CurrentCardState = CardState::None;
    engine::Ref<engine::GameObject> _outOfStockObj;
    engine::Ref<engine::GameObject> _stockCountObj;
    engine::Ref<engine::Text> _nameText, _amountText, _priceText, _stockCountText;
    engine::Ref<engine::Image> _iconImage, _currencyImage;
    engine::Ref<Quorvale::UI::UIButton> _purchaseButton;
    engine::Color _premiumColor{1.0f, 0.85f, 0.3f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> _premiumActive, _normalActive;
    std::vector<std::pair<::Currency, std::shared_ptr<SpriteAsset>>> CurrencyIcons;
    bool _showAmount = false;

    void Reset();
    void SetName(const std::string& text);
    void SetIcon(const std::shared_ptr<SpriteAsset>& sprite);
    void SetPrice(const std::string& text, ::Currency currency);
    void SetAmount(int amount);
    void SetPremium(bool active, bool premiumOnly, bool playEffect);
    void SetStockCount(int count, int limit);
    void SetState(CardState state);
    void OnPurchaseClick() {
        if (OnPurchase) OnPurchase();
    }
    engine::Vector3 CurrencyPosition() const;
    // Shows what `other` shows: its id, name, icon, amount and stock counter.
    void CopyLook(const TravellingMerchantCardUI& other);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The shop's buy dialogue: the clicked card enlarged under DialogueCardParent with the buy
// panel; Buy pays (the card stays for the buy effect), Cancel closes it.
class TravellingMerchantDialogues : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WelcomeDialogue, BuyDialogue, BackGround;
    engine::Ref<engine::Transform> DialogueCardParent;
    // The card the dialogue enlarges is made from this template, showing the clicked card's look;
    // without one the clicked card itself is copied.
    engine::Template CardTemplate;
    std::vector<engine::Ref<Quorvale::UI::UIButton>> CancelButtons, BuyButtons;
    std::function<void()> OnBuy;
    engine::Ref<TravellingMerchantCardUI> _currentCard;

    TravellingMerchantCardUI* CurrentCard() const { return _currentCard.Get(); }
    void ShowBuyDialogue(TravellingMerchantCardUI& card, bool premium, PaymentInfo& payment,
                         std::function<void()> onBuy);
    // Hides the enlarged card and the background.
    void HideCard();
    void PlayBuyItemEffect() { HideCard(); }
    virtual void OnClickBuy();
    virtual void OnClickCancel();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCard(TravellingMerchantCardUI& card, bool premium, PaymentInfo& payment);
};

// The root of the merchant's shop menu: the visit's deal (picked by its RandomDeal) as cards
// made once per index, the countdown to the visit's end, and the purchase of a card: pay, then
// count it against the offer's stock, save the visit and announce it; while a purchase is under
// way clicks on the cards do nothing.
class TravellingMerchantShopUI : public engine::Behaviour,
                                 public Quorvale::UI::IWorldUITarget,
                                 public Quorvale::UI::IMenuOpen {
public:
    engine::Ref<engine::Transform> _target;
    engine::Ref<TravelingMerchantMapShip> _mapShip;
    std::shared_ptr<TravelingMerchantSaveData> _saveData;
    std::shared_ptr<TravellingMerchantData> MerchantData;
    engine::Template DefaultCardTemplate;  // a TravellingMerchantCardUI
    // The shop's buy dialogue and its deals (named so beside their classes' names).
    engine::Ref<TravellingMerchantDialogues> Dialogues;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Transform> CardsContainer;
    std::vector<engine::Ref<engine::GameObject>> PremiumActive, PremiumInActive;
    bool _diableCardButtonClick = false;
    std::vector<engine::Ref<TravellingMerchantCardUI>> _cards;
    std::vector<std::shared_ptr<TravellingMerchantItemData>> _currentItemsData;

    engine::Transform* Target() const override { return _target.Get(); }
    void SetTarget(engine::Transform* value) override;
    void MenuOpen() override;
    virtual void UpdateCards();
    virtual void OnCardClick(int index);
    virtual void Save();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;

private:
    TravellingMerchantCardUI* Card(int index);
};

}  // namespace MissionMap::TravelingMerchant
