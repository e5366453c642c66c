// The shop buttons, the offer cards and the full-screen offers over a small catalogue of the
// test's own, the local store and offers the test announces by hand.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/shopbuttons/IAPButton.h"
#include "game/liveops/store/shopbuttons/ShopButtonParts.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::shop_buttons_test {
namespace {

using engine::DateTime;
using Quorvale::IAP::UI::IAPButton;
using Quorvale::IAP::UI::IAPButtonDefault;
using namespace Quorvale::IAP::SpecialOffers;
using namespace Quorvale::IAP::SpecialOffers::UI;
using State = IAPButton::ButtonState;

// DateTime counts in ticks of 100 nanoseconds, 10'000'000 to the second, so an hour is 3600 *
// 10'000'000 = 36'000'000'000. The tests add multiples of this to the clock's ticks to place the
// end of an offer.
constexpr std::int64_t kHour = 36'000'000'000;

// An offer whose product and run the test sets and announces.
class HandOffer : public SpecialOfferBase {
public:
    bool IsSpecialOffer() const override { return running; }
    IAPProduct* GetProduct() override { return product; }
    engine::DateTime GetEndTime() const override { return end; }
    void Initialize() override {}
    // The product and the flag are stored before the event is raised, so a listener that asks
    // GetProduct or IsSpecialOffer during the call already gets the new answers. Ending a run with
    // `on` false still leaves the product set. The end time is not touched here; a test that needs
    // a countdown sets `end` first.
    void Announce(IAPProduct* p, bool on) {
        product = p;
        running = on;
        RaiseNewOffer(on);
    }
    IAPProduct* product = nullptr;
    bool running = false;
    engine::DateTime end;
};

// The local store, counting the purchases it is asked to start.
class CountingStore : public platform::purchasing::LocalPurchasing {
public:
    using LocalPurchasing::LocalPurchasing;
    // The count goes up before the call is passed on, so it tells how many purchases were asked
    // for, whether or not they complete. The tests read it right after a tap, without waiting for
    // the store's delay.
    void InitiatePurchase(const std::string& id) override {
        ++started;
        LocalPurchasing::InitiatePurchase(id);
    }
    int started = 0;
};

// Builds the catalogue, the hand-driven offers and both clocks anew for each test. The store is
// left out of the set-up: a test that needs one calls StartStore, so that others can look at cards
// and offers before any store is ready.
class ShopButtonsTest : public LiveOpsTest {
protected:
    // The order matters: the base set-up comes first, the catalogue is filled before it is handed
    // to IAPManager, and the store's product list is written from the finished catalogue. A store
    // started later takes its products from that setting.
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        Set("platform.purchasing.init_delay_ms", 100);
        Set("platform.purchasing.purchase_delay_ms", 100);
        clock = DateTime(2024, 3, 4, 10, 0, 0, engine::DateTimeKind::Utc);
        // Offer time and real time are separate clocks. Countdowns are measured against `clock`,
        // which stands still, while cool-downs and ticking follow `realtime`, so a test can let
        // time pass for one without changing the other.
        OfferClock::Set([this] { return clock; });
        engine::Time::SetRealtimeClock([this] { return realtime; });
        catalogue = std::make_shared<IAPInfo>();
        // The three gem products share the group "Gems", which lets a card made for one of them
        // switch to an offer for another. The other products are each alone in their group, and
        // Ship is the only one with a pop-up of its own.
        Add<DefaultProduct>("Gems", "Gems", ProductType::Consumable, 1.99f);
        Add<DefaultProduct>("GemsOffer", "Gems", ProductType::Consumable, 4.99f);
        Add<DefaultProduct>("GemsBig", "Gems", ProductType::Consumable, 9.99f);
        Add<DefaultProduct>("Ship", "Ship", ProductType::NonConsumable, 19.99f)->FullScreenPopup =
            "ShipPopup";
        Add<DefaultProduct>("Chest", "Chest", ProductType::NonConsumable, 2.99f);
        Add<DefaultProduct>("Flag", "Flag", ProductType::NonConsumable, 2.99f);
        for (const char* id : {"Daily", "Weekly", "TieredDailyOffers"}) {
            auto offer = std::make_shared<HandOffer>();
            offer->id = id;
            // The offer gets a plain pointer back to the catalogue that holds it, so the catalogue
            // must outlive its offers' use of it; the fixture's shared pointer sees to that for
            // the length of a test.
            offer->iapInfo = catalogue.get();
            catalogue->SpecialOffers.push_back(offer);
        }
        IAPManager::SetIAPProductsData(catalogue);
        nlohmann::json store = nlohmann::json::object();
        // The store lists every product at 1.0, unlike any catalogue price. The card texts
        // expected further down, 4.99 and 1.99, are therefore the catalogue's figures and cannot
        // be mistaken for the store's.
        for (auto& p : catalogue->IAPProducts) store[p->GlobalPlatformId] = {{"price", 1.0}};
        Set("platform.purchasing.products", store);
        // Completed purchases and failures are written down in the order they are reported. Tests
        // clear `bought` before a purchase and then run frames until it is no longer empty.
        IAPManager::OnPurchase.Add(this, [this](IAPProduct* p) { bought.push_back(p->ProductId); });
        IAPManager::OnFail.Add(
            this, [this](const std::string& m, IAPProduct*) { failures.push_back(m); });
    }
    // The run-time state of products and offers is reset while the catalogue is still there. The
    // real-time clock is taken back because its function captures this fixture, and the platform
    // because the restore button test switches it to Android.
    void TearDown() override {
        for (auto& p : catalogue->IAPProducts) p->ResetRunTimeState();
        for (auto& o : catalogue->SpecialOffers) o->ResetRunTimeState();
        engine::Time::SetRealtimeClock({});
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        LiveOpsTest::TearDown();
    }

