// The shop's cards and helpers, the shipyard's ship card and the shop pages over a small
// catalogue of the test's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyRulesProvider.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/shipyard/RequirementHandler.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/shop/ShipCards.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/liveops/store/shop/ShopPages.h"
#include "game/liveops/store/shop/Turntables.h"
#include "game/profile/account/Account.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::shop_cards_test {
namespace {

using namespace Quorvale::IAP::UI;

// An offer presenting the product the test gives it.
class PackOffer : public SpecialOfferBase {
public:
    // The offer is live exactly while `product` points at something, so a test opens or closes it
    // by setting that one field. The pointer is borrowed; the catalogue's list keeps the product
    // alive.
    bool IsSpecialOffer() const override { return product != nullptr; }
    IAPProduct* GetProduct() override { return product; }
    engine::DateTime GetEndTime() const override { return {}; }
    void Initialize() override {}
    IAPProduct* product = nullptr;
};

// GoogleTest builds a new fixture object for each test, so the catalogue and offer never carry
// over. The manager, the preferences and the installed economy rules are reached through statics,
// which is why SetUp sets them again every time.
class ShopCardsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Preferences outlive a single test: the ship card test, for one, writes a tier here.
        // Clearing them first keeps a stored value from deciding the next test's result.
        engine::PlayerPrefs::DeleteAll();
        // The gold packs are worth the economy's gold of the player's level.
        providers::Provider<IEconomyRules>::Install(std::make_unique<EconomyRulesProvider>());
        catalogue = std::make_shared<IAPInfo>();
        offer = std::make_shared<PackOffer>();
        offer->id = "Offer";
        // The offer gets the bare address of the catalogue, while the catalogue receives the
        // offer's shared pointer. Shared ownership in both directions would form a cycle that
        // never frees itself.
        offer->iapInfo = catalogue.get();
        catalogue->SpecialOffers.push_back(offer);
        // At this point the catalogue holds only the offer. Products join later through Add, on
        // the same object that was handed over here.
        IAPManager::SetIAPProductsData(catalogue);
    }
    void TearDown() override {
        // Products and offers drop their run time state while the catalogue is still whole, and
        // before the base fixture takes down what it set up.
        for (auto& p : catalogue->IAPProducts) p->ResetRunTimeState();
        for (auto& o : catalogue->SpecialOffers) o->ResetRunTimeState();
        LiveOpsTest::TearDown();
    }

    // Puts one visible product into the catalogue and returns a borrowed pointer. The list holds
    // shared pointers, so its growth does not move the products and pointers from earlier calls
    // stay valid. The id also serves as the product group, so products with different ids never
    // share a group: "GoldA" gets the group "GoldA" and the platform id "com.test.GoldA".
    template <class T>
    T* Add(const std::string& id, float price = 1.0f) {
        auto p = std::make_shared<T>();
        p->ProductId = id;
        p->productGroup = id;
        p->GlobalPlatformId = "com.test." + id;
        p->Price = price;
        p->ShowUI = true;
        p->localisationSettings = {false, false, false};
        catalogue->IAPProducts.push_back(p);
        return p.get();
    }
    // Every pack made here costs the default 1.0, so a test that depends on price order has to
    // overwrite Price on the returned pointer.
    IAPCurrencyProduct* Gems(const std::string& id, int amount, bool offerPack = false) {
        auto* p = Add<IAPCurrencyProduct>(id);
        p->Amount = amount;
        p->IsSpecialOffer = offerPack;
        return p;
    }
    static engine::Text* Text(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
    }

    std::shared_ptr<IAPInfo> catalogue;
    std::shared_ptr<PackOffer> offer;
};

