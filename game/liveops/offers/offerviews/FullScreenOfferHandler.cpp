/*
 * Turns game events into full-screen offers: listeners raise a count for each kind of event, and
 * outside a tutorial a count that reaches its threshold tries to open the pop-up and starts again
 * from zero. Ini subscribes and restores the saved counts, Start applies the remote values, and
 * each counted event writes the counts back. The buy buttons report through callbacks that open
 * the default screen or mark it closed. The cool-down stamp is shared with the current-offer
 * button, which sets it before its own pop-up. Two smaller behaviours show the panel for the
 * product on offer and set the purchase location for analytics.
 */
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::IAP::SpecialOffers {

namespace {

// Indexed by BehaviourType, so the order must follow the enum. The strings are also the keys of
// the saved table: renaming one makes Load miss the stored count and leave it at 0.
const char* const kTypeNames[] = {"BattleWon", "BattleLost", "SessionStart", "ReturnToHub",
                                  "MultiplayerMatches"};

}  // namespace

// Clamps in 64 bits before narrowing, so a huge remote value cannot wrap in the cast: -5 gives 0,
// 100000 gives 86400.
int ClampCooldown(std::int64_t seconds) {
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, 0, FullScreenOfferHandler::kMaxCooldown));
}

void FullScreenOfferHandler::Ini() {
    EventManager::OnMissionWon.Add(this, [this] { Log(BehaviourType::BattleWon); });
    EventManager::OnMissionLost.Add(this, [this] { Log(BehaviourType::BattleLost); });
    EventManager::OnSessionStart.Add(this, [this] { Log(BehaviourType::SessionStart); });
    EventManager::OnReturnToHub.Add(this, [this] { Log(BehaviourType::ReturnToHub); });
    EventManager::OnMultiplayerMatchCompleted.Add(
        this, [this] { Log(BehaviourType::MultiplayerMatches); });
    EventManager::OnTutorialBecameActive.Add(this, [this] {
        if (currentOffer >= 0 && currentOffer < static_cast<int>(Offers.size())) {
            if (auto* go = Offers[currentOffer].Get()) go->SetActive(false);
        }
    });
    WireOffers();
    Load();
}

void FullScreenOfferHandler::WireOffers() {
    if (!DefaultOffer && DefaultOfferMenu.empty()) return;
    for (auto& ref : Offers) {
        auto* go = ref.Get();
        if (!go) continue;
        if (auto* button = go->GetComponentInChildren<UI::IAPButtonFullScreenOffer>(true)) {
            // The callbacks look the handler up when they run instead of capturing it, so a button
            // that outlives the handler finds null and does nothing.
            button->OnAlreadyPurchasedOrUnavailable = [] {
                if (auto* h = UnSafeInstance()) h->ShowDefaultOffer();
            };
            button->OnClose = [] {
                if (auto* h = UnSafeInstance()) h->OfferClosed();
            };
        }
    }
}

void FullScreenOfferHandler::Start() {
    FullScreenOfferState.Owner = this;
    FullScreenOfferState.OnValidate({});
    FullScreenOfferCooldown.Owner = this;
    FullScreenOfferCooldown.OnValidate(
        [this](std::int64_t value) { adCooldown = ClampCooldown(value); });
    for (auto& config : ConfigObjects) {
        config.Owner = this;
        config.OnValidate({});
    }
}

void FullScreenOfferHandler::OnDestroy() {
    EventManager::OnMissionWon.RemoveAll(this);
    EventManager::OnMissionLost.RemoveAll(this);
    EventManager::OnSessionStart.RemoveAll(this);
    EventManager::OnReturnToHub.RemoveAll(this);
    EventManager::OnMultiplayerMatchCompleted.RemoveAll(this);
    EventManager::OnTutorialBecameActive.RemoveAll(this);
    Singleton::OnDestroy();
}

bool FullScreenOfferHandler::CanShowOffer() {
    const FullScreenOfferHandler* h = Instance();
    // A negative stamp means that nothing has been shown in this run, so the first offer need not
    // wait. After that the comparison is strict: with a stamp of 100 s and a cool-down of 600 s,
    // 700 s is still refused and anything later passes.
    if (h->lastShownTime < 0.0f) return true;
    return engine::Time::realtimeSinceStartup() - h->lastShownTime >
           static_cast<float>(h->adCooldown);
}

void FullScreenOfferHandler::UpdateOfferCooldown() {
    Instance()->lastShownTime = engine::Time::realtimeSinceStartup();
}

void FullScreenOfferHandler::ShowFullScreenOffer() {
    Instance()->Show();
}

void FullScreenOfferHandler::LogBehaviour(BehaviourType type) {
    Instance()->Log(type);
}

void FullScreenOfferHandler::Log(BehaviourType type) {
    if (FullScreenOfferState.IsActive()) return;
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(PlayerBehaviour.size())) return;
    ++PlayerBehaviour[index];
    // The flag is cleared, then raised by the callback if a tutorial answers. The test below
    // relies on that answer arriving before IsAnyTutorialActive returns.
    tutorialIsActive = false;
    EventManager::IsAnyTutorialActive([this] { tutorialIsActive = true; });
    const int threshold = type == BehaviourType::MultiplayerMatches ? 5 : 3;
    // The test is >= because a tutorial can hold the count past its threshold. A third win during
    // a tutorial leaves 3 standing, and the next win outside it makes 4 and calls Show. The count
    // returns to 0 whether or not Show opened a menu.
    if (PlayerBehaviour[index] >= threshold && !tutorialIsActive) {
        Show();
        PlayerBehaviour[index] = 0;
    }
    // Runs after the reset, so the saved table holds 0 and not the threshold just reached.
    Store();
}

