// The gun and sail upgrade shops: each row's one action (Buy at the record's share of the top
// price, Select, or the tier still needed), treasure rows hidden until the treasure is found,
// what a purchase selects, and the rows' effect lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/customise/UpgradeShopPage.h"
#include "game/ships/api/GunModifiere.h"
#include "tests/game/hub/customise/CustomiseFixture.h"

namespace customise_test::upgrade_shops_test {
namespace {

using Quorvale::Hub::GunUpgradePage;
using Quorvale::Hub::ReadUnlocks;
using Quorvale::Hub::SailsUpgradesPage;
using Quorvale::Hub::UpgradeListItem;
using Quorvale::Hub::WriteUnlocks;

// Gives the shop tests known top prices and short makers for records and pages of either shop. A
// test fills the database, the unlock lists and the profile first and then makes the page, so that
// the first list already shows that state.
class UpgradeShopsTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        // A record's price is a share of these: a gun at 0.25 costs 0.25 x 4000 = 1000 gold, and a
        // sail at 0.5 costs 0.5 x 2000 = 1000.
        db->GlobalStats->GunsMaxUpgradePrice = 4000.0f;
        db->GlobalStats->SailsUpgradeMaxPrice = 2000.0f;
        db->GlobalStats->SailsUpgradeStrength = 100.0f;
    }

    // One id fills ID and Name, while the asset name gets a prefix. The level counts from 0, so
    // level 2 is shown to the player as tier 3. Each record carries the treasure id, but it
    // matters just for those made with treasure = true: Bronze has it too and is shown before the
    // treasure is found.
    template <class R>
    static std::shared_ptr<R> Record(const std::string& id, float price, int level,
                                     bool treasure = false) {
        auto record = std::make_shared<R>();
        record->SetName("Asset" + id);
        record->ID = id;
        record->Name = id;
        record->Price = price;
        record->ShopLvlRequired = level;
        record->TreasureRequirement = treasure;
        record->TreasureID = TreasureID::Treasure_3;
        record->Boost = {{UpgradeSlotType::Speed, 0.1f}, {UpgradeSlotType::Hull, 0.0f}};
        return record;
    }

    template <class P>
    P* MakePage(int level) {
        return MakeListPage<P>(Building({}, level), [](P& page) {
            page.UpgradeListItem = engine::Templates::Find(kUpgradeRow);
        });
    }

    static BuySelectListItem& Row(Quorvale::Hub::UpgradeShopPage& page, int i) {
        return *page.listItems.at(static_cast<std::size_t>(i)).Get();
    }
};

TEST_F(UpgradeShopsTest, EachRowOffersOneActionByPriceTierOwnershipAndTreasure) {
    // Row i is compared with case i further down, so both lists must keep the same order. The page
    // is made at level 1, which puts levels 2 and 5 out of reach.
    db->GunsUpgrades = {
        Record<GunModifiere>("Default", 0.0f, 5),     Record<GunModifiere>("Bronze", 0.25f, 0),
        Record<GunModifiere>("Iron", 0.5f, 2),        Record<GunModifiere>("Old", 0.5f, 2),
        Record<GunModifiere>("Relic", 0.5f, 0, true), Record<GunModifiere>("Chosen", 0.75f, 2)};
    // Chosen is not among the bought ids and its tier is too high, yet it must offer Select, since
    // it is the upgrade in use.
    WriteUnlocks("ShopGunUpgrades", {"Old", "Relic"});
    Account::Instance()->CurrentGunUpgradeId.SetProperty("Chosen");
    GunUpgradePage* page = MakePage<GunUpgradePage>(1);
    ASSERT_EQ(page->listItems.size(), 6u);

    struct Case {
        const char* id;
        RowLook look;
    };
    // The values stand for shown, button, price, level and selected. A price of 0 or a level of -1
    // is a filler, as the loop compares each of the two just for its own button.
    const Case cases[] = {
        {"Default", {true, ActiveType::Select, 0, -1, false}},  // never for sale, whatever the tier
        {"Bronze", {true, ActiveType::Buy, 1000, -1, false}},   // 0.25 x 4000
        {"Iron", {true, ActiveType::LevelRequired, 0, 3, false}},
        {"Old", {true, ActiveType::Select, 0, -1, false}},   // bought above the tier
        {"Relic", {false, ActiveType::None, 0, -1, false}},  // bought, but no treasure yet
        {"Chosen", {true, ActiveType::Select, 0, -1, true}},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].id);
        const RowLook look = Look(Row(*page, i));
        EXPECT_EQ(look.shown, cases[i].look.shown);
        if (!look.shown) continue;
        EXPECT_EQ(look.button, cases[i].look.button);
        if (look.button == ActiveType::Buy) {
            EXPECT_EQ(look.price, cases[i].look.price);
        }
        if (look.button == ActiveType::LevelRequired) {
            EXPECT_EQ(look.level, cases[i].look.level);
        }
        EXPECT_EQ(look.selected, cases[i].look.selected);
    }
    EXPECT_EQ(Row(*page, 2).LevelRequiredButton->text->text(),
              engine::LocalizationManager::GetTranslation("General/Tier") + " 3");

    // The treasure found: the bought relic shows, ready to select.
    Account::Instance()->CollectedTreasures.SetProperty({TreasureID::Treasure_3});
    // The page made earlier is still in use, so this call has to bring the found treasure to its
    // rows. Relic keeps index 4 whether hidden or shown.
    Account::Instance()->AccountChanged();
    EXPECT_TRUE(Look(Row(*page, 4)).shown);
    EXPECT_EQ(Look(Row(*page, 4)).button, ActiveType::Select);
}

