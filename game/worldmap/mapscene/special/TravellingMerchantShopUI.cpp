/*
 * Runs a merchant's shop menu: the current deal's offers become cards, a clicked card opens a buy
 * dialogue, and a finished purchase is counted and saved. SetTarget supplies the visit's save
 * data, MenuOpen picks the deal, and UpdateCards fills the cards from both. A click passes a
 * callback to the dialogue; Buy runs it, and it starts the payment with one callback for success
 * and one for the other outcome. _cards and _currentItemsData share one index, so position i must
 * mean the same offer in both. Callbacks hold a Ref and look the object up again before using it.
 */
#include "game/worldmap/mapscene/special/TravellingMerchantShopUI.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/worldmap/mapscene/special/TravelingMerchantMapShip.h"

namespace MissionMap::TravelingMerchant {

namespace {

void Shown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// For a component, the whole game object it sits on is switched, not just the component.
template <class T>
void Shown(const engine::Ref<T>& element, bool shown) {
    if (T* e = element.Get()) e->gameObject()->SetActive(shown);
}
// Overload resolution prefers this non-template version for game object references; the template
// would ask the object for its own gameObject().
void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    Shown(go.Get(), shown);
}

}  // namespace

// ---- card ----

void TravellingMerchantCardUI::OnEnable() {
    // Paired with the removal in OnDisable, so switching a card off and on again does not leave it
    // with two listeners and a doubled click.
    if (auto* button = _purchaseButton.Get())
        button->onClick.AddListener(this, &TravellingMerchantCardUI::OnPurchaseClick);
}

void TravellingMerchantCardUI::OnDisable() {
    if (auto* button = _purchaseButton.Get())
        button->onClick.RemoveListener(this, &TravellingMerchantCardUI::OnPurchaseClick);
}

// Passes the card's object references through the clone map, so that a copy works on its own
// children. A new reference field needs a line here as well; CurrencyIcons has none because it
// holds shared assets, not scene objects.
void TravellingMerchantCardUI::RemapReferences(const engine::CloneMap& map) {
    _outOfStockObj = map.Remap(_outOfStockObj);
    _stockCountObj = map.Remap(_stockCountObj);
    _nameText = map.Remap(_nameText);
    _amountText = map.Remap(_amountText);
    _priceText = map.Remap(_priceText);
    _stockCountText = map.Remap(_stockCountText);
    _iconImage = map.Remap(_iconImage);
    _currencyImage = map.Remap(_currencyImage);
    _purchaseButton = map.Remap(_purchaseButton);
    for (auto& go : _premiumActive) go = map.Remap(go);
    for (auto& go : _normalActive) go = map.Remap(go);
}

// Prepares a reused card for another offer. The price stays hidden until SetPrice runs, and the
// amount until SetPremium has set _showAmount and SetAmount is called after it.
void TravellingMerchantCardUI::Reset() {
    _showAmount = false;
    Shown(_amountText, false);
    Shown(_priceText, false);
}

void TravellingMerchantCardUI::SetName(const std::string& text) {
    if (auto* name = _nameText.Get()) name->SetText(text);
}

void TravellingMerchantCardUI::SetIcon(const std::shared_ptr<SpriteAsset>& sprite) {
    if (auto* icon = _iconImage.Get()) {
        // A null sprite clears the picture, yet the icon object is still switched on.
        icon->SetSprite(sprite ? sprite->Sprite() : nullptr);
        icon->gameObject()->SetActive(true);
    }
}

// Depends on the state set earlier: for a sold-out card the text is stored but price and icon stay
// hidden. SetState therefore has to run before the price arrives.
void TravellingMerchantCardUI::SetPrice(const std::string& text, ::Currency currency) {
    const bool out = CurrentCardState == CardState::OutOfStock;
    if (auto* price = _priceText.Get()) {
        price->SetText(text);
        price->gameObject()->SetActive(!out && currency != ::Currency::None);
    }
    if (auto* image = _currencyImage.Get()) {
        std::shared_ptr<SpriteAsset> sprite;
        // The loop does not stop at a match, so with two entries for one currency the later one
        // wins. With no match the sprite stays null and the icon is hidden.
        for (const auto& [c, s] : CurrencyIcons)
            if (c == currency) sprite = s;
        image->gameObject()->SetActive(!out && currency != ::Currency::None && sprite);
        if (sprite) image->SetSprite(sprite->Sprite());
    }
}