    // The catalogue owns the new product and the returned pointer only borrows it, which is enough
    // to set further fields such as the pop-up or the contents of a pack.
    template <class T>
    T* Add(const char* id, const char* group, ProductType type, float price) {
        // Products added after the store's set-up are unknown to the store.
        auto p = std::make_shared<T>();
        p->ProductId = id;
        p->productGroup = group;
        p->GlobalPlatformId = std::string("com.test.") + id;
        p->productType = type;
        p->Price = price;
        // The title is simply the id. The starter pack test relies on this when it expects the
        // ship row to read "Ship".
        p->Titel = id;
        p->localisationSettings = {false, false, false};
        catalogue->IAPProducts.push_back(p);
        return p.get();
    }
    IAPProduct* Product(const char* id) { return catalogue->GetIAPProduct(id); }
    // The cast is unchecked. It holds because SetUp puts nothing but HandOffer objects into the
    // catalogue's offers; an offer of another type added there would break it.
    HandOffer* Offer(const char* id) {
        return static_cast<HandOffer*>(catalogue->GetSpecialOffer(id));
    }
    // The service is set before the manager is first asked for here, and frames then run until the
    // store's set-up delay has passed. A failed assertion leaves only this helper, not the test
    // that called it.
    void StartStore() {
        store = std::make_shared<CountingStore>(context_);
        IAPManager::SetService(store);
        IAPManager::Instance();
        ASSERT_TRUE(FramesUntil([] { return IAPManager::IsInitialized(); }));
    }
    // A button of kind T on an object of its own, with its game button and texts, bound to
    // `id` when it is created.
    template <class T>
    T* Button(const std::string& id, State state = State::None) {
        // The object is switched off before the components are added and switched on only when
        // every field is filled, so the card's start-up finds its id, state and texts in place.
        // Creating it active would let it start with empty fields.
        auto* go = engine::GameObject::Create("Card");
        go->SetActive(false);
        auto* press = go->AddComponent<Quorvale::UI::UIButton>();
        auto* button = go->AddComponent<T>();
        button->button = press;
        button->ProductId = id;
        button->ProductPurchaseState = state;
        button->PriceText = Text(go, "Price");
        button->TitleText = Text(go, "Title");
        button->PriceFrame = engine::GameObject::Create("PriceFrame", go->transform());
        button->PurchasedCheck = engine::GameObject::Create("Check", go->transform());
        go->SetActive(true);
        return button;
    }
    // Each text sits on a child object of its own, so one card can hold a price, a title and a
    // timer side by side.
    static engine::Text* Text(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
    }
    // A menu canvas with the menus of `ids` (all closed) and "Main" open.
    Quorvale::UI::MenuManager* Menus(const std::vector<std::string>& ids) {
        // As with the cards, the canvas stays inactive until all menus are listed, since the
        // manager opens its start-up menu from that list. The frame at the end lets this happen
        // before the caller looks at the current menu.
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->SetActive(false);
        auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
        menus->StartupMenu = "Main";
        std::vector<std::string> all = ids;
        all.push_back("Main");
        for (const std::string& id : all) {
            auto record = std::make_shared<Quorvale::UI::MenuInfo>();
            record->Id = id;
            record->Name = id;
            record->MenuRect = engine::GameObject::Create(id, canvas->transform());
            menus->Menus.push_back(record);
        }
        canvas->SetActive(true);
        Frame();
        return menus;
    }
    // With no menu open at all the answer is false, not an access through null.
    static bool Open(Quorvale::UI::MenuManager* menus, const std::string& id) {
        auto* current = menus->CurrentMenu();
        return current && current->Id == id;
    }

    // Frames with the real-time clock moving on.
    void Ticks(int count) {
        // Each frame moves real time on by a tenth of a second: three ticks make 0.3 seconds,
        // twelve make 1.2. Plain Frame calls leave `realtime` where it is.
        for (int i = 0; i < count; ++i) {
            realtime += 0.1;
            Frame();
        }
    }

    // The offer clock. No test moves it, so an end placed 26 hours ahead stays exactly 26 hours
    // ahead and the countdown texts can be compared to the second.
    DateTime clock;
    // Seconds of real time, moved on by Ticks or set outright to jump past a cool-down.
    double realtime = 1.0;
    // Empty until StartStore has run, so only tests that call it may read the purchase count.
    std::shared_ptr<CountingStore> store;
    std::vector<std::string> failures;
    std::shared_ptr<IAPInfo> catalogue;
    std::vector<std::string> bought;
};

