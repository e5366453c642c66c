// The harbour's equipment shop and the shop list pages: the shop's first opening stocks its
// cards, a card bought with gold joins the owned items and is fitted on the equipment screen, a
// gem restock keeps the restock time, and the timer reads the hours of the day; the list pages'
// rows follow their items, the tier caption is rewritten with the language, and ammunition is
// priced by the building level without going below nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/shipyard/ShipStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/screens/BuyAmmoPage.h"
#include "game/items/equipment/screens/EquipmentManager.h"
#include "game/items/equipment/screens/EquipsPage.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentManager;
using Quorvale::Hub::ActiveType;
using Quorvale::Hub::BuyAmmoPage;
using Quorvale::Hub::BuySelectListItem;
using Quorvale::Hub::BuySelectListPage;
using Quorvale::Hub::EquipsPage;

class HarbourShopRoadTest : public ::testing::Test {
protected:
    HarbourShopRoadTest() { mainroad::PrepareRun(dataDir.path(), 8282); }
    ~HarbourShopRoadTest() override { mainroad::TearDownRun(); }

    // Opens the shop from the harbour's main menu.
    EquipsPage* OpenShop() {
        EXPECT_TRUE(mainroad::EnterHarbour(engine, finger));
        EXPECT_TRUE(engine.StepUntil(
            [] { return road::Finger::Blocked(content::Equipment::kShopButton).empty(); }, 30 * 5));
        finger.Press(content::Equipment::kShopButton);
        engine.Step(3);
        EXPECT_EQ(mainroad::CurrentMenu(), content::Equipment::kShopMenu);
        return engine::Object::FindObjectOfType<EquipsPage>();
    }
    static std::string Stored(int card) {
        return SecurePlayerPrefs::GetString(EquipsPage::SlotKey(card), "");
    }

    engine::TempFolder dataDir{"harbourshop"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HarbourShopRoadTest, TheFirstOpeningStocksTheCardsAndABoughtItemIsFitted) {
    EXPECT_EQ(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "NoTime"), "NoTime");
    EquipsPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->slots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto item = shop->slots[static_cast<std::size_t>(i)]->EquipmentData();
        ASSERT_TRUE(item && !item->IsEmpty()) << "card " << i;
        EXPECT_EQ(Stored(i), item->Save());
        EXPECT_FALSE(item->Purchased);
    }
    EXPECT_NE(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "NoTime"), "NoTime");
    EXPECT_EQ(shop->ResupplyTimerText->text(), "04:00:00") << "the timer starts from the restock";

    // The first card bought with gold; a second press on it does nothing.
    const auto item = shop->slots[0]->EquipmentData();
    const int price = item->GetPurchasePrice();
    ASSERT_GT(price, 0);
    Account::Instance()->SetHardCurrency(price + 10);
    ASSERT_TRUE(road::Finger::Blocked("BuyCard").empty()) << road::Finger::Blocked("BuyCard");
    finger.Press("BuyCard");
    EXPECT_TRUE(item->Purchased);
    EXPECT_EQ(Account::Instance()->HardCurrency(), 10);
    EXPECT_EQ(EquipmentData(Stored(0), false).Purchased, true);
    EXPECT_FALSE(shop->slots[0]->CardObject->activeSelf());
    EXPECT_TRUE(shop->slots[0]->CardPurchasedObject->activeSelf());
    Account::Instance()->SetHardCurrency(price + 10);
    shop->slots[0]->Buy();
    EXPECT_EQ(Account::Instance()->HardCurrency(), price + 10);
    ASSERT_EQ(Account::Instance()->OwnedEquipment.HardSetProperty().size(), 1u);

    // The bought item is fitted on the equipment screen and kept in the ship's record.
    finger.Press("EquipmentShopClose");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3));
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(content::Equipment::kHubButton).empty(); }, 30 * 5));
    finger.Press(content::Equipment::kHubButton);
    engine.Step(3);
    auto* screen = engine::Object::FindObjectOfType<EquipmentManager>();
    ASSERT_NE(screen, nullptr);
    auto* category = screen->CategoryOf(item->Type);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->Inventory->size(), 1u);
    const auto owned = category->Inventory->at(0);
    EXPECT_EQ(owned->ID, item->ID);
    screen->InventorySelected(owned);
    screen->Equip();
    finger.Press(content::Equipment::kHubBack);
    const auto record = Account::Instance()->CurrentShipSaveData();
    bool fitted = false;
    for (const auto& text : record->Equipment)
        fitted = fitted || (!text.empty() && EquipmentData(text, false).ID == item->ID);
    EXPECT_TRUE(fitted);
}

