// The flag and sail shops of the shipyard (tiers and prices by category, the selected row, event
// flags, buying a sail), the older paged flag shop (its pages, and the unlock list it shares with
// the others as XML), and the flag cloth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/hub/customise/FlagShop.h"
#include "game/hub/customise/FlagsPage.h"
#include "game/hub/customise/api/FlagsTab.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/Flag.h"
#include "tests/game/hub/customise/CustomiseFixture.h"

namespace customise_test::flag_shops_test {
namespace {

using Quorvale::Hub::FlagShop;
using Quorvale::Hub::FlagsPage;
using Quorvale::Hub::FlagsTab;
using Quorvale::Hub::ReadUnlocks;
using Quorvale::Hub::SailsPage;
using Quorvale::Hub::WriteUnlocks;
using shipyard_test::GarageMenu;
using shipyard_test::GaragePlayer;

// Makes a catalogue record that serves for flags and sails alike. The texture is named after the
// id, so France gives Flag_France, and the cloth test recognises a flag by that name.
std::shared_ptr<Database::Flag> FlagRecord(const std::string& id, FlagCategory category) {
    auto flag = std::make_shared<Database::Flag>();
    flag->ID = id;
    flag->FlagCat = category;
    auto texture = std::make_shared<TextureAsset>();
    texture->SetName("Flag_" + id);
    texture->OnLoaded();
    flag->Texture = texture;
    return flag;
}

// Runs the list pages on a building at level 1 with the Cutter on show. Its model is checked in
// SetUp, as the tests read ShipSaveStats without asking again.
class FlagShopsTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        // The price of a flag in full; the tab's share for a category is multiplied by it.
        db->GlobalStats->FlagsMaxPrice = 2000.0f;
        db->GlobalStats->SailsMaxPrice = 3000.0f;
        Account::Instance()->CurrentShipId.SetProperty("Cutter");
        shipyard = MakeShipyard();
        shipyard->ShowItem("Cutter");
        model = shipyard->GetItem("Cutter");
        ASSERT_TRUE(model && model->ShipSaveStats);
        auto tab = std::make_shared<FlagsTab>();
        // Each entry holds a category, the level it sells from and its share of the full price.
        // National is left out on purpose, to show what a category without an entry gets.
        tab->Unlocks = {{FlagCategory::Special, 2, 0.5f}, {FlagCategory::Event, 0, 0.25f}};
        building = Building({tab}, 1);
    }

    // Serves the flag and the sail page, which use the same row template.
    template <class P>
    P* MakePage() {
        return MakeListPage<P>(building,
                               [](P& page) { page.ListItem = engine::Templates::Find(kFlagRow); });
    }
    // Finds a row by its object's name, a prefix and the record's id, as in FlagRow_Jolly or
    // SailRow_Crimson. The result is null if no row has that name, so a test checks it before use.
    static BuySelectListItem* Row(FlagsPage& page, const std::string& name) {
        for (const auto& row : page.listItems)
            if (row && row->gameObject()->name() == name) return row.Get();
        return nullptr;
    }

    GarageMenu* shipyard = nullptr;
    GaragePlayer* model = nullptr;
    std::shared_ptr<MenuBaseData> building;
};

