// The shop's store cards in the assembled game: the chest card is paid in gems and its chest
// opens in the treasure room, the chest turntable turns under a swipe; the shipyard's ship card
// is bound to the shown ship while the ship can be bought; the premium page's ship
// deal goes once the ship is bought and the owned badge comes; the offers page draws a running
// offer and shows the admiral's package in the layout the remote value chooses, with its price;
// the harbour dresses for Christmas when the remote switch is on; the settings offer restoring
// purchases only on Apple phones.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "content/prefabs/UI/Shop.h"
#include "content/prefabs/UI/StoreCards.h"
#include "content/scenes/HubHolidays.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/shop/ShipCards.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadServices.h"

namespace store_cards_road_test {
namespace {

using Quorvale::RemoteConfig::RemoteConfig;

class StoreCardsRoadTest : public ::testing::Test {
protected:
    StoreCardsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 7531);
        mainroad::InstallLocalStore(dispatcher);
    }
    ~StoreCardsRoadTest() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        mainroad::TearDownRun();
    }

    static std::string Text(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    template <class F>
    bool Until(F&& done, int frames) {
        return mainroad::UntilWithServices(engine, *dispatcher, done, frames);
    }
    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }
    // The remote values of the stand-in service, read at the service's start.
    void RemoteValues(const char* json) {
        std::ofstream(dataDir.path() / "remote_config_override.json") << json;
        platform::ServiceContext context = platform::ServiceContext::Default();
        context.dispatcher = dispatcher;
        RemoteConfig::SetService(std::make_shared<platform::firebase::LocalRemoteConfig>(context));
        RemoteConfig::Instance();
        ASSERT_TRUE(Until([] { return RemoteConfig::Initialized(); }, 30 * 5));
    }
    // Into the harbour with the store ready, then the shop's page by its tab.
    ::testing::AssertionResult OpenShopPage(const char* tab) {
        if (auto r = mainroad::EnterHarbour(engine, finger); !r) return r;
        IAPManager::Instance();
        if (!Until([] { return IAPManager::IsInitialized(); }, 30 * 10))
            return ::testing::AssertionFailure() << "the store did not start";
        if (auto r = Press(content::Shop::kHubButton); !r) return r;
        return Press(tab);
    }
    static std::string Price(const char* product) {
        auto* p = IAPManager::GetProduct<DefaultProduct>(product);
        return p ? p->CurrentMetadata().localizedPriceString : std::string("<no product>");
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher =
        std::make_shared<platform::ManualDispatcher>();
    engine::TempFolder dataDir{"storecardsroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(StoreCardsRoadTest, AChestIsPaidInGemsAndOpensInTheTreasureRoomAndItsTurntableTurns) {
    ASSERT_TRUE(OpenShopPage("ShopTabChests"));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("GoldenChest") != nullptr; }, 30));
    auto* chest = engine::Object::FindObjectOfType<Quorvale::IAP::UI::TreasurePack>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->PriceText->text(), "250") << "the chest's price in gems";
    EXPECT_EQ(chest->TitleText->text(), "Golden Chest");

    // A swipe to the right turns the chest.
    engine::RectTransform* pivot = road::Finger::Shown("ChestPivot");
    ASSERT_NE(pivot, nullptr);
    const float before = pivot->localEulerAngles().y;
    ASSERT_TRUE(finger.Swipe("ChestSwipe", {200, 40}, 10));
    engine.Step(5);
    const float turned = pivot->localEulerAngles().y - before;
    EXPECT_GT(turned, 0.5f) << "the chest turns with the swipe";

    // Short of gems nothing is bought (the counter offers its gems instead); with them the
    // chest is paid and opens.
    Account* account = Account::Instance();
    account->IapCurrencyProperty.SetHardSetProperty(100);
    ASSERT_TRUE(Press("ChestBuy"));
    EXPECT_EQ(account->IAPCurrency(), 100);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName));
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("ShopTabChests").empty(); }, 30 * 3))
        << mainroad::CurrentMenu() << ": " << road::Finger::Blocked("ShopTabChests");
    ASSERT_TRUE(Press("ShopTabChests"));
    account->IapCurrencyProperty.SetHardSetProperty(300);
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("ChestBuy").empty(); }, 30 * 3))
        << road::Finger::Blocked("ChestBuy");
    finger.Tap("ChestBuy");
    engine.Step(3);
    EXPECT_EQ(account->IAPCurrency(), 50);
    ASSERT_TRUE(Until([] { return road::Finger::Shown("OpenAllCards") != nullptr; }, 30 * 15))
        << "the treasure room shows the bought chest";
}