void TravellingMerchantCardUI::SetAmount(int amount) {
    if (auto* text = _amountText.Get()) {
        text->SetText("X" + std::to_string(amount));
        // An amount of 3 reads "X3"; 0 writes "X0" but keeps it hidden.
        text->gameObject()->SetActive(amount >= 1 && _showAmount);
    }
}

// Of the three arguments just premiumOnly has an effect: it chooses which of the two object groups
// is visible. The price colour and _showAmount are set in either case.
void TravellingMerchantCardUI::SetPremium(bool, bool premiumOnly, bool) {
    if (auto* price = _priceText.Get()) price->SetColor(_premiumColor);
    _showAmount = true;
    for (const auto& go : _premiumActive) Shown(go, premiumOnly);
    for (const auto& go : _normalActive) Shown(go, !premiumOnly);
}

void TravellingMerchantCardUI::SetStockCount(int count, int limit) {
    if (auto* text = _stockCountText.Get())
        text->SetText(std::to_string(count) + "/" + std::to_string(limit));
    // A limit of 0 hides the counter; 2 bought of 5 reads "2/5".
    Shown(_stockCountObj, limit > 0);
}

// Going to OutOfStock hides the price and its icon, but leaving that state does not bring them
// back; SetPrice must be called again for that.
void TravellingMerchantCardUI::SetState(CardState state) {
    CurrentCardState = state;
    Shown(_outOfStockObj, state == CardState::OutOfStock);
    if (state == CardState::OutOfStock) {
        Shown(_priceText, false);
        Shown(_currencyImage, false);
    }
    if (auto* button = _purchaseButton.Get())
        button->SetInteractableValue(state == CardState::UnLocked);
}

engine::Vector3 TravellingMerchantCardUI::CurrencyPosition() const {
    // Without a currency image the card's own position stands in, so callers get a usable point
    // either way.
    if (auto* image = _currencyImage.Get()) return image->transform()->position();
    return transform()->position();
}

// ---- buy dialogue ----

void TravellingMerchantDialogues::OnEnable() {
    // Several buttons may share one action, and empty entries in the lists are skipped. OnDisable
    // walks the same lists to undo this.
    for (const auto& b : CancelButtons)
        if (auto* button = b.Get())
            button->onClick.AddListener(this, &TravellingMerchantDialogues::OnClickCancel);
    for (const auto& b : BuyButtons)
        if (auto* button = b.Get())
            button->onClick.AddListener(this, &TravellingMerchantDialogues::OnClickBuy);
}

void TravellingMerchantDialogues::OnDisable() {
    for (const auto& b : CancelButtons)
        if (auto* button = b.Get())
            button->onClick.RemoveListener(this, &TravellingMerchantDialogues::OnClickCancel);
    for (const auto& b : BuyButtons)
        if (auto* button = b.Get())
            button->onClick.RemoveListener(this, &TravellingMerchantDialogues::OnClickBuy);
}