TEST_F(UpgradeShopsTest, ABoughtSailIsSelectedABoughtGunIsNot) {
    db->GunsUpgrades = {Record<GunModifiere>("Default", 0.0f, 0),
                        Record<GunModifiere>("Bronze", 0.25f, 0)};
    db->SailsUpgrades = {Record<SailsModifiere>("Default", 0.0f, 0),
                         Record<SailsModifiere>("Canvas", 0.5f, 0)};
    Account* profile = Account::Instance();
    // Enough for two purchases of 1000 each; the 500 left over is too little for a third.
    profile->SetHardCurrency(2500);
    profile->CurrentGunUpgradeId.SetProperty("Default");
    profile->CurrentSailUpgradeId.SetProperty("Default");
    int sailsSelected = 0;
    HubEvents::OnSailsSelected.Add(this, [&] { ++sailsSelected; });

    GunUpgradePage* guns = MakePage<GunUpgradePage>(0);
    Row(*guns, 1).BuyButton->onClick.Invoke();
    EXPECT_EQ(profile->HardCurrency(), 1500);
    EXPECT_EQ(profile->CurrentGunUpgradeId.HardSetProperty(), "Default") << "still the old guns";
    EXPECT_EQ(ReadUnlocks("ShopGunUpgrades"), std::vector<std::string>{"Bronze"});
    EXPECT_EQ(Look(Row(*guns, 1)).button, ActiveType::Select);

    SailsUpgradesPage* sails = MakePage<SailsUpgradesPage>(0);
    Row(*sails, 1).BuyButton->onClick.Invoke();
    EXPECT_EQ(profile->HardCurrency(), 500);
    EXPECT_EQ(profile->CurrentSailUpgradeId.HardSetProperty(), "Canvas") << "bought and set";
    EXPECT_EQ(ReadUnlocks("SailUpgrades"), std::vector<std::string>{"Canvas"});
    EXPECT_TRUE(Look(Row(*sails, 1)).selected);
    EXPECT_EQ(sailsSelected, 0) << "a purchase does not announce the selection";
    Row(*sails, 0).SelectButton->onClick.Invoke();
    EXPECT_EQ(profile->CurrentSailUpgradeId.HardSetProperty(), "Default");
    EXPECT_EQ(sailsSelected, 1);

    // Too little gold: nothing is bought.
    WriteUnlocks("ShopGunUpgrades", {});
    // The stored list was changed behind the open page, so the page loads its data again and then
    // redraws the rows, which puts Bronze back on sale.
    guns->Load();
    guns->UpdateList();
    ASSERT_EQ(Look(Row(*guns, 1)).button, ActiveType::Buy);
    // The row offers Buy with 500 gold against a price of 1000, so the refusal has to come from
    // the press itself.
    Row(*guns, 1).BuyButton->onClick.Invoke();
    EXPECT_EQ(profile->HardCurrency(), 500);
    EXPECT_TRUE(ReadUnlocks("ShopGunUpgrades").empty());
    // The handler writes to a counter local to this test, so it has to go before the counter does.
    HubEvents::OnSailsSelected.RemoveAll(this);
}

TEST_F(UpgradeShopsTest, EffectLinesShowEveryBoostThatIsNotZeroAtTheBalancesStrength) {
    const std::string speed = engine::LocalizationManager::GetTranslation("Header/Speed");
    const std::string damage = engine::LocalizationManager::GetTranslation("Header/Damage");
    // 0.1 x 100 gives 10; the zero Hull boost adds no line, and a line ends with its own line
    // break.
    EXPECT_EQ(UpgradeListItem::EffectLines(
                  {{UpgradeSlotType::Speed, 0.1f}, {UpgradeSlotType::Hull, 0.0f}}, 100.0f),
              speed + ": + 10\n");
    // 0.125 x 100 is exactly 12.5 and shows as 12, where rounding halves up would give 13; 0.135 x
    // 100 goes up to 14. The lines follow the order of the boosts passed in.
    EXPECT_EQ(UpgradeListItem::EffectLines(
                  {{UpgradeSlotType::Damage, 0.125f}, {UpgradeSlotType::Speed, 0.135f}}, 100.0f),
              damage + ": + 12\n" + speed + ": + 14\n")
        << "halves go to the even neighbour";
    EXPECT_EQ(UpgradeListItem::EffectLines({}, 100.0f), "");

    db->SailsUpgrades = {Record<SailsModifiere>("Canvas", 0.5f, 0)};
    SailsUpgradesPage* sails = MakePage<SailsUpgradesPage>(0);
    auto* row = dynamic_cast<UpgradeListItem*>(&Row(*sails, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ItemText->text(), speed + ": + 10\n");
    // Canvas and not AssetCanvas: the row's name does not come from the asset name.
    EXPECT_EQ(row->itemName, "Canvas");
    EXPECT_EQ(row->gameObject()->name(), "SailUpgradeRow_Canvas");
}

}  // namespace
}  // namespace customise_test::upgrade_shops_test