TEST_F(StoreCardsRoadTest, TheShipDealGoesOnceTheShipIsBoughtAndTheOwnedBadgeComes) {
    ASSERT_TRUE(OpenShopPage("ShopTabPremium"));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("RisingSunDeal") != nullptr; }, 30));
    EXPECT_EQ(road::Finger::Shown("RisingSunOwned"), nullptr);
    auto* ship = IAPManager::GetProduct<DefaultProduct>("ShipRisingSun");
    ASSERT_NE(ship, nullptr);
    auto* deal =
        road::Finger::Shown("RisingSunDeal")->GetComponent<Quorvale::IAP::UI::IAPButtonDefault>();
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->PriceText->text(), Price("ShipRisingSun"));

    ASSERT_TRUE(Press("RisingSunDeal"));
    ASSERT_TRUE(Until([ship] { return ship->IsPurchased(); }, 30 * 5));
    EXPECT_EQ(road::Finger::Shown("RisingSunDeal"), nullptr) << "an owned ship is not offered";
    // Back on the page after another one, the badge shows the ship owned.
    while (mainroad::CurrentMenu() != content::Shop::kMenu &&
           mainroad::CurrentMenu().find("IAP") == std::string::npos) {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
        menus->CloseCurrentMenu(false);
        engine.Step(3);
    }
    ASSERT_TRUE(Press("ShopTabGems"));
    ASSERT_TRUE(Press("ShopTabPremium"));
    EXPECT_NE(road::Finger::Shown("RisingSunOwned"), nullptr);
    EXPECT_EQ(road::Finger::Shown("RisingSunDeal"), nullptr);
}

TEST_F(StoreCardsRoadTest, TheOffersPageDrawsARunningOfferAndShowsThePackageInTheFirstLayout) {
    ASSERT_TRUE(OpenShopPage("ShopTabOffers"));
    // The first layout by default, with the package's store price.
    ASSERT_TRUE(Until([] { return road::Finger::Shown("TrapOfferPlain") != nullptr; }, 30));
    EXPECT_EQ(road::Finger::Shown("TrapOfferBanner"), nullptr);
    EXPECT_EQ(Text("TrapOfferPrice"), Price("AdmiralsPackage"));
    // Without the switch the harbour has no Christmas dressing.
    for (const char* name : {"ChristmasTree", "ChristmasLights"}) {
        auto* go = engine::GameObject::Find(name);
        EXPECT_TRUE(go == nullptr || !go->activeInHierarchy()) << name;
    }

    // The random card shows the product of one of the running offers.
    auto* card = engine::Object::FindObjectOfType<
        Quorvale::IAP::SpecialOffers::UI::IAPButtonRandomSpecialOffer>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->specialOfferBase(), nullptr) << "an offer was drawn";
    IAPProduct* shown = card->specialOfferBase()->GetProduct();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsPurchased());
    auto* offered = dynamic_cast<DefaultProduct*>(shown);
    ASSERT_NE(offered, nullptr);
    ASSERT_TRUE(Until([] { return road::Finger::Shown("RandomOfferCard") != nullptr; }, 30));
    EXPECT_EQ(Text("RandomOfferPrice"), offered->CurrentMetadata().localizedPriceString);
    // A tap buys it through the store.
    const std::string bought = offered->ProductId;
    int purchases = 0;
    IAPManager::OnPurchase.Add(this, [&](IAPProduct* p) { purchases += p->ProductId == bought; });
    ASSERT_TRUE(Press("RandomOfferCard"));
    EXPECT_TRUE(Until([&] { return purchases == 1; }, 30 * 5)) << bought;
    IAPManager::OnPurchase.RemoveAll(this);
}