// Puts an enlarged copy of the card into the dialogue. A copy with the same Id is reused;
// otherwise the old one is destroyed and a new one made, from CardTemplate if set or else from the
// card itself.
void TravellingMerchantDialogues::ShowCard(TravellingMerchantCardUI& card, bool premium,
                                           PaymentInfo& payment) {
    TravellingMerchantCardUI* copy = _currentCard.Get();
    // Ids are indices within the deal: opening card 2 twice keeps the copy, while card 0 after
    // card 2 replaces it. A reused copy is not given the look again, so the purchase callback
    // writes the new stock count to it.
    if (!copy || copy->Id != card.Id) {
        if (copy) engine::Object::Destroy(copy->gameObject());
        engine::GameObject* made =
            CardTemplate ? engine::Object::Instantiate(CardTemplate, DialogueCardParent.Get())
                         : engine::Object::Instantiate(card.gameObject(), DialogueCardParent.Get());
        copy = made ? made->GetComponent<TravellingMerchantCardUI>() : nullptr;
        _currentCard = engine::Ref<TravellingMerchantCardUI>(copy);
        if (!copy) return;
        // A template instance knows nothing of the offer yet, whereas a clone of the clicked card
        // already carries its look.
        if (CardTemplate) copy->CopyLook(card);
        if (auto* rect = made->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot at the middle with a zero offset centre the copy in its parent,
            // whatever place the source had in the row.
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        copy->Id = card.Id;
        // OnPurchaseClick ignores an empty function, so the copy's own button cannot open the
        // dialogue again.
        copy->OnPurchase = nullptr;
    }
    copy->gameObject()->SetActive(true);
    copy->SetPremium(premium, premium, false);
    const engine::Ref<TravellingMerchantCardUI> ref(copy);
    const ::Currency currency = payment.Currency;
    payment.GetPriceString([ref, currency](const std::string& text) {
        if (auto* c = ref.Get()) c->SetPrice(text, currency);
    });
    // Locked disables the copy's button but leaves the price visible, which OutOfStock would not.
    copy->SetState(CardState::Locked);
    Shown(BackGround, true);
}

// Copies texts and pictures, not the price, its currency icon or the state; ShowCard sets those
// afterwards.
void TravellingMerchantCardUI::CopyLook(const TravellingMerchantCardUI& other) {
    Id = other.Id;
    const auto copyText = [](const engine::Ref<engine::Text>& to,
                             const engine::Ref<engine::Text>& from) {
        engine::Text* t = to.Get();
        const engine::Text* f = from.Get();
        if (!t || !f) return;
        t->SetText(f->text());
        // Visibility is copied along with the text, so a hidden "X0" does not appear on the copy.
        t->gameObject()->SetActive(f->gameObject()->activeSelf());
    };
    copyText(_nameText, other._nameText);
    copyText(_amountText, other._amountText);
    copyText(_stockCountText, other._stockCountText);
    if (auto* icon = _iconImage.Get()) {
        if (const auto* from = other._iconImage.Get()) icon->SetSprite(from->sprite());
    }
    if (auto* stock = _stockCountObj.Get()) {
        if (const auto* from = other._stockCountObj.Get()) stock->SetActive(from->activeSelf());
    }
}

void TravellingMerchantDialogues::ShowBuyDialogue(TravellingMerchantCardUI& card, bool premium,
                                                  PaymentInfo& payment,
                                                  std::function<void()> onBuy) {
    ShowCard(card, premium, payment);
    Shown(BuyDialogue, true);
    // OnClickBuy disabled these buttons during the previous purchase, so they have to be enabled
    // again here.
    for (const auto& b : BuyButtons)
        if (auto* button = b.Get()) button->SetInteractableValue(true);
    OnBuy = std::move(onBuy);
}

void TravellingMerchantDialogues::HideCard() {
    Shown(_currentCard, false);
    Shown(BackGround, false);
}

void TravellingMerchantDialogues::OnClickBuy() {
    // The callback is taken out before it runs, so a second click finds nothing to pay for. A
    // moved-from std::function has an unspecified value, hence the explicit nullptr.
    auto buy = std::move(OnBuy);
    OnBuy = nullptr;
    for (const auto& b : BuyButtons)
        if (auto* button = b.Get()) button->SetInteractableValue(false);
    Shown(WelcomeDialogue, false);
    Shown(BuyDialogue, false);
    if (buy) buy();
}

void TravellingMerchantDialogues::OnClickCancel() {
    // Dropping the callback means that a cancelled offer can't be bought by a later click on Buy.
    OnBuy = nullptr;
    Shown(WelcomeDialogue, false);
    Shown(BuyDialogue, false);
    HideCard();
}

// ---- shop ----

void TravellingMerchantShopUI::SetTarget(engine::Transform* value) {
    _target = engine::Ref<engine::Transform>(value);
    auto* ship = value ? value->gameObject()->GetComponent<TravelingMerchantMapShip>() : nullptr;
    _mapShip = engine::Ref<TravelingMerchantMapShip>(ship);
    // The save data is shared with the ship, so purchases made here count for the visit itself. A
    // null target, or one without a ship component, clears both references.
    _saveData = ship ? ship->SaveData : nullptr;
}

void TravellingMerchantShopUI::MenuOpen() {
    // Cards outlive a deal, so all are hidden first: after a deal of four, a deal of two would
    // otherwise leave cards 2 and 3 on screen.
    for (const auto& card : _cards) Shown(card, false);
    _currentItemsData.clear();
    if (MerchantData && !MerchantData->TravellingMerchantItemData.empty()) {
        const std::size_t deal = MerchantData->DealIndex(_saveData.get());
        _currentItemsData = MerchantData->TravellingMerchantItemData[deal].ItemData;
    }
    for (const auto& go : PremiumActive) Shown(go, true);
    for (const auto& go : PremiumInActive) Shown(go, false);
    UpdateCards();
}

// Returns the card at this index, reset for reuse, or makes one. New cards are appended, so
// indices must be asked for in rising order from 0, as UpdateCards does; otherwise card and index
// would no longer match.
TravellingMerchantCardUI* TravellingMerchantShopUI::Card(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i < _cards.size()) {
        TravellingMerchantCardUI* card = _cards[i].Get();
        if (card) {
            card->gameObject()->SetActive(true);
            card->Reset();
        }
        return card;
    }
    engine::GameObject* made =
        engine::Object::Instantiate(DefaultCardTemplate, CardsContainer.Get());
    TravellingMerchantCardUI* card =
        made ? made->GetComponent<TravellingMerchantCardUI>() : nullptr;
    if (card) {
        made->SetActive(true);
        const engine::Ref<TravellingMerchantShopUI> self(this);
        // The click handler captures the index, not the offer, so a reused card opens whatever
        // offer stands at that position now.
        card->OnPurchase = [self, index] {
            if (auto* shop = self.Get()) shop->OnCardClick(index);
        };
        card->Reset();
    }
    // A failed instantiation is stored as an empty reference too, which keeps later cards at their
    // own index.
    _cards.emplace_back(card);
    return card;
}

