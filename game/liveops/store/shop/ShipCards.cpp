/*
 * Connects shop buttons to ship products and to the ship shown in the shipyard. When the shown
 * ship changes, the shipyard buttons read its store id, bind that product and, where they hold a
 * ShipPack card, pass the id on to it. The card takes gold or gems first and then completes the
 * product, which grants the ship. Whether the real-money button and its card show is decided in
 * one function without side effects, from the release, unlock and product state.
 */
#include "game/liveops/store/shop/ShipCards.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/RequirementHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::IAP::UI {

namespace {

// A missing model or missing ship data gives an empty id, which the callers treat as a ship
// without a store product.
std::string StoreId(Quorvale::Garage::GaragePlayer* model) {
    return model && model->PlayerShipData ? model->PlayerShipData->IAPId : std::string();
}

}  // namespace

std::string RewardBonusText(float rewardMultiplier) {
    // The negated comparison also sends NaN to the empty text.
    if (!(rewardMultiplier > 1.0f)) return "";
    return "+" + FloatText((rewardMultiplier - 1.0f) * 100.0f) + "% REWARDS";
}

ShipyardButtons ShipyardButtonsShown(bool released, bool unlocked,
                                     Quorvale::Garage::UnlockType unlockType, bool iapOnlyButton,
                                     bool hasProduct) {
    if (!released) return {};
    const bool iapOnly = unlockType == Quorvale::Garage::UnlockType::IAPOnly;
    // The unlock type limits the button but not the card: a released, locked IAPOnly ship with a
    // product, asked for by a button that is not IAPOnly, gives button false and card true.
    return {!unlocked && iapOnly == iapOnlyButton && hasProduct, !unlocked && hasProduct};
}

// ---- the ship card ----

void ShipPack::SetProduct(const std::string& id) {
    if (ShipProduct* found = id.empty() ? nullptr : IAPManager::GetProduct<ShipProduct>(id))
        shipProduct_ = found;
    IAPButtonDefault::SetProduct(id);
}

void ShipPack::SetProduct(IAPProduct* product) {
    if (auto* ship = dynamic_cast<ShipProduct*>(product)) shipProduct_ = ship;
    IAPButtonDefault::SetProduct(product);
}

void ShipPack::SetButtonInfo() {
    if (!shipProduct_) return;
    const std::string price =
        Quorvale::Utility::UtilityFunctions::AbbreviateMoney(shipProduct_->CurrencyAmount);
    // Cards come in two layouts. One with price objects shows the abbreviated price on the object
    // of its currency and hides the other; one without them writes the full number into the common
    // price label.
    if (GoldPriceObject || GemPriceObject) {
        switch (shipProduct_->CurrencyType) {
            case ::CurrencyType::IAPCurrency:
                ShowIf(GoldPriceObject, false);
                ShowIf(GemPriceObject, true);
                SetTextIf(GemPrice, price);
                break;
            case ::CurrencyType::HardCurrency:
                ShowIf(GoldPriceObject, true);
                ShowIf(GemPriceObject, false);
                SetTextIf(GoldPrice, price);
                break;
            default:
                break;
        }
    } else {
        SetTextIf(PriceText, OneLine(std::to_string(shipProduct_->CurrencyAmount)));
    }
    SetTextIf(TitleText, shipProduct_->Titel);
    SetShipStats();
}

void ShipPack::SetShipStats() {
    Database* db = Database::Instance();
    if (!shipProduct_ || !db || !Stats) return;
    if (PlayerShipData* ship = db->GetShipData(shipProduct_->ShipName)) Stats->SetStats(*ship);
}

void ShipPack::SetButtonState(bool value) {
    IAPButtonDefault::SetButtonState(value);
    // Without a requirement handler the tier counts as 0, so a ship requiring tier 1 stays locked
    // while one requiring 0 can be bought.
    int tier = 0;
    if (auto* requirements = Quorvale::Garage::RequirementHandler::Instance())
        tier = requirements->HighestTier();
    // A card switched off, as after its ship was bought, does not count as locked, so the lock
    // frame is hidden for it.
    locked_ = value && shipProduct_ && tier < shipProduct_->TierRequirement;
    if (locked_ || !value) {
        if (auto* frame = PriceFrame.Get()) frame->SetActive(false);
    }
    ShowIf(LockedFrame, locked_);
}

