/*
 * Drives the buttons and cards that sell special offers, on top of IAPButtonDefault. When enabled,
 * an offer card subscribes to offers and replays their present state through its own handler,
 * which picks the product, fills in price, discount and timer, and restarts a once-a-second
 * countdown. Prices arrive through a metadata listener, taken off all products before it is put on
 * the shown one. Listeners are keyed by the button, which is how they are found again for removal.
 * While SpecialOffersBlocked holds, the special-offer card and the full-screen button turn
 * themselves away. The full-screen button also reports to its owner through callbacks.
 */
#include "game/liveops/offers/offerviews/OfferButtons.h"

#include <cstdio>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPUtility.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::IAP::SpecialOffers::UI {

// Static, so all current-offer buttons share it: once one of them has scheduled its pop-up, none
// opens another by itself until the flag is reset.
decltype(IAPButtonCurrentSpecialOffer::dontShowOffer) IAPButtonCurrentSpecialOffer::dontShowOffer =
    false;
SALTREIGN_RESET_STATIC(IAPButtonCurrentSpecialOffer::dontShowOffer,
                       IAPButtonCurrentSpecialOffer::dontShowOffer = false);

namespace {

using Quorvale::Analytics::AnalyticsEventType;
using Quorvale::Analytics::AnalyticsManager;

// An unset or dead reference is skipped, so a layout may leave out optional parts without checks
// at each call.
void Show(const engine::Ref<engine::GameObject>& ref, bool value) {
    if (auto* go = ref.Get()) go->SetActive(value);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (auto* t = ref.Get()) t->SetText(text);
}

void PresentOffer(const std::string& id) {
    AnalyticsManager::CreateEvent(AnalyticsEventType::PresentOffer, {id});
}

void CloseCurrentMenu() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
}

bool AnyTutorialActive() {
    // The callback writes to a local by reference, so it must run before IsAnyTutorialActive
    // returns; a later call would write to a variable that no longer exists.
    bool active = false;
    EventManager::IsAnyTutorialActive([&active] { active = true; });
    return active;
}

std::string Discount(IAPProduct* product) {
    std::string text;
    IAPUtility::GetSpecialOfferDiscount(product, text);
    return text;
}

}  // namespace

std::string CountdownText(const engine::DateTime& now, const engine::DateTime& end) {
    std::int64_t ticks = end.Ticks() - now.Ticks();
    // An offer that has already ended shows 00:00:00 instead of negative parts. With 2 hours, 5
    // minutes and 9 seconds left the text is 02:05:09.
    if (ticks < 0) ticks = 0;
    const engine::TimeSpan left(ticks);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(),
                  left.Seconds());
    return text;
}

// Finds the price to show as the former one. The product's own old price wins; otherwise the
// dearest member of its product group stands in. The result is empty for a product that is not a
// DefaultProduct, or when no member has a price above 0.
std::string OldPrice(IAPProduct* product) {
    auto* shop = dynamic_cast<DefaultProduct*>(product);
    if (!shop) return "";
    std::string old = shop->GetOldPrice();
    if (!old.empty()) return old;
    DefaultProduct* dearest = nullptr;
    for (IAPProduct* member : IAPManager::GetProductGroup(shop->ProductGroup())) {
        auto* candidate = dynamic_cast<DefaultProduct*>(member);
        // Free or unpriced members are passed over, and on a tie the earlier one stays: prices 0,
        // 4.99, 9.99 and 9.99 pick the third. The product itself can be the one picked if it is in
        // the group.
        if (candidate && candidate->Price > 0.0f && (!dearest || candidate->Price > dearest->Price))
            dearest = candidate;
    }
    if (!dearest) return "";
    return dearest->CurrentMetadata().localizedPriceString;
}

// ---- the special-offer card ----

void IAPButtonSpecialOffer::Awake() {
    if (SpecialOfferBase::SpecialOffersBlocked()) {
        CloseCurrentMenu();
        return;
    }
    // Reached when offers are not blocked, so created_ stays false on a card that was turned away
    // above.
    created_ = true;
    // Looked up before the base Awake, so that a price callback arriving during it already finds
    // dummyProduct for the weekly price.
    if (ShowWeeklyPrice && !DummyWeekPriceID.empty())
        dummyProduct = IAPManager::GetProduct(DummyWeekPriceID);
    IAPButtonDefault::Awake();
    // Registered here and removed in OnDestroy, so a language change is noticed even while the
    // card is disabled. The flag is acted on at the next OnEnable, which refreshes the texts.
    EventManager::OnLanguageChanged.Add(this, [this] { languageChanged = true; });
}