// A shortage is passed as a negative number of gems: -120 asks for at least 120. Small, with 100,
// falls short and Medium, with 500, is the first normal pack to reach it, while -100 is met
// exactly by Small.
TEST_F(ShopCardsTest, TheShortageHelperBuysTheSmallestPackThatCoversTheShortage) {
    Gems("Small", 100);
    Gems("Medium", 500);
    Gems("Large", 1200);
    // Both offer packs stay in the catalogue for the whole test. What changes from row to row is
    // only which of them, if either, the live offer presents.
    auto* offer500 = Gems("Offer500", 500, true);
    auto* offer600 = Gems("Offer600", 600, true);
    struct Case {
        IAPCurrencyProduct* offered;
        int shortage;
        const char* bought;  // nullptr: none
    };
    const Case cases[] = {
        {offer500, -120, "Offer500"},                              // equal amounts favour the offer
        {offer600, -120, "Medium"},                                // the normal pack is smaller
        {nullptr, -120, "Medium"},                                 // offer packs only while offered
        {nullptr, -100, "Small"},     {offer600, -5000, nullptr},  // above every pack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortage);
        offer->product = c.offered;
        IAPCurrencyProduct* chosen = IAPGemsShortageHelper::Instance().Choose(c.shortage);
        if (c.bought)
            EXPECT_EQ(chosen ? chosen->ProductId : "<none>", c.bought);
        else
            EXPECT_EQ(chosen, nullptr);
    }
    // The largest normal pack holds 1200 gems, so with the offer closed nothing covers 5000 and
    // the purchase reports false.
    offer->product = nullptr;
    EXPECT_FALSE(IAPGemsShortageHelper::Instance().BuyGemsShortage(-5000));
    // The normal list is fixed for the run: offer packs never join it.
    const auto& normal = IAPGemsShortageHelper::Instance().IAPNormal;
    // Five packs are in the catalogue and the two flagged as offers are left out, which gives 3.
    // The check is an ASSERT because the next line indexes the list.
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(normal[0]->ProductId, "Small");
}

TEST_F(ShopCardsTest, AmountsAreGroupedByThreesAndShipsScaleBySize) {
    const std::pair<long long, const char*> amounts[] = {
        {0, "0"}, {150, "150"}, {1500, "1 500"}, {150000, "150 000"}, {1234567, "1 234 567"}};
    // Groups are counted from the right: 150 needs no space, 1500 gets one after the first digit,
    // and the seven digits of 1234567 get two.
    for (const auto& [amount, text] : amounts) EXPECT_EQ(GroupDigits(amount), text);
    // No single formula covers the sizes: 25 and 30 are divided by 300, 40 by 600, 16 by 150 and
    // 12 by 100, while 8 comes back unchanged. Size 25 therefore ends near 0.083, far below the 8
    // that size 8 gives.
    const std::pair<float, float> scales[] = {{25.0f, 25.0f / 300.0f}, {8.0f, 8.0f},
                                              {40.0f, 40.0f / 600.0f}, {16.0f, 16.0f / 150.0f},
                                              {12.0f, 12.0f / 100.0f}, {30.0f, 30.0f / 300.0f}};
    // Most of these scales are quotients a float can only approximate, hence the comparison with a
    // small tolerance. The size is printed because the scale alone would not tell which row
    // failed.
    for (const auto& [size, scale] : scales) EXPECT_FLOAT_EQ(ShipModelScale(size), scale) << size;
    // The text shows the part above 1 as a percentage: 1.25 is 25% more. A multiplier of exactly 1
    // adds nothing, so it gives no text at all.
    EXPECT_EQ(RewardBonusText(1.25f), "+25% REWARDS");
    EXPECT_EQ(RewardBonusText(1.0f), "");
}