void TravellingMerchantShopUI::UpdateCards() {
    // Without a ship's save data the shop works on a fresh one, so the cards can still be filled.
    if (!_saveData) _saveData = std::make_shared<TravelingMerchantSaveData>();
    for (std::size_t i = 0; i < _currentItemsData.size(); ++i) {
        const auto& offer = _currentItemsData[i];
        TravellingMerchantCardUI* card = Card(static_cast<int>(i));
        if (!card || !offer) continue;
        const TravelingMerchantCardSaveData counter = _saveData->GetCardSaveData(offer->id());
        const engine::Ref<TravellingMerchantCardUI> ref(card);
        const ::Currency currency = offer->Premium.Currency;
        card->Id = static_cast<int>(i);
        // The order of these calls matters: SetPremium enables the amount before SetAmount reads
        // the flag, and SetState comes before the price callback, which checks for OutOfStock.
        card->SetPremium(true, offer->Normal.Currency == ::Currency::None, true);
        card->SetName(offer->GetName(counter));
        card->SetIcon(offer->GetIcon(counter));
        card->SetAmount(offer->GetAmount(counter));
        card->SetStockCount(counter.PurchasedCount, offer->Limit);
        card->SetState(offer->IsOutOfStock(counter) ? CardState::OutOfStock : CardState::UnLocked);
        offer->Premium.GetPriceString([ref, currency](const std::string& text) {
            if (auto* c = ref.Get()) c->SetPrice(text, currency);
        });
        // Visibility is decided last, since Card has just switched the card on.
        card->gameObject()->SetActive(offer->CanShow(counter));
    }
    // The cards' row lays out the cards shown now.
    if (engine::Transform* row = CardsContainer.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            row->gameObject()->GetComponent<engine::RectTransform>());
}