// Runs the same steps for the three button states: buy, check the look of the owned card, then tap
// again. Each case takes a different non-consumable product, because once bought a product stays
// owned and a second case with it would not begin with an unowned card.
TEST_F(ShopButtonsTest, TapsBuyByTheOwnedStateAndTheCardFollowsThePurchase) {
    StartStore();
    struct Case {
        State state;
        const char* product;
        bool buysWhileOwned;
        bool shownWhenOwned;
        bool interactableWhenOwned;
    };
    // After the product name, the flags say whether a tap on an owned card still starts a
    // purchase, whether the card stays visible and whether its button can still be pressed.
    // DisableObject hides the card; DisableInteractable keeps it in view but dead.
    for (const Case& c : {Case{State::None, "Chest", true, true, true},
                          Case{State::DisableObject, "Flag", false, false, false},
                          Case{State::DisableInteractable, "Ship", false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        bought.clear();
        auto* card = Button<IAPButtonDefault>(c.product, c.state);
        EXPECT_NE(card->PriceText->text(), "");
        EXPECT_TRUE(card->PriceFrame->activeSelf());
        card->OnPointerClick();
        ASSERT_TRUE(FramesUntil([&] { return !bought.empty(); }));
        // The purchase completes: the card takes the owned look at once.
        EXPECT_EQ(card->gameObject()->activeSelf(), c.shownWhenOwned);
        EXPECT_EQ(card->button->Interactable(), c.interactableWhenOwned);
        if (c.state == State::None) {
            EXPECT_FALSE(card->PriceFrame->activeSelf());
            EXPECT_TRUE(card->PurchasedCheck->activeSelf());
        }
        EXPECT_FALSE(card->Subscribed());
        // The counter runs on through all cases, so the second tap is judged by the difference:
        // one more for State::None, none for the other two.
        const int started = store->started;
        card->OnPointerClick();
        EXPECT_EQ(store->started - started, c.buysWhileOwned ? 1 : 0) << "a tap while owned";
        Frames(3);
        engine::Object::DestroyImmediate(card->gameObject());
    }
}

// Covers the two ways a card stops listening: being bound to an empty id, and being destroyed.
TEST_F(ShopButtonsTest, RebindingToNothingUnsubscribesAndADestroyedCardIsNeverCalled) {
    StartStore();
    auto* card = Button<IAPButtonDefault>("Gems");
    ASSERT_TRUE(card->Subscribed());
    card->SetProduct(std::string());
    EXPECT_FALSE(card->Subscribed());
    EXPECT_EQ(card->Product(), Product("Gems")) << "the old product stays bound";

    // A destroyed card that still listened is dropped: the purchase reaches nobody freed.
    auto* gone = Button<IAPButtonDefault>("GemsBig");
    ASSERT_TRUE(gone->Subscribed());
    engine::Object::DestroyImmediate(gone->gameObject());
    // No store is started up for an answer here: the purchase is reported within the call itself,
    // as `bought` is checked with no frame in between. Both this call and Initialize speak for a
    // product whose card is gone, and exactly one purchase must be recorded.
    IAPManager::Instance()->ProductPurchase(Product("GemsBig"));
    static_cast<DefaultProduct*>(Product("GemsBig"))->Initialize();
    EXPECT_EQ(bought, std::vector<std::string>{"GemsBig"});
}

// The menus are built by hand and not with Menus, because the message window has to be added to
// its menu while the canvas is still inactive.
TEST_F(ShopButtonsTest, EachPurchaseIsThankedForInTheLocalisedTextUntilTheMessageIsDestroyed) {
    // The menus with an Okay window.
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->SetActive(false);
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    menus->StartupMenu = "Main";
    // MessageOkay has to come first, as the window is added to Menus[0] below.
    for (const char* id : {"MessageOkay", "Main"}) {
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        record->MenuRect = engine::GameObject::Create(id, canvas->transform());
        menus->Menus.push_back(record);
    }
    auto* window = menus->Menus[0]->MenuRect->AddComponent<Quorvale::UI::MessageMenu>();
    window->MessageType = Quorvale::UI::MessageType::Okay;
    window->Text = Text(window->gameObject(), "Message");
    canvas->SetActive(true);
    Frame();
    auto* message = engine::GameObject::Create("PurchaseMessage")
                        ->AddComponent<Quorvale::IAP::UI::IAPMessage>();
    StartStore();
    Frame();

    // The shipped text, never its key.
    const std::string thanks =
        engine::LocalizationManager::GetTranslation(Quorvale::IAP::UI::IAPMessage::kSuccessKey);
    EXPECT_EQ(thanks, "Thank you! Your purchase is aboard.");
    int opened = 0;
    // Counts how often the window becomes the current menu. A null menu and the return to "Main"
    // add nothing, so closing the window between two purchases does not disturb the count.
    menus->OnMenuChanged.Add(
        this, [&](Quorvale::UI::MenuInfo* menu) { opened += menu && menu->Id == "MessageOkay"; });
    for (const char* id : {"Gems", "Chest"}) {
        SCOPED_TRACE(id);
        bought.clear();
        IAPManager::Instance()->ProductPurchase(Product(id));
        ASSERT_TRUE(FramesUntil([&] { return !bought.empty(); }));
        EXPECT_TRUE(Open(menus, "MessageOkay"));
        EXPECT_EQ(window->Message(), thanks);
        // Closing the window lets the next purchase open it afresh; left open, it would pass the
        // Open check without proving anything about the second purchase.
        menus->CloseCurrentMenu(false);
    }
    EXPECT_EQ(opened, 2) << "one window a purchase";

    // Destroyed, the message hears no purchase.
    engine::Object::DestroyImmediate(message->gameObject());
    bought.clear();
    IAPManager::Instance()->ProductPurchase(Product("Gems"));
    ASSERT_TRUE(FramesUntil([&] { return !bought.empty(); }));
    EXPECT_FALSE(Open(menus, "MessageOkay"));
    EXPECT_EQ(opened, 2);
    // The listener holds a reference to the local `opened`, so it must be removed before the test
    // returns and that variable is gone.
    menus->OnMenuChanged.RemoveAll(this);
}

// Line breaks are taken out, not turned into spaces, wherever they stand: between the amount and
// the currency sign, as a pair, or at either end.
TEST_F(ShopButtonsTest, PriceTextsComeOnOneLine) {
    for (const char* text : {"1,99\n€", "1,99\r\n€", "\r1,99€\n"}) {
        EXPECT_EQ(Quorvale::IAP::UI::OneLine(text), "1,99€") << text;
    }
}

// Runs once with the button told to hide and once with it told to stay. Only the button that stays
// is pressed, first before and then after the store is ready, since the two refusals are reported
// in different ways.
TEST_F(ShopButtonsTest, TheRestoreButtonIsHiddenOnAndroidUnlessToldToStay) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    for (bool disable : {true, false}) {
        auto* go = engine::GameObject::Create("Restore");
        go->SetActive(false);
        auto* restore = go->AddComponent<Quorvale::IAP::IAPButtonRestorePurchases>();
        restore->DisableIfNotIOS = disable;
        go->SetActive(true);
        Frame();
        EXPECT_EQ(go->activeSelf(), !disable);
        if (!disable) {
            // StartStore is not used because it waits until the store is ready. Here the first
            // press has to come during the set-up delay, where the refusal reaches OnFail and
            // lands in `failures`.
            IAPManager::SetService(
                std::make_shared<platform::purchasing::LocalPurchasing>(context_));
            restore->OnPointerClick();
            EXPECT_EQ(failures, std::vector<std::string>{"RestorePurchases FAIL. Not initialized"});
            ASSERT_TRUE(FramesUntil([] { return IAPManager::IsInitialized(); }));
            // Once the store is ready, the refusal is looked for in the log. The capture starts
            // only now, so it holds nothing from the earlier press.
            engine::LogCapture log;
            restore->OnPointerClick();
            EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not supported on this platform"));
        }
    }
}

TEST_F(ShopButtonsTest, CountdownsShowTheHoursOfTheDayAndNeverGoBelowZero) {
    struct Case {
        std::int64_t left;
        const char* text;
    };
    // The hours wrap at a full day: 26 hours left show as 26 - 24 = 2, "02:00:00". One hour and 61
    // seconds carry over to "01:01:01", and an end that is an hour past shows zeros, not a
    // negative time.
    for (const Case& c : {Case{26 * kHour, "02:00:00"}, Case{kHour + 61 * 10'000'000, "01:01:01"},
                          Case{0, "00:00:00"}, Case{-kHour, "00:00:00"}}) {
        EXPECT_EQ(CountdownText(clock, DateTime(clock.Ticks() + c.left)), c.text) << c.left;
    }
}

// Follows one offer through a run: a product of another group is ignored, one of the same group
// takes over the card, and the end of the run brings back the card's own product, price and
// purchase.
TEST_F(ShopButtonsTest, ACardSwitchesOnlyToAnOfferOfItsGroupAndBackWhenTheRunEnds) {
    StartStore();
    auto* card = Button<IAPButtonSpecialOffer>("Gems");
    card->TimerText = Text(card->gameObject(), "Timer");
    card->TimerObject = engine::GameObject::Create("TimerFrame", card->transform());
    card->DefaultPrice = Text(card->gameObject(), "OldPrice");
    // A second card for the same product hears the same announcements but has ShowDefaultOffer
    // set, so the switch of the first card can be told apart from one that would affect every
    // card.
    auto* fixed = Button<IAPButtonSpecialOffer>("Gems");
    fixed->ShowDefaultOffer = true;
    HandOffer* daily = Offer("Daily");
    daily->end = DateTime(clock.Ticks() + 26 * kHour);

    daily->Announce(Product("Chest"), true);
    EXPECT_EQ(card->Product(), Product("Gems")) << "another group";
    daily->Announce(Product("GemsOffer"), true);
    EXPECT_EQ(card->Product(), Product("GemsOffer"));
    EXPECT_EQ(card->CurrentSpecialOffer(), daily);
    EXPECT_EQ(card->PriceText->text(), "\xE2\x82\xAC 4.99");
    EXPECT_TRUE(card->TimerObject->activeSelf());
    // The announcement switches product and price at once, but the countdown text is checked only
    // after a frame. 26 hours are left, shown as two.
    Frame();
    EXPECT_EQ(card->TimerText->text(), "02:00:00");
    EXPECT_EQ(fixed->Product(), Product("Gems")) << "ShowDefaultOffer never switches";

    // The same product is announced again with the run over; that alone must undo the switch,
    // without another offer taking its place.
    daily->Announce(Product("GemsOffer"), false);
    EXPECT_EQ(card->Product(), Product("Gems"));
    EXPECT_FALSE(card->TimerObject->activeSelf());
    EXPECT_EQ(card->PriceText->text(), "\xE2\x82\xAC 1.99");
    bought.clear();
    card->OnPointerClick();
    ASSERT_TRUE(FramesUntil([&] { return !bought.empty(); }));
    EXPECT_EQ(bought, std::vector<std::string>{"Gems"}) << "a press buys the default product";
}

// A destroyed card must leave every event it joined, whatever state it was in. Each case destroys
// a card in a different state and then raises those events, while a second card that stays alive
// shows that they really were raised.
TEST_F(ShopButtonsTest, ADestroyedOfferCardHearsNoMoreOffers) {
    HandOffer* daily = Offer("Daily");
    daily->end = DateTime(clock.Ticks() + 26 * kHour);
    // A card made before the store knows its prices waits for them; destroyed first, it is
    // never told.
    auto* early = Button<IAPButtonSpecialOffer>("Gems");
    daily->Announce(Product("GemsOffer"), true);
    ASSERT_EQ(early->CurrentSpecialOffer(), daily);
    engine::Object::DestroyImmediate(early->gameObject());
    StartStore();
    // Ends the run begun before the store was up, so the living card below starts on its own
    // product.
    daily->Announce(Product("GemsOffer"), false);
    // A card that lives on hears every announcement, so the ones below reach somebody.
    auto* living = Button<IAPButtonSpecialOffer>("Gems");
    living->TimerText = Text(living->gameObject(), "Timer");
    struct Case {
        const char* how;
        bool showingOffer;  // switched to the offer before it goes
        bool disabledFirst;
        bool blocked;  // offers are blocked when it goes
    };
    for (const Case& c : {Case{"while showing an offer", true, false, false},
                          Case{"while showing its own product", false, false, false},
                          Case{"after it was disabled", true, true, false},
                          Case{"while offers are blocked", true, false, true}}) {
        SCOPED_TRACE(c.how);
        // Each case begins with the run ended, so the new card comes up on "Gems" and shows the
        // offer only if the case announces it.
        daily->Announce(Product("GemsOffer"), false);
        auto* card = Button<IAPButtonSpecialOffer>("Gems");
        card->TimerText = Text(card->gameObject(), "Timer");
        card->SetRegisterForEscape(true);
        // The card was already active when the flag was set. Switching it off and on runs its
        // enabling again, now with the back key wanted.
        card->gameObject()->SetActive(false);
        card->gameObject()->SetActive(true);
        if (c.showingOffer) {
            daily->Announce(Product("GemsOffer"), true);
            ASSERT_EQ(card->CurrentSpecialOffer(), daily);
        }
        Frame();
        if (c.disabledFirst) card->gameObject()->SetActive(false);
        // The blocker is added after the card has switched and is cleared only after the
        // destruction, so the card is torn down while offers are blocked. The announcements that
        // follow need them open again.
        if (c.blocked) SpecialOfferBase::AddOfferBlocker();
        // The address is kept as a plain pointer just to ask the escape handler about it; after
        // the destruction it is compared and never followed.
        const void* gone = card;
        engine::Object::DestroyImmediate(card->gameObject());
        SpecialOfferBase::ClearOfferBlockers();
        EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(0, gone)) << "the back key";

        // Everything the card listened to speaks again: the offers, the language, the map's
        // call to turn the offers off, the shown product's texts and a purchase of it.
        daily->Announce(Product("GemsOffer"), true);
        // The run is then ended and started once more, so listeners hear both directions. It
        // finishes running, which is why the tap below buys "GemsOffer" and not "Gems".
        EXPECT_EQ(living->CurrentSpecialOffer(), daily);
        daily->Announce(Product("GemsOffer"), false);
        daily->Announce(Product("GemsOffer"), true);
        EventManager::LanguageChanged();
        Ticks(12);  // the countdowns tick on real time
        bought.clear();
        living->OnPointerClick();
        ASSERT_TRUE(FramesUntil([&] { return !bought.empty(); }));
        EXPECT_EQ(bought, std::vector<std::string>{"GemsOffer"});
        EventManager::TurnOffSpecialOffers();
        EXPECT_FALSE(living->gameObject()->activeSelf()) << "the living card hid itself";
        // The call to turn offers off has hidden the living card. It must be active again to hear
        // the next case's announcements.
        living->gameObject()->SetActive(true);
    }
}