TEST_F(ShopCardsTest, AReboundGoldCardPlaysNoEffectForItsOldPack) {
    auto* first = Add<HardCurrencyProduct>("GoldA");
    auto* second = Add<HardCurrencyProduct>("GoldB");
    // Both packs cost 10 gems, so the balance of 15 set further down pays for one purchase and
    // leaves 5.
    first->IAPCurrencyPrice = second->IAPCurrencyPrice = 10;
    Account* account = Account::Instance();
    int effects = 0;
    // `positioned` counts as 0 or 1, so a gold add that comes without a screen position leaves the
    // total alone. The handler is registered under `this`, the key that removes it at the end.
    account->HardCurrencyProperty.OnAddCurrencyFx.Add(
        this, [&](int, bool positioned, engine::Vector3) { effects += positioned; });
    auto* go = engine::GameObject::Create("GoldCard");
    auto* card = go->AddComponent<GoldPack>();
    card->AddFxPosition = go->transform();
    card->DescriptionText = Text(go, "Description");
    card->SetProduct(first);
    // Calling the product directly stands for a completed purchase: no store is asked and no gems
    // are taken, which isolates the link between the product and its card.
    first->OnProductPurchase();
    EXPECT_EQ(effects, 1) << "the bound pack's purchase plays the effect";
    card->SetProduct(second);
    first->OnProductPurchase();
    EXPECT_EQ(effects, 1) << "the old pack no longer reaches the card";
    second->OnProductPurchase();
    EXPECT_EQ(effects, 2);
    // A purchase with gems: paid from the gem counter, granted without the store.
    account->IapCurrencyProperty.SetProperty(15);
    // The purchases above may already have added gold, so the balance is read just before this
    // one. The amount granted comes from the economy rules, so the check asks only for an
    // increase.
    const int gold = account->HardCurrency();
    card->Purchase();
    EXPECT_EQ(account->IAPCurrency(), 5);
    EXPECT_GT(account->HardCurrency(), gold);
    // The card has to be gone before the next line runs, so it is destroyed on the spot. A
    // subscription left on the second pack would then reach a dead object.
    engine::Object::DestroyImmediate(go);
    second->OnProductPurchase();  // a destroyed card is never called
    // The total stood at 2 before the gem purchase, so 3 allows just one more positioned add
    // across that purchase and the call made after the card was destroyed.
    EXPECT_EQ(effects, 3) << "only the grant's own add of the second purchase";
    // The handler captured the local `effects` by reference and the account is reached through a
    // static, so the handler must go before this function returns.
    account->HardCurrencyProperty.OnAddCurrencyFx.RemoveAll(this);
}

TEST_F(ShopCardsTest, DisableOnPurchasedHidesAtOnceWithoutItsOtherProduct) {
    Add<DefaultProduct>("Pack")->productType = ProductType::NonConsumable;
    Add<DefaultProduct>("Other")->productType = ProductType::NonConsumable;
    auto make = [](const char* other) {
        auto* go = engine::GameObject::Create("Watched");
        auto* watcher = go->AddComponent<IAPDisableOnPurchased>();
        watcher->ProductId = "Pack";
        watcher->OtherProductId = other;
        return watcher;
    };
    IAPDisableOnPurchased* lone = make("");
    IAPDisableOnPurchased* pair = make("Other");
    Frame();
    // Pack has not been bought here. The two watchers differ only in OtherProductId, and that
    // alone hides the first after one frame while the second stays visible and keeps watching.
    EXPECT_FALSE(lone->gameObject()->activeSelf());
    EXPECT_TRUE(pair->gameObject()->activeSelf());
    EXPECT_TRUE(pair->Watching());
    // The product takes its purchase first and the manager's event is raised by hand afterwards,
    // so listeners run when the product has already changed. Pack is still unbought: the purchase
    // of Other is enough to hide the pair and end its watching.
    catalogue->GetIAPProduct("Other")->OnProductPurchase();
    IAPManager::OnPurchase.Invoke(catalogue->GetIAPProduct("Other"));
    EXPECT_FALSE(pair->gameObject()->activeSelf());
    EXPECT_FALSE(pair->Watching());
}