void IAPButtonSpecialOffer::Start() {
    if (SpecialOfferBase::SpecialOffersBlocked()) gameObject()->SetActive(false);
}

void IAPButtonSpecialOffer::Hide() {
    gameObject()->SetActive(false);
}

void IAPButtonSpecialOffer::SubscribeOffers() {
    for (auto& offer : IAPManager::GetSpecialOffers()) {
        offer->AddOnNewOffer(this, [this](SpecialOfferBase* o, bool on) { OnSpecialOffer(o, on); });
        // Subscribing alone would leave the card without an offer that began earlier, so each
        // offer's present state is passed through the handler straight away. When several offers
        // match, the last one in the list stays.
        OnSpecialOffer(offer.get(), offer->IsSpecialOffer());
    }
}

void IAPButtonSpecialOffer::UnsubscribeOffers() {
    for (auto& offer : IAPManager::GetSpecialOffers()) offer->RemoveOnNewOffer(this);
}

void IAPButtonSpecialOffer::OnEnable() {
    if (SpecialOfferBase::SpecialOffersBlocked() && CanOfferBlock()) {
        CloseCurrentMenu();
        return;
    }
    IAPButtonDefault::OnEnable();
    Show(DiscountObject, false);
    // A card whose own product is already bought shows that product plainly: it does not listen
    // for offers and sends no analytics event for presenting one.
    if (defaultProduct && defaultProduct->IsPurchased()) {
        SetSpecialOfferInformation(false);
    } else {
        SubscribeOffers();
        if (DefaultPresentOfferEvent)
            PresentOffer(ProductId);
        else if (!CustomPresentOfferID.empty())
            PresentOffer(CustomPresentOfferID);
    }
    MissionMapEvents::OpenMenu();
    // Removing before adding keeps a repeated OnEnable from leaving two handlers for the same
    // card.
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
    EventManager::OnTurnOffSpecialOffers.Add(this, [this] { Hide(); });
    if (AnyTutorialActive()) Hide();
    // Hide may just have switched the card off because of a tutorial. Stopping here keeps a hidden
    // card from registering for the escape key.
    if (!gameObject()->activeSelf()) return;
    if (RegisterForEscape())
        EscapeHandler::Instance()->Register(
            0, [this] { Hide(); }, this);
    if (languageChanged) {
        SetButtonInfo();
        languageChanged = false;
    }
    subscribed = true;
}

void IAPButtonSpecialOffer::OnDisable() {
    // With offers blocked, an OnEnable that turned back at its first check set nothing up. Leaving
    // here keeps CloseMenu from being sent without its OpenMenu.
    if (SpecialOfferBase::SpecialOffersBlocked() && !subscribed) return;
    IAPButtonDefault::OnDisable();
    UnsubscribeOffers();
    MissionMapEvents::CloseMenu();
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
    if (RegisterForEscape()) {
        // During teardown the escape handler may be destroyed before this card, so it is tested
        // for null and for being alive instead of being fetched with Instance.
        if (auto* escape = EscapeHandler::UnSafeInstance(); escape && engine::IsAlive(escape))
            escape->UnRegister(0, this, true);
    }
}

void IAPButtonSpecialOffer::OnDestroy() {
    IAPButtonDefault::OnDestroy();
    UnsubscribeOffers();
    EventManager::OnLanguageChanged.RemoveAll(this);
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
}

void IAPButtonSpecialOffer::SetProduct(const std::string& id) {
    Rebind(id.empty() ? nullptr : IAPManager::GetProduct(id), id, id.empty(),
           [this] { SetSpecialOfferInformation(false); });
}

void IAPButtonSpecialOffer::SetProduct(IAPProduct* product) {
    Rebind(product, product ? product->ProductId : "", !product,
           [this] { SetSpecialOfferInformation(false); });
}