TEST_F(StoreCardsRoadTest, TheRemoteValuesChooseTheBannerLayoutAndDressTheHarbourForChristmas) {
    RemoteValues(R"({"TrapOfferLayout": 1, "christmas": 1})");
    ASSERT_TRUE(OpenShopPage("ShopTabOffers"));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("TrapOfferBanner") != nullptr; }, 30));
    EXPECT_EQ(road::Finger::Shown("TrapOfferPlain"), nullptr);
    EXPECT_EQ(Text("TrapOfferPrice"), Price("AdmiralsPackage"));
    for (const char* name : {"ChristmasTree", "ChristmasLights"}) {
        auto* go = engine::GameObject::Find(name);
        EXPECT_TRUE(go && go->activeInHierarchy()) << name;
    }
    // The layout's buy button sells the package once.
    auto* package = IAPManager::GetProduct<DefaultProduct>("AdmiralsPackage");
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(Press("TrapOfferBuy"));
    ASSERT_TRUE(Until([package] { return package->IsPurchased(); }, 30 * 5));
    auto* buy = road::Finger::Shown("TrapOfferBuy");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->GetComponent<Quorvale::UI::UIButton>()->Interactable())
        << "an owned package is not sold again";
}

TEST_F(StoreCardsRoadTest, TheShipyardsShipCardIsBoundToTheShownShipWhileItCanBeBought) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    ASSERT_TRUE(Press("ShipyardButton"));
    ASSERT_TRUE(Until([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 3));
    auto* garage = Quorvale::Garage::GarageMenu::Shop();
    ASSERT_NE(garage, nullptr);
    auto* card = engine::Object::FindObjectOfType<Quorvale::IAP::UI::ShipPack>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->gameObject()->name(), "ShipCard");
    // The player's own ship has nothing to buy; the next one is for sale on the card; the
    // third waits for its requirements, and the card goes with the purchase panel.
    struct Step {
        const char* press;
        const char* ship;
        bool card;
    };
    const Step steps[] = {{nullptr, "El_Gigante", false},
                          {"NextShip", "Grimjaw", true},
                          {"NextShip", "RisingSun", false},
                          {"PreviousShip", "Grimjaw", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.ship);
        if (step.press) {
            ASSERT_TRUE(Press(step.press));
        }
        ASSERT_EQ(garage->CurrentShipId(), step.ship);
        EXPECT_EQ(road::Finger::Shown("ShipCard") != nullptr, step.card);
        if (!step.card) continue;
        ASSERT_NE(card->shipProduct(), nullptr);
        EXPECT_EQ(card->shipProduct()->ProductId, "ShipGrimjaw");
        EXPECT_EQ(card->TitleText->text(), "Grimjaw");
        EXPECT_EQ(card->GoldPrice->text(), "5000");
    }
}

// Into the harbour on `platform`, then its settings; whether they offer restoring purchases.
class RestoreRoadTest : public StoreCardsRoadTest,
                        public ::testing::WithParamInterface<engine::RuntimePlatform> {};

TEST_P(RestoreRoadTest, TheSettingsOfferRestoringPurchasesOnlyOnApplePhones) {
    const bool apple = GetParam() == engine::RuntimePlatform::IPhonePlayer;
    engine::Application::SetPlatform(GetParam());
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), "Settings");
    if (!apple) {
        EXPECT_EQ(road::Finger::Shown("RestorePurchasesButton"), nullptr)
            << "not offered where the store cannot restore";
        return;
    }
    ASSERT_NE(road::Finger::Shown("RestorePurchasesButton"), nullptr);
    engine::LogCapture log;
    ASSERT_TRUE(Press("RestorePurchasesButton"));
    EXPECT_TRUE(log.Contains("RestorePurchases")) << "the store was asked to restore";
}

INSTANTIATE_TEST_SUITE_P(Platforms, RestoreRoadTest,
                         ::testing::Values(engine::RuntimePlatform::Android,
                                           engine::RuntimePlatform::IPhonePlayer));

}  // namespace
}  // namespace store_cards_road_test