// A card that stays while offers are blocked, as the gem packs do.
class StayingCard : public IAPButtonSpecialOffer {
public:
    bool CanOfferBlock() const override { return false; }
};

// Blocked offers close the open menu only when the card lets itself be blocked. The card is
// inactive while the menu opens and the blocker is added, so its enabling is the moment at which
// it decides.
TEST_F(ShopButtonsTest, BlockedOffersCloseTheMenuOfACardThatObeysThem) {
    auto* menus = Menus({"Shop"});
    struct Case {
        bool obeys;
        bool menuOpen;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.obeys);
        SpecialOfferBase::ClearOfferBlockers();
        // The two branches make different card types. The cast gives the conditional a common
        // type, to which the pointer to StayingCard then converts by itself.
        IAPButtonDefault* card =
            c.obeys ? static_cast<IAPButtonDefault*>(Button<IAPButtonSpecialOffer>("Gems"))
                    : Button<StayingCard>("Gems");
        card->gameObject()->SetActive(false);
        menus->OpenMenu("Shop", false, true);
        ASSERT_TRUE(Open(menus, "Shop"));
        SpecialOfferBase::AddOfferBlocker();
        card->gameObject()->SetActive(true);
        Frame();
        EXPECT_EQ(Open(menus, "Shop"), c.menuOpen);
        if (Open(menus, "Shop")) menus->CloseCurrentMenu(false);
    }
}