void TravellingMerchantShopUI::OnCardClick(int index) {
    if (_diableCardButtonClick) return;
    // A negative index becomes a huge unsigned value and is rejected by the range check below.
    const auto i = static_cast<std::size_t>(index);
    if (i >= _cards.size() || i >= _currentItemsData.size()) return;
    TravellingMerchantCardUI* card = _cards[i].Get();
    // The shared pointer is copied so that the offer stays alive for the callbacks even if
    // MenuOpen replaces the list meanwhile.
    const auto offer = _currentItemsData[i];
    TravellingMerchantDialogues* dialogues = Dialogues.Get();
    if (!card || !offer || !dialogues || !_saveData) return;
    const engine::Ref<TravellingMerchantShopUI> self(this);
    const engine::Ref<TravellingMerchantCardUI> cardRef(card);
    dialogues->ShowBuyDialogue(*card, true, offer->Premium, [self, cardRef, offer] {
        TravellingMerchantShopUI* shop = self.Get();
        if (!shop) return;
        auto* dialogue = shop->Dialogues.Get();
        TravellingMerchantCardUI* shown = dialogue ? dialogue->CurrentCard() : nullptr;
        if (!shown) shown = cardRef.Get();
        const engine::Vector3 position = shown ? shown->CurrencyPosition() : engine::Vector3();
        // Set before the payment starts: if a callback ran at once, setting the flag afterwards
        // would undo its reset and block the cards.
        shop->_diableCardButtonClick = true;
        offer->OnPurchased(
            position, offer->Premium,
            [self, offer] {
                TravellingMerchantShopUI* s = self.Get();
                if (!s || !s->_saveData) return;
                // Taken by reference, unlike in UpdateCards, so the increment reaches the save
                // data.
                TravelingMerchantCardSaveData& counter = s->_saveData->GetCardSaveData(offer->id());
                ++counter.PurchasedCount;
                s->_diableCardButtonClick = false;
                if (auto* d = s->Dialogues.Get()) {
                    if (auto* big = d->CurrentCard())
                        big->SetStockCount(counter.PurchasedCount, offer->Limit);
                    d->PlayBuyItemEffect();
                }
                // Refreshing after the count has gone up lets the card that reached its limit turn
                // to sold out.
                s->UpdateCards();
                s->Save();
                Quorvale::Analytics::AnalyticsManager::CreateEvent(
                    "Traveling_Merchant_Purchase",
                    std::string(engine::EnumName(offer->Premium.Currency).value_or("None")) + " " +
                        offer->name());
                EventManager::TravelingMerchantPurchase();
            },
            [self] {
                TravellingMerchantShopUI* s = self.Get();
                if (!s) return;
                // On this path nothing is counted or saved; the cards just become clickable again
                // and the enlarged card goes away.
                s->_diableCardButtonClick = false;
                if (auto* d = s->Dialogues.Get()) d->HideCard();
            });
    });
}

void TravellingMerchantShopUI::Save() {
    if (_saveData) _saveData->Save();
}

void TravellingMerchantShopUI::Update() {
    engine::Text* timer = Timer.Get();
    TravelingMerchantMapShip* ship = _mapShip.Get();
    if (!timer || !ship || !ship->SaveData) return;
    // Clamped at 0, so a visit that is over shows 00:00:00 instead of negative numbers.
    std::int64_t remaining =
        std::max<std::int64_t>(ship->SaveData->EndTime - TravelingMerchantSaveData::Now(), 0);
    // Times are in ten-millionths of a second: 37,230,000,000 left gives 3,723 seconds, shown as
    // 01:02:03. Hours are not wrapped into days, so 90,000 seconds read 25:00:00.
    const std::int64_t seconds = remaining / 10'000'000;
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    timer->SetText(text);
}

}  // namespace MissionMap::TravelingMerchant