TEST_F(HarbourShopRoadTest, AGemRestockKeepsTheRestockTimeAndTheTimerShowsTheHoursOfTheDay) {
    EquipsPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::string time = SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "");
    const std::string before = Stored(0);
    Account::Instance()->IapCurrencyProperty.SetHardSetProperty(1);
    shop->ShuffleGems();
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 0);
    EXPECT_NE(Stored(0), before) << "a new item";
    EXPECT_EQ(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), ""), time);
    // Without a gem nothing is restocked.
    const std::string restocked = Stored(0);
    shop->ShuffleGems();
    EXPECT_EQ(Stored(0), restocked);

    struct Case {
        EquipsPage::TimeType type;
        int period;
        double sinceRestock;  // s
        const char* timer;
        bool due;
    };
    const Case cases[] = {
        {EquipsPage::TimeType::Hours, 30, 1, "05:59:59", false},
        {EquipsPage::TimeType::Seconds, 30, 29, "00:00:01", false},
        {EquipsPage::TimeType::Seconds, 30, 30, "...", true},
        {EquipsPage::TimeType::Minutes, 2, 61, "00:00:59", false},
        {EquipsPage::TimeType::Days, 1, 86400, "...", true},
    };
    for (const Case& c : cases) {
        shop->timeType = c.type;
        shop->TimeToResupply = c.period;
        shop->lastResupplyTime = Quorvale::TimeTools::ProtectedTime::GetUTCTime() -
                                 engine::TimeSpan::FromSeconds(c.sinceRestock);
        EXPECT_EQ(shop->CheckForShopResupply(), c.due) << c.timer;
        EXPECT_EQ(shop->ResupplyTimerText->text(), c.timer);
    }
}

TEST_F(HarbourShopRoadTest, TheArmourySellsAmmunitionByItsLevel) {
    ASSERT_NE(OpenShop(), nullptr);
    auto* page = engine::Object::FindObjectOfType<BuyAmmoPage>();
    ASSERT_NE(page, nullptr);
    // At level 0 every shot for sale shows its tier; the armoury raised to level 1 sells
    // the shots of that level at nine tenths of the price.
    for (const auto& row : page->listItems)
        EXPECT_TRUE(row->LevelRequiredButton->gameObject()->activeSelf());
    auto& progress = Quorvale::Hub::BuildingProgress::Of(page->MenuData());
    progress.UpgradeShop();
    progress.CheckUpgrade(true);
    ASSERT_EQ(progress.GetLevel(), 1);
    // The kinds with unlimited shots are not sold.
    struct Row {
        ProjectileType type;
        ActiveType state;
        int priceOrTier;
    };
    const Row expected[] = {
        {ProjectileType::Fireball, ActiveType::Buy, 360},
        {ProjectileType::Chain, ActiveType::Buy, 270},
        {ProjectileType::Scatter, ActiveType::LevelRequired, 2},
        {ProjectileType::MortarBall, ActiveType::LevelRequired, 2},
    };
    ASSERT_EQ(page->listItems.size(), std::size(expected));
    const auto list = page->ShopList();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Row& e = expected[i];
        BuySelectListItem* row = page->listItems[i].Get();
        EXPECT_EQ(list[static_cast<std::size_t>(page->ShopIndexOfRow(static_cast<int>(i)))]->Type,
                  e.type);
        EXPECT_EQ(row->BuyButton->gameObject()->activeSelf(), e.state == ActiveType::Buy);
        EXPECT_EQ(row->LevelRequiredButton->gameObject()->activeSelf(),
                  e.state == ActiveType::LevelRequired);
        EXPECT_EQ(e.state == ActiveType::Buy ? row->price : row->level, e.priceOrTier);
    }
    // A shot bought with gold: one more owned and the count shown again.
    Account* account = Account::Instance();
    const int owned = account->OnRequestAmmoAmount(ProjectileType::Fireball);
    account->SetHardCurrency(400);
    engine.Step(2);
    ASSERT_TRUE(road::Finger::Blocked("BuyAmmo").empty()) << road::Finger::Blocked("BuyAmmo");
    finger.Press("BuyAmmo");
    EXPECT_EQ(account->HardCurrency(), 40);
    EXPECT_EQ(account->OnRequestAmmoAmount(ProjectileType::Fireball), owned + 1);
    auto* upgradeRow = dynamic_cast<Quorvale::Hub::UpgradeListItem*>(page->listItems[0].Get());
    ASSERT_NE(upgradeRow, nullptr);
    EXPECT_EQ(upgradeRow->ItemText->text(), "<size=30>" + std::to_string(owned + 1) + "</size>");
    // Short of gold nothing is bought.
    finger.Press("BuyAmmo");
    EXPECT_EQ(account->OnRequestAmmoAmount(ProjectileType::Fireball), owned + 1);
}