// One offer run meets the conditions in turn: no harbour visit yet, a tutorial in progress,
// everything clear, and already shown. Each step makes a new button, as if the player had come
// back to the screen.
TEST_F(ShopButtonsTest, TheCurrentOfferPopsItsPopUpOncePerRunAfterTheHarbourWelcome) {
    auto* menus = Menus({"DailyPopup"});
    HandOffer* daily = Offer("Daily");
    daily->end = DateTime(clock.Ticks() + kHour);
    daily->Announce(Product("Chest"), true);
    auto make = [&] {
        auto* go = engine::GameObject::Create("Current");
        go->SetActive(false);
        auto* b = go->AddComponent<IAPButtonCurrentSpecialOffer>();
        b->ProductId = "Daily";
        b->FullScreenPopup = "DailyPopup";
        b->TimerText = Text(go, "Timer");
        go->SetActive(true);
        return b;
    };
    make();
    Ticks(3);
    EXPECT_FALSE(Open(menus, "DailyPopup")) << "never before the first harbour visit";
    // A refused pop-up must not use up the run's single showing, or the third button could never
    // open it.
    EXPECT_FALSE(IAPButtonCurrentSpecialOffer::dontShowOffer);

    SecurePlayerPrefs::SetInt("Hub_tutorial", 1);
    // The event asks whether any tutorial is active and passes a function to call for yes. Calling
    // it here plays the part of a running tutorial; with no listener nobody says yes.
    EventManager::OnIsAnyTutorialActive.Add(this, [](const std::function<void()>& yes) { yes(); });
    make();
    Ticks(3);
    EXPECT_FALSE(Open(menus, "DailyPopup")) << "never during a tutorial";
    EventManager::OnIsAnyTutorialActive.RemoveAll(this);

    auto* shown = make();
    Ticks(3);
    EXPECT_TRUE(Open(menus, "DailyPopup"));
    // Real time has moved by several ticks, but the offer clock has not, so the full hour is still
    // shown.
    EXPECT_EQ(shown->TimerText->text(), "01:00:00");
    EXPECT_FALSE(FullScreenOfferHandler::CanShowOffer()) << "the cool-down started";
    menus->CloseCurrentMenu(false);
    // 700 seconds take the clock past the cool-down that the first showing started, so what keeps
    // the pop-up closed now is the once-per-run rule and not the waiting time.
    realtime += 700;
    make();
    Ticks(3);
    EXPECT_FALSE(Open(menus, "DailyPopup")) << "once per run";

    menus->OpenMenu("DailyPopup", true, true);
    EventManager::TutorialBecameActive();
    EXPECT_FALSE(Open(menus, "DailyPopup")) << "a tutorial closes it";
}

