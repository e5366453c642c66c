/*
 * Drives the shop's gem, gold and chest cards, picks a pack for a gem shortage, and feeds two
 * small widgets that show a price or hide an offer. Gem packs are bought through the IAPManager,
 * while gold and chest cards take gems from the account and complete the product themselves. Gem
 * and gold cards listen to their bound product's OnPurchase to play the currency effect, so
 * binding, rebinding and destruction must keep that subscription in step with the card.
 */
#include "game/liveops/store/shop/ShopCards.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"

namespace Quorvale::IAP::UI {

namespace {

// Called after the label texts are set, because the fitted width depends on them.
void Relayout(const engine::Ref<engine::ContentSizeFitter>& fitter) {
    if (auto* f = fitter.Get()) {
        f->SetLayoutHorizontal();
    }
}

std::string Title(const DefaultProduct& product) {
    return engine::LocalizationManager::GetTranslation(product.LocalizedTitle);
}

engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& at, engine::Component& self) {
    if (auto* t = at.Get()) return t->position();
    return self.transform()->position();
}

// Held by pointer so that a reset can drop it; the next Instance call then collects the packs anew
// from the current catalogue.
std::unique_ptr<IAPGemsShortageHelper>& ShortageHelper() {
    static std::unique_ptr<IAPGemsShortageHelper> helper;
    SALTREIGN_RESET_LOCAL(helper, helper.reset());
    return helper;
}

}  // namespace

void ShowIf(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* go = object.Get()) go->SetActive(value);
}

void SetTextIf(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

// Goes through the whole catalogue and not just the bound product, so no product there keeps a
// handler of the owner.
void ForgetPurchaseHandlers(const void* owner) {
    for (auto& p : IAPManager::GetAllProducts()) {
        if (p) p->OnPurchase.RemoveAll(owner);
    }
}

std::string GroupDigits(long long amount) {
    const bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount);
    // Working from the right keeps the positions still to come valid: 1234567 is split at 4 and
    // then at 1, giving 1 234 567. Three digits or fewer start at 0 or below and stay whole.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return negative ? "-" + digits : digits;
}

// An unset location counts as the hub.
std::string PurchaseLocation() {
    const auto& location = Quorvale::Analytics::AnalyticsFacilitator::IAPLocation;
    return location ? *location : std::string("Hub");
}

// ---- the gem-pack card ----

void GemPack::Bind(IAPCurrencyProduct* pack) {
    // Leaving the old pack first means a rebound card does not react to its former product, and
    // binding the same pack again does not play the effect twice.
    if (product) product->OnPurchase.RemoveAll(this);
    product = pack;
    if (product) product->OnPurchase.Add(this, &GemPack::OnPurchase);
}

void GemPack::SetProduct(const std::string& id) {
    Bind(id.empty() ? nullptr : IAPManager::GetProduct<IAPCurrencyProduct>(id));
    IAPButtonSpecialOffer::SetProduct(id);
}

void GemPack::SetProduct(IAPProduct* p) {
    // A product of another kind casts to null, which leaves the card without a pack while the base
    // still receives the product.
    Bind(dynamic_cast<IAPCurrencyProduct*>(p));
    IAPButtonSpecialOffer::SetProduct(p);
}

void GemPack::Purchase() {
    // This just starts the purchase. The gems and the effect follow when the product completes and
    // invokes OnPurchase.
    if (product) IAPManager::Instance()->BuyProduct(product->ProductId);
}

void GemPack::OnEnable() {
    IAPButtonSpecialOffer::OnEnable();
    ShowIf(DiscountObject, product && !product->DiscountUIText.empty());
}

void GemPack::SetButtonInfo() {
    if (product) {
        SetTextIf(DescriptionText, GroupDigits(product->Amount));
        if (!product->LocalizedTitle.empty()) SetTextIf(TitleText, Title(*product));
        ShowIf(DiscountObject, !product->DiscountUIText.empty());
        SetTextIf(DiscountText, product->DiscountUIText);
        Relayout(PriceTag);
    }
    IAPButtonSpecialOffer::SetButtonInfo();
}

// The price comes from the store's metadata, which is why SetButtonInfo leaves the price label
// alone.
void GemPack::SetProductInfo(const ProductMetadata& metadata) {
    SetTextIf(PriceText, OneLine(metadata.localizedPriceString));
}

// Plays the effect and credits nothing: the product has already granted its gems by the time it
// invokes its callbacks.
void GemPack::OnPurchase() {
    if (!product || !CurrencyFxPosition) return;
    if (Account* account = Account::UnSafeInstance())
        account->IapCurrencyProperty.PlayCurrencyFx(product->Amount,
                                                    CurrencyFxPosition->position());
}