TEST_F(ShopCardsTest, ATurntableShowsTheFirstProductAskedForBeforeAndAfterItsStart) {
    auto* chest = Add<DefaultProduct>("Chest");
    auto* other = Add<DefaultProduct>("Other");
    auto make = [&] {
        auto* go = engine::GameObject::Create("Turntable");
        // The table stays inactive while its fields are filled, so that activation finds the pivot
        // and both entries in place.
        go->SetActive(false);
        auto* table = go->AddComponent<Spin3DObject>();
        table->rotationPivot = go->transform();
        // A braced list in a range-for needs one element type. The two pointers are therefore both
        // cast to the product base class, even though they already share a type here.
        for (IAPProduct* p : {static_cast<IAPProduct*>(chest), static_cast<IAPProduct*>(other)}) {
            Spin3DObject::SpinObject entry;
            entry.Product = p;
            // Both entries carry the same chest mark, so the table has to tell them apart by their
            // product.
            entry.isChest = true;
            entry.Object = engine::GameObject::Create(p->ProductId, go->transform());
            table->spinObjects.push_back(entry);
        }
        go->SetActive(true);
        return table;
    };
    // Asked for before the start step: shown at the start step.
    Spin3DObject* early = make();
    // The second entry is asked for on purpose: a start step that simply showed the first entry
    // would fail the checks below.
    early->Show3DObject(other);
    Frame();
    EXPECT_FALSE(early->spinObjects[0].Object->activeSelf());
    EXPECT_TRUE(early->spinObjects[1].Object->activeSelf());
    // Asked for first after the start step: shown at once.
    Spin3DObject* late = make();
    Frame();
    // Without a finished start step, the next call would be held back as in the early case and
    // this half of the test would prove nothing new.
    ASSERT_TRUE(late->Started());
    late->Show3DObject(chest);
    EXPECT_TRUE(late->spinObjects[0].Object->activeSelf());
    EXPECT_FALSE(late->spinObjects[1].Object->activeSelf());
    // A later request has to hide the model already on show as well as reveal the new one, so both
    // entries are checked.
    late->Show3DObject(other);
    EXPECT_FALSE(late->spinObjects[0].Object->activeSelf());
    EXPECT_TRUE(late->spinObjects[1].Object->activeSelf());
}

TEST_F(ShopCardsTest, ATierThreeShipCardIsLockedThenBuyableThenOwned) {
    auto* ship = Add<ShipProduct>("ShipA");
    ship->productType = ProductType::NonConsumable;
    // The leading `::` names the enum at global scope, whatever the used shop namespace may hold
    // under the same name.
    ship->CurrencyType = ::CurrencyType::HardCurrency;
    ship->CurrencyAmount = 300;
    ship->TierRequirement = 3;
    // The preference is written before the handler is created, so the handler starts at tier 2.
    // Against the ship's requirement of 3 this gives the locked state.
    engine::PlayerPrefs::SetInt(Quorvale::Garage::RequirementHandler::kPreference, 2);
    auto* tiers =
        engine::GameObject::Create("Tiers")->AddComponent<Quorvale::Garage::RequirementHandler>();
    // A handler left over from elsewhere would still answer as the instance, and the tier checks
    // would then depend on it instead of this one.
    ASSERT_EQ(Quorvale::Garage::RequirementHandler::Instance(), tiers);
    auto* go = engine::GameObject::Create("ShipCard");
    auto* card = go->AddComponent<ShipPack>();
    card->PriceFrame = engine::GameObject::Create("PriceFrame", go->transform());
    card->PurchasedCheck = engine::GameObject::Create("Check", go->transform());
    card->LockedFrame = engine::GameObject::Create("Locked", go->transform());
    card->GoldPriceObject = engine::GameObject::Create("Gold", go->transform());
    card->GemPriceObject = engine::GameObject::Create("Gems", go->transform());
    // The ship is priced in gold, so only the gold price gets a text. The gem side needs just an
    // object that can be hidden.
    card->GoldPrice = Text(card->GoldPriceObject.Get(), "Price");
    card->SetProduct("ShipA");
    EXPECT_TRUE(card->Locked());
    EXPECT_FALSE(card->PriceFrame->activeSelf());
    EXPECT_TRUE(card->LockedFrame->activeSelf());
    // The price is written although its frame is hidden: locking changes which frame is visible,
    // not whether the text is filled in.
    EXPECT_EQ(card->GoldPrice->text(), "300");
    EXPECT_FALSE(card->GemPriceObject->activeSelf());

    engine::PlayerPrefs::SetInt(Quorvale::Garage::RequirementHandler::kPreference, 3);
    // The old handler is removed before the new one is created, so the new one can become the
    // instance and start at tier 3. From here on `tiers` points at a destroyed object and must not
    // be used.
    engine::Object::DestroyImmediate(tiers->gameObject());
    engine::GameObject::Create("Tiers")->AddComponent<Quorvale::Garage::RequirementHandler>();
    // Binding the same product again makes the card work out its state afresh; the checks rely on
    // this call, not on the card noticing the new tier by itself.
    card->SetProduct("ShipA");
    EXPECT_FALSE(card->Locked());
    EXPECT_TRUE(card->PriceFrame->activeSelf());
    EXPECT_FALSE(card->LockedFrame->activeSelf());

    Account* account = Account::Instance();
    // The price is 300, so 100 gold is refused. The later balance of 500 pays it and leaves 200,
    // and the second attempt at an owned ship must leave that 200 untouched.
    account->HardCurrencyProperty.SetProperty(100);
    EXPECT_FALSE(card->Purchase()) << "a refused payment leaves the card buyable";
    EXPECT_TRUE(card->PriceFrame->activeSelf());
    account->HardCurrencyProperty.SetProperty(500);
    EXPECT_TRUE(card->Purchase());
    EXPECT_EQ(account->HardCurrency(), 200);
    EXPECT_TRUE(ship->IsPurchased());
    EXPECT_TRUE(card->PurchasedCheck->activeSelf());
    EXPECT_FALSE(card->PriceFrame->activeSelf());
    EXPECT_FALSE(card->Purchase()) << "owned: nothing more is charged";
    EXPECT_EQ(account->HardCurrency(), 200);
    // The second handler was never stored in a variable, so it is reached through the instance.
    // Removing it keeps its tier out of later tests.
    engine::Object::DestroyImmediate(
        Quorvale::Garage::RequirementHandler::Instance()->gameObject());
}