// The choice is made each time the button is enabled, so switching the object on and off four
// times gives four choices. Just two offers are running; the third in the catalogue was never
// announced and must not turn up.
TEST_F(ShopButtonsTest, TheRandomButtonAlternatesBetweenTwoOffers) {
    Offer("Daily")->Announce(Product("Chest"), true);
    Offer("Weekly")->Announce(Product("Ship"), true);
    auto* go = engine::GameObject::Create("Random");
    go->SetActive(false);
    auto* b = go->AddComponent<IAPButtonRandomSpecialOffer>();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        go->SetActive(true);
        shown.push_back(b->specialOfferBase()->id);
        go->SetActive(false);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Weekly", "Daily", "Weekly", "Daily"}));
}

// Fills a pack and checks which rows of the card show. There are more rows than contents for
// treasures, ships and ammunition, so that the hiding of spare rows is checked along with the
// filling of used ones.
TEST_F(ShopButtonsTest, StarterPackRowsFollowThePack) {
    auto* pack = Add<StarterPackProduct>("Pack", "Pack", ProductType::NonConsumable, 2.99f);
    // Neither chest exists, so no name can be found for the first two rows. They still show, with
    // their amounts, and the third row has no treasure and is hidden.
    pack->Treasures = {TreasureInfo{"NoSuchChest", 2, -1}, TreasureInfo{"NoSuchChest", 1, -1}};
    pack->Ships = {"Ship"};
    pack->Ammo = {{ProjectileType::Fireball, 20}};
    pack->BestOffer = true;
    struct Case {
        int gold;
        const char* text;
        bool goldRow;
    };
    // Thousands are cut to K and millions to M: 15000 gives "15K" and 12'000'000 gives "12M". Zero
    // still writes "0", but its row is hidden.
    for (const Case& c :
         {Case{15000, "15K", true}, Case{12'000'000, "12M", true}, Case{0, "0", false}}) {
        SCOPED_TRACE(c.gold);
        pack->HardCurrency = c.gold;
        auto* go = engine::GameObject::Create("PackCard");
        go->SetActive(false);
        auto* card = go->AddComponent<IAPStarterPackButton>();
        card->ProductId = "Pack";
        auto row = [&](const char* name) {
            IAPStarterPackButton::TreasureUIInfo info;
            info.TreasureObject = engine::GameObject::Create(name, go->transform());
            info.NameText = Text(info.TreasureObject.Get(), "Name");
            info.AmountText = Text(info.TreasureObject.Get(), "Amount");
            return info;
        };
        card->TreasuresUI = {row("T1"), row("T2"), row("T3")};
        card->ShipUI = {row("S1"), row("S2")};
        card->HardCurrencyObject = engine::GameObject::Create("Gold", go->transform());
        card->HardCurrencyText = Text(go, "GoldText");
        card->BestOffer = engine::GameObject::Create("Best", go->transform());
        IAPStarterPackButton::AmmoUIItem fire{
            ProjectileType::Fireball, Text(go, "Fire"),
            engine::GameObject::Create("FireRow", go->transform())};
        IAPStarterPackButton::AmmoUIItem chain{
            ProjectileType::Cannonball, Text(go, "Chain"),
            engine::GameObject::Create("ChainRow", go->transform())};
        // The list takes copies, but each copy refers to the same text and row objects, so the
        // checks below may go on using `fire` and `chain`. The pack holds no Cannonball, hence the
        // hidden second row.
        card->AmmoUIItems = {fire, chain};
        go->SetActive(true);

        EXPECT_EQ(card->HardCurrencyText->text(), c.text);
        EXPECT_EQ(card->HardCurrencyObject->activeSelf(), c.goldRow);
        EXPECT_TRUE(card->TreasuresUI[0].TreasureObject->activeSelf());
        EXPECT_EQ(card->TreasuresUI[0].AmountText->text(), "2")
            << "a missing chest keeps its amount";
        EXPECT_EQ(card->TreasuresUI[0].NameText->text(), "");
        EXPECT_FALSE(card->TreasuresUI[2].TreasureObject->activeSelf());
        EXPECT_TRUE(card->ShipUI[0].TreasureObject->activeSelf());
        EXPECT_EQ(card->ShipUI[0].NameText->text(), "Ship");
        EXPECT_FALSE(card->ShipUI[1].TreasureObject->activeSelf());
        EXPECT_EQ(fire.AmountText->text(), "20");
        EXPECT_TRUE(fire.Object->activeSelf());
        EXPECT_FALSE(chain.Object->activeSelf());
        EXPECT_TRUE(card->BestOffer->activeSelf());
        engine::Object::DestroyImmediate(go);
    }
}

