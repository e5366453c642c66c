// The special offers in the assembled game: the harbour's daily offer card counts down and buys
// its product through the local store; while the daily deals present the starter pack, the
// harbour shows the pack's own card, whose screen lists the pack and sells it; while a holiday
// offer runs, its card alone; and three won battles open the full-screen offer of the tiered
// daily offer's product at the battle's end screen.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/offers/offerviews/FullScreenOfferHandler.h"
#include "game/liveops/offers/offerviews/OfferButtons.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/missions/battle/GameManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/damage/Health.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadServices.h"

namespace offer_cards_road_test {
namespace {

using Quorvale::IAP::SpecialOffers::BehaviourType;
using Quorvale::IAP::SpecialOffers::FullScreenOfferHandler;
using Quorvale::IAP::SpecialOffers::UI::IAPButtonCurrentSpecialOffer;
using Quorvale::IAP::SpecialOffers::UI::IAPStarterPackButton;

class OfferCardsRoadTest : public ::testing::Test {
protected:
    OfferCardsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 4321);
        // The local store on a dispatcher the frames drive.
        mainroad::InstallLocalStore(dispatcher);
        // A Monday at ten unless a test sets another day: the daily deals run to the end of
        // the day.
        OfferClock::Set([this] {
            return engine::DateTime(2024, 3, day, 10, 0, 0, engine::DateTimeKind::Utc) +
                   engine::TimeSpan::FromSeconds(engine::Time::unscaledTime());
        });
    }
    ~OfferCardsRoadTest() override { mainroad::TearDownRun(); }

    static std::string Text(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    static std::string Menu() { return mainroad::CurrentMenu(); }
    // Frames, the stand-ins' clock moving with them, until `done`.
    template <class F>
    bool Until(F&& done, int frames) {
        return mainroad::UntilWithServices(engine, *dispatcher, done, frames);
    }

    static std::string Text(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    static bool Showing(const engine::Ref<engine::GameObject>& go) {
        return go && go->activeInHierarchy();
    }

    int day = 4;  // of March 2024
    std::shared_ptr<platform::ManualDispatcher> dispatcher =
        std::make_shared<platform::ManualDispatcher>();
    engine::TempFolder dataDir{"offercardsroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(OfferCardsRoadTest, TheHarboursDailyOfferCardCountsDownAndBuysThroughTheStore) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();  // the store, as the boot scene starts it
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    auto* deals = IAPManager::GetSpecialOffer("DailyDeals");
    ASSERT_NE(deals, nullptr);
    ASSERT_TRUE(engine.StepUntil([deals] { return deals->IsSpecialOffer(); }, 30 * 5));
    // The card has no pop-up of its own: the harbour's main menu stays in front.
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 3)) << Menu();
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("DailyOfferCard") != nullptr; }, 30 * 2));
    auto* card = engine::Object::FindObjectOfType<IAPButtonCurrentSpecialOffer>();
    ASSERT_NE(card, nullptr);
    auto* product = dynamic_cast<DefaultProduct*>(deals->GetProduct());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(card->TitleText->text(), product->CurrentMetadata().localizedTitle);
    EXPECT_EQ(card->PriceText->text(), product->CurrentMetadata().localizedPriceString);
    const std::string before = card->TimerText->text();
    Until([] { return false; }, 45);
    EXPECT_EQ(before.substr(0, 3), "13:") << "the run ends at 23:59:59: " << before;
    EXPECT_NE(card->TimerText->text(), before) << "the countdown moves on";

    // The card stands clear of the harbour's other controls.
    const engine::Rect at = road::Finger::ScreenRect(*road::Finger::Shown("DailyOfferCard"));
    for (const char* name :
         {"WarehouseButton", "ShipyardButton", "QuestBoardButton", "SetSail", "EndlessButton",
          "Multiplayer", "SettingsButton", "SpinTheWheelButton", "GiftTreeButton", "CargoHold",
          "QuestLogButton", "ShowTutorial", "ChestsButton"}) {
        if (engine::RectTransform* other = road::Finger::Shown(name)) {
            EXPECT_FALSE(road::Finger::ScreenRect(*other).Overlaps(at)) << name;
        }
    }

    // A tap buys the product through the local store: granted, saved, and thanked for.
    const std::string bought = product->ProductId;
    int purchases = 0;
    IAPManager::OnPurchase.Add(this, [&](IAPProduct* p) { purchases += p->ProductId == bought; });
    ASSERT_TRUE(road::Finger::Blocked("DailyOfferCard").empty())
        << road::Finger::Blocked("DailyOfferCard");
    finger.Tap("DailyOfferCard");
    ASSERT_TRUE(Until([&] { return purchases == 1; }, 30 * 5));
    IAPManager::OnPurchase.RemoveAll(this);
    EXPECT_NE(SecurePlayerPrefs::GetString(IAPManager::kGrantedKey, ""), "") << "saved";
    ASSERT_TRUE(Until([] { return Menu() == "MessageOkay"; }, 30 * 3)) << Menu();
    auto* message = engine::Object::FindObjectOfType<Quorvale::UI::MessageMenu>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message(), "Thank you! Your purchase is aboard.");
    // A chest is bought again and again: the card stays for sale.
    EXPECT_TRUE(card->button->Interactable());
    EXPECT_TRUE(road::Finger::Shown("DailyOfferCard"));
}