TEST_F(ShopCardsTest, AShipPricedInNeitherGoldNorGemsIsNotSoldOnItsCard) {
    auto* ship = Add<ShipProduct>("SoftShip");
    ship->productType = ProductType::NonConsumable;
    ship->CurrencyType = ::CurrencyType::SoftCurrency;
    ship->CurrencyAmount = 50;
    Account* account = Account::Instance();
    // The 500 gems would easily cover a price of 50, so a refusal cannot be put down to a short
    // balance. It has to come from the currency.
    account->IapCurrencyProperty.SetProperty(500);
    // No frame, check or price text is attached, so binding and purchase must also cope with a
    // card whose references are unset.
    auto* card = engine::GameObject::Create("ShipCard")->AddComponent<ShipPack>();
    card->SetProduct("SoftShip");
    EXPECT_FALSE(card->Purchase());
    EXPECT_EQ(account->IAPCurrency(), 500) << "no gems taken for a price never shown";
    EXPECT_FALSE(ship->IsPurchased());
}

TEST_F(ShopCardsTest, TheShipyardButtonsFollowTheUnlockTypeAndTheButtonsKind) {
    using Quorvale::Garage::UnlockType;
    // The card shows for a released ship that is still locked and has a product. The button needs
    // all of that and a matching kind: the button for IAPOnly ships goes with IAPOnly, the other
    // button with ShipyardTierRequired. Row two has the wrong kind, so it keeps the card and loses
    // the button.
    struct Case {
        bool released, unlocked;
        UnlockType type;
        bool iapOnlyButton, hasProduct;
        bool button, card;
    };
    const Case cases[] = {
        {true, false, UnlockType::IAPOnly, true, true, true, true},
        {true, false, UnlockType::IAPOnly, false, true, false, true},
        {true, false, UnlockType::ShipyardTierRequired, false, true, true, true},
        {true, false, UnlockType::ShipyardTierRequired, true, true, false, true},
        {true, true, UnlockType::IAPOnly, true, true, false, false},
        {true, false, UnlockType::IAPOnly, true, false, false, false},
        {false, false, UnlockType::IAPOnly, true, true, false, false},
    };
    for (const Case& c : cases) {
        const ShipyardButtons shown =
            ShipyardButtonsShown(c.released, c.unlocked, c.type, c.iapOnlyButton, c.hasProduct);
        EXPECT_EQ(shown.button, c.button) << static_cast<int>(c.type) << c.iapOnlyButton;
        EXPECT_EQ(shown.card, c.card) << static_cast<int>(c.type) << c.iapOnlyButton;
    }
}