// The handler shows a panel for the product announced last: the one listed under its id, or the
// default if none is. The second half covers the named offer's panels and what happens when the
// handler is disabled or destroyed.
TEST_F(ShopButtonsTest, TheOfferPanelOfTheProductOnOfferShowsAndADestroyedOneIsNeverCalled) {
    auto panel = [](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    };
    // The panels are not children of the handler's object. Switching it off and on therefore
    // leaves each panel as it was, and the test resets them by hand where it needs a clean start.
    auto* go = engine::GameObject::Create("Panels");
    go->SetActive(false);
    auto* handler = go->AddComponent<SpecialOfferHandler>();
    engine::GameObject* ship = panel("ShipPanel");
    engine::GameObject* other = panel("OtherPanel");
    engine::GameObject* remote = panel("RemotePanel");
    handler->SpecificOffers.push_back({"Ship", ship});
    handler->DefaultOffer = other;
    handler->RemoteConfigOffers.push_back(remote);
    handler->RemoteConfigID = "Weekly";
    go->SetActive(true);
    EXPECT_FALSE(ship->activeSelf() || other->activeSelf()) << "nothing on offer yet";

    HandOffer* daily = Offer("Daily");
    daily->Announce(Product("Ship"), true);
    EXPECT_TRUE(ship->activeSelf());
    daily->Announce(Product("Chest"), true);
    EXPECT_FALSE(ship->activeSelf()) << "the panel shown last gives way";
    EXPECT_TRUE(other->activeSelf()) << "no panel of its own: the default one";
    // Only the start of a run changes the panels. The announcement names Ship, yet the default
    // panel shown for Chest stays up.
    daily->Announce(Product("Ship"), false);
    EXPECT_TRUE(other->activeSelf()) << "a run's end changes nothing";
    Offer("Weekly")->Announce(Product("Ship"), true);
    EXPECT_TRUE(ship->activeSelf()) << "the offer that announced last";
    EXPECT_FALSE(remote->activeSelf()) << "the remote panels show only when enabled";

    // Enabled while the named offer presents an unowned product: its panels, and no listening.
    go->SetActive(false);
    ship->SetActive(false);
    other->SetActive(false);
    // "Weekly" still presents Ship and is the offer named in RemoteConfigID, so enabling now picks
    // the remote panel. In this mode the Chest announcement that follows changes nothing.
    go->SetActive(true);
    EXPECT_TRUE(remote->activeSelf());
    daily->Announce(Product("Chest"), true);
    EXPECT_FALSE(other->activeSelf());

    // Disabled or destroyed, the handler hears no offer.
    go->SetActive(false);
    // With the named offer's run over, enabling falls back to the ordinary choice. "Daily" still
    // presents Chest, so the default panel appears although nothing was announced since.
    Offer("Weekly")->Announce(Product("Ship"), false);
    go->SetActive(true);
    EXPECT_TRUE(other->activeSelf()) << "enabling evaluates every offer";
    go->SetActive(false);
    other->SetActive(false);
    daily->Announce(Product("Chest"), true);
    EXPECT_FALSE(other->activeSelf()) << "disabled";
    go->SetActive(true);
    engine::Object::DestroyImmediate(go);
    // Enabling had put the default panel up again. It is switched off after the handler is gone,
    // so if it came back on, only a handler still listening could have done it.
    other->SetActive(false);
    daily->Announce(Product("Chest"), true);
    EXPECT_FALSE(other->activeSelf()) << "destroyed";
}

// A press on this card opens a screen where other cards would start a purchase. The store is
// running, so a purchase asked for by mistake would be counted.
TEST_F(ShopButtonsTest, ASelectableCardOpensItsProductsScreenAndNeverBuys) {
    StartStore();
    auto* menus = Menus({"ShipPopup", "OwnPopup"});
    HandOffer* daily = Offer("Daily");
    daily->end = DateTime(clock.Ticks() + kHour);
    struct Case {
        const char* product;
        const char* own;  // the card's own pop-up
        const char* opens;
    };
    // The product's own pop-up wins over the card's, as Ship shows. Chest has none, so the card's
    // is used, and with that empty too the press leaves "Main" open.
    for (const Case& c : {Case{"Ship", "OwnPopup", "ShipPopup"},
                          Case{"Chest", "OwnPopup", "OwnPopup"}, Case{"Chest", "", "Main"}}) {
        SCOPED_TRACE(c.product);
        daily->Announce(Product(c.product), true);
        auto* go = engine::GameObject::Create("Selectable");
        go->SetActive(false);
        auto* card = go->AddComponent<IAPButtonSelectable>();
        // For this card ProductId holds the id of an offer; the product comes from whatever that
        // offer presents at the moment.
        card->ProductId = "Daily";
        card->FullScreenPopup = c.own;
        go->SetActive(true);
        Frame();
        SpecialOfferBase::AddOfferBlocker();
        card->OnPointerClick();
        EXPECT_FALSE(SpecialOfferBase::SpecialOffersBlocked()) << "the blockers are cleared";
        EXPECT_TRUE(Open(menus, c.opens)) << menus->CurrentMenu()->Id;
        Frames(5);
        EXPECT_EQ(store->started, 0);
        if (!Open(menus, "Main")) menus->CloseCurrentMenu(false);
        engine::Object::DestroyImmediate(go);
    }
}