void FullScreenOfferHandler::Show() {
    // offerActive is true while the default screen is open, which keeps a second offer from
    // opening over it.
    if (offerActive || !CanShowOffer()) return;
    SpecialOfferBase* offer = IAPManager::GetSpecialOffer(kTieredOffer);
    if (!offer) return;
    // The cast yields null for a product of another type as well as for no product; both end here,
    // as does a product that names no pop-up.
    auto* product = dynamic_cast<DefaultProduct*>(offer->GetProduct());
    if (!product || product->FullScreenPopup.empty()) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(product->FullScreenPopup, true, true);
}

void FullScreenOfferHandler::ShowDefaultOffer() {
    // The scene object takes precedence, and the menu name is used when the object is not set or
    // no longer resolves.
    if (auto* go = DefaultOffer.Get()) {
        go->SetActive(true);
    } else if (!DefaultOfferMenu.empty()) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance())
            menus->OpenMenu(DefaultOfferMenu, true, true);
    }
    offerActive = true;
}

void FullScreenOfferHandler::OfferClosed() {
    offerActive = false;
}

void FullScreenOfferHandler::Store() const {
    Quorvale::Tools::SerializableDictionary<std::string, int> table;
    for (int i = 0; i < static_cast<int>(PlayerBehaviour.size()); ++i)
        table.TryAdd(kTypeNames[i], PlayerBehaviour[i]);
    SecurePlayerPrefs::SetString(kSaveKey, table.ToXmlDocument());
}

void FullScreenOfferHandler::Load() {
    // Zeroing first means that an empty save, an unreadable one or a missing key all leave a count
    // of 0. Negative saved values are raised to 0 below.
    PlayerBehaviour.fill(0);
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    if (text.empty()) return;
    Quorvale::Tools::SerializableDictionary<std::string, int> table;
    std::string error;
    if (!table.FromXmlDocument(text, &error)) {
        engine::Log::Warning("FullScreenOfferHandler: unreadable \"PlayerBehaviour\" (" + error +
                             "), the counts start from 0");
        return;
    }
    for (int i = 0; i < static_cast<int>(PlayerBehaviour.size()); ++i) {
        if (const int* count = table.Find(kTypeNames[i])) PlayerBehaviour[i] = std::max(0, *count);
    }
}

void SpecialOfferHandler::OnEnable() {
    // A remotely named offer that is running and not yet bought takes over: its panels are shown
    // and the method returns without subscribing, so later offers do not change what is on screen.
    if (SpecialOfferBase* named = IAPManager::GetSpecialOffer(RemoteConfigID)) {
        IAPProduct* p = named->GetProduct();
        if (named->IsSpecialOffer() && p && !p->IsPurchased()) {
            for (auto& ref : RemoteConfigOffers)
                if (auto* go = ref.Get()) go->SetActive(true);
            return;
        }
    }
    for (auto& offer : IAPManager::GetSpecialOffers()) {
        offer->AddOnNewOffer(this, [this](SpecialOfferBase* o, bool on) { OnNewOffer(o, on); });
    }
    subscribed = true;
    // Offers already running may not be announced again, so their present state is replayed
    // through the same handler.
    for (auto& offer : IAPManager::GetSpecialOffers())
        OnNewOffer(offer.get(), offer->IsSpecialOffer());
}

void SpecialOfferHandler::OnNewOffer(SpecialOfferBase* offer, bool isSpecialOffer) {
    if (!isSpecialOffer || !offer) return;
    // The previous panel is hidden before the new one is chosen, so two offers' panels do not stay
    // up together.
    if (auto* last = lastOffer.Get()) last->SetActive(false);
    IAPProduct* product = offer->GetProduct();
    if (!product) return;
    engine::GameObject* shown = DefaultOffer.Get();
    for (auto& specific : SpecificOffers) {
        if (specific.ID == product->ProductId) {
            // The first entry with a matching ID wins. If its panel reference is empty, nothing is
            // shown; DefaultOffer serves products without an entry.
            shown = specific.Offer.Get();
            break;
        }
    }
    if (shown) shown->SetActive(true);
    lastOffer = shown;
}

void SpecialOfferHandler::OnDisable() {
    if (!subscribed) return;
    for (auto& offer : IAPManager::GetSpecialOffers()) offer->RemoveOnNewOffer(this);
    subscribed = false;
}

void SpecialOfferHandler::OnDestroy() {
    for (auto& offer : IAPManager::GetSpecialOffers()) offer->RemoveOnNewOffer(this);
}

void SetAnalyticsPurchaseLocation::OnEnable() {
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation =
        SpecialOfferType + " Special Offer, " +
        (FullScreenOfferHandler::CanShowOffer() ? "True" : "False") + " times shown";
}

void SetAnalyticsPurchaseLocation::OnDisable() {
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "Hub";
}

}  // namespace Quorvale::IAP::SpecialOffers