// ---- the pages ----

const engine::RegisterTemplate kCard("Test/ShopCard", [](engine::GameObject& root) {
    // The template is registered during static initialisation, before any test runs, and is looked
    // up by its name. One bare button component is enough, since the page tests only read its
    // ProductId and whether its object is active.
    root.AddComponent<IAPButtonDefault>();
});

TEST_F(ShopCardsTest, ListsTakeTheExactClassesInAStablePriceOrder) {
    Add<DefaultProduct>("Plain", 2.0f);
    Gems("GemsA", 100)->Price = 5.0f;
    Gems("GemsB", 200)->Price = 1.0f;
    Gems("GemsC", 300)->Price = 5.0f;
    // At 9.0 this product would come last in the first list if it were taken, so its absence there
    // shows that ShowUI keeps it out.
    Add<DefaultProduct>("Hidden", 9.0f)->ShowUI = false;
    // Each id is followed by a space, including the last, which is why the expected strings end in
    // one.
    auto ids = [](IAPLoadUITemplates& list, const std::vector<DefaultProduct*>& products) {
        std::string out;
        for (DefaultProduct* p : list.OrderList(products)) out += p->ProductId + " ";
        return out;
    };
    auto* list = engine::GameObject::Create("List")->AddComponent<IAPLoadUITemplates>();
    // With Types untouched, plain products and gem packs are both taken, and the default order is
    // ascending: 1, 2, 5, 5.
    EXPECT_EQ(ids(*list, list->TakeProducts()), "GemsB Plain GemsA GemsC ");
    list->Types = {"Quorvale.IAP.Products.DefaultProduct"};
    EXPECT_EQ(ids(*list, list->TakeProducts()), "Plain ") << "a base class leaves derived out";
    list->Types = {"Gunmere.IAP.IAPCurrencyProduct"};
    list->OrderBy = IAPLoadUITemplates::OrderByType::Descend;
    // Turning the ascending list around would put GemsC before GemsA. The expected order holds
    // only if the sort compares the other way and leaves equal prices in catalogue order.
    EXPECT_EQ(ids(*list, list->TakeProducts()), "GemsA GemsC GemsB ") << "ties keep their order";
    list->Types = {"No.Such.Class"};
    // A class name that matches nothing gives an empty list; it does not fall back to taking
    // everything as an untouched filter does.
    EXPECT_TRUE(list->TakeProducts().empty());
}

TEST_F(ShopCardsTest, APagedListOfSevenAtThreeAPageWrapsBothWays) {
    // Prices rise from 1 to 7 along with the ids, so price order and id order agree. The pages are
    // P0 to P2, P3 to P5, and P6 alone.
    for (int i = 0; i < 7; ++i) Add<DefaultProduct>("P" + std::to_string(i), 1.0f + i);
    auto* go = engine::GameObject::Create("Paged");
    go->SetActive(false);
    auto* paged = go->AddComponent<IAPPagedTemplates>();
    paged->Template = engine::Templates::Find("Test/ShopCard");
    paged->ProductsPerPage = 3;
    paged->PageNumText = Text(go, "Page");
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<IAPButtonDefault>();
    paged->Preview = preview;
    go->SetActive(true);
    Frame();
    ASSERT_EQ(paged->CurrentProducts().size(), 3u);
    // MaxPages is the index of the last page, not the number of pages: seven products at three a
    // page make pages 0, 1 and 2. The text counts from one, hence "1/3".
    EXPECT_EQ(paged->MaxPages(), 2);
    EXPECT_EQ(paged->PageNumText->text(), "1/3");
    EXPECT_EQ(preview->ProductId, "P0");
    // A hidden card is written as "-", so the string shows which slots are empty as well as the
    // order of the products.
    auto shown = [&] {
        std::string out;
        for (auto& card : paged->CurrentProducts())
            out += card->gameObject()->activeSelf() ? card->ProductId + " " : "- ";
        return out;
    };
    paged->PrevPage();
    EXPECT_EQ(paged->CurrentPage(), 2) << "before the first page comes the last";
    // The three cards stay in the list on a short last page; the two without a product are hidden
    // rather than removed.
    EXPECT_EQ(shown(), "P6 - - ");
    EXPECT_EQ(paged->PageNumText->text(), "3/3");
    paged->NextPage();
    EXPECT_EQ(paged->CurrentPage(), 0) << "after the last page comes the first";
    paged->NextPage();
    EXPECT_EQ(shown(), "P3 P4 P5 ");
    // The index counts cards on the current page, not products overall: 2 on the page P3 P4 P5
    // selects P5.
    paged->OnSelected(2);
    EXPECT_EQ(preview->ProductId, "P5");
    paged->OnSelected(9);  // past the list: logged, the preview stays
    EXPECT_EQ(preview->ProductId, "P5");
}