TEST(EquipsPageChests, AnEpicItemOpensTheRareChest) {
    EXPECT_EQ(EquipsPage::ChestIdFor(0), "EquipmentNormal");
    EXPECT_EQ(EquipsPage::ChestIdFor(1), "EquipmentRare");
    EXPECT_EQ(EquipsPage::ChestIdFor(2), "EquipmentRare");
    EXPECT_EQ(EquipsPage::ChestIdFor(3), "EquipmentLegendary");
    EXPECT_EQ(EquipsPage::ChestIdFor(7), "Equipment");
}

TEST(BuyAmmoPagePrice, TheLevelFactorStopsAtNothing) {
    struct Case {
        float factor, maxPrice, price;
        int level;
        int expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 100.0f, 2, 80}, {1.0f, 1.0f, 100.0f, 0, 100}, {0.5f, 2.0f, 90.0f, 5, 45},
        {1.0f, 1.0f, 100.0f, 10, 0}, {1.0f, 1.0f, 100.0f, 12, 0},  {1.0f, 1.0f, 100.0f, 40, 0},
        {1.0f, 1.0f, 2.5f, 0, 2},  // halves to even
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyAmmoPage::AmmoPrice(c.factor, c.maxPrice, c.price, c.level), c.expected)
            << "level " << c.level;
}

// A page over names, some of which are not listed.
class NamesPage : public BuySelectListPage<std::string> {
public:
    std::vector<std::string> names;
    std::vector<std::string> ignored;
    std::vector<std::string> bought;

    std::vector<std::string> ShopList() override { return names; }
    engine::Template ListItemTemplate() override { return engine::Templates::Find(kRow); }
    std::string SaveID() override { return "NamesPageUnlocks"; }
    bool IgnoreCondition(const std::string& item, int) override {
        return std::find(ignored.begin(), ignored.end(), item) != ignored.end();
    }
    void SetListdata(BuySelectListItem& row, const std::string& item, int index) override {
        row.SetPrice(index * 10);
        row.SetButtonState(item == "locked" ? ActiveType::LevelRequired : ActiveType::Buy);
        if (item == "locked") row.SetLevel(3);
    }
    void OnClickBuy(int index, BuySelectListItem&) override { bought.push_back(names[index]); }
    void Refresh() { UpdateList(); }

    static constexpr const char* kRow = "Tests/NamesPageRow";
};

const engine::RegisterTemplate kNamesRow(NamesPage::kRow, [](engine::GameObject& root) {
    content::ui::Box("Frame", root.transform(), {0, 0}, {400, 80});
    auto* row = root.AddComponent<BuySelectListItem>();
    row->BuyButton = content::ui::LabelledButton("Buy", root.transform(), {0, 0}, {100, 60}, "",
                                                 {0, 0, 0, 1}, 20);
    row->LevelRequiredButton = content::ui::LabelledButton("Tier", root.transform(), {0, 0},
                                                           {100, 60}, "", {0, 0, 0, 1}, 20);
});

TEST_F(HarbourShopRoadTest, ListRowsFollowTheirItemsAndTheTierCaptionFollowsTheLanguage) {
    engine::GameObject* go = engine::GameObject::Create("NamesPage");
    go->AddComponent<engine::RectTransform>();
    auto* page = go->AddComponent<NamesPage>();
    page->Content = go->transform();
    page->names = {"anchor", "flag", "locked", "sail"};
    page->ignored = {"flag"};
    page->Refresh();
    ASSERT_EQ(page->listItems.size(), 3u);
    page->listItems[1]->BuyButton->onClick.Invoke();
    EXPECT_EQ(page->bought, std::vector<std::string>{"locked"});

    // "flag" is listed now: the rows after it shift and act on what they show.
    page->ignored.clear();
    page->Refresh();
    ASSERT_EQ(page->listItems.size(), 4u);
    const int expectedPrice[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->ShopIndexOfRow(i), i);
        EXPECT_EQ(page->listItems[static_cast<std::size_t>(i)]->price, expectedPrice[i]);
    }
    page->listItems[1]->BuyButton->onClick.Invoke();
    page->listItems[3]->BuyButton->onClick.Invoke();
    EXPECT_EQ(page->bought, (std::vector<std::string>{"locked", "flag", "sail"}));

    // The locked row shows only its tier button, captioned with the level.
    BuySelectListItem* locked = page->listItems[2].Get();
    EXPECT_FALSE(locked->BuyButton->gameObject()->activeSelf());
    EXPECT_TRUE(locked->LevelRequiredButton->gameObject()->activeSelf());
    auto* caption = locked->LevelRequiredButton->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Tier 3");
    caption->SetText("");
    EventManager::LanguageChanged();
    EXPECT_EQ(caption->text(), "Tier 3");

    // The unlock list round-trips through the save store.
    page->unlockedIDs = {"anchor", "sail"};
    page->Save();
    page->unlockedIDs.clear();
    page->Load();
    EXPECT_EQ(page->unlockedIDs, (std::vector<std::string>{"anchor", "sail"}));
}

}  // namespace