// Decides whether the card shows an offer or its own product. An offer is adopted if its product
// shares a non-empty product group with defaultProduct and ShowDefaultOffer is off; products of
// other groups leave the card as it is.
void IAPButtonSpecialOffer::OnSpecialOffer(SpecialOfferBase* specialOffer, bool isSpecialOffer) {
    if (!specialOffer) return;
    IAPProduct* p = specialOffer->GetProduct();
    // The adopted offer has ended or lost its product, so the card falls back to its default. Both
    // product_ and currentSpecialOffer are put back before the display is refreshed, since the
    // refresh and later purchases read them.
    if (currentSpecialOffer == specialOffer && (!p || !isSpecialOffer)) {
        product_ = defaultProduct;
        currentSpecialOffer = nullptr;
        SetSpecialOfferInformation(false);
        SetButtonInfo();
        return;
    }
    if (!p || !defaultProduct || p->ProductGroup().empty()) return;
    if (isSpecialOffer && !ShowDefaultOffer &&
        p->ProductGroup() == defaultProduct->ProductGroup()) {
        product_ = p;
        currentSpecialOffer = specialOffer;
        SetSpecialOfferInformation(true);
    }
}

void IAPButtonSpecialOffer::SetSpecialOfferInformation(bool isSpecialOffer) {
    Show(DiscountObject, isSpecialOffer);
    Show(TimerObject, isSpecialOffer);
    Show(DefaultPriceObject, isSpecialOffer);
    // Outside an offer the default product is described even if product_ still points to the
    // discounted one.
    IAPProduct* shown = isSpecialOffer ? product_ : defaultProduct;
    if (isSpecialOffer && currentSpecialOffer) {
        OfferEndTime = currentSpecialOffer->GetEndTime();
        if (auto* b = button.Get(); b && product_)
            b->SetInteractableValue(!product_->IsPurchased());
        SetText(DiscountText, Discount(product_));
    }
    if (shown) {
        // The earlier listener may sit on any product the card showed before, so it is removed
        // from all of them. Otherwise an old product's price update could overwrite the current
        // one.
        for (auto& p : IAPManager::GetAllProducts()) p->RemoveProductMetadata(this);
        shown->GetProductMetadata(this, [this](const ProductMetadata& m) { SetProductInfo(m); });
    }
    if (gameObject()->activeInHierarchy() && TimerText && currentSpecialOffer && isSpecialOffer) {
        // Stopped before it is started, so that a repeated refresh does not leave two countdowns
        // writing to the same text.
        StopCoroutine("Countdown");
        StartCoroutine("Countdown", Countdown());
    }
}