TEST_F(OfferCardsRoadTest, ThreeWonBattlesOpenTheTieredOffersFullScreenOfferAtTheEndScreen) {
    // A captain of some standing (the tiered offer presents nothing on the first level), and
    // the boot's services: the store and the full-screen offers.
    Account::Instance()->SetLevel(3);
    IAPManager::Instance();
    FullScreenOfferHandler* handler = FullScreenOfferHandler::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    auto* tiered = IAPManager::GetSpecialOffer(FullScreenOfferHandler::kTieredOffer);
    ASSERT_NE(tiered, nullptr);
    for (int battle = 1; battle <= 3; ++battle) {
        SCOPED_TRACE(battle);
        PlayerData::ResetHealth();
        PlayerData::CurrentEnemy = content::Battle::RoadEncounter();
        const int previous = GameManager::BattleNumber();
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        ASSERT_TRUE(Until(
            [previous] {
                return GameManager::BattleNumber() != previous &&
                       engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                       !mainroad::Afloat().empty();
            },
            30 * 30));
        engine.Step(2);
        for (Enemy* e : mainroad::Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        ASSERT_TRUE(finger.UntilPastTheLoot("NormalClaim", 30 * 20));
        ASSERT_TRUE(
            Until([&] { return handler->Count(BehaviourType::BattleWon) != battle - 1; }, 30 * 5));
        if (battle < 3) {
            EXPECT_EQ(handler->Count(BehaviourType::BattleWon), battle);
            EXPECT_EQ(Menu().rfind("FullScreenOffer/", 0), std::string::npos) << Menu();
        }
    }
    EXPECT_EQ(handler->Count(BehaviourType::BattleWon), 0) << "the count starts again";
    auto* product = dynamic_cast<DefaultProduct*>(tiered->GetProduct());
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(Until([&] { return "Global/" + Menu() == product->FullScreenPopup; }, 30 * 2))
        << Menu() << " instead of " << product->FullScreenPopup;
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("OfferBuy").empty(); }, 30 * 2))
        << road::Finger::Blocked("OfferBuy");
    EXPECT_EQ(Text("OfferTitle"), product->CurrentMetadata().localizedTitle);
    // The player closes it, takes the battle's reward and sails on to the map.
    finger.Press("OfferClose");
    ASSERT_TRUE(Until([] { return road::Finger::Blocked("NormalClaim").empty(); }, 30 * 5))
        << road::Finger::Blocked("NormalClaim");
    finger.Press("NormalClaim");
    ASSERT_TRUE(Until([] { return mainroad::Shown("NavButtons"); }, 30 * 10));
    finger.Press("Map");
    EXPECT_TRUE(Until(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder); }, 30 * 20));
}

TEST_F(OfferCardsRoadTest, TheHarbourShowsThePacksCardWhoseScreenListsAndSellsIt) {
    // A Tuesday: the shipped daily deals present the starter pack first that day. The store
    // starts before the harbour, as the boot scene starts it.
    day = 5;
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

TEST_F(OfferCardsRoadTest, WhileAHolidayOfferRunsTheHarbourShowsItsCardAlone) {
    // The remote values switch Christmas on; the store starts before the harbour.
    std::ofstream(dataDir.path() / "remote_config_override.json") << R"({"christmas": 1})";
    platform::ServiceContext context = platform::ServiceContext::Default();
    context.dispatcher = dispatcher;
    Quorvale::RemoteConfig::RemoteConfig::SetService(
        std::make_shared<platform::firebase::LocalRemoteConfig>(context));
    Quorvale::RemoteConfig::RemoteConfig::Instance();
    ASSERT_TRUE(Until([] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30 * 5));
    IAPManager::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    auto* holiday = IAPManager::GetSpecialOffer("HolidayOffers");
    ASSERT_NE(holiday, nullptr);
    ASSERT_TRUE(Until([holiday] { return holiday->IsSpecialOffer(); }, 30 * 5));
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("HolidayOfferCard") != nullptr; }, 30 * 3));
    for (const char* other : {"DailyOfferCard", "StarterPackCard"})
        EXPECT_EQ(road::Finger::Shown(other), nullptr) << other;
    auto* product = dynamic_cast<DefaultProduct*>(holiday->GetProduct());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->ProductId, "AdmiralsPackage");
    EXPECT_EQ(Text(road::Finger::Shown("HolidayOfferCard")->GetComponentInChildren<engine::Text>()),
              product->CurrentMetadata().localizedTitle);
    EXPECT_TRUE(road::Finger::Blocked("HolidayOfferCard").empty())
        << road::Finger::Blocked("HolidayOfferCard");
}

}  // namespace
}  // namespace offer_cards_road_test