TEST_F(ShopCardsTest, APageSizeBelowOneCountsAsOne) {
    for (int i = 0; i < 3; ++i) Add<DefaultProduct>("P" + std::to_string(i));
    auto* go = engine::GameObject::Create("Paged");
    go->SetActive(false);
    auto* paged = go->AddComponent<IAPPagedTemplates>();
    paged->Template = engine::Templates::Find("Test/ShopCard");
    // Taken literally, 0 would leave no cards and nothing to divide the products by. Counted as 1,
    // it gives three pages, so the last index is 2. Neither a page text nor a preview is attached,
    // so paging has to work without them.
    paged->ProductsPerPage = 0;
    go->SetActive(true);
    Frame();
    EXPECT_EQ(paged->CurrentProducts().size(), 1u);
    EXPECT_EQ(paged->MaxPages(), 2);
    paged->NextPage();
    // All three products cost the same, so P1 comes second only because equal prices keep
    // catalogue order.
    EXPECT_EQ(paged->CurrentProducts()[0]->ProductId, "P1");
}

TEST_F(ShopCardsTest, ShipListsPageFourCardsAtATime) {
    // Seven cards split into pages of four and three; three cards fill part of a single page. Both
    // buttons are thus tried with and without a page to go to.
    for (int count : {7, 3}) {
        SCOPED_TRACE(count);
        auto* go = engine::GameObject::Create("Ships");
        go->SetActive(false);
        auto* list = go->AddComponent<ShipListButtons>();
        list->PageNumText = Text(go, "Page");
        for (int i = 0; i < 4; ++i)
            list->IAPPos.emplace_back(
                engine::GameObject::Create("Slot", go->transform())->transform());
        for (int i = 0; i < count; ++i)
            list->Products.emplace_back(engine::GameObject::Create("Card", go->transform()));
        go->SetActive(true);
        Frame();
        auto shown = [&] {
            int n = 0;
            for (auto& card : list->Products) n += card->activeSelf();
            return n;
        };
        EXPECT_EQ(shown(), std::min(count, 4));
        EXPECT_EQ(list->PageNumText->text(), count == 7 ? "1/2" : "1/1");
        list->RightButton();
        // Both counts expect 3 for different reasons: seven cards have moved on to their last
        // three, while three cards had no second page and did not move.
        EXPECT_EQ(shown(), 3) << "the second page holds the last three; one page stays";
        list->RightButton();  // at the last page: nothing
        // CurrentPage starts at 1 in this list, unlike the index from 0 in the paged templates,
        // and it stops at either end instead of wrapping round.
        EXPECT_EQ(list->CurrentPage, count == 7 ? 2 : 1);
        list->LeftButton();
        EXPECT_EQ(list->CurrentPage, 1);
        EXPECT_EQ(shown(), std::min(count, 4));
    }
}

}  // namespace
}  // namespace liveops_test::shop_cards_test