engine::Routine IAPButtonSpecialOffer::Countdown() {
    while (true) {
        // OfferEndTime is read again on each pass, so a changed end time shows up within a second.
        // The wait uses real time and keeps pace when game time is paused or scaled.
        SetTimeText(CountdownText(OfferClock::UtcNow(), OfferEndTime));
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void IAPButtonSpecialOffer::SetTimeText(const std::string& time) {
    SetText(TimerText, time);
}

void IAPButtonSpecialOffer::SetProductInfo(const ProductMetadata& metadata) {
    IAPButtonDefault::SetProductInfo(metadata);
    if (!ShowWeeklyPrice || !WeeklyPriceText) return;
    std::string price = metadata.localizedPriceString;
    // With a DummyWeekPriceID the weekly text quotes that product's price instead of the one on
    // sale. If the product is not a DefaultProduct, the price is left blank and does not fall back
    // to the sale price.
    if (!DummyWeekPriceID.empty()) {
        auto* dummy = dynamic_cast<DefaultProduct*>(dummyProduct);
        price = dummy ? dummy->CurrentMetadata().localizedPriceString : "";
    }
    std::string text = engine::LocalizationManager::GetTranslation(WeeklyPriceLocalizedText);
    const std::string marker = "{$PRICE}";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.replace(at, marker.size(), Quorvale::IAP::UI::OneLine(price)), at += price.size();
    WeeklyPriceText->SetText(text);
}

void IAPButtonSpecialOffer::SetButtonInfo() {
    IAPButtonDefault::SetButtonInfo();
    if (!defaultProduct || !DefaultPrice) return;
    // The same label has two uses: with ShowDefaultOffer it carries the product's current price,
    // otherwise the former price to compare the offer with.
    if (ShowDefaultOffer) {
        DefaultPrice->SetText(
            Quorvale::IAP::UI::OneLine(defaultProduct->CurrentMetadata().localizedPriceString));
    } else {
        DefaultPrice->SetText(OldPrice(defaultProduct));
    }
}

void IAPButtonSpecialOffer::SetButtonState(bool value) {
    switch (ProductPurchaseState) {
        case ButtonState::DisableInteractable:
            if (auto* b = button.Get()) b->SetInteractableValue(value);
            break;
        case ButtonState::DisableObject:
            gameObject()->SetActive(value);
            break;
        case ButtonState::None:
            break;
    }
    if (value) {
        // SubscribeOffers adds a listener to each offer, so the old ones go first. Subscribing
        // again also replays the offers, which brings the card up to date once it is allowed to
        // sell.
        UnsubscribeOffers();
        SubscribeOffers();
    } else {
        UnsubscribeOffers();
    }
    Subscribe(value);
}

void IAPButtonSpecialOffer::ProductPurchase() {
    IAPButtonDefault::ProductPurchase();
    // After a purchase the discount, timer and old price are hidden and the card describes its
    // default product again.
    SetSpecialOfferInformation(false);
}

// ---- the current-offer button ----

void IAPButtonCurrentSpecialOffer::OnEnable() {
    IAPButtonDefault::OnEnable();
    SetSpecialOffer();
    EventManager::OnTutorialBecameActive.RemoveAll(this);
    EventManager::OnTutorialBecameActive.Add(this, [this] {
        // dontShowOffer is true once a pop-up has been scheduled, so a starting tutorial closes
        // that screen; before then there is nothing to close.
        if (!dontShowOffer || FullScreenPopup.empty()) return;
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(FullScreenPopup);
    });
}

void IAPButtonCurrentSpecialOffer::OnDisable() {
    IAPButtonDefault::OnDisable();
    if (specialOffer_) specialOffer_->RemoveOnNewOffer(this);
    EventManager::OnTutorialBecameActive.RemoveAll(this);
}

void IAPButtonCurrentSpecialOffer::OnDestroy() {
    IAPButtonDefault::OnDestroy();
    if (specialOffer_) specialOffer_->RemoveOnNewOffer(this);
    EventManager::OnTutorialBecameActive.RemoveAll(this);
}

void IAPButtonCurrentSpecialOffer::ListenTo(SpecialOfferBase* offer) {
    if (!offer) {
        Show(SpecialOfferObject, false);
        return;
    }
    offer->AddOnNewOffer(this,
                         [this](SpecialOfferBase* o, bool on) { SetButtonInformation(o, on); });
    SetButtonInformation(offer, offer->IsSpecialOffer());
}

void IAPButtonCurrentSpecialOffer::SetSpecialOffer() {
    // Looked up once by ProductId and then kept. A failed lookup leaves null, so it is tried again
    // the next time the button is enabled; until then ListenTo hides the offer object.
    if (!specialOffer_) specialOffer_ = IAPManager::GetSpecialOffer(ProductId);
    ListenTo(specialOffer_);
}

void IAPButtonCurrentSpecialOffer::SetButtonInformation(SpecialOfferBase* specialOffer,
                                                        bool isSpecialOffer) {
    if (!specialOffer) return;
    IAPProduct* p = specialOffer->GetProduct();
    product_ = p;
    // A button tied to one product hides itself when the offer carries another. An empty
    // SpecificProductId accepts whatever the offer sells.
    if (!SpecificProductId.empty() && p && p->ProductId != SpecificProductId) {
        Show(SpecialOfferObject, false);
        return;
    }
    // With ShowDefaultOffer the button stays up between offers and just the discount, timer and
    // old price follow the offer. Without it the whole button follows: it is disabled when no
    // offer runs or the product is bought, and with no offer there is nothing more to fill in.
    if (ShowDefaultOffer) {
        Show(DiscountObject, isSpecialOffer);
        Show(TimerObject, isSpecialOffer);
        Show(OldPriceObject, isSpecialOffer);
    } else {
        Show(DiscountObject, true);
        Show(TimerObject, true);
        SetButtonState(isSpecialOffer && p && !p->IsPurchased());
        if (!isSpecialOffer) return;
    }
    if (!p) {
        Show(SpecialOfferObject, false);
        return;
    }
    auto* shop = dynamic_cast<DefaultProduct*>(p);
    if (!shop) return;
    defaultProduct = shop;
    OfferEndTime = specialOffer->GetEndTime();

    // A button without a pop-up has nothing to show, and starts no cool-down.
    tutorialIsActive = AnyTutorialActive();
    // Opens the pop-up unasked at most once until dontShowOffer is reset, and not during a
    // tutorial, within the cool-down or for a bought product. A missing Hub_tutorial entry reads
    // as 0, which also holds the pop-up back.
    if (!FullScreenPopup.empty() && !tutorialIsActive && FullScreenOfferHandler::CanShowOffer() &&
        !Quorvale::Analytics::AnalyticsManager::IsTutorial && !p->IsPurchased() &&
        SecurePlayerPrefs::GetInt("Hub_tutorial", 0) != 0 && !dontShowOffer) {
        // Both marks are set before the delayed call, so another button refreshed within that 0.1
        // s does not schedule a second pop-up.
        dontShowOffer = true;
        FullScreenOfferHandler::UpdateOfferCooldown();
        // The call captures a copy of the menu name and not the button, which may be gone by the
        // time it runs.
        const std::string popup = FullScreenPopup;
        engine::DelayedCalls::CallAfterRealtime(0.1f, [popup] {
            if (auto* menus = Quorvale::UI::MenuManager::Instance())
                menus->OpenMenu(popup, true, true);
        });
    }

    for (auto& product : IAPManager::GetAllProducts()) product->RemoveProductMetadata(this);
    p->GetProductMetadata(this, [this](const ProductMetadata& m) { SetProductInfo(m); });
    if (auto* b = button.Get()) b->SetInteractableValue(!p->IsPurchased());
    Show(OldPriceObject, true);
    SetText(OldPriceText, OldPrice(p));
    SetText(DiscountText, Discount(p));
    if (TimerText && gameObject()->activeInHierarchy()) {
        StopCoroutine("Countdown");
        StartCoroutine("Countdown", Countdown());
    }
}

engine::Routine IAPButtonCurrentSpecialOffer::Countdown() {
    while (true) {
        SetText(TimerText, CountdownText(OfferClock::UtcNow(), OfferEndTime));
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void IAPButtonCurrentSpecialOffer::SetButtonState(bool value) {
    switch (ProductPurchaseState) {
        case ButtonState::DisableInteractable:
            if (auto* b = button.Get()) b->SetInteractableValue(value);
            break;
        case ButtonState::DisableObject:
            // Besides hiding the offer object, the button is made inactive as well, so it cannot
            // be pressed if SpecialOfferObject is not set and just the warning is logged.
            if (auto* b = button.Get()) b->SetInteractableValue(value);
            if (auto* go = SpecialOfferObject.Get())
                go->SetActive(value);
            else
                engine::Log::Warning("Special Offer Object is NULL");
            break;
        case ButtonState::None:
            break;
    }
    Subscribe(value);
}

// ---- the random offer button ----

void IAPButtonRandomSpecialOffer::SetSpecialOffer() {
    // Picks among offers that have a product not yet bought. If none is left, the earlier choice
    // is kept, and ListenTo hides the object when there was no earlier choice.
    std::vector<SpecialOfferBase*> candidates;
    for (auto& offer : IAPManager::GetSpecialOffers()) {
        IAPProduct* p = offer->GetProduct();
        if (p && !p->IsPurchased()) candidates.push_back(offer.get());
    }
    if (!candidates.empty()) {
        const int n = static_cast<int>(candidates.size());
        int at = engine::Random::Range(0, n);
        // Draws again until the index differs from the last one: with three candidates and a last
        // index of 1, a draw of 1 is rejected and 0 or 2 is taken. With a single candidate the
        // loop could never end, hence the test for two or more.
        if (n >= 2) {
            while (at == lastOffer) at = engine::Random::Range(0, n);
            lastOffer = at;
        }
        // The old offer is released before the switch; once specialOffer_ points elsewhere,
        // OnDisable could no longer reach that listener and the old offer would go on updating
        // this button.
        if (specialOffer_) specialOffer_->RemoveOnNewOffer(this);
        specialOffer_ = candidates[at];
    }
    ListenTo(specialOffer_);
}

void IAPButtonRandomSpecialOffer::OnDisable() {
    IAPButtonCurrentSpecialOffer::OnDisable();
}

// ---- the selectable card ----

void IAPButtonSelectable::OnPointerClick() {
    SpecialOfferBase::ClearOfferBlockers();
    if (!defaultProduct) return;
    product_ = defaultProduct;
    // The product's own pop-up comes before the one set on the button. If neither is named, the
    // click opens nothing.
    const std::string menu = !defaultProduct->FullScreenPopup.empty()
                                 ? defaultProduct->FullScreenPopup
                                 : FullScreenPopup;
    if (menu.empty()) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(menu, true, true);
}

// ---- the full-screen offer's buy button ----

void IAPButtonFullScreenOffer::Awake() {
    if (SpecialOfferBase::SpecialOffersBlocked()) {
        gameObject()->SetActive(false);
        return;
    }
    IAPButtonDefault::Awake();
}

void IAPButtonFullScreenOffer::Start() {
    if (SpecialOfferBase::SpecialOffersBlocked()) gameObject()->SetActive(false);
}

void IAPButtonFullScreenOffer::OnEnable() {
    // Switching off here leads to an OnDisable that returns at its own blocked check, so neither
    // CloseMenu nor OnClose is sent for a screen that never opened.
    if (SpecialOfferBase::SpecialOffersBlocked()) {
        gameObject()->SetActive(false);
        return;
    }
    IAPButtonDefault::OnEnable();
    if (screenProduct_ && screenProduct_->IsPurchased()) {
        SetSpecialOfferInformation();
        gameObject()->SetActive(false);
        // Called after the object is switched off. OnClose marks the handler's offer as closed, so
        // if it fires during the deactivation, the default screen opened here still ends up marked
        // as active.
        if (OnAlreadyPurchasedOrUnavailable) OnAlreadyPurchasedOrUnavailable();
    } else {
        PresentOffer(ProductId);
    }
    MissionMapEvents::OpenMenu();
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
    EventManager::OnTurnOffSpecialOffers.Add(this, [this] { gameObject()->SetActive(false); });
}

void IAPButtonFullScreenOffer::OnDisable() {
    if (SpecialOfferBase::SpecialOffersBlocked()) return;
    IAPButtonDefault::OnDisable();
    MissionMapEvents::CloseMenu();
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
    // Tells the owner that the screen has gone; FullScreenOfferHandler uses it to clear
    // offerActive, which lets Show open an offer again.
    if (OnClose) OnClose();
}

void IAPButtonFullScreenOffer::OnDestroy() {
    IAPButtonDefault::OnDestroy();
    EventManager::OnTurnOffSpecialOffers.RemoveAll(this);
}

void IAPButtonFullScreenOffer::SetProduct(const std::string& id) {
    Rebind(id.empty() ? nullptr : IAPManager::GetProduct(id), id, id.empty(), [this] {
        // Set inside the callback because SetSpecialOfferInformation reads screenProduct_ right
        // after. The assignment following Rebind keeps the two in step even if the callback is not
        // run.
        screenProduct_ = defaultProduct;
        SetSpecialOfferInformation();
    });
    screenProduct_ = defaultProduct;
}

void IAPButtonFullScreenOffer::SetProduct(IAPProduct* product) {
    Rebind(product, product ? product->ProductId : "", !product, [this] {
        screenProduct_ = defaultProduct;
        SetSpecialOfferInformation();
    });
    screenProduct_ = defaultProduct;
}

void IAPButtonFullScreenOffer::SetButtonInfo() {
    IAPButtonDefault::SetButtonInfo();
    if (screenProduct_ && DefaultPrice) DefaultPrice->SetText(OldPrice(screenProduct_));
}

void IAPButtonFullScreenOffer::SetSpecialOfferInformation() {
    // Without a bound product the texts and the button stay as they are. Otherwise the price
    // listener is moved to the new product and the button is enabled unless that product is
    // already bought.
    if (!screenProduct_) return;
    for (auto& p : IAPManager::GetAllProducts()) p->RemoveProductMetadata(this);
    screenProduct_->GetProductMetadata(this,
                                       [this](const ProductMetadata& m) { SetProductInfo(m); });
    if (auto* b = button.Get()) b->SetInteractableValue(!screenProduct_->IsPurchased());
    SetText(DiscountText, Discount(product_));
}

void IAPButtonFullScreenOffer::SetButtonState(bool value) {
    switch (ProductPurchaseState) {
        case ButtonState::DisableInteractable:
            if (auto* b = button.Get()) b->SetInteractableValue(value);
            break;
        case ButtonState::DisableObject:
            gameObject()->SetActive(value);
            break;
        case ButtonState::None:
            break;
    }
}

// ---- the starter-pack card ----

void IAPStarterPackButton::SetProduct(IAPProduct* given) {
    // Set before the base call, so a SetButtonInfo triggered by it already sees the new pack. A
    // product that is not a starter pack gives null, and SetButtonInfo then stops after the base
    // part.
    product = dynamic_cast<StarterPackProduct*>(given);
    IAPButtonDefault::SetProduct(given);
}

void IAPStarterPackButton::SetProduct(const std::string& id) {
    product = id.empty() ? nullptr : IAPManager::GetProduct<StarterPackProduct>(id);
    IAPButtonDefault::SetProduct(id);
}

void IAPStarterPackButton::SetButtonInfo() {
    IAPButtonDefault::SetButtonInfo();
    if (!product) return;
    for (AmmoUIItem& row : AmmoUIItems) {
        // The layout fixes the rows and the pack fills them: the first ammo entry of the row's
        // type counts, and a row with no entry or an amount of 0 is hidden.
        const AmmoType* entry = nullptr;
        for (const AmmoType& ammo : product->Ammo)
            if (ammo.Type == row.Type) {
                entry = &ammo;
                break;
            }
        if (entry) SetText(row.AmountText, std::to_string(entry->Amount));
        Show(row.Object, entry && entry->Amount > 0);
    }
    SetText(HardCurrencyText,
            Quorvale::Utility::UtilityFunctions::AbbreviateMoney(product->HardCurrency));
    Show(HardCurrencyObject, product->HardCurrency > 0);
    SetText(IAPCurrencyText, std::to_string(product->IAPCurrency));
    Show(IAPCurrencyObject, product->IAPCurrency > 0);
    // A pack without a title key keeps the title text that is already on the card.
    if (!product->LocalizedTitle.empty())
        SetText(TitleText, engine::LocalizationManager::GetTranslation(product->LocalizedTitle));
    Show(DiscountObject, !product->DiscountUIText.empty());
    SetText(DiscountText, product->DiscountUIText);
    Show(BestOffer, product->BestOffer);
    auto catalogue = TreasureCatalogue::Global();
    for (std::size_t i = 0; i < TreasuresUI.size(); ++i) {
        TreasureUIInfo& row = TreasuresUI[i];
        // Rows and treasures are paired by position. With three rows and two treasures the third
        // row is hidden; treasures beyond the last row are not listed.
        if (i >= product->Treasures.size()) {
            Show(row.TreasureObject, false);
            continue;
        }
        const TreasureInfo& treasure = product->Treasures[i];
        SetText(row.AmountText, std::to_string(treasure.Amount));
        const TreasureChest* chest =
            catalogue ? catalogue->GetTreasureChest(treasure.Name) : nullptr;
        // Without a catalogue or a matching chest the row is still shown with its amount, and its
        // name text is left unchanged.
        if (chest) SetText(row.NameText, chest->ItemName());
        Show(row.TreasureObject, true);
    }
    for (std::size_t i = 0; i < ShipUI.size(); ++i) {
        TreasureUIInfo& row = ShipUI[i];
        // The pack stores ship ids, and each is looked up as a product to get its title. A row
        // past the end of the list, or one whose id finds no product, is hidden.
        DefaultProduct* ship = i < product->Ships.size()
                                   ? IAPManager::GetProduct<DefaultProduct>(product->Ships[i])
                                   : nullptr;
        if (ship) SetText(row.NameText, ship->Titel);
        Show(row.TreasureObject, ship != nullptr);
    }
}

}  // namespace Quorvale::IAP::SpecialOffers::UI