bool ShipPack::Purchase() {
    // An owned ship stops here, before the balance is touched, so it is not charged twice.
    if (!shipProduct_ || shipProduct_->IsPurchased()) return false;
    const engine::Vector3 at = GoldFxOffset ? GoldFxOffset->position() : transform()->position();
    Account* account = Account::Instance();
    CurrencyProperty* counter = nullptr;
    switch (shipProduct_->CurrencyType) {
        case ::CurrencyType::HardCurrency:
            counter = &account->HardCurrencyProperty;
            break;
        case ::CurrencyType::IAPCurrency:
            counter = &account->IapCurrencyProperty;
            break;
        default:
            // The card shows no price for it: charging gems here would be a price never shown.
            engine::Log::Warning("The ship product \"" + shipProduct_->ProductId +
                                 "\" is not priced in gold or gems: not sold on its card");
            return false;
    }
    // Payment comes before completion: when the counter refuses the price, the method leaves with
    // nothing granted and no event sent.
    if (!counter->PurchaseItem(shipProduct_->CurrencyAmount, at, shipProduct_->ShipName,
                               DirectGems))
        return false;
    shipProduct_->OnProductPurchase();
    // Ownership is asked again and not assumed, because the base IsPurchased reports false for a
    // consumable, whose card then stays buyable.
    SetButtonState(!shipProduct_->IsPurchased());
    if (!IAPManager::TestMode() && !engine::Application::isEditor())
        Quorvale::Analytics::AnalyticsManager::CreateEvent(
            "ShipPacks", PurchaseLocation() + ": Purchased " + shipProduct_->ShipName);
    return true;
}

// ---- the shipyard's real-money button ----

void IAPShopButton::Awake() {
    IAPButtonSpecialOffer::Awake();
    if (auto* menu = GarageMenu.Get()) {
        // This subscription lasts from Awake to OnDestroy and is not tied to enabling, because
        // OnShipStatsChanged can hide this very object and a later ship must still be able to show
        // it again.
        menu->OnItemChanged.Add(this, &IAPShopButton::OnItemChanged);
        subscribedMenu_ = menu;
    }
}

void IAPShopButton::OnEnable() {
    IAPButtonSpecialOffer::OnEnable();
    OnItemChanged();
}

void IAPShopButton::OnDestroy() {
    IAPButtonSpecialOffer::OnDestroy();
    // Removed from the menu remembered in Awake, which stays the right one even if GarageMenu was
    // set to another since.
    if (auto* menu = subscribedMenu_.Get()) menu->OnItemChanged.RemoveAll(this);
    Follow(nullptr);
}

// The previous ship is left before the new one is joined, so at most one ship reports here, and
// following the same ship twice still leaves one subscription. Null just stops following.
void IAPShopButton::Follow(Quorvale::Garage::GaragePlayer* model) {
    if (auto* previous = _currentItem.Get()) previous->OnShipStatsChanged.RemoveAll(this);
    _currentItem = model;
    if (model) model->OnShipStatsChanged.Add(this, &IAPShopButton::OnShipStatsChanged);
}

void IAPShopButton::OnItemChanged() {
    // Showing the button again enables it, which asks for the shown ship once more.
    if (refreshing_) return;
    auto* menu = GarageMenu.Get();
    Quorvale::Garage::GaragePlayer* model = menu ? menu->CurrentItem() : nullptr;
    // Done before the null check, so the former ship is let go even when the menu shows none.
    Follow(model);
    if (!model) return;
    SetProduct(StoreId(model));
    OnShipStatsChanged();
}

// Both overloads pass the product on, which keeps the button and its card on the same ship.
void IAPShopButton::SetProduct(const std::string& id) {
    IAPButtonSpecialOffer::SetProduct(id);
    if (auto* card = IAPCurrencyButton.Get()) card->SetProduct(id);
}