// Adds a running offer for Ship and the handler that counts game events. The base set-up must come
// first, since the offer and product are looked up in its catalogue, and the pop-up's menu exists
// before the handler is created.
class FullScreenOffersTest : public ShopButtonsTest {
protected:
    void SetUp() override {
        ShopButtonsTest::SetUp();
        menus = Menus({"ShipPopup"});
        Offer("TieredDailyOffers")->Announce(Product("Ship"), true);
        handler = FullScreenOfferHandler::Instance();
        Frame();
    }
    // Tells whether the pop-up is open now, as 1 or 0, and closes it. A second call therefore
    // reports only a pop-up that opened after the first.
    int Opened() {
        const int was = opened;
        if (Open(menus, "ShipPopup")) {
            ++opened;
            menus->CloseCurrentMenu(false);
        }
        return opened - was;
    }
    Quorvale::UI::MenuManager* menus = nullptr;
    FullScreenOfferHandler* handler = nullptr;
    int opened = 0;
};

// Each event has its own count and threshold. Three wins open the pop-up, the first two only raise
// the count, and the opening sets it back to zero.
TEST_F(FullScreenOffersTest, CountedEventsOpenThePopUpAtTheirThresholdAndStartAgain) {
    struct Case {
        void (*raise)();
        BehaviourType type;
        int threshold;
    };
    // Real time stands still between the two cases, so the second opening also expects that the
    // first one has not left a cool-down behind.
    for (const Case& c :
         {Case{&EventManager::MissionWon, BehaviourType::BattleWon, 3},
          Case{&EventManager::MultiplayerMatchCompleted, BehaviourType::MultiplayerMatches, 5}}) {
        SCOPED_TRACE(c.threshold);
        for (int i = 1; i < c.threshold; ++i) c.raise();
        EXPECT_EQ(Opened(), 0);
        EXPECT_EQ(handler->Count(c.type), c.threshold - 1);
        c.raise();
        EXPECT_EQ(Opened(), 1);
        EXPECT_EQ(handler->Count(c.type), 0);
    }
    // The counts are kept: a new run reads them back.
    EventManager::MissionLost();
    EventManager::MissionLost();
    // The handler is destroyed and Instance makes a new one, which must find the two losses in
    // what was saved. The fixture's `handler` pointer is dead from here on.
    engine::Object::DestroyImmediate(handler->gameObject());
    EXPECT_EQ(FullScreenOfferHandler::Instance()->Count(BehaviourType::BattleLost), 2);
}

// During a tutorial wins are counted past the threshold of three, up to four, without opening. The
// fifth win opens, so the threshold is a minimum: a test for exactly three would have been missed
// for good.
TEST_F(FullScreenOffersTest, ATutorialHoldsTheCountAndTheFirstWinAfterItOpens) {
    EventManager::OnIsAnyTutorialActive.Add(this, [](const std::function<void()>& yes) { yes(); });
    for (int i = 0; i < 4; ++i) EventManager::MissionWon();
    EXPECT_EQ(Opened(), 0);
    EXPECT_EQ(handler->Count(BehaviourType::BattleWon), 4);
    EventManager::OnIsAnyTutorialActive.RemoveAll(this);
    EventManager::MissionWon();
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(handler->Count(BehaviourType::BattleWon), 0);
}

// The cool-down starts at 100. At 650 only 550 seconds have passed and the pop-up is held back; at
// 701 it is 601 and the pop-up opens. The count returns to zero either way, so a held-back pop-up
// is not made up for by the next win.
TEST_F(FullScreenOffersTest, TheCooldownHoldsAPopUpBackAndStillResetsTheCount) {
    realtime = 100;
    FullScreenOfferHandler::UpdateOfferCooldown();
    struct Case {
        double at;
        int opens;
    };
    for (const Case& c : {Case{650, 0}, Case{701, 1}}) {
        realtime = c.at;
        for (int i = 0; i < 3; ++i) EventManager::MissionWon();
        EXPECT_EQ(Opened(), c.opens) << c.at;
        EXPECT_EQ(handler->Count(BehaviourType::BattleWon), 0);
    }
    struct Clamp {
        std::int64_t remote;
        int seconds;
    };
    // The result is kept between zero and a day, 86400 seconds. The value 4'294'967'896 is 2^32 +
    // 600: cut to 32 bits before the comparison it would pass as a harmless 600, so the limit has
    // to be applied to the full 64-bit number.
    for (const Clamp& c :
         {Clamp{600, 600}, Clamp{-5, 0}, Clamp{4'294'967'896LL, 86400}, Clamp{86401, 86400}}) {
        EXPECT_EQ(ClampCooldown(c.remote), c.seconds) << c.remote;
    }
}

// The location follows the screen's life: enabling writes the offer's name into it and disabling
// puts "Hub" back. The type is set while the object is inactive, because the text is put together
// on enabling.
TEST_F(FullScreenOffersTest, AnOfferScreenNamesItsPurchaseLocation) {
    auto* go = engine::GameObject::Create("Screen");
    go->SetActive(false);
    go->AddComponent<SetAnalyticsPurchaseLocation>()->SpecialOfferType = "Daily";
    go->SetActive(true);
    EXPECT_EQ(Quorvale::Analytics::AnalyticsFacilitator::IAPLocation,
              "Daily Special Offer, True times shown");
    go->SetActive(false);
    EXPECT_EQ(Quorvale::Analytics::AnalyticsFacilitator::IAPLocation, "Hub");
}

}  // namespace
}  // namespace liveops_test::shop_buttons_test
