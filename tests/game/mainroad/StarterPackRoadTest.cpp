// The harbour's offer panels in the assembled game: while the daily deals present the starter
// pack, the harbour shows the pack's own card in place of the daily offer's card; a tap opens
// the pack's screen, which lists what is in it and buys it through the local store, and the
// daily offer's card comes back with the next product.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/ui/OfferButtons.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using Quorvale::IAP::SpecialOffers::UI::IAPStarterPackButton;

class StarterPackRoadTest : public ::testing::Test {
protected:
    StarterPackRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 4321);
        platform::ServiceContext context = platform::ServiceContext::Default();
        context.dispatcher = dispatcher;
        context.settings.Set("platform.purchasing.init_delay_ms", 100);
        context.settings.Set("platform.purchasing.purchase_delay_ms", 100);
        IAPManager::SetService(std::make_shared<platform::purchasing::LocalPurchasing>(context));
        // A Tuesday at ten: the shipped daily deals present the starter pack first that day.
        OfferClock::Set([] {
            return engine::DateTime(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc) +
                   engine::TimeSpan::FromSeconds(engine::Time::unscaledTime());
        });
    }
    ~StarterPackRoadTest() override {
        OfferClock::Reset();
        mainroad::TearDownRun();
    }

    static std::string Text(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    static bool Showing(const engine::Ref<engine::GameObject>& go) {
        return go && go->activeInHierarchy();
    }
    template <class F>
    bool Until(F&& done, int frames) {
        return engine.StepUntil(
            [&] {
                dispatcher->Advance(std::chrono::milliseconds(33));
                return done();
            },
            frames);
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher =
        std::make_shared<platform::ManualDispatcher>();
    engine::TempFolder dataDir{"starterpackroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(StarterPackRoadTest, TheHarbourShowsThePacksCardWhoseScreenListsAndSellsIt) {
    // The store starts before the harbour, as the boot scene starts it.
    IAPManager::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    auto* deals = IAPManager::GetSpecialOffer("DailyDeals");
    ASSERT_NE(deals, nullptr);
    ASSERT_TRUE(engine.StepUntil([deals] { return deals->IsSpecialOffer(); }, 30 * 5));
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    auto* pack = dynamic_cast<StarterPackProduct*>(deals->GetProduct());
    ASSERT_NE(pack, nullptr) << "the daily deals present " << deals->GetProduct()->ProductId;

    // The pack's card in the offers' place, the daily offer's card away.
    ASSERT_TRUE(Until([] { return road::Finger::Shown("StarterPackCard") != nullptr; }, 30 * 3))
        << "the daily offer's card shows: " << !!road::Finger::Shown("DailyOfferCard");
    EXPECT_EQ(road::Finger::Shown("DailyOfferCard"), nullptr);
    EXPECT_EQ(Text(road::Finger::Shown("StarterPackCard")->GetComponentInChildren<engine::Text>()),
              pack->CurrentMetadata().localizedTitle);
    ASSERT_TRUE(Until([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3))
        << mainroad::CurrentMenu();

    // A tap opens the pack's screen with its contents.
    finger.Press("StarterPackCard");
    ASSERT_TRUE(Until([] { return mainroad::CurrentMenu() == "StarterPackOffer"; }, 30 * 2))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("OfferBuy").empty(); }, 30 * 2))
        << road::Finger::Blocked("OfferBuy");
    auto* card = engine::Object::FindObjectOfType<IAPStarterPackButton>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->TitleText), pack->CurrentMetadata().localizedTitle);
    EXPECT_EQ(Text(card->PriceText), pack->CurrentMetadata().localizedPriceString);
    EXPECT_EQ(Text(card->HardCurrencyText), "5000");
    EXPECT_EQ(Text(card->IAPCurrencyText), "100");
    ASSERT_EQ(card->AmmoUIItems.size(), 1u);
    EXPECT_EQ(Text(card->AmmoUIItems[0].AmountText), "20");
    EXPECT_TRUE(Showing(card->HardCurrencyObject) && Showing(card->IAPCurrencyObject) &&
                Showing(card->AmmoUIItems[0].Object));
    ASSERT_EQ(card->ShipUI.size(), 1u);
    EXPECT_TRUE(Showing(card->ShipUI[0].TreasureObject));
    EXPECT_EQ(Text(card->ShipUI[0].NameText), "Rising Sun");
    for (const auto& row : card->TreasuresUI)
        EXPECT_FALSE(Showing(row.TreasureObject)) << "the pack holds no chest";
    EXPECT_TRUE(Showing(card->BestOffer));
    EXPECT_EQ(Text(card->DiscountText), "-70%");

    // The screen buys the pack: granted, saved and thanked for.
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    const int gems = account->IAPCurrency();
    finger.Press("OfferBuy");
    ASSERT_TRUE(Until([pack] { return pack->IsPurchased(); }, 30 * 5));
    auto* ship = IAPManager::GetProduct<ShipProduct>("ShipRisingSun");
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->IsPurchased()) << "the pack's ship comes with it";
    EXPECT_EQ(account->HardCurrency(), gold + 5000 + ship->AdditionalGold);
    EXPECT_EQ(account->IAPCurrency(), gems + 100);
    EXPECT_NE(SecurePlayerPrefs::GetString(IAPManager::kGrantedKey, ""), "") << "saved";
    ASSERT_TRUE(Until([] { return mainroad::CurrentMenu() == "MessageOkay"; }, 30 * 3))
        << mainroad::CurrentMenu();
    EXPECT_FALSE(card->button->Interactable()) << "an owned pack is not sold again";

    // Back in the harbour the daily offer's card shows the deals' next product.
    finger.Press("OKButton");
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("OfferClose").empty(); }, 30 * 2))
        << road::Finger::Blocked("OfferClose");
    finger.Press("OfferClose");
    ASSERT_TRUE(Until([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(Until([] { return road::Finger::Shown("DailyOfferCard") != nullptr; }, 30 * 3));
    EXPECT_EQ(road::Finger::Shown("StarterPackCard"), nullptr);
    EXPECT_NE(deals->GetProduct(), pack);
    EXPECT_TRUE(road::Finger::Blocked("DailyOfferCard").empty())
        << road::Finger::Blocked("DailyOfferCard");
}

}  // namespace