void GemPack::OnDestroy() {
    ForgetPurchaseHandlers(this);
    // Cleared once the handlers are gone, so the base teardown finds the card without a pack.
    product = nullptr;
    IAPButtonSpecialOffer::OnDestroy();
}

// ---- the gold-pack card ----

void GoldPack::Bind(HardCurrencyProduct* pack) {
    if (product) product->OnPurchase.RemoveAll(this);
    product = pack;
    if (product) product->OnPurchase.Add(this, &GoldPack::OnPurchase);
}

void GoldPack::SetProduct(const std::string& id) {
    Bind(id.empty() ? nullptr : IAPManager::GetProduct<HardCurrencyProduct>(id));
    IAPButtonDefault::SetProduct(id);
}

void GoldPack::SetProduct(IAPProduct* p) {
    Bind(dynamic_cast<HardCurrencyProduct*>(p));
    IAPButtonDefault::SetProduct(p);
}

void GoldPack::Purchase() {
    if (!product) return;
    Account* account = Account::Instance();
    // The gems are taken first; if that fails, the product is not completed and no gold is
    // granted.
    if (!account->IapCurrencyProperty.PurchaseItem(product->IAPCurrencyPrice,
                                                   PositionOf(SubtractFxPosition, *this),
                                                   product->ProductId, DirectGems))
        return;
    product->OnProductPurchase();
}

void GoldPack::OnPurchase() {
    if (!product || !AddFxPosition) return;
    if (Account* account = Account::UnSafeInstance())
        account->HardCurrencyProperty.PlayCurrencyFx(product->Amount(), AddFxPosition->position());
}

void GoldPack::SetButtonInfo() {
    if (!product) return;
    SetTextIf(PriceText, OneLine(std::to_string(product->IAPCurrencyPrice)));
    // The amount depends on the account's level at this moment, so the label must be set again
    // after a level change to match what a purchase would grant.
    SetTextIf(DescriptionText, GroupDigits(product->Amount()));
    if (!product->LocalizedTitle.empty()) SetTextIf(TitleText, Title(*product));
    ShowIf(DiscountObject, !product->DiscountUIText.empty());
    SetTextIf(DiscountText, product->DiscountUIText);
    Relayout(PriceTag);
}

void GoldPack::OnDestroy() {
    ForgetPurchaseHandlers(this);
    product = nullptr;
    IAPButton::OnDestroy();
}

// ---- the treasure-chest card ----

void TreasurePack::SetProduct(const std::string& id) {
    product = id.empty() ? nullptr : IAPManager::GetProduct<TreasureChestProduct>(id);
    IAPButtonDefault::SetProduct(id);
}

void TreasurePack::SetProduct(IAPProduct* p) {
    product = dynamic_cast<TreasureChestProduct*>(p);
    IAPButtonDefault::SetProduct(p);
}

void TreasurePack::Purchase() {
    // A card without a product logs the id it was given and charges nothing.
    if (!product) {
        engine::Log::Error("TreasurePack product: " + ProductId + "is NULL");
        return;
    }
    Account* account = Account::Instance();
    if (!account->IapCurrencyProperty.PurchaseItem(
            product->IAPCurrencyPrice, transform()->position(), gameObject()->name(), DirectGems))
        return;
    product->OnProductPurchase();
    // Purchases in test mode or in the editor are left out of the analytics.
    if (!IAPManager::TestMode() && !engine::Application::isEditor())
        Quorvale::Analytics::AnalyticsManager::CreateEvent(
            "TreasureChests", PurchaseLocation() + ": Purchased " + product->Titel);
}

void TreasurePack::SetButtonInfo() {
    if (!product) return;
    if (!product->LocalizedTitle.empty()) SetTextIf(TitleText, Title(*product));
    SetTextIf(PriceText, OneLine(std::to_string(product->IAPCurrencyPrice)));
    // The product's picture is a sprite name; this build draws the card's own picture.
}

// ---- the gem-shortage helper ----

IAPGemsShortageHelper& IAPGemsShortageHelper::Instance() {
    auto& helper = ShortageHelper();
    // The list of normal packs is collected once, on first use, and kept for later calls.
    if (!helper) {
        helper = std::make_unique<IAPGemsShortageHelper>();
        for (IAPCurrencyProduct* pack : IAPManager::GetIAPProducts<IAPCurrencyProduct>()) {
            // Special offers are left out because Choose looks through the running offers
            // separately.
            if (!pack->IsSpecialOffer) helper->IAPNormal.push_back(pack);
        }
    }
    return *helper;
}