TEST_F(FlagShopsTest, ACategorysTierAndPriceComeFromTheLevelsFlagsTab) {
    db->Flags = {FlagRecord("Default", FlagCategory::Default),
                 FlagRecord("Jolly", FlagCategory::Special),
                 FlagRecord("France", FlagCategory::National)};
    // An empty id stands for a ship without a flag of its own.
    model->ShipSaveStats->FlagId = "";
    FlagsPage* page = MakePage<FlagsPage>();
    ASSERT_EQ(page->listItems.size(), 3u);

    // At level 1 the special flag asks for tier 3; a category the tab lacks sells from level 0
    // at the full price; with no flag on the ship the default row is the selected one.
    const BuySelectListItem* jolly = Row(*page, "FlagRow_Jolly");
    ASSERT_NE(jolly, nullptr);
    EXPECT_EQ(Showing(*jolly), ActiveType::LevelRequired);
    // Levels count from 0 and the label from 1, so level 2 reads as tier 3.
    EXPECT_EQ(jolly->LevelRequiredButton->text->text(),
              engine::LocalizationManager::GetTranslation("General/Tier") + " 3");
    EXPECT_EQ(Showing(*Row(*page, "FlagRow_France")), ActiveType::Buy);
    EXPECT_EQ(Row(*page, "FlagRow_France")->price, 2000);
    EXPECT_TRUE(Row(*page, "FlagRow_Default")->Select());
    EXPECT_EQ(Showing(*Row(*page, "FlagRow_Default")), ActiveType::Select);

    SetLevel(building, 2);
    // SetLevel has changed no more than the saved number; this event makes the open page refresh
    // its rows. The jolly pointer is used again afterwards, so the refresh has to keep the row
    // object.
    BuildingProgress::Of(building).OnUpdateEvent();
    EXPECT_EQ(Showing(*jolly), ActiveType::Buy);
    EXPECT_EQ(jolly->price, 1000) << "round(0.5 x 2000) gems";

    // Bought with gems: owned, put up on the ship and saved with it.
    Account::Instance()->SetIAPCurrency(1500);
    // Costs 1000 of the 1500 gems and leaves 500. The row is looked up by name again here and
    // below instead of through the earlier pointer.
    Row(*page, "FlagRow_Jolly")->BuyButton->onClick.Invoke();
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 500);
    // Default is absent from the stored list although its row could be selected: this page treats
    // it as owned without writing it down.
    EXPECT_EQ(ReadUnlocks("FlagUnlocks"), std::vector<std::string>{"Jolly"});
    EXPECT_EQ(model->ShipSaveStats->FlagId, "Jolly");
    // The model alone would not show that the flag was saved, so the stats are loaded anew.
    EXPECT_EQ(ShipStats::LoadStats(cutter.get())->FlagId, "Jolly");
    EXPECT_TRUE(Row(*page, "FlagRow_Jolly")->Select());
    EXPECT_FALSE(Row(*page, "FlagRow_Default")->Select());
}

TEST_F(FlagShopsTest, AnEventFlagIsListedOnlyOnceOwnedAndCanThenBeSelected) {
    db->Flags = {FlagRecord("Default", FlagCategory::Default),
                 FlagRecord("Yuletide", FlagCategory::Event),
                 FlagRecord("France", FlagCategory::National)};
    FlagsPage* page = MakePage<FlagsPage>();
    // Three records but two rows. The Event entry sells from level 0 and the building is on level
    // 1, so it is ownership and not the tier that keeps Yuletide out.
    EXPECT_EQ(page->listItems.size(), 2u);
    EXPECT_EQ(Row(*page, "FlagRow_Yuletide"), nullptr);

    WriteUnlocks("FlagUnlocks", {"Yuletide"});
    // A second page is made after the unlock is written, and the row is looked for there rather
    // than on the first page.
    FlagsPage* later = MakePage<FlagsPage>();
    BuySelectListItem* yuletide = Row(*later, "FlagRow_Yuletide");
    ASSERT_NE(yuletide, nullptr);
    EXPECT_EQ(Showing(*yuletide), ActiveType::Select);
    // An owned flag needs no purchase: selecting puts it on the ship and saves it in one step.
    yuletide->SelectButton->onClick.Invoke();
    EXPECT_EQ(model->ShipSaveStats->FlagId, "Yuletide");
    EXPECT_EQ(ShipStats::LoadStats(cutter.get())->FlagId, "Yuletide");
    EXPECT_TRUE(yuletide->Select());
}

TEST_F(FlagShopsTest, ABoughtSailGoesUpAndIntoTheSailUnlocks) {
    db->Sails = {FlagRecord("Default", FlagCategory::Default),
                 FlagRecord("Crimson", FlagCategory::National)};
    // 1000 gems against a price of 3000, so the first press has to change nothing on the ship.
    Account::Instance()->SetIAPCurrency(1000);
    SailsPage* page = MakePage<SailsPage>();
    BuySelectListItem* crimson = Row(*page, "SailRow_Crimson");
    ASSERT_NE(crimson, nullptr);
    EXPECT_EQ(crimson->price, 3000) << "the full sail price: a category the tab lacks";
    crimson->BuyButton->onClick.Invoke();
    EXPECT_EQ(model->ShipSaveStats->SailId, "") << "too few gems";
    // Exactly the price: a balance equal to it is enough, and 0 is left.
    Account::Instance()->SetIAPCurrency(3000);
    crimson->BuyButton->onClick.Invoke();
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 0);
    EXPECT_EQ(model->ShipSaveStats->SailId, "Crimson");
    EXPECT_EQ(ShipStats::LoadStats(cutter.get())->SailId, "Crimson");
    // Sails have an unlock list under a key of their own, so a sail and a flag with the same id
    // cannot unlock each other.
    EXPECT_EQ(ReadUnlocks("SailsUnlocks"), std::vector<std::string>{"Crimson"});
    EXPECT_TRUE(ReadUnlocks("FlagUnlocks").empty()) << "the flags' list is left alone";
}