void IAPShopButton::SetProduct(IAPProduct* product) {
    IAPButtonSpecialOffer::SetProduct(product);
    if (auto* card = IAPCurrencyButton.Get()) card->SetProduct(product);
}

void IAPShopButton::OnShipStatsChanged() {
    Quorvale::Garage::GaragePlayer* model = _currentItem.Get();
    if (!model || !model->PlayerShipData) return;
    // Set around the SetActive calls below: they can run OnEnable, whose OnItemChanged would
    // otherwise bind the ship again and come back into this method.
    refreshing_ = true;
    ShipPack* card = IAPCurrencyButton.Get();
    const ::PlayerShipData& ship = *model->PlayerShipData;
    bool unlocked = false;
    // The owned marker settles the question without loading. Otherwise the ship's saved stats
    // decide, since a ship can be unlocked without its product being marked.
    if (product_ && product_->IsPurchased()) {
        unlocked = true;
    } else {
        model->Load();
        unlocked = model->ShipSaveStats && model->ShipSaveStats->Unlocked;
    }
    const ShipyardButtons shown = ShipyardButtonsShown(ship.Released(), unlocked, ship.UnlockType,
                                                       IAPOnly, !ProductId.empty());
    gameObject()->SetActive(shown.button);
    if (card) card->gameObject()->SetActive(shown.card);
    refreshing_ = false;
}

// ---- the shipyard's offer button ----

void IAPSpecialButton::OnEnable() {
    IAPButtonSpecialOffer::OnEnable();
    if (auto* menu = GarageMenu.Get()) {
        // Removing first keeps one subscription however often the button is enabled.
        menu->OnItemChanged.RemoveAll(this);
        menu->OnItemChanged.Add(this, &IAPSpecialButton::OnItemChanged);
        subscribedMenu_ = menu;
        // Changes made while the button was disabled were not heard, so it catches up with the
        // shown ship here.
        OnItemChanged();
    }
}

void IAPSpecialButton::OnDisable() {
    IAPButtonSpecialOffer::OnDisable();
    if (auto* menu = subscribedMenu_.Get()) menu->OnItemChanged.RemoveAll(this);
    subscribedMenu_ = nullptr;
}

void IAPSpecialButton::OnItemChanged() {
    auto* menu = GarageMenu.Get();
    Quorvale::Garage::GaragePlayer* model = menu ? menu->CurrentItem() : nullptr;
    if (!model) return;
    SetProduct(StoreId(model));
    // A ship without data counts as multiplier 1, which gives an empty text and hides the bonus
    // object.
    const std::string bonus =
        RewardBonusText(model->PlayerShipData ? model->PlayerShipData->RewardMultiplier : 1.0f);
    ShowIf(RewardModifierObject, !bonus.empty());
    if (!bonus.empty()) SetTextIf(RewardModifier, bonus);
}

void IAPSpecialButton::SetTimeText(const std::string& time) {
    SetTextIf(TimerText, "<size=14>" +
                             engine::LocalizationManager::GetTranslation(
                                 "IAP Screen/Special Offer Timer Text") +
                             "</size><color=red> " + time + "</color>");
}

// ---- the shipyard's ship-card binder ----

void GemBuyButton::Init(std::function<void()>) {
    // SetActive and SetInActive do nothing until this has stored the object.
    _object = gameObject();
}

void GemBuyButton::SetActive() {
    if (_object) _object->SetActive(true);
}

void GemBuyButton::SetInActive() {
    if (_object) _object->SetActive(false);
}

// A null model binds the empty id, so the card is told about the change in that case too.
void GemBuyButton::Refresh(Quorvale::Garage::GaragePlayer* model) {
    SetProduct(StoreId(model));
}

void GemBuyButton::SetProduct(const std::string& id) {
    product = IAPManager::GetProduct(id);
    if (auto* card = IAPCurrencyButton.Get()) card->SetProduct(id);
}

}  // namespace Quorvale::IAP::UI