// Picks the smallest pack that covers the shortage. For 120 missing gems, normal packs of 100, 200
// and 1000 and an offer of 500, the candidates are 200 and 500, and 200 wins. Null means that no
// pack is large enough.
IAPCurrencyProduct* IAPGemsShortageHelper::Choose(int shortage) const {
    // The sign does not matter, so -120 and 120 choose alike. Widening before taking the absolute
    // value keeps the smallest int from overflowing.
    const long long s = std::llabs(static_cast<long long>(shortage));
    IAPCurrencyProduct* offer = nullptr;
    for (const auto& special : IAPManager::GetSpecialOffers()) {
        auto* pack = special ? dynamic_cast<IAPCurrencyProduct*>(special->GetProduct()) : nullptr;
        if (pack && pack->Amount >= s && (!offer || pack->Amount < offer->Amount)) offer = pack;
    }
    IAPCurrencyProduct* normal = nullptr;
    for (IAPCurrencyProduct* pack : IAPNormal) {
        if (pack->Amount >= s && (!normal || pack->Amount < normal->Amount)) normal = pack;
    }
    // On equal amounts the special offer is preferred.
    if (offer && normal) return normal->Amount < offer->Amount ? normal : offer;
    return offer ? offer : normal;
}

// True means that a purchase was started, not that the gems have arrived.
bool IAPGemsShortageHelper::BuyGemsShortage(int shortage) const {
    IAPCurrencyProduct* pack = Choose(shortage);
    if (!pack) return false;
    IAPManager::Instance()->BuyProduct(pack);
    return true;
}

// ---- the price label ----

void IAPGetPrice::Start() {
    ::IAPProduct* found = IAPManager::GetProduct(IAPProduct);
    if (!found) return;
    // The label is filled when the metadata is handed over, which may be later than Start; passing
    // this as owner ties the callback to the widget's life.
    found->GetProductMetadata(this, [this](const ProductMetadata& metadata) {
        SetTextIf(PriceText, metadata.localizedPriceString);
    });
}

void IAPGetPrice::OnDestroy() {
    // The member IAPProduct hides the class of the same name here, hence the leading colons on the
    // type.
    if (::IAPProduct* found = IAPManager::GetProduct(IAPProduct))
        found->RemoveProductMetadata(this);
}

// ---- hiding once owned ----

void IAPDisableOnPurchased::Start() {
    _object = gameObject();
    // While offers are blocked the object is hidden outright, whatever DisabledState says, and no
    // products are looked up.
    if (SpecialOfferBase::SpecialOffersBlocked()) {
        _object->SetActive(false);
        return;
    }
    product = IAPManager::GetProduct(ProductId);
    otherProduct = IAPManager::GetProduct(OtherProductId);
    hasProduct = product != nullptr;
    hasOtherProduct = otherProduct != nullptr;
    // The offer needs both products present and unowned; one missing or owned is enough to disable
    // it, and then no subscription is made.
    if (!hasProduct || !hasOtherProduct || product->IsPurchased() || otherProduct->IsPurchased()) {
        SetInactive();
        return;
    }
    IAPManager::OnPurchase.Add(this, &IAPDisableOnPurchased::OnPurchased);
    subscribed_ = true;
}

void IAPDisableOnPurchased::OnEnable() {
    // Ownership may have changed while the object was hidden, so it is checked again on enabling.
    if ((product && product->IsPurchased()) || (otherProduct && otherProduct->IsPurchased()))
        SetInactive();
}

void IAPDisableOnPurchased::OnPurchased(::IAPProduct* purchased) {
    if (!purchased) return;
    const bool first = product && purchased->ProductGroup() == product->ProductGroup();
    const bool other = otherProduct && purchased->ProductGroup() == otherProduct->ProductGroup();
    if (!first && !other) return;
    SetInactive();
    IAPManager::OnPurchase.RemoveAll(this);
    subscribed_ = false;
}

void IAPDisableOnPurchased::SetInactive() {
    // Fetched here as well, so the method also works when it is reached before Start has stored
    // the object.
    if (!_object) _object = gameObject();
    // The other states keep the object visible and just make its button unresponsive; without a
    // UIButton nothing changes.
    if (DisabledState == DisableState::Inactive) {
        _object->SetActive(false);
    } else if (auto* b = _object->GetComponent<Quorvale::UI::UIButton>()) {
        b->SetInteractableValue(false);
    }
}

void IAPDisableOnPurchased::OnDestroy() {
    if (subscribed_) IAPManager::OnPurchase.RemoveAll(this);
    subscribed_ = false;
}

}  // namespace Quorvale::IAP::UI