// The paged shop over nine national flags and the default one, four slots a page.
class PagedFlagShopTest : public CustomiseTest {
protected:
    // Default goes in first although the shop lists it last, which shows that the shop orders it
    // itself. Jolly is special and so stays out of the ten flags the shop opens with.
    void SetUp() override {
        CustomiseTest::SetUp();
        db->Flags.push_back(FlagRecord("Default", FlagCategory::Default));
        for (int i = 1; i <= 9; ++i)
            db->Flags.push_back(FlagRecord("Nation" + std::to_string(i), FlagCategory::National));
        db->Flags.push_back(FlagRecord("Jolly", FlagCategory::Special));
    }
    // Builds four slots, each with an Icon, a Purchase and an Owned child; those names matter, as
    // the slot's marks are looked up by them. The shop is activated once everything is wired, and
    // one engine step passes before a test sees it.
    FlagShop* MakeShop() {
        engine::GameObject* go = engine::GameObject::Create("FlagShop");
        go->SetActive(false);
        auto* shop = go->AddComponent<FlagShop>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* slot =
                engine::GameObject::Create("Slot" + std::to_string(i), go->transform());
            engine::GameObject* icon = engine::GameObject::Create("Icon", slot->transform());
            shop->Icons.emplace_back(icon->AddComponent<engine::Image>());
            engine::GameObject::Create("Purchase", slot->transform());
            engine::GameObject::Create("Owned", slot->transform());
        }
        auto button = [&](const char* name) {
            return engine::GameObject::Create(name, go->transform())
                ->AddComponent<Quorvale::UI::UIButton>();
        };
        shop->NextButton = button("Next");
        shop->PreviousButton = button("Previous");
        shop->TextPageCount =
            engine::GameObject::Create("Pages", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
        engine.Step();
        return shop;
    }
    // The shop knows its icons, so the slot is reached as the icon's parent; an unused slot is
    // hidden as a whole.
    static bool SlotShown(FlagShop& shop, int i) {
        return shop.Icons[static_cast<std::size_t>(i)]
            ->transform()
            ->parent()
            ->gameObject()
            ->activeSelf();
    }
    // True when the Owned mark is on and the Purchase mark is off. Both are asked, so a slot that
    // shows the two together does not pass as owned.
    static bool Owned(FlagShop& shop, int i) {
        engine::Transform* slot = shop.Icons[static_cast<std::size_t>(i)]->transform()->parent();
        return slot->Find("Owned")->gameObject()->activeSelf() &&
               !slot->Find("Purchase")->gameObject()->activeSelf();
    }
};

TEST_F(PagedFlagShopTest, TenFlagsOnFourSlotsMakeThreePages) {
    FlagShop* shop = MakeShop();
    ASSERT_EQ(shop->CurrentFlags.size(), 10u);
    EXPECT_EQ(shop->CurrentFlags.back()->ID, "Default") << "the default flag comes last";
    // 10 flags on 4 slots: two full pages and a third for the remaining 2.
    EXPECT_EQ(shop->MaxPages, 3);
    struct Case {
        int page;
        int shown;
        bool previous, next;
        const char* text;
    };
    // In ascending order, because the loop below moves with Next alone and could not get back to
    // an earlier page.
    const Case cases[] = {
        {0, 4, false, true, "1 / 3"}, {1, 4, true, true, "2 / 3"}, {2, 2, true, false, "3 / 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        while (shop->currentPageIndex < c.page) shop->Next();
        // On the last page slots 0 and 1 hold the flags left over, and slots 2 and 3 have to be
        // hidden.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(SlotShown(*shop, i), i < c.shown) << i;
        EXPECT_EQ(shop->PreviousButton->Interactable(), c.previous);
        EXPECT_EQ(shop->NextButton->Interactable(), c.next);
        EXPECT_EQ(shop->TextPageCount->text(), c.text);
    }
    shop->Next();
    EXPECT_EQ(shop->currentPageIndex, 2) << "no page past the last";
    // The special flags are Jolly and the default one, 2 in total, so one page holds them.
    shop->ShowSpecial();
    EXPECT_EQ(shop->MaxPages, 1);
    EXPECT_EQ(shop->CurrentFlags.size(), 2u);
}

TEST_F(PagedFlagShopTest, ItReadsAndWritesTheSameXmlUnlockListAsTheOtherShops) {
    // An empty store: the default flag is owned and saved.
    {
        FlagShop* shop = MakeShop();
        EXPECT_EQ(ReadUnlocks("FlagUnlocks"), std::vector<std::string>{"Default"});
        // The first shop is removed before the list is written, so that the second one starts from
        // the store and not beside an open shop.
        engine::Object::DestroyImmediate(shop->gameObject());
    }
    // What the list page or a reward wrote is owned here too, and what this shop buys is read
    // back by them.
    WriteUnlocks("FlagUnlocks", {"Default", "Nation2"});
    FlagShop* shop = MakeShop();
    // Default is listed last, so slot 0 holds Nation1 and slot 1 holds Nation2.
    EXPECT_TRUE(Owned(*shop, 1)) << "Nation2";
    EXPECT_FALSE(Owned(*shop, 0));
    // A flag costs 20 gold here: 25 pays for one and leaves 5, too little for the next.
    Account::Instance()->SetHardCurrency(25);
    // The argument is a slot on the current page. The bought flag is appended to the list and also
    // becomes the current one.
    shop->Purchase(0);
    EXPECT_EQ(Account::Instance()->HardCurrency(), 5);
    EXPECT_EQ(ReadUnlocks("FlagUnlocks"),
              (std::vector<std::string>{"Default", "Nation2", "Nation1"}));
    EXPECT_TRUE(Owned(*shop, 0));
    EXPECT_EQ(SecurePlayerPrefs::GetString("CurrentFlag", ""), "Nation1");
    shop->Purchase(2);
    EXPECT_EQ(Account::Instance()->HardCurrency(), 5) << "too little gold: nothing bought";
    // With 5 gold left a purchase would fail, so the change to Nation2 shows that an owned flag is
    // chosen without being paid for.
    shop->Purchase(1);
    EXPECT_EQ(SecurePlayerPrefs::GetString("CurrentFlag", ""), "Nation2") << "owned: chosen";
}

// The cloth over a ship that names its flag.
class ClothShip : public CharacterShip {
public:
    // Changing this does not reach the cloth by itself; ShipStatsChanged has to be called
    // afterwards.
    std::string flag;
    std::string GetFlagID() override { return flag; }
};

TEST_F(FlagShopsTest, TheClothShowsItsShipsFlagAndHidesOnTheWorldMap) {
    db->Flags = {FlagRecord("Default", FlagCategory::Default),
                 FlagRecord("France", FlagCategory::National)};
    // The ship gets its flag, and the cloth its material, while the root is inactive, so both are
    // in place when the cloth becomes active. Each ship gets a new material, as the cloth's
    // texture is set on one.
    auto makeShip = [](const std::string& flag) {
        engine::GameObject* root = engine::GameObject::Create("Ship");
        root->SetActive(false);
        auto* ship = root->AddComponent<ClothShip>();
        ship->flag = flag;
        engine::GameObject* cloth = engine::GameObject::Create("Flag", root->transform());
        cloth->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>());
        auto* component = cloth->AddComponent<Flag>();
        root->SetActive(true);
        return std::make_pair(ship, component);
    };
    auto [ship, cloth] = makeShip("France");
    // One step passes before the cloth is expected to have found its ship and put the flag on its
    // material.
    engine.Step();
    EXPECT_EQ(cloth->characterShip.Get(), ship);
    ASSERT_NE(cloth->mat, nullptr);
    EXPECT_EQ(cloth->mat->mainTexture(), db->Flags[1]->Texture->Texture());
    struct Case {
        const char* id;
        const char* shows;
    };
    // The order matters: an empty id falls back to the default flag, but an unknown id leaves the
    // cloth as it was, which is France from the case before.
    for (const Case& c : {Case{"", "Flag_Default"}, Case{"France", "Flag_France"},
                          Case{"NoSuchFlag", "Flag_France"}}) {
        SCOPED_TRACE(c.id);
        ship->flag = c.id;
        ship->ShipStatsChanged();
        ASSERT_NE(cloth->newFlag, nullptr);
        EXPECT_EQ(cloth->newFlag->name, c.shows);
        // The new texture has to be on the material as well, not just remembered in newFlag.
        EXPECT_EQ(cloth->mat->mainTexture(), cloth->newFlag);
    }

    engine::Scene map = engine::SceneManager::CreateScene("MissionMap");
    // The map has to be the active scene before the ship is made. The cloth is checked without an
    // engine step, so it hides while the ship is being activated.
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(map));
    auto [mapShip, mapCloth] = makeShip("France");
    EXPECT_FALSE(mapCloth->gameObject()->activeSelf()) << "no flag on the world map";
    // The cloth hides its own object and leaves the ship active.
    EXPECT_TRUE(mapShip->gameObject()->activeSelf());
}

}  // namespace
}  // namespace customise_test::flag_shops_test
